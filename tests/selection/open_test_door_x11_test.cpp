// Every road inside the test window that ends its test or puts another set in
// its place, walked with real clicks and keys: questions answered before and
// after the road, then a normal end or an end that stores nothing more (the
// windows gone without a word, as when the program is killed), then Resume
// and every answered question answered again: nothing counts twice. The
// bank is read back after each step.
#include "clicked_roads.h"
#include "tests/support/teardown_door.h"

#include "db/question_columns.h"
#include "framework/dispatch.h"
#include "framework/windows.h"
#include "studyaids/frm_nr.h"
#include "tests/support/database_files.h"
#include "tests/support/db_failure_guard.h"
#include "tests/support/test_steps.h"
#include "tests/support/user_input.h"

#include <QSet>
#include <functional>

namespace session_test {
namespace {

namespace user = test_support::user;

class OpenTestDoor : public ClickedRoads {
public:
    using ClickedRoads::Hub;
    using ClickedRoads::Modal;
    using ClickedRoads::Test;
    using ClickedRoads::StoredSession;
    using ClickedRoads::KeptQuestions;
    using ClickedRoads::ResumeAndAnswerAgain;

    // "Earth Science" three questions (the third answered wrongly before),
    // "World Geography" three; every answer B; the last session World
    // Geography's, 5/2/7; a saved session of World Geography's questions.
    void SetUp() override
    {
        ClickedRoads::SetUp();
        test_support::BankBuilder bank;
        bank.Chapter("Earth Science", 3).Chapter("World Geography", 3);
        bank.Setting("state", "Bypass Answer Button");
        WriteBank(bank);
    }

    void Arrange()
    {
        fw::ResetQuit();
        ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET X = '', Remember = 'R'"));
        SetColumn("Earth Science question 3", "X", "X");
        SetLastSessionFiveTwoSeven("World Geography");
        ASSERT_TRUE(test_support::AsAnotherProgram(Db().DatabaseFile(), "DELETE FROM KeptMark"));
        ASSERT_TRUE(Db().SQLExecute("DELETE FROM Clone"));
        for (int n = 1; n <= 3; ++n) {
            const QString question = QStringLiteral("World Geography question %1").arg(n);
            db::ColumnValues row;
            for (const char* column : {"Question", "Answer", "QNUM", "Call", "A", "B", "C", "D", "Chapter"})
                row.emplace_back(QLatin1String(column), Column(question, QLatin1String(column)));
            row.emplace_back("Clone", Column(question, "ID"));
            row.emplace_back("Bookmark", "1");
            row.emplace_back("Right", "0");
            row.emplace_back("Wrong", "0");
            row.emplace_back("Score", "0");
            ASSERT_TRUE(Db().InsertRecord("Clone", row));
        }
    }

    // Load Chapter Earth Science by hand, its first question answered rightly.
    frmMain& OneRight()
    {
        frmMain& w = LoadChapterByHand("Earth Science");
        AnswerRightly(w);
        EXPECT_EQ(ScoreBox(w), "1/0/1/100");
        return w;
    }

    // The same, then the second answered wrongly.
    frmMain& OneRightOneWrong()
    {
        frmMain& w = OneRight();
        user::Click(w.cmdNext);
        ClickOption(w, 'A');
        EXPECT_EQ(ScoreBox(w), "1/1/2/50");
        return w;
    }

    // Walks the set from its first question to the first one not among
    // `answered` and answers it rightly.
    void AnswerOneNotIn(frmMain& w, const QStringList& answered)
    {
        ASSERT_TRUE(user::Activate(w));
        user::Click(w.cmdFirst);
        for (int step = 0; step < w.LoadedCount() && answered.contains(w.txtQuestion->Text()); ++step)
            user::Click(w.cmdNext);
        ASSERT_FALSE(answered.contains(w.txtQuestion->Text()));
        AnswerRightly(w);
    }

    // The program killed: every window gone without a word, nothing more
    // stored; then started again, the hub on screen.
    void Killed()
    {
        test_support::TeardownDoor::CloseAll();
        fw::registry::FlushClosed();
        fw::ResetQuit();
        ASSERT_TRUE(user::Activate(Hub()));
    }

    // The question texts of the set, in order; the card stays where it is.
    static QStringList LoadedQuestions(const frmMain& w)
    {
        QStringList texts;
        for (db::RowsCopy row = w.Questions().Duplicate(); !row.AtEOF(); row.MoveNext())
            texts.append(row.Field(questions::Question).StringValue());
        return texts;
    }
};

enum class End { kRoadEndedIt, kFileExit, kKilled };

struct InsideRoad {
    const char* name;
    std::function<frmMain&(OpenTestDoor&)> begin;
    // The road; it may answer more in the set it put before the user.
    std::function<void(OpenTestDoor&, frmMain&)> road;
    End end;
    const char* stored;   // the session stored once the test ended
    QStringList answered; // the questions it kept as answered
};

TEST_F(OpenTestDoor, EveryRoadOfTheTestWindowKeepsEveryAnsweredQuestionOfTheSession)
{
    const QStringList first{"Earth Science question 1"};
    const QStringList firstAndSecond{"Earth Science question 1", "Earth Science question 2"};
    const QStringList firstAndThird{"Earth Science question 1", "Earth Science question 3"};
    auto oneRight = [](OpenTestDoor& t) -> frmMain& { return t.OneRight(); };
    // A road that goes on with the session: one more answer in its new set.
    auto andAnswerThird = [](OpenTestDoor& t, frmMain& w) {
        t.AnswerOneNotIn(w, {"Earth Science question 1", "Earth Science question 2"});
    };
    const InsideRoad roads[] = {
        {"the Exit button", oneRight, [](auto&, frmMain& w) { user::Click(w.cmdExit); }, End::kRoadEndedIt,
         "Earth Science 1/0/1", first},
        {"File > Exit", oneRight, [](auto&, frmMain& w) { ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::FileExit)); },
         End::kRoadEndedIt, "Earth Science 1/0/1", first},
        {"the chapter pop-up, then killed", oneRight, [](auto&, frmMain& w) { PopUp(w, "World Geography"); },
         End::kKilled, "Earth Science 1/0/1", first},
        {"the chapter pop-up, another answer, then killed", oneRight,
         [](auto&, frmMain& w) {
             PopUp(w, "World Geography");
             AnswerRightly(w);
         },
         End::kKilled, "Earth Science 1/0/1", first},
        {"a saved session's load, then killed", oneRight, [](OpenTestDoor& t, frmMain& w) { t.LoadSession(w); },
         End::kKilled, "Earth Science 1/0/1", first},
        {"the window Print Test Results leaves open",
         [](OpenTestDoor& t) -> frmMain& {
             frmMain& w = t.OneRightOneWrong();
             user::Click(w.cmdExit);
             EXPECT_TRUE(user::Activate(t.Hub()));
             user::Click(t.Hub().cmdPrint);
             frmMain& report = t.Test();
             EXPECT_TRUE(user::Activate(report));
             return report;
         },
         [](auto&, frmMain& w) {
             // Question 2, answered in the session: a pick counts no more.
             ASSERT_EQ(w.txtQuestion->Text(), "Earth Science question 2");
             ClickOption(w, 'B');
             user::Click(w.cmdExit);
         },
         End::kRoadEndedIt, "Earth Science 1/1/2", firstAndSecond},
        {"Display Incorrectly Answered Questions - This Chapter", oneRight,
         [andAnswerThird](OpenTestDoor& t, frmMain& w) {
             t.Menu(w, TestWindowMenu::QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter);
             andAnswerThird(t, w);
         },
         End::kFileExit, "Earth Science 2/0/2", firstAndThird},
        {"Display All Incorrectly Answered Questions - Entire Database", oneRight,
         [andAnswerThird](OpenTestDoor& t, frmMain& w) {
             t.Menu(w, TestWindowMenu::QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase);
             andAnswerThird(t, w);
         },
         End::kFileExit, "Earth Science 2/0/2", firstAndThird},
        {"Search", oneRight,
         [andAnswerThird](OpenTestDoor& t, frmMain& w) {
             t.Search(w, "Earth Science question 3");
             andAnswerThird(t, w);
         },
         End::kFileExit, "Earth Science 2/0/2", firstAndThird},
        {"Ramdomize Questions", oneRight,
         [](OpenTestDoor& t, frmMain& w) {
             t.Menu(w, TestWindowMenu::QuestionsRamdomizeQuestions);
             t.AnswerOneNotIn(w, {"Earth Science question 1", "Earth Science question 2"});
         },
         End::kFileExit, "Earth Science 2/0/2", firstAndThird},
        {"Order Questions", oneRight,
         [](OpenTestDoor& t, frmMain& w) {
             t.Menu(w, TestWindowMenu::QuestionsOrderQuestions);
             t.AnswerOneNotIn(w, {"Earth Science question 1", "Earth Science question 2"});
         },
         End::kFileExit, "Earth Science 2/0/2", firstAndThird},
        {"Display Level 1 Questions Only", oneRight,
         [](OpenTestDoor& t, frmMain& w) {
             t.Menu(w, TestWindowMenu::QuestionsDisplayLevel1QuestionsOnly);
             t.AnswerOneNotIn(w, {"Earth Science question 1", "Earth Science question 2"});
         },
         End::kFileExit, "Earth Science 2/0/2", firstAndThird},
        {"a random test of the chapter", oneRight,
         [](OpenTestDoor& t, frmMain& w) {
             t.RandomTest(w, TestWindowMenu::RandomFromCurrent, "3");
             t.AnswerOneNotIn(w, {"Earth Science question 1", "Earth Science question 2"});
         },
         End::kFileExit, "Earth Science 2/0/2", firstAndThird},
    };
    for (const InsideRoad& r : roads) {
        SCOPED_TRACE(r.name);
        Arrange();
        frmMain& w = r.begin(*this);
        Modal().ClearRecord();
        r.road(*this, w);
        switch (r.end) {
        case End::kRoadEndedIt: ASSERT_FALSE(fw::IsOpen<frmMain>()); break;
        case End::kFileExit:
            ASSERT_TRUE(fw::IsOpen<frmMain>());
            ASSERT_TRUE(Test().ChooseMenu(TestWindowMenu::FileExit));
            break;
        case End::kKilled: Killed(); break;
        }
        EXPECT_EQ(StoredSession(), r.stored);
        EXPECT_EQ(KeptQuestions(), r.answered) << "every question the session answered, kept with it";
        // A killed program leaves its running marks; the next opening clears them.
        if (r.end != End::kKilled) {
            EXPECT_EQ(MarkedCount(), 0) << "no running mark left behind";
        }

        EXPECT_EQ(ResumeAndAnswerAgain(r.answered), QString(r.stored).section(' ', -1))
            << "no answered question counted twice";
        EXPECT_EQ(StoredSession(), r.stored);
        EXPECT_EQ(MarkedCount(), 0);
        test_support::TeardownDoor::CloseAll();
        fw::registry::FlushClosed();
    }
}

// A session answered far past Mark's rows keeps every answered question.
class OpenTestDoorPastMark : public OpenTestDoor {
protected:
    void SetUp() override { ClickedRoads::SetUp(); }
};

TEST_F(OpenTestDoorPastMark, ASessionOfAnySizeKeepsAllItsMarks)
{
    test_support::BankBuilder bank;
    bank.Chapter("Earth Science", 20).Marks(5);
    bank.Setting("state", "Bypass Answer Button");
    WriteBank(bank);
    frmMain& w = LoadChapterByHand("Earth Science");
    QStringList answered;
    for (int n = 1; n <= 12; ++n) {
        answered.append(w.txtQuestion->Text());
        AnswerRightly(w);
        user::Click(w.cmdNext);
    }
    ASSERT_EQ(ScoreBox(w), "12/0/12/100");
    user::Click(w.cmdExit);
    answered.sort();
    EXPECT_EQ(KeptQuestions(), answered);
    EXPECT_EQ(ResumeAndAnswerAgain(answered), "12/0/12");
}

// The test window's Exit and File > Exit when the session cannot be stored
// (another program holds the file, or reads it so that no write can finish):
// told what was not done,
// and the test stays with everything it holds; stored once the cause is gone.
TEST_F(OpenTestDoor, ATestWhoseSessionCannotBeStoredStaysOpen)
{
    struct Refusal {
        const char* name;
        test_support::LockingProcess::Hold hold;
        const char* told;
    };
    const Refusal refusals[] = {
        {"the whole file held", test_support::LockingProcess::Hold::kWholeFile,
         "The test could not be stored, so it stays open because another program is using the database"},
        {"another program reading", test_support::LockingProcess::Hold::kReading,
         "The test could not be stored, so it stays open because another program is using the database"},
    };
    for (const Refusal& refusal : refusals) {
        for (const bool exitButton : {true, false}) {
            SCOPED_TRACE(std::string(refusal.name) + (exitButton ? ", Exit" : ", File > Exit"));
            Arrange();
            frmMain& w = OneRight();
            Modal().ClearRecord();
            {
                test_support::LockingProcess other(DatabasePath(), refusal.hold);
                ASSERT_TRUE(other.Held());
                test_support::ExpectedDbFailures expected;
                if (exitButton)
                    user::Click(w.cmdExit);
                else
                    ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::FileExit));
            }
            ASSERT_EQ(Modal().MessageTexts().size(), 1);
            EXPECT_TRUE(Modal().MessageTexts().first().startsWith(refusal.told))
                << Modal().MessageTexts().first().toStdString();
            ASSERT_TRUE(fw::IsOpen<frmMain>());
            EXPECT_EQ(&Test(), &w);
            EXPECT_TRUE(w.Visible());
            EXPECT_EQ(ScoreBox(w), "1/0/1/100");
            EXPECT_EQ(w.txtK->Text(), "Earth Science");
            EXPECT_EQ(StoredSession(), "World Geography 5/2/7");
            EXPECT_EQ(KeptQuestions(), QStringList());
            user::Click(w.cmdExit);
            EXPECT_FALSE(fw::IsOpen<frmMain>());
            EXPECT_EQ(StoredSession(), "Earth Science 1/0/1");
            EXPECT_EQ(KeptQuestions(), QStringList{"Earth Science question 1"});
            test_support::TeardownDoor::CloseAll();
            fw::registry::FlushClosed();
        }
    }
}

// Typing on the card not yet stored, on each road inside the test window that
// puts another set in its place: asked; Cancel keeps the test, its set and
// the typing; Yes stores the typing, then the road goes on; No drops it.
TEST_F(OpenTestDoor, TypingOnTheCardIsAskedAboutOnEveryRoadInside)
{
    const QString asked =
        "The question has changes that are not stored yet. Store them before other questions are loaded?";
    const QString typed = "Earth Science question 1 and more";
    // Each road queues the answer to the typing's question (`answer`) just
    // before the road asks it.
    using Answer = std::function<void()>;
    struct Road {
        const char* name;
        std::function<void(OpenTestDoor&, frmMain&, const Answer&)> road;
        bool startsSession; // the test it replaces is stored
    };
    const Road roads[] = {
        {"the chapter pop-up",
         [](auto&, frmMain& w, const Answer& answer) {
             answer();
             user::Click(w.cmb1);
             user::Type("World Geography");
             user::Key(Qt::Key_Return);
         },
         true},
        {"Ctrl+I",
         [](auto&, frmMain& w, const Answer& answer) {
             answer();
             ASSERT_TRUE(user::Activate(w));
             user::Key(Qt::Key_I, Qt::ControlModifier);
         },
         false},
        {"Search",
         [](OpenTestDoor& t, frmMain& w, const Answer& answer) {
             answer();
             t.Search(w, "World Geography question");
         },
         false},
        {"Ramdomize Questions",
         [](OpenTestDoor&, frmMain& w, const Answer& answer) {
             answer();
             ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::QuestionsRamdomizeQuestions));
         },
         false},
        {"Display Level 1 Questions Only",
         [](OpenTestDoor&, frmMain& w, const Answer& answer) {
             answer();
             ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::QuestionsDisplayLevel1QuestionsOnly));
         },
         false},
        {"a random test of the chapter",
         [](OpenTestDoor& t, frmMain& w, const Answer& answer) {
             answer();
             t.RandomTest(w, TestWindowMenu::RandomFromCurrent, "2");
         },
         false},
        {"a saved session's load",
         [](OpenTestDoor& t, frmMain& w, const Answer& answer) {
             user::Click(w.cmdRecall);
             ASSERT_TRUE(w.CanRecall->Visible());
             user::ClickRow(w.List2, 0);
             t.Modal().AnswerYes(); // load it
             answer();
             user::Click(w.cmdLoad);
         },
         true},
    };
    auto questionInBank = [this] {
        return test_support::Rows(Db().SQLSelect("SELECT Question FROM Questions WHERE Chapter = 'Earth Science' "
                                                 "ORDER BY CAST(QNUM AS INTEGER) LIMIT 1"))
            .IdxField(1)
            .StringValue();
    };
    auto askedCount = [this, &asked] {
        int count = 0;
        for (const fw::ModalRecord& shown : Modal().Shown())
            if (shown.text == asked)
                ++count;
        return count;
    };
    for (const Road& r : roads) {
        for (const int answer : {fw::kCancel, fw::kYes, fw::kNo}) {
            SCOPED_TRACE(std::string(r.name) + (answer == fw::kCancel ? ", Cancel" : answer == fw::kYes ? ", Yes" : ", No"));
            Arrange();
            ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET Question = 'Earth Science question 1' WHERE "
                                        "Question = ?",
                                        {typed}));
            frmMain& w = OneRight();
            const QStringList before = LoadedQuestions(w);
            ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::QuestionsUnlockQuestions));
            user::Click(w.txtQuestion);
            user::Key(Qt::Key_End);
            user::Type(" and more");
            ASSERT_EQ(w.txtQuestion->Text(), typed);
            Modal().ClearRecord();
            r.road(*this, w, [this, answer] {
                if (answer == fw::kCancel)
                    Modal().AnswerCancelToQuestion();
                else if (answer == fw::kYes)
                    Modal().AnswerYes();
                else
                    Modal().AnswerNo();
            });
            EXPECT_EQ(askedCount(), 1);
            ASSERT_TRUE(fw::IsOpen<frmMain>());
            EXPECT_EQ(&Test(), &w);
            if (answer == fw::kCancel) {
                EXPECT_EQ(LoadedQuestions(w), before) << "the set stays";
                EXPECT_EQ(w.txtQuestion->Text(), typed) << "so does the typing";
                EXPECT_FALSE(w.cmdExit->Enabled());
                EXPECT_EQ(ScoreBox(w), "1/0/1/100");
                EXPECT_EQ(questionInBank(), "Earth Science question 1");
                EXPECT_EQ(StoredSession(), "World Geography 5/2/7");
            } else {
                EXPECT_EQ(questionInBank(), answer == fw::kYes ? typed : QString("Earth Science question 1"));
                EXPECT_EQ(StoredSession(), r.startsSession ? "Earth Science 1/0/1" : "World Geography 5/2/7");
                EXPECT_TRUE(w.cmdExit->Enabled()) << "nothing left waiting";
            }
            test_support::TeardownDoor::CloseAll();
            fw::registry::FlushClosed();
        }
    }
}

// The side ways around the door, each tried on a test with one answer: a
// close through the framework's window, and opening or launching with what
// the door answered when it kept the test (the typing on the card kept, or
// the session not stored under another program's lock). The test stays as it
// was, with its counts, its chapter and its request, the hub keeps its
// choice, nothing is stored; the Exit button then stores the session.
TEST_F(OpenTestDoor, EverySideWayKeepsTheTestAndItsSessionIsStoredByTheDoor)
{
    enum class Kept { kNotAsked, kTypingKept, kNotStored };
    using Way = std::function<void(OpenTestDoor&, frmMain&, const frmMain::Request&)>;
    struct SideWay {
        const char* name;
        Kept kept;
        std::function<void(OpenTestDoor&)> prepare; // before the typing is asked about or the file locked
        Way way;
    };
    auto nothing = [](OpenTestDoor&) {};
    auto openOn = [](OpenTestDoor&, frmMain&, const frmMain::Request& other) {
        EXPECT_EQ(frmMain::OpenOn(other, frmMain::LeaveOpenTest(frmMain::Road::kAnotherTest)), nullptr);
    };
    auto open = [](OpenTestDoor&, frmMain&, const frmMain::Request& other) {
        EXPECT_FALSE(frmMain::Open(other, frmMain::LeaveOpenTest(frmMain::Road::kAnotherTest)));
    };
    // The registry exam on one of its chapters; then its Launch, by the mouse.
    auto chooseInRegistryExam = [](OpenTestDoor&) {
        frmNR& exam = fw::Win<frmNR>();
        exam.Show();
        ASSERT_TRUE(user::Activate(exam));
        user::ClickRow(exam.List1, 2);
        ASSERT_EQ(exam.txtChapter->Text(), "NR - Trauma");
    };
    auto launch = [](OpenTestDoor&, frmMain&, const frmMain::Request&) {
        ASSERT_TRUE(fw::IsOpen<frmNR>());
        user::Click(fw::Win<frmNR>().cmdLaunch);
        fw::registry::FlushClosed();
        EXPECT_FALSE(fw::IsOpen<frmNR>());
    };
    const SideWay ways[] = {
        {"a close through the framework's window", Kept::kNotAsked, nothing,
         [](OpenTestDoor&, frmMain& w, const frmMain::Request&) { static_cast<fw::Window&>(w).Close(); }},
        {"a close through the framework's window, inside a handler", Kept::kNotAsked, nothing,
         [](OpenTestDoor&, frmMain& w, const frmMain::Request&) {
             fw::Dispatch([&w] { static_cast<fw::Window&>(w).Close(); });
         }},
        {"OpenOn, the typing kept", Kept::kTypingKept, nothing, openOn},
        {"OpenOn, the session not stored", Kept::kNotStored, nothing, openOn},
        {"Open, the typing kept", Kept::kTypingKept, nothing, open},
        {"Open, the session not stored", Kept::kNotStored, nothing, open},
        {"the registry exam's Launch, the typing kept", Kept::kTypingKept, chooseInRegistryExam, launch},
        {"the registry exam's Launch, the session not stored", Kept::kNotStored, chooseInRegistryExam, launch},
    };
    const QString typed = " and more";
    for (const SideWay& s : ways) {
        SCOPED_TRACE(s.name);
        Arrange();
        frmMain& w = OneRight();
        ASSERT_EQ(Hub().txtK->Text(), "Earth Science");
        // A request of another chapter, as a caller would build it.
        Hub().ChooseChapter("World Geography");
        const frmMain::Request other = Hub().RequestFor(frmMain::Request::Set::kTest);
        Hub().ChooseChapter("Earth Science");
        if (s.kept == Kept::kTypingKept) {
            ASSERT_TRUE(user::Activate(w));
            ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::QuestionsUnlockQuestions));
            user::Click(w.txtQuestion);
            user::Key(Qt::Key_End);
            user::Type(typed);
            ASSERT_FALSE(w.cmdExit->Enabled());
        }
        s.prepare(*this);
        Modal().ClearRecord();
        if (s.kept == Kept::kNotStored) {
            test_support::LockingProcess locking(DatabasePath(), test_support::LockingProcess::Hold::kWholeFile);
            ASSERT_TRUE(locking.Held());
            test_support::ExpectedDbFailures expected;
            s.way(*this, w, other);
            ASSERT_EQ(Modal().MessageTexts().size(), 1);
            EXPECT_TRUE(Modal().MessageTexts().first().startsWith("The open test could not be stored"))
                << Modal().MessageTexts().first().toStdString();
        } else {
            if (s.kept == Kept::kTypingKept)
                Modal().AnswerCancelToQuestion();
            s.way(*this, w, other);
            EXPECT_EQ(Modal().Shown().size(), s.kept == Kept::kTypingKept ? 1 : 0);
        }
        ASSERT_TRUE(fw::IsOpen<frmMain>());
        EXPECT_EQ(&Test(), &w);
        EXPECT_FALSE(w.Closed());
        EXPECT_EQ(ScoreBox(w), "1/0/1/100");
        EXPECT_EQ(w.txtK->Text(), "Earth Science");
        EXPECT_EQ(w.HubRequest().chapter.Name(), "Earth Science") << "the open test was handed nothing";
        EXPECT_EQ(Hub().txtK->Text(), "Earth Science") << "the hub keeps its choice";
        EXPECT_EQ(StoredSession(), "World Geography 5/2/7") << "nothing stored yet";
        EXPECT_EQ(KeptQuestions(), QStringList());
        ASSERT_TRUE(user::Activate(w));
        if (s.kept == Kept::kTypingKept) {
            user::Click(w.txtQuestion);
            user::Key(Qt::Key_End);
            for (int i = 0; i < typed.size(); ++i)
                user::Key(Qt::Key_Backspace);
            ASSERT_EQ(w.txtQuestion->Text(), "Earth Science question 1");
        }
        ASSERT_TRUE(w.cmdExit->Enabled());
        user::Click(w.cmdExit);
        EXPECT_FALSE(fw::IsOpen<frmMain>());
        EXPECT_EQ(StoredSession(), "Earth Science 1/0/1");
        EXPECT_EQ(KeptQuestions(), QStringList{"Earth Science question 1"});
        EXPECT_EQ(MarkedCount(), 0);
        test_support::TeardownDoor::CloseAll();
        fw::registry::FlushClosed();
    }
}

} // namespace
} // namespace session_test
