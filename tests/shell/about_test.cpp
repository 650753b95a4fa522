// The About window and what both Help menus open.
#include "shell_fixture.h"

#include "appearance/picture_resources.h"
#include "desktop/frm_about.h"
#include "desktop/help_addresses.h"
#include "framework/controls.h"
#include "framework/windows.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QUrl>
#include <QWidget>

namespace {

// Adds nothing to ShellTest; it only gathers the About window tests under one name.
class AboutTest : public ShellTest {};

TEST_F(AboutTest, WindowIsFixedWithCloseAndMinimiseButtonsOnly)
{
    frmAbout& w = fw::Win<frmAbout>();
    EXPECT_EQ(w.Title(), QStringLiteral("Ardenvale  Zeltmark Quorvane Version 4.0 Level 1"));
    EXPECT_EQ(w.Width(), 777);
    EXPECT_EQ(w.Height(), 597);
    EXPECT_FALSE(w.Resizable());
    EXPECT_TRUE(w.HasCloseBox());
    EXPECT_TRUE(w.HasMinimizeButton());
    EXPECT_FALSE(w.HasMaximizeButton());
    EXPECT_EQ(w.MenuBar(), nullptr);
    EXPECT_FALSE(w.HasBackColor());
    // fw::Win gives the window already shown.
    EXPECT_TRUE(w.Visible());
}

TEST_F(AboutTest, ControlsInCreationOrder)
{
    // The expected place, size and text style of each control, in the order the window holds them;
    // name is checked against the control at the same index.
    struct Want {
        const char* name;
        int left, top, width, height;
        int size; // text size; 0 for the canvas and the button's default
        bool bold;
        bool multiline;
    };
    const Want want[] = {
        {"Canvas1", 235, 21, 321, 231, 0, false, false},     {"cmdExit", 686, 536, 71, 20, 0, false, false},
        {"StaticText1", 34, 282, 743, 32, 14, true, true},   {"StaticText2", 34, 311, 456, 22, 15, true, true},
        {"StaticText3", 34, 553, 426, 24, 15, false, false}, {"StaticText4", 34, 338, 564, 22, 15, true, true},
        {"StaticText5", 34, 365, 647, 24, 15, false, true},  {"StaticText6", 34, 483, 708, 52, 13, false, true},
        {"StaticText7", 34, 394, 708, 87, 13, false, true},
    };
    frmAbout& w = fw::Win<frmAbout>();
    // The count is asserted first, so that want[i] in the loop never reads past the end of the
    // table.
    ASSERT_EQ(w.ControlCount(), static_cast<int>(std::size(want)));
    EXPECT_TRUE(w.UnboundEvents().isEmpty());
    for (int i = 0; i < w.ControlCount(); ++i) {
        const Want& c = want[i];
        SCOPED_TRACE(c.name);
        // Every control must be a RectControl; the text checks run only when the cast to fw::Label
        // succeeds, so Canvas1 and cmdExit skip them.
        auto* rect = dynamic_cast<fw::RectControl*>(w.ControlAt(i));
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(rect->Name(), QString::fromLatin1(c.name));
        EXPECT_EQ(QRect(rect->Left(), rect->Top(), rect->Width(), rect->Height()),
                  QRect(c.left, c.top, c.width, c.height));
        EXPECT_TRUE(rect->Visible());
        // None of the four lock flags is set on any control.
        EXPECT_FALSE(rect->LockLeft || rect->LockTop || rect->LockRight || rect->LockBottom);
        if (auto* label = dynamic_cast<fw::Label*>(rect)) {
            EXPECT_EQ(label->TextSize(), c.size);
            EXPECT_EQ(label->Bold(), c.bold);
            EXPECT_EQ(label->Multiline(), c.multiline);
            EXPECT_EQ(label->TextColor(), QColor(102, 102, 102));
            EXPECT_EQ(label->TextAlign(), 1);
            EXPECT_FALSE(label->Text().isEmpty());
        }
    }
    auto* ok = w.Get<fw::PushButton>("cmdExit");
    EXPECT_EQ(ok->Caption(), QStringLiteral("OK"));
    // Return and Escape do not press it.
    EXPECT_FALSE(ok->Default());
    EXPECT_FALSE(ok->Cancel());
    EXPECT_EQ(w.Get<fw::Label>("StaticText1")->Text(),
              QStringLiteral("Ardenvale  Zeltmark Quorvane Version 4.0 - Level 1"));
    EXPECT_EQ(w.Get<fw::Label>("StaticText2")->Text(),
              QStringLiteral("Apple OS X  Version - Updated For Mountain Lion"));
    // The acknowledgement is two lines; the contact block names the maker's site.
    EXPECT_EQ(w.Get<fw::Label>("StaticText6")->Text().count(QChar(13)), 1);
    EXPECT_TRUE(w.Get<fw::Label>("StaticText7")->Text().contains(desktop::MakerHomePage()));
    EXPECT_TRUE(w.Get<fw::Label>("StaticText3")->Text().contains(QStringLiteral("3.03")));
}

TEST_F(AboutTest, PicturesAreTheWhiteBackdropAndTheAboutPicture)
{
    // The pictures are put in place before the window is made, so that White() and AboutZel() are
    // found and the window takes them.
    PutPicture(QStringLiteral("White.jpg"));
    PutPicture(QStringLiteral("About-Zel1.jpg"));
    frmAbout& w = fw::Win<frmAbout>();
    ASSERT_NE(White(), nullptr);
    ASSERT_NE(AboutZel(), nullptr);
    // Equal cacheKey values mean the backdrop shares the picture's image data and is not a
    // separate image that merely looks alike.
    EXPECT_EQ(w.Backdrop().cacheKey(), White()->Image().cacheKey());
    EXPECT_EQ(w.Get<fw::Canvas>("Canvas1")->Backdrop().cacheKey(), AboutZel()->Image().cacheKey());
}

TEST_F(AboutTest, MissingPicturesLeaveThemEmptyAndTheWindowOpens)
{
    // No picture was put in place here, so both backdrops are null images, and the window still
    // opens visible.
    frmAbout& w = fw::Win<frmAbout>();
    EXPECT_TRUE(w.Backdrop().isNull());
    EXPECT_TRUE(w.Get<fw::Canvas>("Canvas1")->Backdrop().isNull());
    EXPECT_TRUE(w.Visible());
}

TEST_F(AboutTest, ShowingItTwiceGivesOneWindow)
{
    desktop::ShowAbout();
    frmAbout* first = &fw::Win<frmAbout>();
    desktop::ShowAbout();
    EXPECT_EQ(&fw::Win<frmAbout>(), first);
    int abouts = 0;
    // Each open window counts as one when its class name is frmAbout; the bool adds as 0 or 1, so
    // exactly one window must be found.
    for (fw::Window* window : fw::registry::OpenWindows())
        abouts += window->ClassName() == QLatin1String("frmAbout");
    EXPECT_EQ(abouts, 1);
}

TEST_F(AboutTest, OkClosesItAndTheNextRequestMakesAFreshOne)
{
    frmAbout& w = fw::Win<frmAbout>();
    w.Get<fw::PushButton>("cmdExit")->Push();
    EXPECT_TRUE(w.Closed());
    EXPECT_FALSE(fw::IsOpen<frmAbout>());
    // Only after FlushClosed does ShowAbout make a new window that is open and visible.
    fw::registry::FlushClosed();
    desktop::ShowAbout();
    EXPECT_TRUE(fw::IsOpen<frmAbout>());
    EXPECT_TRUE(fw::Win<frmAbout>().Visible());
}

TEST_F(AboutTest, ItsCloseBoxClosesIt)
{
    frmAbout& w = fw::Win<frmAbout>();
    // A close event sent to the native window does what a click on the close box does.
    QCloseEvent close;
    QCoreApplication::sendEvent(w.NativeWindow(), &close);
    EXPECT_TRUE(w.Closed());
}

TEST_F(AboutTest, HelpAddressesAreOnTheMakersSite)
{
    desktop::OpenMakerHomePage();
    desktop::OpenUserGuide();
    desktop::OpenInstructionVideos();
    // The three open calls record their addresses in services_->web in call order, so urls[0] is
    // the home page.
    const QStringList urls = services_->web.Urls();
    ASSERT_EQ(urls.size(), 3);
    const QUrl home(urls[0]);
    EXPECT_TRUE(home.isValid());
    EXPECT_FALSE(home.host().isEmpty());
    EXPECT_TRUE(home.path().isEmpty()) << "the home page has no path";
    struct Page {
        // Holds a reference into urls, which lives longer than the loop that uses it.
        const QString& url;
        const char* path;
    };
    for (const Page& page : {Page{urls[1], "/UserGuide.pdf"}, Page{urls[2], "/video1"}}) {
        const QUrl url(page.url);
        EXPECT_EQ(url.scheme(), home.scheme());
        EXPECT_EQ(url.host(), home.host());
        EXPECT_EQ(url.path(), QString::fromLatin1(page.path));
    }
    // Besides sharing the home page's scheme and host, the recorded addresses equal the three
    // address functions, in the same order.
    EXPECT_EQ(
        urls,
        (QStringList{desktop::MakerHomePage(), desktop::UserGuideAddress(), desktop::InstructionVideosAddress()}));
}

} // namespace
