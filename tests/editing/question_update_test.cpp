// Update and Update Database: the card written over its row, the chosen
// chapter (or the whole bank) read afresh with the same question on the card.
#include "tests/support/same_question_door.h"
#include "tests/support/teardown_door.h"
#include "tests/support/selected_rows.h"
#include "editing_fixture.h"

#include "editing/card_write.h"
#include "editing/question_update.h"
#include "framework/windows.h"
#include "session/card_columns.h"
#include "tests/support/db_failure_guard.h"
#include "tests/support/layout_change.h"

namespace editing_test {
namespace {

using QuestionUpdate = EditingTest;

TEST_F(QuestionUpdate, TheEditIsStoredTrimmedAndTheSameQuestionShownAgain)
{
    // Video and X are set before the card is opened so the checks below can show that Update
    // leaves both as stored while it writes the other fields.
    SetColumn("Alpha question 3", "Video", "kept.mov");
    SetColumn("Alpha question 3", "X", "X");
    frmMain& w = OpenUnlocked("Alpha");
    // Two presses of Next put the card on position 3, Alpha question 3, whose X was set above.
    w.cmdNext->Push();
    w.cmdNext->Push();
    // Counted in the session: Update stores the card's mark with it.
    w.cmdAnswer2->Push();
    // The typed text has blanks in front and a tab behind, and the stored B is expected without
    // them.
    TypeText(w.txtB, "  A better option B\t");
    TypeText(w.txtNotes, "New notes ");
    TypeText(w.txtLevel, "2");
    // The video is set directly on its control, with no typing, yet the stored Video must still
    // read "kept.mov" afterwards.
    w.txtVideo->SetText("other.mov");
    // The typing above is what enables Update. After the write it goes back to disabled, as
    // checked below.
    ASSERT_TRUE(w.cmdSave2->Enabled());
    w.cmdSave2->Push();

    const QString q = "Alpha question 3";
    EXPECT_EQ(Column(q, "B"), "A better option B");
    EXPECT_EQ(Column(q, "Memo"), "New notes");
    EXPECT_EQ(Column(q, "FF"), "2");
    EXPECT_EQ(Column(q, "XX"), "X");
    EXPECT_EQ(Column(q, "Video"), "kept.mov") << "Update never writes the video";
    EXPECT_EQ(Column(q, "X"), "X") << "nor the memories";
    // txtTemp keeps the notes as typed, with the trailing blank, while the Memo column holds them
    // trimmed.
    EXPECT_EQ(w.txtTemp->Text(), "New notes ");
    EXPECT_EQ(w.lblB->Text(), "3");

    EXPECT_EQ(w.txtQuestion->Text(), q);
    EXPECT_EQ(w.txtB->Text(), "A better option B");
    EXPECT_EQ(w.txtSet->Text(), "3");
    EXPECT_EQ(w.txtKey->Text(), "3") << "the marks cursor on the same position";
    EXPECT_EQ(w.lblState->Text(), "Unlocked");
    EXPECT_TRUE(w.cmdSave2->Visible());
    // After a successful Update, Update stays visible but is disabled until the next edit, and the
    // navigation buttons are enabled again.
    EXPECT_FALSE(w.cmdSave2->Enabled());
    EXPECT_TRUE(w.cmdNext->Visible());
    for (const fw::RectControl* b : {w.cmdNew, w.cmdDelete, w.cmdFirst, w.cmdPrevious, w.cmdNext, w.cmdLast, w.cmdExit})
        EXPECT_TRUE(b->Enabled()) << b->Name().toStdString();
}

TEST_F(QuestionUpdate, OnlyTheFieldsTheUserChangedAreWritten)
{
    // Stored as an older program left them: blanks around, LF line breaks.
    const QString q = "Alpha question 2";
    SetColumn(q, "Memo", "  Notes with blanks ");
    SetColumn(q, "C", "First line\nsecond line");
    SetColumn(q, "Teach", "Taught\r\nthere ");
    frmMain& w = OpenUnlocked("Alpha");
    w.cmdNext->Push();
    ASSERT_EQ(w.txtQuestion->Text(), q);
    // The stored LF comes back as CR on the card. If Update wrote every field back, C would be
    // stored with CR, so the LF in C after the write shows that the untouched field was skipped.
    ASSERT_EQ(w.txtC->Text(), "First line\rsecond line") << "the card shows the program's line break";
    TypeText(w.txtA, "Changed option A");
    w.cmdSave2->Push();

    EXPECT_EQ(Column(q, "A"), "Changed option A");
    EXPECT_EQ(Column(q, "Memo"), "  Notes with blanks ") << "not rewritten trimmed: the user left it";
    EXPECT_EQ(Column(q, "C"), "First line\nsecond line");
    EXPECT_EQ(Column(q, "Teach"), "Taught\r\nthere ");

    // Changed, a field is written as the card has it, trimmed.
    TypeText(w.txtNotes, "  New notes ");
    // A second Update after editing the notes writes them trimmed, and C still keeps its LF
    // although the card shows a CR there.
    w.cmdSave2->Push();
    EXPECT_EQ(Column(q, "Memo"), "New notes");
    EXPECT_EQ(Column(q, "C"), "First line\nsecond line");
}

TEST_F(QuestionUpdate, AnUntouchedCardLeavesEveryColumnAsStored)
{
    // Every column of the card's table but those that find the row, stored
    // as the card never shows it: blanks around, an LF line break.
    const QString q = "Alpha question 2";
    // These columns are left out of the list because they locate the row. Columns without a card
    // field are skipped too, so only fields the card can show are seeded.
    const QStringList keys{"Question", "Chapter", "QNUM", "Call", "Answer"};
    QStringList columns;
    for (const card::CardColumn& column : card::kCardColumns)
        if (column.field && !keys.contains(column.Name()))
            columns.append(column.Name());
    for (const QString& column : columns)
        SetColumn(q, column, "  " + column + "\nstored ");
    frmMain& w = OpenUnlocked("Alpha");
    w.cmdNext->Push();
    ASSERT_EQ(w.txtQuestion->Text(), q);
    // Update is enabled by hand because nothing was typed. The push must then leave every listed
    // column as stored and write only the position's mark into XX.
    w.cmdSave2->SetEnabled(true);
    w.cmdSave2->Push();

    ASSERT_EQ(w.txtQuestion->Text(), q);
    for (const QString& column : columns)
        EXPECT_EQ(Column(q, column).toStdString(), ("  " + column + "\nstored ").toStdString());
    EXPECT_EQ(Column(q, "XX"), w.lblX->Text()) << "the position's mark is stored with the card";
}

TEST_F(QuestionUpdate, StoreCardChangesWritesEachColumnItIsGivenAndNoOther)
{
    // Every column of the card's table changed on the card, then stored one
    // at a time: each is in the row once it is given, and not before.
    frmMain& w = OpenUnlocked("Alpha");
    w.cmdNext->Push();
    ASSERT_EQ(w.txtQuestion->Text(), "Alpha question 2");
    // The row's ID is read before the loop. The loop overwrites Question, Chapter and QNUM too, so
    // stored() can find the row only by its key.
    const QString id = w.Questions().Text(questions::ID);
    w.cmdAnswer2->Push(); // counted: the card's mark is "X"
    // Each column with a card field is given "9 " plus its name, a value that differs from
    // anything seeded.
    for (const card::CardColumn& column : card::kCardColumns)
        if (column.field)
            column.field(w)->SetText("9 " + column.Name());
    // A letter that names an option: with any other the card stores nothing.
    w.txtAnswer->SetText("D");
    // stored() reads the one given column of the row, with the column name quoted inside the SQL.
    auto stored = [&](const card::CardColumn& column) {
        return test_support::Rows(
                   Db().SQLSelect("SELECT \"" + column.Name() + "\" FROM Questions WHERE ID = ?", {id}))
            .IdxField(1)
            .StringValue();
    };
    for (const card::CardColumn& column : card::kCardColumns) {
        // Columns with no card field are expected to take "X", the card's mark after Answer was
        // pressed above.
        const QString onCard = column.field ? column.field(w)->Text() : QString("X");
        // Before its own write the column still differs from the card. This shows that earlier
        // calls, each given one other column, left it alone.
        EXPECT_NE(stored(column), onCard) << column.Name().toStdString();
        const editing::CardWrite write = editing::StoreCardChanges(w, {&column});
        EXPECT_TRUE(write.onRow && write.stored) << column.Name().toStdString();
        EXPECT_EQ(stored(column), onCard) << column.Name().toStdString();
    }
}

TEST_F(QuestionUpdate, TheRowIsFoundByItsKeyAmongRepeatedNumbers)
{
    // Question 4 is renumbered to 2 so that two rows share QNUM 2. Update must then pick its row
    // by key and not by number.
    SetColumn("Alpha question 4", "QNUM", "2");
    frmMain& w = OpenUnlocked("Alpha");
    w.cmdLast->Push();
    TypeText(w.txtA, "Fourth, edited");
    w.cmdSave2->Push();
    EXPECT_EQ(Column("Alpha question 4", "A"), "Fourth, edited");
    // Question 2 keeps its seeded option A, so the first row numbered 2 was not written.
    EXPECT_EQ(Column("Alpha question 2", "A"), "Alpha question 2 A");
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 4") << "not the first row numbered 2";
    EXPECT_EQ(w.txtSet->Text(), "4");
}

TEST_F(QuestionUpdate, ADrillStaysWithItsQuestionOnTheCard)
{
    frmMain& w = OpenUnlocked("Alpha");
    // A drill of questions 3 and 4 is held as the set. Position 2 is question 4.
    w.StartQuestions(w.ZelD.SQLSelect("SELECT * FROM Questions WHERE Chapter = 'Alpha' AND QNUM IN ('3', '4')"),
                    frmMain::QuestionSet::Other());
    w.ShowPosition(2);
    TypeText(w.txtC, "Drilled and edited");
    w.cmdSave2->Push();
    EXPECT_EQ(Column("Alpha question 4", "C"), "Drilled and edited");
    // After the write the same two-row set is read again, not the chapter, and the card stays on
    // position 2.
    EXPECT_EQ(w.Questions().RecordCount(), 2) << "the drill, read again";
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 4");
    EXPECT_EQ(w.txtC->Text(), "Drilled and edited");
    EXPECT_EQ(w.txtSet->Text(), "2");
}

TEST_F(QuestionUpdate, UnderTheWholeBankTheSetHeldIsReadAfresh)
{
    frmMain& w = OpenUnlocked("Beta");
    // The chapter named All is followed, so the whole bank is in use. Then a single-question set
    // is started over it.
    test_support::SameQuestionDoor::FollowChapter(w, test_support::Value(chapters::RowNamed(w.ZelD, "All")));
    w.StartQuestions(w.ZelD.SQLSelect("SELECT * FROM Questions WHERE Question = 'Beta question 2'"),
                    frmMain::QuestionSet::Other());
    w.ShowPosition(1);
    TypeText(w.txtQuestion, "Beta question 2, edited");
    w.cmdSave2->Push();
    EXPECT_EQ(ChapterColumn("Beta", "Question"), QStringList({"Beta question 1", "Beta question 2, edited"}));
    EXPECT_EQ(w.Questions().RecordCount(), 1) << "the set held, not the bank nor a chapter named All";
    EXPECT_EQ(w.txtQuestion->Text(), "Beta question 2, edited");
    EXPECT_EQ(w.txtSet->Text(), "1");
}

TEST_F(QuestionUpdate, AnEditOfASavedSessionsCopyReachesItsQuestionToo)
{
    // The copy's ID is the session's own (the key of another question): the
    // question is the one named by the copy's Clone, whatever its bank number;
    // a copy loaded without one names none (never the question of its bank
    // number), and keeps the edit alone.
    struct Case {
        const char* cloneKey;
        const char* call;
        const char* question; // the question that takes the edit; none
    };
    // In the first case the Clone names key "2" while Call says "9", and the edit reaches Alpha
    // question 2. In the second case there is no Clone key and Call is "2", and no row of
    // Questions takes the edit.
    const Case cases[] = {{"2", "9", "Alpha question 2"}, {"", "2", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cloneKey);
        // Each round empties Clone and resets every option A to "<question> A", so the first
        // case's edit cannot show up in the second case's checks.
        ASSERT_TRUE(Db().SQLExecute("DELETE FROM Clone"));
        ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET A = Question || ' A'"));
        ASSERT_TRUE(Db().SQLExecute(
            "INSERT INTO Clone (ID, Clone, Question, Answer, QNUM, A, B, C, D, Chapter, Call, Bookmark) "
            "VALUES ('3', ?, 'Alpha question 2', 'B', '2', 'a', 'b', 'c', 'd', 'Alpha', ?, '1')",
            {c.cloneKey, c.call}));
        frmMain& w = OpenUnlocked("Alpha");
        // The Clone row is loaded as the held set, so the card shows the copy and not the bank's
        // row.
        w.StartQuestions(w.ZelD.SQLSelect("SELECT * FROM Clone WHERE Bookmark = '1'"), frmMain::QuestionSet::Other());
        w.ShowPosition(1);
        TypeText(w.txtA, "Changed in the session");
        w.cmdSave2->Push();
        EXPECT_EQ(test_support::Rows(Db().SQLSelect("SELECT A FROM Clone")).IdxField(1).StringValue(), "Changed in the session");
        // The count of bank rows holding the edit is 1 when a question is expected to take it,
        // else 0.
        EXPECT_EQ(test_support::Rows(Db().SQLSelect("SELECT COUNT(*) FROM Questions WHERE A = 'Changed in the session'"))
                      .IdxField(1)
                      .StringValue(),
                  c.question ? "1" : "0");
        EXPECT_EQ(w.Questions().RecordCount(), 1) << "the session's copies stay the questions";
        if (!c.question) {
            EXPECT_EQ(Column("Alpha question 2", "A"), "Alpha question 2 A");
            // The window is closed at the end of each round so that the next case opens a fresh
            // one.
            test_support::TeardownDoor::Close(w);
            fw::registry::FlushClosed();
            continue;
        }
        EXPECT_EQ(Column(c.question, "A"), "Changed in the session") << "the bank's row takes the edit";
        EXPECT_EQ(w.txtQuestion->Text(), c.question) << "the question shown is the one written";
        EXPECT_EQ(w.txtA->Text(), "Changed in the session") << "the card shows what is stored";
        test_support::TeardownDoor::Close(w);
        fw::registry::FlushClosed();
    }
}

TEST_F(QuestionUpdate, UpdateDatabaseEndsOnTheLastQuestion)
{
    // The card opens on question 1, so the edit of D is made there.
    frmMain& w = OpenUnlocked("Alpha");
    TypeText(w.txtD, "First, D edited");
    // Update Database stores the edit, then leaves the card on the chapter's last question with
    // txtSet and txtKey at 4.
    w.cmdUpdateDatabase->Push();
    EXPECT_EQ(Column("Alpha question 1", "D"), "First, D edited");
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 4");
    EXPECT_EQ(w.txtSet->Text(), "4");
    EXPECT_EQ(w.txtKey->Text(), "4");
}

TEST_F(QuestionUpdate, WhileANewQuestionIsEnteredTheQuestionUnderneathIsNeverWritten)
{
    frmMain& w = OpenUnlocked("Alpha");
    w.cmdNext->Push();
    w.cmdNew->Push();
    TypeText(w.txtQuestion, "Not saved yet");
    TypeText(w.txtAnswer, "A");
    // Both buttons are pushed directly while New is in progress. Each must show the same message,
    // write nothing and leave the card in New with its typing.
    for (fw::PushButton* pressed : {w.cmdSave2, w.cmdUpdateDatabase}) {
        SCOPED_TRACE(pressed->Name().toStdString());
        Modal().ClearRecord();
        pressed->Push(); // as the picture window or the upgrade panel press it
        EXPECT_EQ(Modal().MessageTexts(), QStringList{"Please save the new question with Save first."});
        EXPECT_EQ(Column("Alpha question 2", "Question"), "Alpha question 2");
        EXPECT_EQ(test_support::Rows(Db().SQLSelect("SELECT ID FROM Questions WHERE Question = 'Not saved yet'")).RecordCount(), 0);
        EXPECT_EQ(w.txtQuestion->Text(), "Not saved yet");
        EXPECT_EQ(w.lblState->Text(), "New");
    }
    // Save then stores the new question as the chapter's last row.
    w.cmdSave->Push();
    EXPECT_EQ(ChapterColumn("Alpha", "Question").last(), "Not saved yet");
}

TEST_F(QuestionUpdate, WithoutACurrentQuestionNothingIsWritten)
{
    frmMain& w = OpenUnlocked("Alpha");
    const QStringList before = BankColumn("Question");
    // WHERE 0 selects no rows, so no question is current when UpdateQuestion is called.
    w.StartQuestions(w.ZelD.SQLSelect("SELECT * FROM Questions WHERE 0"), frmMain::QuestionSet::Other());
    w.txtQuestion->SetText("Over nothing");
    // UpdateQuestion returns false, the bank's questions are unchanged, and the card is cleared to
    // match the empty set.
    EXPECT_FALSE(editing::UpdateQuestion(w));
    EXPECT_EQ(BankColumn("Question"), before);
    EXPECT_EQ(w.Questions().RecordCount(), 0);
    EXPECT_EQ(w.txtQuestion->Text(), "") << "the card shows what is stored: no question";
}

TEST_F(QuestionUpdate, AFailedWriteIsToldAndTheEditStaysOffered)
{
    frmMain& w = OpenUnlocked("Alpha");
    TypeText(w.txtA, "Never stored");
    // Another program refuses every change of the table meanwhile.
    test_support::ChangeLayout(Db().DatabaseFile(), "CREATE TRIGGER refuse BEFORE UPDATE ON Questions BEGIN SELECT RAISE(ABORT, 'refused'); END");
    {
        // The guard's scope covers only the push, the one step expected to fail.
        test_support::ExpectedDbFailures expected;
        w.cmdSave2->Push();
    }
    ASSERT_EQ(Modal().MessageTexts().size(), 1);
    EXPECT_EQ(Column("Alpha question 1", "A"), "Alpha question 1 A");
    // After the failure the edit stays offered: Update is still enabled and Next stays hidden,
    // unlike after a successful write.
    EXPECT_TRUE(w.cmdSave2->Enabled());
    EXPECT_FALSE(w.cmdNext->Visible());
}

} // namespace
} // namespace editing_test
