// The checking areas and the Spell Check window driven with real keys and
// clicks: undo after the inline check, Return and Escape in the dialog, and
// the dialog's height with its disclosure triangle.
#include "checking_window.h"
#include "tests/support/teardown_door.h"

#include "framework/windows.h"
#include "spelling/magic_speller.h"
#include "spelling/magic_speller_interface_wnd.h"
#include "tests/support/user_input.h"

#include <QWidget>

#include <algorithm>
#include <vector>

using namespace MagicSpeller;
namespace user = test_support::user;

namespace {

class CheckingKeys : public CheckingTest {
protected:
    // A closed window is freed once events run again: the steps ask the
    // registry instead of the window they may no longer have.
    static bool StillOpen(const fw::Window* window)
    {
        const std::vector<fw::Window*> open = fw::registry::OpenWindows();
        return std::find(open.begin(), open.end(), window) != open.end();
    }

    // Opens the Spell Check window over the area as the program does, and
    // runs `steps` in it while it waits for the user.
    void CheckModally(fw::TextArea* area, std::function<void(MagicSpellerInterfaceWnd&)> steps)
    {
        MagicSpeller_fieldsToCheck = {area};
        bool ran = false;
        user::WhenModal([&](fw::Window& modal) {
            auto& d = dynamic_cast<MagicSpellerInterfaceWnd&>(modal);
            ran = true;
            steps(d);
            if (StillOpen(&d))
                d.Close();
        });
        MagicSpeller_checkSpelling();
        EXPECT_TRUE(ran) << "the Spell Check window never waited for the user";
    }
};

} // namespace

TEST_F(CheckingKeys, EveryUndoAfterTheInlineCheckTakesBackTextTheUserSees)
{
    for (const char* typed : {"teh ", "teh patiant ", "the teh, "}) {
        SCOPED_TRACE(typed);
        frmChecking& w = window();
        ASSERT_TRUE(user::Activate(w));
        w.txtA->SetText(QString());
        user::Click(w.txtA);
        user::Type(QString::fromLatin1(typed));
        ASSERT_EQ(w.txtA->Text(), QString::fromLatin1(typed));
        ASSERT_TRUE(marks(w.txtA).contains('r')) << "the inline check marked nothing";
        for (int step = 1; !w.txtA->Text().isEmpty(); ++step) {
            ASSERT_LE(step, 20) << "undo never emptied the area";
            const QString before = w.txtA->Text();
            user::Key(Qt::Key_Z, Qt::ControlModifier);
            ASSERT_NE(w.txtA->Text(), before) << "undo step " << step << " changed no text";
        }
        test_support::TeardownDoor::CloseAll();
        fw::registry::FlushClosed();
    }
}

TEST_F(CheckingKeys, ReturnPressesReplaceWhileItIsEnabledAndDoneOnceTheCheckEndsEscapePressesACancelButton)
{
    frmChecking& w = window();
    w.txtA->SetText("teh patiant");
    QStringList seen;
    CheckModally(w.txtA, [&](MagicSpellerInterfaceWnd& d) {
        ASSERT_TRUE(user::Activate(d));
        seen << d.theWordEF->Text();
        // Replace is disabled without a replacement: Return leaves the word.
        user::Click(d.replacementEF);
        user::Key(Qt::Key_Return);
        seen << d.theWordEF->Text();
        user::Type("patient");
        user::Key(Qt::Key_Return);
        seen << d.theWordEF->Text();
        // Escape: Skip, the first of the cancel buttons; the check ends.
        user::Key(Qt::Key_Escape);
        seen << d.theWordEF->Text() + "/" + d.cancelBtn->Caption();
        user::Key(Qt::Key_Return);
        EXPECT_FALSE(StillOpen(&d)) << "Done was not pressed";
    });
    EXPECT_EQ(seen, (QStringList{"patiant", "patiant", "teh", "spell check complete/Done"}));
    EXPECT_EQ(w.txtA->Text(), "teh patient");
}

TEST_F(CheckingKeys, TheWindowsRealHeightFollowsTheDisclosureTriangle)
{
    frmChecking& w = window();
    w.txtA->SetText("teh");
    QList<int> contentHeights, frameHeights;
    CheckModally(w.txtA, [&](MagicSpellerInterfaceWnd& d) {
        ASSERT_TRUE(user::Activate(d));
        for (int click = 0; click < 3; ++click) {
            if (click > 0)
                user::Click(d.DisclosureTriangle1);
            user::Settle();
            contentHeights << d.Content()->height();
            frameHeights << d.NativeWindow()->height();
        }
        user::Click(d.cancelBtn);
    });
    EXPECT_EQ(contentHeights, (QList<int>{365, 320, 365}));
    ASSERT_EQ(frameHeights.size(), 3);
    EXPECT_EQ(frameHeights[0] - frameHeights[1], 45);
    EXPECT_EQ(frameHeights[2], frameHeights[0]);
}
