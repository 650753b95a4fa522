// The teach-text and picture windows as the user first sees them.
#include "extras_fixture.h"

#include "editing/frm_image.h"
#include "editing/frm_teach.h"
#include "framework/windows.h"

namespace extras_test {
namespace {

using EditorWindows = ExtrasTest;

// One control as it must first appear: its name, its caption or null, and its rectangle.
struct Placed {
    const char* name;
    const char* caption; // buttons and labels; nullptr for the others
    int left, top, width, height;
};

// Each control is found by name; ASSERT_NE returns from this helper on a missing one. The
// rectangle is compared as a QRect, so a mismatch prints all four values. A caption is checked
// only on buttons and labels.
void ExpectPlaced(const fw::Window& window, const std::vector<Placed>& controls)
{
    for (const Placed& c : controls) {
        SCOPED_TRACE(c.name);
        const auto* control = dynamic_cast<const fw::RectControl*>(window.Find(c.name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(QRect(control->Left(), control->Top(), control->Width(), control->Height()),
                  QRect(c.left, c.top, c.width, c.height));
        if (!c.caption)
            continue;
        if (const auto* button = dynamic_cast<const fw::PushButton*>(control)) {
            EXPECT_EQ(button->Caption(), c.caption);
        } else if (const auto* label = dynamic_cast<const fw::Label*>(control)) {
            EXPECT_EQ(label->Text(), c.caption);
        }
    }
}

// The teach window takes its size, 700 by 470, from the backdrop picture, and the pixel at (10,10)
// has the picture's colour.
TEST_F(EditorWindows, TheTeachWindow)
{
    PutPicture("Bluff_med.jpg", QSize(700, 470), Qt::darkCyan);
    OpenRecorded("Alpha").cmdTeach->Push();
    frmTeach& teach = fw::Win<frmTeach>();
    EXPECT_EQ(teach.Title(), "Enter Teach Text");
    EXPECT_EQ(QSize(teach.Width(), teach.Height()), QSize(700, 470));
    EXPECT_FALSE(teach.Resizable());
    EXPECT_TRUE(teach.HasCloseBox());
    EXPECT_TRUE(teach.HasMinimizeButton());
    EXPECT_FALSE(teach.HasMaximizeButton());
    EXPECT_EQ(QColor(teach.Backdrop().pixel(10, 10)), QColor(Qt::darkCyan));
    ExpectPlaced(teach,
                 {{"GroupBox1", nullptr, 141, 361, 435, 58},
                  {"cmdRead", "Read", 161, 380, 76, 20},
                  {"cmdSave", "Save", 385, 380, 69, 20},
                  {"cmdCancel", "Cancel", 488, 380, 71, 20},
                  {"cmdPaste", "Paste", 278, 380, 64, 20},
                  {"GroupBox2", nullptr, 141, 41, 418, 264},
                  {"txtTeach", nullptr, 181, 69, 338, 204}});
    // Escape maps to Cancel, and Paste is the default button.
    EXPECT_TRUE(teach.cmdCancel->Cancel());
    EXPECT_TRUE(teach.cmdPaste->Default());
}

// The window is 1084 by 694, while the picture and Canvas3, placed at left 2, are 1082 by 698: the
// window's size does not follow the picture.
TEST_F(EditorWindows, ThePictureWindow)
{
    PutPicture("White.jpg", QSize(1082, 698), Qt::white);
    OpenRecorded("Alpha").cmdImage->Push();
    frmImage& image = fw::Win<frmImage>();
    EXPECT_EQ(image.Title(), "Add Images And Videos To Questions");
    EXPECT_EQ(QSize(image.Width(), image.Height()), QSize(1084, 694));
    EXPECT_FALSE(image.Resizable());
    EXPECT_FALSE(image.HasMaximizeButton());
    EXPECT_EQ(image.Canvas3->Backdrop().size(), QSize(1082, 698));
    ExpectPlaced(image,
                 {{"Canvas3", nullptr, 2, 0, 1082, 698},
                  {"StaticText1", "Image File Name", 27, 24, 224, 17},
                  {"txtImage", nullptr, 25, 46, 226, 20},
                  {"Canvas1", nullptr, 25, 78, 409, 317},
                  {"cmdLoad", "Load Image", 25, 640, 103, 20},
                  {"cmdDelete", "Delete Image", 140, 640, 103, 20},
                  {"StaticText2", "Video File Name", 509, 23, 244, 18},
                  {"txtVideo", nullptr, 509, 46, 226, 21},
                  {"mov1", nullptr, 509, 78, 402, 317},
                  {"cmdLoadVideo", "Load Video", 509, 640, 103, 20},
                  {"cmdDeleteVideo", "Delete Video", 624, 640, 103, 20},
                  {"cmdRead", "Help", 810, 640, 69, 20},
                  {"cmdExit", "OK", 905, 640, 58, 20}});
    // None of the six buttons is the default or the cancel button.
    for (const fw::PushButton* b :
         {image.cmdLoad, image.cmdDelete, image.cmdLoadVideo, image.cmdDeleteVideo, image.cmdRead, image.cmdExit}) {
        EXPECT_FALSE(b->Default()) << b->Name().toStdString();
        EXPECT_FALSE(b->Cancel()) << b->Name().toStdString();
    }
    // The movie control resizes to its video and does not start on its own.
    EXPECT_TRUE(image.mov1->AutoResize);
    EXPECT_FALSE(image.mov1->AutoPlay);
}

} // namespace
} // namespace extras_test
