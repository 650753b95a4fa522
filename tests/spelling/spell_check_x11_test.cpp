// The Spell Check window driven with the mouse: a suggestion clicked and
// replaced, a word learnt with "+", and Done once the check has ended.
#include "checking_window.h"

#include "framework/windows.h"
#include "spelling/magic_speller.h"
#include "spelling/magic_speller_interface_wnd.h"
#include "tests/support/user_input.h"

#include <QFile>

namespace {

namespace user = test_support::user;

// RowOf records a failure instead of aborting and returns -1, leaving the caller to act on the
// missing row.
class SpellCheckRoad : public CheckingTest {
protected:
    static int RowOf(const fw::Listbox* list, const QString& text)
    {
        for (int row = 0; row < list->ListCount(); ++row)
            if (list->List(row) == text)
                return row;
        ADD_FAILURE() << "no suggestion " << text.toStdString();
        return -1;
    }
};

TEST_F(SpellCheckRoad, ASuggestionClickedReplacesTheWordAndPlusLearnsAnother)
{
    frmChecking& w = window();
    ASSERT_TRUE(user::Activate(w));
    user::Click(w.txtQuestion);
    user::Type("Teh patient");
    user::Click(w.txtA);
    user::Type("hello zeltish");

    QStringList shown;
    bool reached = false;
    user::WhenModal([&](fw::Window& modal) {
        auto* d = dynamic_cast<MagicSpellerInterfaceWnd*>(&modal);
        // Any other modal window is closed at once, so an unexpected dialog cannot block the Spell
        // button's check.
        if (!d)
            return modal.Close();
        reached = true;
        user::Activate(*d);
        shown << d->theWordEF->Text();
        user::ClickRow(d->suggestionsLst, RowOf(d->suggestionsLst, "The"));
        user::Settle(300); // past the double-click time: the click only chose
        EXPECT_EQ(d->replacementEF->Text(), "The");
        // Replace corrects "Teh" in txtQuestion, and the window moves on to "zeltish" in txtA.
        user::Click(d->replaceBtn);
        shown << d->theWordEF->Text();
        user::Click(d->addBtn); // learns "zeltish"
        shown << d->theWordEF->Text();
        // With "zeltish" learnt, no misspelling is left and the cancel button reads Done.
        EXPECT_EQ(d->cancelBtn->Caption(), "Done");
        user::Click(d->cancelBtn);
    });
    // The Spell button starts the modal check; the callback above runs while it waits, and this
    // click returns only after Done closes it.
    user::Click(w.cmdSpell);

    ASSERT_TRUE(reached) << "the Spell Check window did not come up";
    EXPECT_EQ(shown, (QStringList{"Teh", "zeltish", "spell check complete"}));
    EXPECT_FALSE(fw::IsOpen<MagicSpellerInterfaceWnd>());
    EXPECT_EQ(w.txtQuestion->Text(), "The patient");
    // Learning a word leaves the text as typed.
    EXPECT_EQ(w.txtA->Text(), "hello zeltish");
    QFile dictionary(userDictPath());
    ASSERT_TRUE(dictionary.open(QIODevice::ReadOnly));
    // The file is split on LF, and the learnt word must be one whole line of it.
    EXPECT_TRUE(QString::fromUtf8(dictionary.readAll()).split(QChar('\n')).contains("zeltish"));
}

} // namespace
