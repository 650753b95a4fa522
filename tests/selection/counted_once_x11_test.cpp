// A question counts once in a test, on every road that changes the set under
// it: questions 1 (right) and 2 (wrong) answered, the road taken, then every
// question of the new set answered, the "X" beside the card read before each
// answer; Exit; then Resume and every answered question answered again. Each
// question counts once, none is lost, and the bank keeps them all.
#include "clicked_roads.h"

#include "db/question_columns.h"
#include "framework/windows.h"
#include "tests/support/user_input.h"
#include "tests/support/database_files.h"

#include <QSet>
#include <functional>

namespace session_test {
namespace {

namespace user = test_support::user;

const QString kQ1 = "Earth Science question 1";
const QString kQ2 = "Earth Science question 2";
const QString kQ3 = "Earth Science question 3";
const QString kQ4 = "Earth Science question 4";
const QString kQ5 = "Earth Science question 5";
const QString kW1 = "World Geography question 1";
const QString kW2 = "World Geography question 2";

class CountedOnce : public ClickedRoads {
public:
    using ClickedRoads::Hub;
    using ClickedRoads::Modal;
    using ClickedRoads::StoredSession;
    // "Earth Science" four questions (levels 1, 2, 1, 2), "World Geography"
    // two; every answer B. Wrong before: Earth Science 3 and World Geography
    // 1; in Elephant memory: Earth Science 4 and World Geography 2, whose
    // notes are also tagged "NTQ". The last session World Geography's, 5/2/7.
    void SetUp() override
    {
        ClickedRoads::SetUp();
        test_support::BankBuilder bank;
        bank.Chapter("Earth Science", 4).Chapter("World Geography", 2);
        bank.Setting("state", "Bypass Answer Button");
        WriteBank(bank);
        ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET X = '', Elephant = '', E = '', Remember = 'R'"));
        for (const auto& [question, level] : {std::pair{kQ1, "1"}, {kQ2, "2"}, {kQ3, "1"}, {kQ4, "2"}})
            SetColumn(question, "FF", level);
        SetColumn(kQ3, "X", "X");
        SetColumn(kW1, "X", "X");
        SetColumn(kQ4, "Elephant", "X");
        SetColumn(kW2, "Elephant", "X");
        SetColumn(kQ4, "Memo", "NTQ");
        SetColumn(kW2, "Memo", "NTQ");
        SetLastSessionFiveTwoSeven("World Geography");
        ASSERT_TRUE(test_support::AsAnotherProgram(Db().DatabaseFile(), "DELETE FROM KeptMark"));
    }

    // Load Chapter Earth Science by hand; question 1 right, question 2 wrong.
    frmMain& OneRightOneWrong()
    {
        frmMain& w = LoadChapterByHand("Earth Science");
        AnswerRightly(w);
        user::Click(w.cmdNext);
        ClickOption(w, 'A');
        EXPECT_EQ(ScoreBox(w), "1/1/2/50");
        return w;
    }

    // Every question of the set on screen answered rightly, from its first:
    // the "X" beside the card says, before each answer, whether the question
    // has counted in the test (`counted`, which takes each one answered).
    void AnswerEveryQuestion(frmMain& w, QSet<QString>& counted)
    {
        ASSERT_TRUE(user::Activate(w));
        user::Click(w.cmdFirst);
        for (int position = 1; position <= w.LoadedCount(); ++position) {
            const QString question = w.txtQuestion->Text();
            EXPECT_EQ(w.lblX->Text(), counted.contains(question) ? "X" : "") << question.toStdString();
            AnswerRightly(w);
            EXPECT_EQ(w.lblX->Text(), "X") << question.toStdString();
            counted.insert(question);
            if (position < w.LoadedCount())
                user::Click(w.cmdNext);
        }
    }

    int KeptKeys()
    {
        return test_support::Rows(Db().SQLSelect("SELECT COUNT(*) FROM KeptMark")).IdxField(1).StringValue().toInt();
    }

    // Questions > Unlock Questions, by its key.
    static void Unlock(frmMain& w)
    {
        user::Key(Qt::Key_U, Qt::ControlModifier);
        ASSERT_EQ(w.lblState->Text(), "Unlocked");
    }
};

struct SetRoad {
    const char* name;
    // Taken on question 2 of the test that answered questions 1 and 2.
    std::function<void(CountedOnce&, frmMain&)> road;
    bool newTest;       // the road starts a test of its own: the one before is stored
    const char* stored; // once the test the road left is answered through and ended by Exit
    QStringList kept;   // the questions the bank keeps as that session's answered ones
    int keptKeys;       // the keys kept (a deleted question's too)
};

void PrintTo(const SetRoad& road, std::ostream* os)
{
    *os << road.name;
}

const QStringList kWholeChapter{kQ1, kQ2, kQ3, kQ4};

const SetRoad kRoads[] = {
    {"Display Incorrectly Answered Questions - This Chapter (Ctrl+I)",
     [](CountedOnce&, frmMain&) { user::Key(Qt::Key_I, Qt::ControlModifier); }, false, "Earth Science 2/1/3",
     {kQ1, kQ2, kQ3}, 3},
    {"Display All Incorrectly Answered Questions",
     [](CountedOnce& t, frmMain& w) {
         t.Menu(w, TestWindowMenu::QuestionsDisplayAllIncorrectlyAnsweredQuestionsEntireDatabase);
     },
     false, "All 3/1/4", {kQ1, kQ2, kQ3, kW1}, 4},
    {"Drill Questions Saved In Elephant Mode - Current Chapter",
     [](CountedOnce& t, frmMain& w) {
         t.Menu(w, TestWindowMenu::QuestionsDrillQuestionsSavedInElephantModeCurrentChapter);
     },
     false, "Earth Science 2/1/3", {kQ1, kQ2, kQ4}, 3},
    {"Drill All Questions Saved In Elephant Mode (Ctrl+E)",
     [](CountedOnce&, frmMain&) { user::Key(Qt::Key_E, Qt::ControlModifier); }, false, "All 3/1/4",
     {kQ1, kQ2, kQ4, kW2}, 4},
    {"Display Level 1 Questions Only",
     [](CountedOnce& t, frmMain& w) { t.Menu(w, TestWindowMenu::QuestionsDisplayLevel1QuestionsOnly); }, false,
     "Earth Science 2/1/3", {kQ1, kQ2, kQ3}, 3},
    {"Display Level 2 Questions Only",
     [](CountedOnce& t, frmMain& w) { t.Menu(w, TestWindowMenu::QuestionsDisplayLevel2QuestionsOnly); }, false,
     "Earth Science 2/1/3", {kQ1, kQ2, kQ4}, 3},
    {"Reset To Display Both Levels",
     [](CountedOnce& t, frmMain& w) { t.Menu(w, TestWindowMenu::QuestionsResetToDisplayBothLevels); }, false,
     "Earth Science 3/1/4", kWholeChapter, 4},
    {"Order Questions", [](CountedOnce& t, frmMain& w) { t.Menu(w, TestWindowMenu::QuestionsOrderQuestions); },
     false, "Earth Science 3/1/4", kWholeChapter, 4},
    {"Ramdomize Questions",
     [](CountedOnce& t, frmMain& w) { t.Menu(w, TestWindowMenu::QuestionsRamdomizeQuestions); }, false,
     "Earth Science 3/1/4", kWholeChapter, 4},
    {"Search", [](CountedOnce& t, frmMain& w) { t.Search(w, "Earth Science question"); }, false,
     "Earth Science 3/1/4", kWholeChapter, 4},
    {"Create Random Test - Current Chapter",
     [](CountedOnce& t, frmMain& w) { t.RandomTest(w, TestWindowMenu::RandomFromCurrent, "4"); }, false,
     "Earth Science 3/1/4", kWholeChapter, 4},
    {"Create Random Test - Entire Test Bank",
     [](CountedOnce& t, frmMain& w) { t.RandomTest(w, TestWindowMenu::RandomAll, "6"); }, false, "All 5/1/6",
     {kQ1, kQ2, kQ3, kQ4, kW1, kW2}, 6},
    {"Create Random Test - Multiple Chapters",
     [](CountedOnce& t, frmMain& w) { t.MultiChapterTest(w, {"Earth Science", "World Geography"}, "6"); }, false,
     "All 5/1/6", {kQ1, kQ2, kQ3, kQ4, kW1, kW2}, 6},
    {"Renumber Question Numbers",
     [](CountedOnce& t, frmMain& w) { t.Menu(w, TestWindowMenu::RenumberQuestions); }, false,
     "Earth Science 3/1/4", kWholeChapter, 4},
    {"the card's Update",
     [](CountedOnce&, frmMain& w) {
         CountedOnce::Unlock(w);
         user::Click(w.txtA);
         user::Key(Qt::Key_End);
         user::Type(" (edited)");
         user::Click(w.cmdSave2);
         ASSERT_EQ(w.txtA->Text(), "Earth Science question 2 A (edited)");
     },
     false, "Earth Science 3/1/4", kWholeChapter, 4},
    {"Ctrl+I, question 2 right, then the card's Update",
     [](CountedOnce&, frmMain& w) {
         user::Key(Qt::Key_I, Qt::ControlModifier);
         ASSERT_EQ(w.txtQuestion->Text(), kQ2);
         EXPECT_EQ(w.lblX->Text(), "X");
         CountedOnce::AnswerRightly(w);
         EXPECT_EQ(ScoreBox(w), "1/1/2/50") << "counted once already";
         CountedOnce::Unlock(w);
         user::Click(w.txtA);
         user::Key(Qt::Key_End);
         user::Type(" (edited)");
         user::Click(w.cmdSave2);
         // Update reads the drill again, not the chapter.
         ASSERT_EQ(w.LoadedCount(), 2);
         ASSERT_EQ(w.txtQuestion->Text(), kQ2);
     },
     false, "Earth Science 2/1/3", {kQ1, kQ2, kQ3}, 3},
    {"the card's Save of a new question",
     [](CountedOnce&, frmMain& w) {
         CountedOnce::Unlock(w);
         user::Click(w.cmdNew);
         ASSERT_EQ(w.lblState->Text(), "New");
         user::Click(w.txtQuestion);
         user::Type(kQ5);
         user::Click(w.txtAnswer);
         user::Type("B");
         user::Click(w.cmdSave);
     },
     false, "Earth Science 4/1/5", {kQ1, kQ2, kQ3, kQ4, kQ5}, 5},
    {"the card's Delete of a counted question",
     [](CountedOnce& t, frmMain& w) {
         CountedOnce::Unlock(w);
         user::Click(w.cmdFirst);
         ASSERT_EQ(w.txtQuestion->Text(), kQ1);
         t.Modal().AnswerYes();
         user::Click(w.cmdDelete);
         ASSERT_EQ(t.Modal().MessageTexts(), QStringList{"Do you really want to delete this question? "});
         t.Modal().ClearRecord();
         ASSERT_EQ(w.txtQuestion->Text(), kQ2);
     },
     false, "Earth Science 3/1/4", {kQ2, kQ3, kQ4}, 4},
    {"the chapter printout's reading again",
     [](CountedOnce&, frmMain& w) {
         w.cmdPrint2->Push(); // a hidden procedure that code presses
     },
     false, "Earth Science 3/1/4", kWholeChapter, 4},
    {"the hub's tagged set (New Questions)",
     [](CountedOnce& t, frmMain&) {
         t.Hub().cmdFindNew->Push(); // a hidden launcher of the hub
         EXPECT_EQ(t.StoredSession(), "Earth Science 1/1/2") << "the test before stored first";
     },
     true, "All 2/0/2", {kQ4, kW2}, 2},
};

class CountedOnceOnEveryRoad : public CountedOnce, public testing::WithParamInterface<SetRoad> {};

TEST_P(CountedOnceOnEveryRoad, EachQuestionCountsOnceAndNoneIsLost)
{
    const SetRoad& r = GetParam();
    frmMain& w = OneRightOneWrong();
    Modal().ClearRecord();
    r.road(*this, w);
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    frmMain& test = Test();
    EXPECT_TRUE(Modal().MessageTexts().isEmpty()) << Modal().MessageTexts().join(" | ").toStdString();

    QSet<QString> counted;
    if (!r.newTest)
        counted = {kQ1, kQ2};
    AnswerEveryQuestion(test, counted);
    user::Click(test.cmdExit);
    ASSERT_FALSE(fw::IsOpen<frmMain>());

    EXPECT_EQ(StoredSession(), r.stored);
    EXPECT_EQ(KeptQuestions(), r.kept);
    EXPECT_EQ(KeptKeys(), r.keptKeys);
    EXPECT_EQ(MarkedCount(), 0) << "no running mark left behind";
    EXPECT_EQ(ResumeAndAnswerAgain(r.kept), QString(r.stored).section(' ', -1))
        << "no question counted again after Resume";
    EXPECT_EQ(StoredSession(), r.stored);
}

INSTANTIATE_TEST_SUITE_P(Roads, CountedOnceOnEveryRoad, testing::ValuesIn(kRoads));

} // namespace
} // namespace session_test
