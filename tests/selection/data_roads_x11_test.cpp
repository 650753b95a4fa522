// What a user's clicks store off the main road: an answer that cannot be
// stored, the high score after sets that are no chapter, a loaded saved
// session's count and edits, and the question-copy panel's Add.
#include "tests/support/selected_rows.h"
#include "tests/support/teardown_door.h"
#include "clicked_roads.h"
#include "tests/support/test_steps.h"

#include "db/not_saved.h"
#include "framework/windows.h"
#include "selection/random_tests.h"
#include "selection/tagged_sets.h"
#include "tests/support/db_failure_guard.h"
#include "tests/support/read_only_path.h"
#include "tests/support/user_input.h"
#include "tests/support/database_files.h"

#include <QFileInfo>
#include <QSet>
#include <functional>
#include <memory>

namespace session_test {
namespace {

namespace user = test_support::user;

// Fixture over ClickedRoads with two helpers: opening a chapter's test in a chosen state, and
// counting the not-saved messages in the modal record.
class DataRoads : public ClickedRoads {
protected:
    // The "state" setting is written before the window opens, so the test starts in that mode.
    // Activation is only expected, not asserted, so the window is returned even when activation
    // fails.
    frmMain& Open(const QString& chapter, const QString& mode = "Bypass Answer Button")
    {
        SetSetting("state", mode);
        frmMain& w = OpenTest(chapter);
        EXPECT_TRUE(user::Activate(w));
        return w;
    }

    // Counts only the messages recorded since the last Modal().ClearRecord(), so each caller
    // clears the record first.
    int NotSavedMessages()
    {
        int told = 0;
        // Each matching text adds the bool true, which counts as 1.
        for (const QString& text : Modal().MessageTexts())
            told += text.startsWith("The change was not saved because");
        return told;
    }
};

// Makes the answers' writes fail while it lives; null when it cannot.
using FailureMaker = std::function<std::shared_ptr<void>(DataRoads&, db::Database&, const QString&)>;

TEST_F(DataRoads, AnAnswerThatCannotBeStoredIsToldOnceAndNothingOfItStays)
{
    struct Case {
        const char* name;
        FailureMaker make;
    };
    // Each maker returns an owner whose release makes the data writable again, so the failure
    // lasts only as long as the pointer lives.
    const Case cases[] = {
        {"the marks refuse",
         [](DataRoads&, db::Database&, const QString& file) -> std::shared_ptr<void> {
             // The trigger is installed through a separate connection and aborts every update of
             // Mark.
             if (!test_support::AsAnotherProgram(
                     file, "CREATE TRIGGER refuse BEFORE UPDATE ON Mark BEGIN SELECT RAISE(ABORT, 'no'); END"))
                 return nullptr;
             return std::shared_ptr<void>(
                 nullptr, [file](void*) { test_support::AsAnotherProgram(file, "DROP TRIGGER refuse"); });
         }},
        {"a read-only folder",
         [](DataRoads&, db::Database&, const QString& file) -> std::shared_ptr<void> {
             // Both the folder and the file are made read-only. Either one alone may still leave
             // the database writable.
             auto folder = std::make_shared<test_support::ReadOnlyPath>(QFileInfo(file).path());
             auto data = std::make_shared<test_support::ReadOnlyPath>(file);
             if (!folder->Applied() || !data->Applied())
                 return nullptr;
             // The pair holds both guards under one owner, so both are lifted together when
             // `failing` is released.
             return std::make_shared<std::pair<decltype(folder), decltype(data)>>(folder, data);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The columns are reset on every pass, so a case starts from the same row even after the
        // previous case's answer was stored.
        SetColumn("Alpha question 1", "Remember", "R");
        SetColumn("Alpha question 1", "Snoop", "");
        frmMain& w = Open("Alpha");
        // Cleared here so that the count at the later check covers only this case.
        Modal().ClearRecord();
        {
            test_support::ExpectedDbFailures expected;
            std::shared_ptr<void> failing = c.make(*this, Db(), DatabasePath());
            // A skipped case still closes and flushes its window, so the next case opens a fresh
            // one.
            if (!failing) {
                test_support::TeardownDoor::Close(w);
                fw::registry::FlushClosed();
                continue; // this file system cannot make a file read-only for root
            }
            // Two answers on one question, and both writes fail, yet only one message is expected.
            ClickOption(w, 'A'); // right
            ClickOption(w, 'B'); // wrong, on the same question
            EXPECT_FALSE(expected.Failures().empty());
        }
        // None of either answer stays: Snoop stays empty, Remember keeps its "R", there is no
        // mark, and the score box is all zeros.
        EXPECT_EQ(NotSavedMessages(), 1) << "told once in the test";
        EXPECT_EQ(Column("Alpha question 1", "Snoop"), "");
        EXPECT_EQ(Column("Alpha question 1", "Remember"), "R");
        EXPECT_EQ(Column("Alpha question 1", "Elephant"), "");
        EXPECT_EQ(MarkOf(1), "");
        EXPECT_EQ(ScoreBox(w), "0/0/0/0") << "the score box shows what is stored";
        EXPECT_EQ(w.lblX->Text(), "");
        EXPECT_EQ(w.txtSnoop->Text(), "");

        // Writable again: the test goes on and the same question counts.
        ClickOption(w, 'A');
        EXPECT_EQ(Column("Alpha question 1", "Snoop"), "A");
        EXPECT_EQ(Column("Alpha question 1", "Remember"), "X");
        EXPECT_EQ(MarkOf(1), "X");
        EXPECT_EQ(ScoreBox(w), "1/0/1/100");
        EXPECT_EQ(NotSavedMessages(), 1);

        // Exit writes the four score settings, which must equal the last score box.
        user::Click(w.cmdExit);
        ASSERT_FALSE(fw::IsOpen<frmMain>());
        fw::registry::FlushClosed();
        EXPECT_EQ(Setting("Correct") + "/" + Setting("Incorrect") + "/" + Setting("Count") + "/" + Setting("Score"),
                  "1/0/1/100")
            << "what is stored matches the score box";
    }
}

TEST_F(DataRoads, OnlyTheTestedChaptersQuestionsRecordItsHighScore)
{
    // The tag is what lets FindNew find Beta question 2 in the tagged-set case.
    SetColumn("Beta question 2", "Memo", "tagged NTQ");
    // A stored session with 1 right, 0 wrong and a score of 100, for the last case to load.
    StoreSession("1", "0", "100");
    struct Case {
        const char* name;
        std::function<void(DataRoads&, frmMain&)> load;
        bool answer;
        const char* alphaLine; // Alpha's high score after Exit
    };
    const Case cases[] = {
        {"the chapter itself", [](DataRoads&, frmMain&) {}, true, "100"},
        {"a search",
         [](DataRoads&, frmMain& w) {
             user::Click(w.cmdSearch);
             user::Type("Beta question 1");
             user::Key(Qt::Key_Return);
             EXPECT_EQ(w.txtQuestion->Text(), "Beta question 1");
         },
         true, "10"},
        {"a tagged set",
         [](DataRoads&, frmMain& w) {
             selection::FindNew(w);
             EXPECT_EQ(w.txtQuestion->Text(), "Beta question 2");
         },
         true, "10"},
        {"a multi-chapter test",
         [](DataRoads&, frmMain& w) {
             w.List12->AddRow("Alpha");
             w.List12->AddRow("Beta");
             w.txtNum->SetText("6");
             w.cmdCreate->Push();
             EXPECT_EQ(w.Questions().RecordCount(), 6);
         },
         true, "10"},
        {"a random test of the bank",
         [](DataRoads&, frmMain& w) {
             w.txtInput->SetText("3");
             selection::CallRandomAll(w);
             EXPECT_EQ(w.Questions().RecordCount(), 3);
         },
         true, "10"},
        {"a loaded session, no answer given", [](DataRoads& t, frmMain& w) { t.LoadSession(w); }, false, "10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every chapter's high score is reset to 10 each pass, so a raise is seen only from the
        // case that made it.
        ASSERT_TRUE(Db().SQLExecute("UPDATE Chapters SET Line = '10'"));
        frmMain& w = Open("Alpha");
        c.load(*this, w);
        // A right answer gives 1/0/1/100. Only the first case, which tests the chapter itself, is
        // expected to raise Alpha's line to 100.
        if (c.answer)
            AnswerRightly(w);
        user::Click(w.cmdExit);
        ASSERT_FALSE(fw::IsOpen<frmMain>());
        fw::registry::FlushClosed();
        EXPECT_EQ(Line("Alpha"), c.alphaLine);
        // Beta's line never changes, even when Beta's questions were the ones answered.
        EXPECT_EQ(Line("Beta"), "10");
    }
}

TEST_F(DataRoads, ALoadedSessionCountsItsAnswers)
{
    // Stored as 3 right and 5 wrong, which is 8 answered, at 37 percent.
    StoreSession("3", "5", "37");
    frmMain& w = Open("Alpha");
    AnswerRightly(w);
    user::Click(w.cmdNext);
    AnswerRightly(w);
    // Two answers in the live test, which the load below is expected to replace.
    ASSERT_EQ(w.txtCount1->Text(), "2");

    LoadSession(w);
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 3");
    // The live count of 2 is dropped and the stored 3/5/8/37 is shown.
    EXPECT_EQ(ScoreBox(w), "3/5/8/37");
    AnswerRightly(w);
    // One more right answer gives 4 right of 9, and 4/9 = 0.44, shown as 44.
    EXPECT_EQ(ScoreBox(w), "4/5/9/44");

    user::Click(w.cmdExit);
    EXPECT_EQ(Setting("Count"), "9");
    EXPECT_EQ(Setting("Correct"), "4");
}

TEST_F(DataRoads, AnEditDuringALoadedSessionReachesTheBankAndIsShown)
{
    frmMain& w = Open("Alpha");
    // The clone is taken at question 2, so loading it puts the card back on that question.
    user::Click(w.cmdNext);
    Modal().ClearRecord();
    user::Click(w.cmdClone);
    ASSERT_EQ(Modal().MessageTexts(), QStringList({"Cloning Operation Completed"}));
    LoadSession(w);
    ASSERT_EQ(w.txtQuestion->Text(), "Alpha question 2");

    // Questions must be unlocked before txtA can be edited and Save2 enabled.
    ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::QuestionsUnlockQuestions));
    user::Click(w.txtA);
    user::Key(Qt::Key_End);
    user::Type(" (edited)");
    ASSERT_TRUE(w.cmdSave2->Enabled());
    user::Click(w.cmdSave2);

    // The edit must reach both the bank row and the session's copy in Clone.
    EXPECT_EQ(Column("Alpha question 2", "A"), "Alpha question 2 A (edited)");
    EXPECT_EQ(test_support::Rows(Db().SQLSelect("SELECT A FROM Clone WHERE Question = 'Alpha question 2'")).IdxField(1).StringValue(),
              "Alpha question 2 A (edited)");
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 2");
    EXPECT_EQ(w.txtA->Text(), "Alpha question 2 A (edited)") << "the card shows what is stored";
}

TEST_F(DataRoads, TransportAddWhileANewQuestionIsEnteredWritesNothing)
{
    frmMain& w = Open("Alpha");
    ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::QuestionsUnlockQuestions));
    user::Click(w.cmdNew);
    // AddMode is the state in which the typed question exists only on the card.
    ASSERT_TRUE(w.AddMode);
    user::Click(w.txtQuestion);
    user::Type("An unsaved question");
    user::Click(w.cmdTransfer);
    ASSERT_TRUE(w.grpQuillfin->Visible());
    // Row 1 of List1 is Beta, the target chapter, as the next line asserts.
    user::ClickRow(w.List1, 1);
    ASSERT_EQ(w.txtSelectChapter->Text(), "Beta");
    Modal().ClearRecord();
    user::Click(w.cmdAdd);

    EXPECT_EQ(Modal().MessageTexts(), QStringList({"Please save the new question with Save first."}));
    // The bank still holds its 6 questions; Add wrote no row.
    EXPECT_EQ(test_support::Rows(Db().SQLSelect("SELECT COUNT(*) FROM Questions")).IdxField(1).StringValue(), "6");
    EXPECT_TRUE(w.AddMode) << "the new question is still there to save";
    EXPECT_EQ(w.txtQuestion->Text(), "An unsaved question");
}

TEST_F(DataRoads, TransportCopiesTakeBankNumbersNoQuestionHas)
{
    // A deleted question leaves a gap: the count no longer gives a free number.
    ASSERT_TRUE(Db().SQLExecute("DELETE FROM Questions WHERE Question = 'Alpha question 3'"));
    frmMain& w = Open("Alpha");
    user::Click(w.cmdTransfer);
    user::ClickRow(w.List1, 1);
    // Three Adds copy the current question three times into Beta.
    for (int add = 0; add < 3; ++add)
        user::Click(w.cmdAdd);

    QStringList calls;
    // Ordering by rowid puts the three copies after the five remaining originals, which is why
    // mid(5) picks them out.
    for (db::RecordSet rows = test_support::Rows(Db().SQLSelect("SELECT Call FROM Questions ORDER BY rowid")); !rows.AtEOF();
         rows.MoveNext())
        calls.append(rows.IdxField(1).StringValue());
    ASSERT_EQ(calls.size(), 8);
    // The expected numbers are 7, 8 and 9, one for each Add, after the five rows left by the
    // delete.
    EXPECT_EQ(calls.mid(5), QStringList({"7", "8", "9"})) << calls.join(',').toStdString();
    // Equal sizes of the set and the list mean no call number appears twice among all eight rows.
    EXPECT_EQ(QSet<QString>(calls.begin(), calls.end()).size(), calls.size()) << "no number twice";
}

} // namespace
} // namespace session_test
