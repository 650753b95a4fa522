// The card's texts handed to the spell checker: the six areas in order for
// the dialog, one area for the highlight pass on focus.
#include "editing_fixture.h"

#include "spelling/magic_speller.h"

namespace editing_test {
namespace {

using SpellingHooks = EditingTest;

QList<fw::TextArea*>& Waiting()
{
    return MagicSpeller::MagicSpeller_fieldsToCheck;
}

TEST_F(SpellingHooks, SpellAndSpellCheckHandOverTheSixAreasInOrder)
{
    frmMain& w = OpenTest("Alpha");
    const QList<fw::TextArea*> six{w.txtQuestion, w.txtA, w.txtB, w.txtC, w.txtD, w.txtNotes};
    for (const bool fromMenu : {false, true}) {
        SCOPED_TRACE(fromMenu);
        Waiting().clear();
        Modal().ClearRecord();
        if (fromMenu)
            w.ChooseMenu(TestWindowMenu::SpellCheck);
        else
            w.cmdSpell->Push();
        // Without a dictionary the dialog says so and empties the list; a
        // checker that keeps the list shows the order it was handed.
        if (Modal().MessageTexts().contains("The spelling database could not be found."))
            EXPECT_TRUE(Waiting().isEmpty());
        else
            EXPECT_EQ(Waiting(), six);
    }
    Waiting().clear();
}

TEST_F(SpellingHooks, FocusHandsOverTheQuestionAndOptionsABAndD)
{
    frmMain& w = OpenTest("Alpha");
    Waiting().clear();
    for (fw::TextArea* area : {w.txtQuestion, w.txtA, w.txtB, w.txtC, w.txtD, w.txtNotes})
        area->Raise("GotFocus");
    // No dictionary is loaded here: the highlight pass leaves the list as handed.
    EXPECT_EQ(Waiting(), (QList<fw::TextArea*>{w.txtQuestion, w.txtA, w.txtB, w.txtD}));
    Waiting().clear();
}

} // namespace
} // namespace editing_test
