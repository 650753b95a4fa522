// The upgrade-module panel: a copy of the card's question added to another
// chapter as its next question and the bank's next question.
#include "tests/support/selected_rows.h"
#include "extras_fixture.h"

#include "framework/controls.h"
#include "tests/support/db_failure_guard.h"
#include "tests/support/layout_change.h"

namespace extras_test {
namespace {

using UpgradePanel = ExtrasTest;

// Shades in which the white status reads at 4.5:1 or better.
const QColor kRed(204, 0, 0);
// The status shade for "Ready"; kRed goes with "Choose Chapter" and kWorking with "Working".
const QColor kReady(64, 128, 0);
const QColor kWorking(0, 102, 204);

// The panel open, the named chapter chosen in its list.
void Choose(frmMain& w, const QString& chapter)
{
    // Transfer toggles the panel, so it is pressed only while the panel is hidden; a second press
    // would close it again.
    if (!w.grpQuillfin->Visible())
        w.cmdTransfer->Push();
    // Rows are matched by their text rather than by index. If no row matches, nothing is chosen
    // and the assertion below fails.
    for (int row = 0; row < w.List1->ListCount(); ++row)
        if (w.List1->List(row) == chapter)
            w.List1->SetListIndex(row);
    // Choosing a row writes its name into the destination field, which is the field Add reads.
    ASSERT_EQ(w.txtSelectChapter->Text(), chapter);
}

// The list is filled each time the panel opens, so a chapter inserted while it is open shows only
// after closing and reopening. Cancel hides the panel but keeps the destination.
TEST_F(UpgradePanel, TransportTogglesThePanelAndFillsTheListAfresh)
{
    frmMain& w = OpenRecorded("Alpha");
    EXPECT_FALSE(w.grpQuillfin->Visible());
    EXPECT_EQ(w.txtMessage->Text(), "Choose Chapter");
    EXPECT_EQ(w.txtMessage->BackColor(), kRed);
    EXPECT_FALSE(w.cmdAdd->Enabled());

    w.cmdTransfer->Push();
    EXPECT_TRUE(w.grpQuillfin->Visible());
    ASSERT_EQ(w.List1->ListCount(), 2);
    EXPECT_EQ(w.List1->List(0), "Alpha");
    EXPECT_EQ(w.List1->List(1), "Beta");

    Choose(w, "Beta");
    EXPECT_EQ(w.txtMessage->Text(), "Ready");
    EXPECT_EQ(w.txtMessage->BackColor(), kReady);
    // These are the chapter's question count (2 for Beta) and the bank's total (6), as the
    // fixture's data stands.
    EXPECT_EQ(w.txtQuestionCount->Text(), "2");
    EXPECT_EQ(w.txtDatabaseCount->Text(), "6");
    EXPECT_TRUE(w.cmdAdd->Enabled());

    // Closed and opened again: a fresh list. Emptying the list takes its
    // choice away, and that change empties the destination as any does.
    ASSERT_TRUE(Db().SQLExecute("INSERT INTO Chapters (Chapter) VALUES ('Gamma')"));
    // Closing the panel empties its list, which clears the destination and resets the chapter
    // count to 0, while the status returns to Ready.
    w.cmdTransfer->Push();
    EXPECT_FALSE(w.grpQuillfin->Visible());
    EXPECT_EQ(w.txtSelectChapter->Text(), "");
    EXPECT_EQ(w.txtQuestionCount->Text(), "0");
    EXPECT_EQ(w.txtMessage->Text(), "Ready");
    w.cmdTransfer->Push();
    EXPECT_TRUE(w.grpQuillfin->Visible());
    // Reopening reads the chapters afresh, so Gamma now makes 3 rows.
    EXPECT_EQ(w.List1->ListCount(), 3);

    Choose(w, "Gamma");
    w.cmdCancel->Push();
    EXPECT_FALSE(w.grpQuillfin->Visible());
    EXPECT_EQ(w.txtSelectChapter->Text(), "Gamma");
    // Cancel copies nothing, so no update press is recorded.
    EXPECT_TRUE(UpdatePresses().empty());
}

TEST_F(UpgradePanel, AddCopiesTheCardsFieldsAsTheChaptersAndTheBanksNextQuestion)
{
    // These four columns are filled on the source so that the check below can show the copy leaves
    // them empty.
    SetColumn("Alpha question 2", "Picture", "p.jpg");
    SetColumn("Alpha question 2", "Video", "v.avi");
    SetColumn("Alpha question 2", "X", "X");
    SetColumn("Alpha question 2", "Elephant", "E");
    frmMain& w = OpenRecorded("Alpha");
    // Next moves the card to Alpha's second question, which is the source of the copy.
    w.cmdNext->Push();
    Choose(w, "Beta");
    // Unsaved text on the card goes into the copy.
    w.txtQuestion->SetText("  Edited question  ");
    w.txtNotes->SetText("Edited notes");
    w.txtTeach->SetText("Edited teach");

    // Each number is the count read before the copy plus one: Beta's 2 questions give QNUM 3, and
    // the bank's 6 give Call 7. Both counts then show the new totals.
    w.cmdAdd->Push();
    EXPECT_EQ(w.txtMessage->Text(), "Working");
    EXPECT_EQ(w.txtMessage->BackColor(), kWorking);
    EXPECT_EQ(w.txtAddChapter->Text(), "3");
    EXPECT_EQ(w.txtAddData->Text(), "7");
    EXPECT_EQ(w.txtSqlCall->Text(), "7");
    EXPECT_EQ(w.txtDatabaseCount->Text(), "7");
    EXPECT_EQ(w.txtQuestionCount->Text(), "3");
    // One successful Add presses update exactly once.
    ASSERT_EQ(UpdatePresses().size(), 1u);

    db::RecordSet copy = test_support::Rows(Db().SQLSelect("SELECT * FROM Questions WHERE Chapter = 'Beta' AND QNUM = '3'"));
    ASSERT_EQ(copy.RecordCount(), 1);
    // Answer, A, D, FF and Remember come from the source row, and Call from the bank's count. The
    // card's edits replace Question, Memo and Teach, and Question is trimmed of its spaces.
    const std::pair<const char*, const char*> expected[] = {
        {"Question", "Edited question"},
        {"Answer", "B"},
        {"Call", "7"},
        {"A", "Alpha question 2 A"},
        {"D", "Alpha question 2 D"},
        {"Memo", "Edited notes"},
        {"FF", "1"},
        {"Teach", "Edited teach"},
        {"Remember", "R"},
        {"Picture", ""},
        {"Video", ""},
        {"X", ""},
        {"Elephant", ""},
    };
    // Streaming the column name labels any failing expectation.
    for (const auto& [column, value] : expected)
        EXPECT_EQ(copy.Field(column).StringValue(), value) << column;

    // Pressed again at once: the counts were read afresh.
    w.cmdAdd->Push();
    // The counts are read from the table again, so they are 4 and 8, not the 3 and 7 shown after
    // the first press.
    EXPECT_EQ(w.txtAddChapter->Text(), "4");
    EXPECT_EQ(w.txtAddData->Text(), "8");
    EXPECT_EQ(test_support::Rows(Db().SQLSelect("SELECT * FROM Questions WHERE Chapter = 'Beta'")).RecordCount(), 4);

    // Working lasts until the 500 ms wait has passed, and then the status returns to Ready.
    Wait(500);
    EXPECT_EQ(w.txtMessage->Text(), "Ready");
    EXPECT_EQ(w.txtMessage->BackColor(), kReady);
}

TEST_F(UpgradePanel, AChapterWithoutQuestionsTakesTheCopyAndATypedNameLandsInARow)
{
    ASSERT_TRUE(Db().SQLExecute("INSERT INTO Chapters (Chapter) VALUES ('Gamma')"));
    frmMain& w = OpenRecorded("Alpha");
    Choose(w, "Gamma");
    EXPECT_EQ(w.txtQuestionCount->Text(), "0");
    w.cmdAdd->Push();
    // Copying leaves the source's own number unchanged.
    EXPECT_EQ(Column("Alpha question 1", "QNUM"), "1"); // the source
    // A chapter with 0 questions gives the copy QNUM 1.
    EXPECT_EQ(test_support::Rows(Db().SQLSelect("SELECT QNUM FROM Questions WHERE Chapter = 'Gamma'")).IdxField(1).StringValue(), "1");

    // A typed name no chapter has is refused; one in other capitals lands in
    // the row's own spelling, numbered after that chapter's questions.
    Modal().ClearRecord();
    // The surrounding spaces are trimmed, so the message names "Delta".
    w.txtSelectChapter->SetText(" Delta ");
    w.cmdAdd->Push();
    EXPECT_EQ(Modal().MessageTexts(),
              QStringList({"You have no chapter named Delta. Please choose a chapter on the list."}));
    EXPECT_EQ(test_support::Rows(Db().SQLSelect("SELECT * FROM Questions WHERE Chapter = 'Delta'")).RecordCount(), 0);
    // The name is matched without regard to case after trimming, and the field is rewritten to the
    // row's spelling.
    w.txtSelectChapter->SetText(" gamma ");
    w.cmdAdd->Push();
    EXPECT_EQ(w.txtSelectChapter->Text(), "Gamma");
    // Sorting by descending _rowid_ reads the newest row: Gamma already had 1 question, so the
    // copy is numbered 2.
    EXPECT_EQ(test_support::Rows(Db().SQLSelect("SELECT QNUM FROM Questions WHERE Chapter = 'Gamma' ORDER BY _rowid_ DESC"))
                  .IdxField(1)
                  .StringValue(),
              "2");
    EXPECT_EQ(test_support::Rows(Db().SQLSelect("SELECT * FROM Questions WHERE Chapter = 'gamma'")).RecordCount(), 0);
    // The two successful adds give two presses, and the refused Delta adds none.
    EXPECT_EQ(UpdatePresses().size(), 2u);
}

TEST_F(UpgradePanel, AddRefusesAnEmptyDestination)
{
    frmMain& w = OpenRecorded("Alpha");
    Choose(w, "Beta");
    w.txtSelectChapter->SetText("   ");
    w.cmdAdd->Push();
    EXPECT_EQ(Modal().MessageTexts(), QStringList({"Choose a chapter or type its name to copy the question into."}));
    EXPECT_EQ(w.txtMessage->Text(), "Ready");
    // A refused Add starts no timer, and the status stays Ready.
    EXPECT_FALSE(w.Timer2->Running());
    // All 6 of the bank's rows are still there and no row was added.
    EXPECT_EQ(test_support::Rows(Db().SQLSelect("SELECT * FROM Questions")).RecordCount(), 6);
    EXPECT_TRUE(UpdatePresses().empty());
}

TEST_F(UpgradePanel, AFailedInsertIsToldAndNothingIsUpdated)
{
    frmMain& w = OpenRecorded("Alpha");
    Choose(w, "Beta");
    // The trigger aborts every insert on Questions, so Add's insert fails.
    ASSERT_TRUE(test_support::ChangeLayout(Db().DatabaseFile(), "CREATE TRIGGER refuse BEFORE INSERT ON Questions "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    {
        // The guard expects the database failures raised inside this block.
        test_support::ExpectedDbFailures failures;
        w.cmdAdd->Push();
        EXPECT_FALSE(failures.Failures().empty());
    }
    ASSERT_EQ(Modal().MessageTexts().size(), 1);
    EXPECT_TRUE(Modal().MessageTexts().first().startsWith("The change was not saved because"));
    // After the failure, the chapter count and Call still show 2 and 6.
    EXPECT_EQ(w.txtQuestionCount->Text(), "2");
    EXPECT_EQ(w.txtSqlCall->Text(), "6");
    EXPECT_TRUE(UpdatePresses().empty());
}

} // namespace
} // namespace extras_test
