// A question counts once in a session, also after the session was left and
// taken up again: by Resume, by a saved session's load and in the window
// "Print Test Results" leaves open. Driven with real clicks; the counts
// are read back from the settings row after Exit.
#include "clicked_roads.h"

#include "framework/windows.h"
#include "tests/support/user_input.h"
#include "tests/support/database_files.h"

#include <iterator>
#include <string>

namespace session_test {
namespace {

namespace user = test_support::user;

class SessionMarks : public ClickedRoads {
protected:
    // "Earth": three questions answered B; the third was answered wrongly in
    // an earlier test. "Music": two.
    void SetUp() override
    {
        ClickedRoads::SetUp();
        test_support::BankBuilder bank;
        for (int n = 1; n <= 3; ++n)
            bank.Question("Earth", QStringLiteral("Earth question %1").arg(n)).Teach("");
        for (int n = 1; n <= 2; ++n)
            bank.Question("Music", QStringLiteral("Music question %1").arg(n)).Teach("");
        bank.Setting("state", "Bypass Answer Button");
        WriteBank(bank);
        SetColumn("Earth question 3", "X", "X");
    }

    void Exit(frmMain& w)
    {
        ASSERT_TRUE(user::Activate(w));
        user::Click(w.cmdExit);
        ASSERT_FALSE(fw::IsOpen<frmMain>());
        fw::registry::FlushClosed();
    }

    void Resume()
    {
        ASSERT_TRUE(user::Activate(Hub()));
        Modal().ClearRecord();
        Modal().AnswerYes();
        user::Click(Hub().cmdReLoad);
    }

    // Earth's first question answered wrongly, its second rightly: 1/1/2.
    void AnswerTwo(frmMain& w)
    {
        ASSERT_EQ(w.txtQuestion->Text(), "Earth question 1");
        ClickOption(w, 'A');
        user::Click(w.cmdNext);
        ASSERT_EQ(w.txtQuestion->Text(), "Earth question 2");
        AnswerRightly(w);
        ASSERT_EQ(ScoreBox(w), "1/1/2");
    }

    static QString ScoreBox(const frmMain& w)
    {
        return w.txtCorrect->Text() + "/" + w.txtIncorrect->Text() + "/" + w.txtCount1->Text();
    }

    QString StoredCounts()
    {
        return Setting("Correct") + "/" + Setting("Incorrect") + "/" + Setting("Count");
    }
};

// How the session is left and taken up again; the window then holds Earth's
// first and third questions among its set.
class SessionMarksRoads;
struct Road {
    const char* name;
    void (SessionMarksRoads::*leave)(frmMain&);
    frmMain& (SessionMarksRoads::*takeUp)();
    // The count of the first question once taken up: its answer counts no
    // more, unless a new set came in between.
    const char* afterFirst;
    const char* afterThird;
};

class SessionMarksRoads : public SessionMarks, public ::testing::WithParamInterface<int> {
public:
    static const Road kRoads[];

    void LeaveTest(frmMain& w) { Exit(w); }
    void SaveThenLeave(frmMain& w)
    {
        Modal().ClearRecord();
        user::Click(w.cmdClone);
        ASSERT_EQ(Modal().MessageTexts(), QStringList{"Cloning Operation Completed"});
        Exit(w);
    }
    frmMain& Resumed()
    {
        Resume();
        frmMain& w = Test();
        EXPECT_TRUE(user::Activate(w));
        return w;
    }
    frmMain& LoadedSaved()
    {
        frmMain& w = LoadChapterByHand("Music");
        LoadSession(w);
        return w;
    }
    frmMain& PrintoutWindow()
    {
        EXPECT_TRUE(user::Activate(Hub()));
        user::Click(Hub().cmdPrint);
        frmMain& w = Test();
        EXPECT_TRUE(user::Activate(w));
        return w;
    }
    frmMain& ResumedThenSearched()
    {
        frmMain& w = Resumed();
        Search(w, "Earth question");
        return w;
    }
};

const Road SessionMarksRoads::kRoads[] = {
    {"Resume", &SessionMarksRoads::LeaveTest, &SessionMarksRoads::Resumed, "1/1/2", "2/1/3"},
    {"SavedSession", &SessionMarksRoads::SaveThenLeave, &SessionMarksRoads::LoadedSaved, "1/1/2", "2/1/3"},
    {"PrintTestResults", &SessionMarksRoads::LeaveTest, &SessionMarksRoads::PrintoutWindow, "1/1/2", "2/1/3"},
    // A search inside the resumed test: what the session counted stays counted.
    {"ResumeThenSearch", &SessionMarksRoads::LeaveTest, &SessionMarksRoads::ResumedThenSearched, "1/1/2", "2/1/3"},
};

TEST_P(SessionMarksRoads, AQuestionCountsOnceInTheSession)
{
    const Road& road = kRoads[GetParam()];
    frmMain& first = LoadChapterByHand("Earth");
    AnswerTwo(first);
    (this->*road.leave)(first);
    ASSERT_EQ(StoredCounts(), "1/1/2");

    frmMain& w = (this->*road.takeUp)();
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    user::Click(w.cmdFirst);
    ASSERT_EQ(w.txtQuestion->Text(), "Earth question 1");
    AnswerRightly(w);
    EXPECT_EQ(ScoreBox(w), road.afterFirst);
    user::Click(w.cmdLast);
    ASSERT_EQ(w.txtQuestion->Text(), "Earth question 3");
    AnswerRightly(w);
    EXPECT_EQ(ScoreBox(w), road.afterThird);
    Exit(w);
    EXPECT_EQ(StoredCounts(), road.afterThird);
}

INSTANTIATE_TEST_SUITE_P(Roads, SessionMarksRoads, ::testing::Range(0, int(std::size(SessionMarksRoads::kRoads))),
                         [](const auto& info) { return std::string(SessionMarksRoads::kRoads[info.param].name); });

// The marks stay with the last session through a second Resume, and through
// a window the hub opened that stored no session of its own.
TEST_F(SessionMarks, TheMarksStayWithTheLastSessionUntilAnotherIsStored)
{
    frmMain& first = LoadChapterByHand("Earth");
    AnswerTwo(first);
    Exit(first);

    // "Print Test Results" leaves its window open; it is left with nothing
    // answered, and so stores no session.
    ASSERT_TRUE(user::Activate(Hub()));
    user::Click(Hub().cmdPrint);
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    Exit(Test());
    ASSERT_EQ(StoredCounts(), "1/1/2");

    Resume();
    frmMain& w = Test();
    ASSERT_TRUE(user::Activate(w));
    user::Click(w.cmdFirst);
    user::Click(w.cmdNext);
    ASSERT_EQ(w.txtQuestion->Text(), "Earth question 2");
    AnswerRightly(w);
    EXPECT_EQ(ScoreBox(w), "1/1/2");
    Exit(w);

    Resume();
    frmMain& again = Test();
    ASSERT_TRUE(user::Activate(again));
    user::Click(again.cmdFirst);
    AnswerRightly(again);
    EXPECT_EQ(ScoreBox(again), "1/1/2");
    Exit(again);
    EXPECT_EQ(StoredCounts(), "1/1/2");
}

// A bank whose last session was stored before sessions kept their marks
// resumes with its counts, every question counting once from there.
TEST_F(SessionMarks, AnOldBankWithoutKeptMarksStillResumes)
{
    SetLastSession({"Earth", "2", "4", "1", "5", "80", "Bypass Answer Button"});
    ASSERT_EQ(MarkedCount(), 0);
    Resume();
    frmMain& w = Test();
    ASSERT_TRUE(user::Activate(w));
    EXPECT_EQ(w.txtQuestion->Text(), "Earth question 2");
    user::Click(w.cmdFirst);
    AnswerRightly(w);
    EXPECT_EQ(ScoreBox(w), "5/1/6");
    AnswerRightly(w);
    EXPECT_EQ(ScoreBox(w), "5/1/6");
    Exit(w);
    EXPECT_EQ(StoredCounts(), "5/1/6");
}

// A bank of the layout before KeptMark, its last session's answered question
// marked "S" in Mark, whose number another tool set to 7, above this
// program's: the hub's opening tells the user before anything is written;
// once the user opens it anyway, it gains KeptMark with that question, keeps
// its number and resumes, the question counting no more.
TEST_F(SessionMarks, AnOlderBankNumberedAsALaterVersionIsToldThenOpensAndResumes)
{
    SetLastSession({"Earth", "2", "4", "1", "5", "80", "Bypass Answer Button"});
    // An older program's file: its marks written by that program.
    ASSERT_TRUE(test_support::AsAnotherProgram(Db().DatabaseFile(),
                                               "UPDATE Mark SET XX = 'S', \"Key\" = (SELECT ID FROM Questions WHERE "
                                               "Question = 'Earth question 1') WHERE ID = 1; DROP TABLE KeptMark"));
    ASSERT_TRUE(Db().SQLExecute("PRAGMA user_version = 7"));
    Modal().ClearRecord();
    Modal().AnswerYes();
    ASSERT_TRUE(user::Activate(Hub()));
    EXPECT_EQ(Modal().MessageTexts(),
              QStringList{"The question database " + DatabasePath() +
                          " was written by a newer version of Zeltmark.\rWhat you change with this version may not "
                          "be kept by the newer one, and what only the newer one stores may be lost or left out of "
                          "date.\rOpen it anyway?"});
    EXPECT_EQ(test_support::Rows(Db().SQLSelect("PRAGMA user_version")).IdxField(1).StringValue(), "7");
    EXPECT_EQ(test_support::Rows(Db().SQLSelect("SELECT group_concat(Question) FROM Questions WHERE ID IN (SELECT "
                                                "CAST(\"Key\" AS INTEGER) FROM KeptMark)"))
                  .IdxField(1)
                  .StringValue(),
              "Earth question 1");

    Resume();
    frmMain& w = Test();
    ASSERT_TRUE(user::Activate(w));
    EXPECT_EQ(w.txtQuestion->Text(), "Earth question 2");
    user::Click(w.cmdFirst);
    AnswerRightly(w);
    EXPECT_EQ(ScoreBox(w), "4/1/5") << "counted in the session before";
    user::Click(w.cmdNext);
    ASSERT_EQ(w.txtQuestion->Text(), "Earth question 2");
    AnswerRightly(w);
    EXPECT_EQ(ScoreBox(w), "5/1/6");
    Exit(w);
    EXPECT_EQ(StoredCounts(), "5/1/6");
}

} // namespace
} // namespace session_test
