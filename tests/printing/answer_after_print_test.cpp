// "Print" on the test window's hidden button gives the window a fresh
// connection; the answers after it must still write through the window's
// one connection, all at once, and tell a failure with its reason.
#include "printing_centre_fixture.h"

#include "db/database.h"
#include "db/lock_wait.h"
#include "tests/support/test_steps.h"


namespace printing_test {
namespace {

using AnswerAfterPrint = PrintingCentreTest;

TEST_F(AnswerAfterPrint, ThePickAndTheMarkAreStoredThroughTheFreshConnection)
{
    SetSetting("state", "Use Answer Button");
    frmMain& w = OpenTest("Alpha");
    w.cmdPrint2->Push();
    ASSERT_EQ(Printer().Jobs().size(), 1u);
    for (const db::RowsView set : {w.Questions(), w.Marks(), w.SettingsRow()})
        EXPECT_TRUE(set.WritesThrough(w.ZelD));

    const quint64 waits = db::LockWaitsBegun();
    session_test::Pick(w, 'B'); // question 1's answer is A
    w.cmdAnswer2->Push();
    EXPECT_EQ(db::LockWaitsBegun(), waits) << "no wait for a lock the window holds itself";
    EXPECT_TRUE(Modal().MessageTexts().isEmpty()) << Modal().MessageTexts().join(" | ").toStdString();
    EXPECT_EQ(Column("Alpha question 1", "X"), "X");
    EXPECT_EQ(MarkOf(1), "X");
    EXPECT_EQ(session_test::ScoreBox(w), "0/1/1/0");

    // And on the next question, after the marks cursor has moved.
    w.cmdNext->Push();
    Wait(1);
    session_test::Pick(w, 'B');
    w.cmdAnswer2->Push();
    EXPECT_EQ(MarkOf(2), "X");
    EXPECT_EQ(Column("Alpha question 2", "Snoop"), "B");
    EXPECT_EQ(session_test::ScoreBox(w), "1/1/2/50");
}

TEST_F(AnswerAfterPrint, ASetLeftOnAnotherConnectionIsRefusedWithItsReasonAndNothingIsStored)
{
    SetSetting("state", "Bypass Answer Button");
    frmMain& w = OpenTest("Alpha");
    db::Database other;
    ASSERT_TRUE(other.Connect(Claim()));
    w.StartQuestions(chapters::SelectQuestions(other, w.Chapter()), frmMain::QuestionSet::OfChapter());
    w.ShowPosition(1);

    const quint64 waits = db::LockWaitsBegun();
    {
        test_support::ExpectedDbFailures expected;
        session_test::Pick(w, 'B');
        EXPECT_FALSE(expected.Failures().empty());
    }
    EXPECT_EQ(db::LockWaitsBegun(), waits) << "refused before any lock is taken";
    EXPECT_EQ(Modal().MessageTexts(),
              QStringList{"The change was not saved because of a database error: a record set of this change is "
                          "bound to another connection."})
        << Modal().MessageTexts().join(" | ").toStdString();
    EXPECT_EQ(Column("Alpha question 1", "X"), "") << "all or nothing";
    EXPECT_EQ(MarkOf(1), "");
    EXPECT_EQ(session_test::ScoreBox(w), "0/0/0/0");
}

} // namespace
} // namespace printing_test
