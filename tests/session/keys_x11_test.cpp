// The test window and the hub under real keys and clicks: Return and Escape
// on their default and cancel buttons, the type panel's typed face, and the
// buttons an edit withholds looking disabled in more than one skin.
#include "tests/support/session_fixture.h"
#include "tests/support/teardown_door.h"

#include "framework/controls.h"
#include "framework/windows.h"
#include "tests/support/skin_choice.h"
#include "tests/support/user_input.h"

#include <QImage>
#include <QWidget>

namespace session_test {
namespace {

namespace user = test_support::user;

class WindowKeys : public SessionTest {};

// The darkest grey of a button's face as the window shows it, its frame
// left out: its caption's ink.
int DarkestInk(fw::Window& window, fw::RectControl* button)
{
    const QImage shot = window.Content()->grab(button->Widget()->geometry()).toImage();
    int darkest = 255;
    for (int y = 4; y < shot.height() - 4; ++y)
        for (int x = 4; x < shot.width() - 4; ++x)
            darkest = std::min(darkest, qGray(shot.pixel(x, y)));
    return darkest;
}

} // namespace

TEST_F(WindowKeys, ReturnOnTheTestWindowPressesNextAndEscapeOnTheHubPressesExit)
{
    frmMain& w = OpenTest("Alpha");
    ASSERT_TRUE(user::Activate(w));
    ASSERT_EQ(w.txtSet->Text(), "1");
    user::Click(w.txtQuestion); // locked: read-only, Return types nothing
    user::Key(Qt::Key_Return);
    EXPECT_EQ(w.txtSet->Text(), "2");
    user::Key(Qt::Key_Enter);
    EXPECT_EQ(w.txtSet->Text(), "3");

    frmContents& hub = Hub();
    ASSERT_TRUE(user::Activate(hub));
    EXPECT_FALSE(fw::QuitRequested());
    user::Key(Qt::Key_Escape);
    EXPECT_TRUE(fw::QuitRequested()) << "Exit was not pressed";
    fw::ResetQuit();
}

TEST_F(WindowKeys, AFaceTypedIntoTheTypePanelIsStoredAndAppliedUnchanged)
{
    frmMain& w = OpenTest("Alpha");
    ASSERT_TRUE(user::Activate(w));
    user::Click(w.lblFont);
    ASSERT_TRUE(w.canFont->Visible());
    user::Click(w.cmb2);
    user::Key(Qt::Key_A, Qt::ControlModifier);
    user::Type("No Such Face");
    EXPECT_EQ(Setting("fontmain"), "System") << "stored before the typing ended";
    user::Key(Qt::Key_Return);
    EXPECT_EQ(Setting("fontmain"), "No Such Face");
    EXPECT_EQ(w.txtFont->Text(), "No Such Face");
    EXPECT_EQ(w.txtSet->Text(), "1") << "the Return went on to a button";

    // Typed again and left with a click on Ok: stored, then applied.
    user::Click(w.cmb2);
    user::Key(Qt::Key_A, Qt::ControlModifier);
    user::Type("Other Missing Face");
    user::Click(w.cmdOk);
    EXPECT_EQ(Setting("fontmain"), "Other Missing Face");
    for (fw::TextArea* area : {w.txtQuestion, w.txtA, w.txtB, w.txtC, w.txtD, w.txtNotes})
        EXPECT_EQ(area->TextFont(), "Other Missing Face") << area->Name().toStdString();
}

TEST_F(WindowKeys, TheButtonsAnEditWithholdsLookDisabledInEverySkin)
{
    for (const char* skin : {"Fire", "White"}) {
        SCOPED_TRACE(skin);
        test_support::ChooseSkin(Hub(), QString::fromLatin1(skin));
        frmMain& w = OpenTest("Alpha");
        ASSERT_TRUE(user::Activate(w));
        user::Click(w.lblState);
        ASSERT_EQ(w.lblState->Text(), "Unlocked");
        const std::initializer_list<fw::RectControl*> withheld = {w.cmdFirst, w.cmdLast, w.cmdExit, w.cmdNew,
                                                                  w.cmdDelete};
        QList<int> enabledInk;
        for (fw::RectControl* button : withheld) {
            ASSERT_TRUE(button->Enabled()) << button->Name().toStdString();
            enabledInk << DarkestInk(w, button);
        }
        user::Click(w.txtQuestion);
        user::Type("x");
        int i = 0;
        for (fw::RectControl* button : withheld) {
            SCOPED_TRACE(button->Name().toStdString());
            ASSERT_FALSE(button->Enabled());
            EXPECT_LT(enabledInk[i], 80) << "the caption is not drawn dark";
            EXPECT_GT(DarkestInk(w, button), enabledInk[i] + 60) << "the disabled caption is not dimmed";
            ++i;
        }
        test_support::TeardownDoor::CloseAll();
        fw::registry::FlushClosed();
    }
}

} // namespace session_test
