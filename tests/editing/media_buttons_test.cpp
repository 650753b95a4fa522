// "P" and "V": the question's picture over the window's top left corner and
// its video in the movie player, looked up by bare name beside the program.
#include "extras_fixture.h"

#include "editing/frm_image.h"
#include "framework/windows.h"

namespace extras_test {
namespace {

using MediaButtons = ExtrasTest;

TEST_F(MediaButtons, PShowsThePictureAtItsOwnSizeAndASecondPressOrAClickHidesIt)
{
    // The picture is 1400 by 900, larger than a small window, to show that P draws it at its own
    // size from the top left corner, not scaled.
    PutPictureFile("Pictures/big picture.png", QSize(1400, 900), Qt::red);
    SetColumn("Alpha question 1", "Picture", "big picture.png");
    frmMain& w = OpenRecorded("Alpha");
    ASSERT_TRUE(w.cmdPicture->Visible());

    w.cmdPicture->Push();
    EXPECT_TRUE(w.Canvas4->Visible());
    EXPECT_EQ(QRect(w.Canvas4->Left(), w.Canvas4->Top(), w.Canvas4->Width(), w.Canvas4->Height()),
              QRect(0, 0, 1400, 900));
    EXPECT_EQ(w.Canvas4->Backdrop().size(), QSize(1400, 900));
    // Pixel (700, 450) is the picture's centre, which shows the whole picture was loaded.
    EXPECT_EQ(QColor(w.Canvas4->Backdrop().pixel(700, 450)), QColor(Qt::red));

    // A second press of P hides the picture.
    w.cmdPicture->Push();
    EXPECT_FALSE(w.Canvas4->Visible());

    // A third press shows it again, and a MouseDown on the canvas then hides it.
    w.cmdPicture->Push();
    fw::EventArgs press;
    EXPECT_FALSE(w.Canvas4->Raise("MouseDown", press));
    EXPECT_FALSE(w.Canvas4->Visible());
}

TEST_F(MediaButtons, ANameThatGivesNoPictureDrawsNothing)
{
    PutPictureFile("x.jpg", QSize(20, 20), Qt::blue);
    const QString outside = PutPictureFile("Elsewhere/y.png", QSize(20, 20), Qt::blue);
    PutFile("Pictures/not a picture.jpg", "plain text");
    // Each name must not resolve to a picture: a missing file, a relative path out of Pictures, an
    // absolute path elsewhere, a path back out through Pictures/.., and a file that is not an
    // image.
    const QString names[] = {"missing.jpg", "../x.jpg", outside, "Pictures/../x.jpg", "not a picture.jpg"};
    // A name is stored first so the question starts with a picture name; each candidate is then
    // typed into txtImage before P is pressed.
    SetColumn("Alpha question 1", "Picture", "placeholder");
    frmMain& w = OpenRecorded("Alpha");
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        w.txtImage->SetText(name);
        w.cmdPicture->Push();
        EXPECT_FALSE(w.Canvas4->Visible());
        // For each name the canvas stays hidden and its backdrop stays null.
        EXPECT_TRUE(w.Canvas4->Backdrop().isNull());
    }
}

TEST_F(MediaButtons, VOpensTheVideoWithoutStartingItAndClosesItToTheStoredQuestion)
{
    const QString movie = PutFile("Video/clip one.avi", "frames");
    SetColumn("Alpha question 1", "Video", "clip one.avi");
    frmMain& w = OpenRecorded("Alpha");
    ASSERT_TRUE(w.cmdVideo->Visible());

    w.cmdVideo->Push();
    EXPECT_TRUE(w.mov1->Visible());
    EXPECT_EQ(w.mov1->Movie(), movie);
    EXPECT_FALSE(w.mov1->Playing());
    // The movie service records exactly one load, the full path of the copy under Video.
    EXPECT_EQ(services_->movie.Loads(), QStringList({movie}));

    // Closing shows the question again from its row: unsaved edits go.
    w.txtQuestion->SetText("edited on the card");
    w.cmdVideo->Push();
    EXPECT_FALSE(w.mov1->Visible());
    EXPECT_EQ(w.mov1->Width(), 1);
    EXPECT_EQ(w.mov1->Height(), 1);
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 1");
}

TEST_F(MediaButtons, ANameThatGivesNoVideoLeavesThePlayerEmpty)
{
    PutFile("v.avi", "frames");
    SetColumn("Alpha question 1", "Video", "placeholder");
    frmMain& w = OpenRecorded("Alpha");
    // A missing name, a relative path out of Video, and an absolute path to a real file each open
    // the player with no movie. The second press closes it before the next name is tried.
    for (const QString& name : QStringList{"gone.avi", "../v.avi", AppPath("v.avi")}) {
        SCOPED_TRACE(name.toStdString());
        w.txtVideo->SetText(name);
        w.cmdVideo->Push();
        EXPECT_TRUE(w.mov1->Visible());
        EXPECT_EQ(w.mov1->Movie(), "");
        w.cmdVideo->Push();
    }
}

TEST_F(MediaButtons, ImagesOpensThePictureWindowOnce)
{
    frmMain& w = OpenRecorded("Alpha");
    w.cmdImage->Push();
    ASSERT_TRUE(fw::IsOpen<frmImage>());
    frmImage* first = &fw::Win<frmImage>();
    w.cmdImage->Push();
    // A second press of Images returns the same window object instead of opening another one.
    EXPECT_EQ(&fw::Win<frmImage>(), first);
}

} // namespace
} // namespace extras_test
