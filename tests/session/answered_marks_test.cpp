// A position of the test is counted once: its mark in Mark (or, past the
// last Mark row, in memory) stops a second count.
#include "db/mark_columns.h"
#include "tests/support/selected_rows.h"
#include "tests/support/session_fixture.h"
#include "tests/support/test_steps.h"
#include "tests/support/database_files.h"

namespace session_test {
namespace {

using AnsweredMarks = SessionTest;

TEST_F(AnsweredMarks, APositionAnsweredTwiceCountsOnce)
{
    // In this mode a pick answers the question at once, without an Answer press.
    SetSetting("state", "Bypass Answer Button");
    frmMain& w = OpenTest("Alpha");
    Pick(w, 'A');
    w.cmdNext->Push();
    Wait(1);
    // Back on position 1, whose mark already stands, the same pick must add nothing to the score
    // or to the Mark rows.
    w.cmdPrevious->Push();
    Pick(w, 'A');
    // The four numbers add up as in the whole-bank test below: there 5 and 1 make 6, and 5 of 6 is
    // 83 per cent, rounded down; here one answer, right, gives 100.
    EXPECT_EQ(ScoreBox(w), "1/0/1/100");
    EXPECT_EQ(MarkedCount(), 1);
}

// Without the bypass setting only cmdAnswer2 answers: two Next presses reach position 3, its Mark
// row gets X before any move, and both key boxes name that row.
TEST_F(AnsweredMarks, TheMarkIsStoredAtOnceAndBelongsToThePosition)
{
    frmMain& w = OpenTest("Alpha");
    w.cmdNext->Push();
    w.cmdNext->Push();
    w.cmdAnswer2->Push();
    EXPECT_EQ(MarkOf(3), "X");
    EXPECT_EQ(MarkedCount(), 1);
    EXPECT_EQ(w.txtIDKey->Text(), "3");
    EXPECT_EQ(w.txtKey->Text(), "3");
    // Moving on shows position 4 unmarked, so the X belongs to row 3 and not to the card.
    w.cmdNext->Push();
    EXPECT_EQ(w.lblX->Text(), "");
    EXPECT_EQ(w.txtKey->Text(), "4");
}

// The Answer step marks the row under wq and then stands wq on the row of
// txtKey, reading the marks as stored: also when the two are not the same row.
TEST_F(AnsweredMarks, TheMarkingEndsOnTheRowOfTxtKeyWithTheMarksAsStored)
{
    frmMain& w = OpenTest("Alpha");
    w.cmdNext->Push();
    ASSERT_EQ(w.txtKey->Text(), "2");
    // Another program marks row 3 in the file, so an X read on row 3 afterwards can only come from
    // the marks being read again.
    ASSERT_TRUE(test_support::AsAnotherProgram(Db().DatabaseFile(), "update Mark set XX = 'X' where ID = 3"));
    w.txtKey->SetText("3"); // txtKey on position 3, the card and wq still on 2
    w.cmdAnswer2->Push();
    EXPECT_EQ(MarkOf(2), "X") << "the row under wq is the one marked";
    EXPECT_EQ(w.Marks().Text(mark_table::ID), "3");
    EXPECT_EQ(w.Marks().Text(mark_table::XX), "X") << "the marks were read again";
    EXPECT_EQ(w.lblX->Text(), "X");
}

TEST_F(AnsweredMarks, PositionsPastTheLastMarkRowAreCountedOnceToo)
{
    // Only two Mark rows, so positions 3 and 4 have no row and their marks live in memory alone.
    WriteBank(FixtureBank(/*markRows=*/2));
    SetSetting("state", "Bypass Answer Button");
    frmMain& w = OpenTest("Alpha");
    // Three Next presses with their waits move from position 1 to 4.
    for (int i = 0; i < 3; ++i) {
        w.cmdNext->Push();
        Wait(1);
    }
    ASSERT_EQ(w.txtSet->Text(), "4");
    Pick(w, 'D');
    EXPECT_EQ(w.lblX->Text(), "X");
    w.cmdPrevious->Push();
    EXPECT_EQ(w.lblX->Text(), "") << "position 3 was not answered";
    // Position 3 is answered now, then position 4 is picked again: the score of 2 shows each
    // position counted once.
    Pick(w, 'C');
    w.cmdNext->Push();
    Wait(1);
    EXPECT_EQ(w.lblX->Text(), "X");
    Pick(w, 'A');
    EXPECT_EQ(ScoreBox(w), "2/0/2/100");
    EXPECT_EQ(MarkedCount(), 0) << "no Mark row stands for these positions";

    // First and then Last leave position 4 and come back, and its in-memory mark must still show.
    w.cmdFirst->Push();
    w.cmdLast->Push();
    EXPECT_EQ(w.lblX->Text(), "X");
    // Three Previous presses from position 4 reach position 1, and txtKey must follow the same
    // steps.
    w.cmdPrevious->Push();
    w.cmdPrevious->Push();
    w.cmdPrevious->Push();
    EXPECT_EQ(w.txtSet->Text(), "1");
    EXPECT_EQ(w.txtKey->Text(), "1") << "the marks cursor came back in step";
}

TEST_F(AnsweredMarks, AChoiceOnAnEmptyCardWritesAndCountsNothing)
{
    // A Gamma chapter row with an empty Line gives a card with no question to answer.
    Db().SQLExecute("INSERT INTO Chapters (Chapter, Line) VALUES ('Gamma', '')");
    SetSetting("state", "Bypass Answer Button");
    frmMain& w = OpenTest("Gamma");
    // Both a pick and the Answer button are tried, and neither may score, show a verdict or mark.
    Pick(w, 'A');
    w.cmdAnswer2->Push();
    EXPECT_EQ(ScoreBox(w), "0/0/0/0");
    EXPECT_EQ(w.txtSA->Text(), "");
    EXPECT_EQ(MarkedCount(), 0);
    // Snoop holds the picked letter (see the last test), so no row of Questions may have one
    // written.
    EXPECT_EQ(test_support::Rows(Db().SQLSelect("SELECT COUNT(*) FROM Questions WHERE Snoop <> ''")).IdxField(1).StringValue(), "0");
}

TEST_F(AnsweredMarks, AWholeBankTestCountsAndMarksAcrossChapters)
{
    // Turbo-Answer moves on after each pick, so six picks walk the "All" test across both
    // chapters, one question each.
    SetSetting("state", "Turbo-Answer");
    frmMain& w = OpenTest("All");
    const char picks[] = {'A', 'B', 'C', 'D', 'A', 'B'};
    for (char letter : picks)
        Pick(w, letter);
    EXPECT_EQ(w.txtQuestion->Text(), "Beta question 2");
    EXPECT_EQ(ScoreBox(w), "5/1/6/83");
    EXPECT_EQ(MarkedCount(), 6);
    EXPECT_EQ(Column("Beta question 1", "X"), "X");
    EXPECT_EQ(Column("Beta question 2", "Snoop"), "B");
}

} // namespace
} // namespace session_test
