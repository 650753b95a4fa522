// The highlight pass the card's areas call when they gain focus.
#include "checking_window.h"

#include "framework/windows.h"
#include "spelling/magic_speller.h"

using namespace MagicSpeller;

// Each test gets the checking window's areas from CheckingTest; the pass reads and empties the
// shared MagicSpeller_fieldsToCheck list.
class HighlightPass : public CheckingTest {};

TEST_F(HighlightPass, MarksEveryMisspelledWordOfEachListedAreaAndEmptiesTheList)
{
    frmChecking& w = window();
    w.txtQuestion->SetText("Teh patient, wrold.");
    w.txtA->SetText("hello\rzz world");
    // An empty area stays in the list, so the pass must visit it without harm.
    w.txtB->SetText(QString());
    MagicSpeller_fieldsToCheck = {w.txtQuestion, w.txtA, w.txtB};

    MagicSpeller_hiliteErrors();
    // Marks per character: "Teh" (0–2) and "wrold" (13–17) are red; "patient," and the final "."
    // are not; 19 characters in all.
    EXPECT_EQ(marks(w.txtQuestion), "rrr..........rrrrr.");
    // In "hello\rzz world" only "zz" at 6–7 is red, and the carriage return still separates the
    // words.
    EXPECT_EQ(marks(w.txtA), "......rr......");
    EXPECT_TRUE(MagicSpeller_fieldsToCheck.isEmpty());
    // 19 is the question's full length, and 14 is txtA's.
    EXPECT_EQ(w.txtQuestion->SelStart(), 19) << "the caret stands at the end";
    EXPECT_EQ(w.txtA->SelStart(), 14);
    EXPECT_FALSE(gDisableInlineChecking);
}

TEST_F(HighlightPass, ClearsOldMarksOfWordsThatPassNow)
{
    frmChecking& w = window();
    type(w.txtA, "zelt hello ");
    ASSERT_EQ(marks(w.txtA), "rrrr.......");
    // The word learnt after marking must lose its mark on the next pass, so the pass clears marks
    // as well as setting them.
    appendToUserDictFile("zelt\n");
    MagicSpeller_fieldsToCheck = {w.txtA};
    MagicSpeller_hiliteErrors();
    EXPECT_EQ(marks(w.txtA), "...........");
}

TEST_F(HighlightPass, WithoutADictionaryDoesNothingAndKeepsTheList)
{
    // With no dictionary the pass returns before touching anything: no marks, and the list still
    // holds its one area.
    MagicSpellerDB.reset();
    frmChecking& w = window();
    w.txtA->SetText("teh");
    MagicSpeller_fieldsToCheck = {w.txtA};
    MagicSpeller_hiliteErrors();
    EXPECT_EQ(marks(w.txtA), "...");
    EXPECT_EQ(MagicSpeller_fieldsToCheck.size(), 1);
}

TEST_F(HighlightPass, AnAreaThatClosesLeavesTheList)
{
    frmChecking& w = window();
    MagicSpeller_fieldsToCheck = {w.txtA, w.txtB};
    w.Close();
    // Only after the registry flushes the closed window are its areas gone from the list.
    fw::registry::FlushClosed();
    EXPECT_TRUE(MagicSpeller_fieldsToCheck.isEmpty());
}
