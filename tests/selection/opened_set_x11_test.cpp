// The set a road from the hub opens the test window with is the one set it
// reads: Resume Test beside a chosen chapter without questions (new, or
// emptied by a merge) opens the last session as it was, without asking to
// add questions to a chapter it does not show; a saved session loaded from
// the card a chapter without questions left open for a new question is a
// test again. Every launcher of the hub reads only the questions it shows.
// Driven with real clicks and keys, read back from the screen and the bank.
#include "clicked_roads.h"
#include "tests/support/database_files.h"

#include "db/question_columns.h"
#include "framework/windows.h"
#include "tests/support/select_observation.h"
#include "tests/support/user_input.h"

#include <QSet>
#include <functional>
#include <ostream>
#include <vector>

namespace session_test {
namespace {

namespace user = test_support::user;

const QString kOffer = "would you like to add some?";

// Every set of question rows read while it lives, on any connection, with
// the chapters its rows are of.
class QuestionReads {
public:
    struct Read {
        int rows = 0;
        QSet<QString> chapters;
    };

    // The reads of question rows: those with a question and its chapter.
    std::vector<Read> Reads() const
    {
        std::vector<Read> reads;
        for (const test_support::SelectObservation::Read& select : observation_.Reads()) {
            const int question = select.Position(questions::Question.Name());
            const int chapter = select.Position(questions::Chapter.Name());
            if (question < 0 || chapter < 0)
                continue;
            Read read;
            for (const QStringList& row : select.rows) {
                ++read.rows;
                read.chapters.insert(row[chapter]);
            }
            reads.push_back(read);
        }
        return reads;
    }
    int Rows() const
    {
        int rows = 0;
        for (const Read& read : Reads())
            rows += read.rows;
        return rows;
    }
    QStringList Chapters() const
    {
        QSet<QString> all;
        for (const Read& read : Reads())
            all.unite(read.chapters);
        QStringList sorted(all.begin(), all.end());
        sorted.sort();
        return sorted;
    }

private:
    test_support::SelectObservation observation_;
};

class OpenedSet : public ClickedRoads {
public:
    using ClickedRoads::Hub;
    using ClickedRoads::Modal;

    // "Earth Science" three questions, "World Geography" two, "Alpha" two,
    // answered in their own mode; Earth Science's answered wrongly before,
    // the first two never answered since and kept in Elephant memory.
    void SetUp() override
    {
        ClickedRoads::SetUp();
        test_support::BankBuilder bank;
        for (const auto& [chapter, count] : {std::pair{"Earth Science", 3}, std::pair{"World Geography", 2},
                                             std::pair{"Alpha", 2}})
            for (int n = 1; n <= count; ++n)
                bank.Question(chapter, QStringLiteral("%1 question %2").arg(chapter).arg(n)).Teach("");
        bank.Setting("state", "Bypass Answer Button");
        WriteBank(bank);
        ArrangeMemories();
    }

    void ArrangeMemories()
    {
        ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET X = '', Elephant = '', Remember = ''"));
        ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET X = 'X' WHERE Chapter = 'Earth Science'"));
        ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET Elephant = 'X', Remember = 'R' WHERE Question IN "
                                    "('Earth Science question 1', 'Earth Science question 2')"));
    }

    int Count(const QString& sql)
    {
        return test_support::Rows(Db().SQLSelect(sql)).IdxField(1).StringValue().toInt();
    }
    int QuestionsInBank() { return Count("SELECT COUNT(*) FROM Questions"); }

    void Choose(const QString& chapter)
    {
        frmContents& hub = Hub();
        ASSERT_TRUE(user::Activate(hub));
        user::ClickRow(hub.List1, user::RowOf(hub.List1, chapter));
        ASSERT_EQ(hub.txtK->Text(), chapter);
    }

    // Add New Chapter on the hub, the name typed, Save; then chosen.
    void AddChapterAndChooseIt(const QString& chapter)
    {
        frmContents& hub = Hub();
        ASSERT_TRUE(user::Activate(hub));
        user::Click(hub.cmdNew);
        user::Type(chapter);
        user::Click(hub.cmdSave);
        ASSERT_EQ(Count("SELECT COUNT(*) FROM Chapters WHERE Chapter = '" + chapter + "'"), 1);
        Choose(chapter);
    }

    // The chapter merged into another on the hub, Yes to its question,
    // Commit; then the emptied chapter chosen.
    void MergeAwayAndChooseIt(const QString& chapter, const QString& into)
    {
        Choose(chapter);
        frmContents& hub = Hub();
        user::Click(hub.cmdMerge);
        user::Type(into);
        Modal().AnswerYes();
        user::Click(hub.cmdRename);
        ASSERT_EQ(Count("SELECT COUNT(*) FROM Questions WHERE Chapter = '" + chapter + "'"), 0);
        Choose(chapter);
    }

    // Earth Science loaded by hand, its first question answered rightly;
    // with `saveACopy`, CL saves the session before Exit.
    void LeaveEarthScienceAfterOneAnswer(bool saveACopy)
    {
        frmMain& w = LoadChapterByHand("Earth Science");
        AnswerRightly(w);
        if (saveACopy) {
            Modal().ClearRecord();
            user::Click(w.cmdClone);
            ASSERT_EQ(Modal().MessageTexts(), QStringList{"Cloning Operation Completed"});
        }
        user::Click(w.cmdExit);
        ASSERT_FALSE(fw::IsOpen<frmMain>());
        fw::registry::FlushClosed();
        ASSERT_EQ(StoredSession(), "Earth Science 1/0/1");
    }

    // "Resume Test" on the hub, answered.
    void Resume(bool yes)
    {
        ASSERT_TRUE(user::Activate(Hub()));
        Modal().ClearRecord();
        yes ? Modal().AnswerYes() : Modal().AnswerNo();
        user::Click(Hub().cmdReLoad);
        Wait(20);
    }

    // The last session one of Earth Science left on its second question,
    // with nothing answered.
    void LastSessionOnEarthScienceTwo()
    {
        SetLastSession({.chapter = "Earth Science", .total = "2", .correct = "0", .incorrect = "0", .count = "0",
                        .score = "0", .mode = "Bypass Answer Button"});
        ASSERT_TRUE(test_support::AsAnotherProgram(Db().DatabaseFile(), "DELETE FROM KeptMark"));
    }

    bool Offered() { return Modal().MessageTexts().join('|').contains(kOffer); }

    // The card shows a question of the test, not a new one being typed.
    static void ExpectATestOnTheCard(frmMain& w)
    {
        EXPECT_FALSE(w.AddMode);
        EXPECT_NE(w.lblState->Text(), "New");
        EXPECT_FALSE(w.cmdSave->Visible() && w.cmdSave->Enabled()) << "no Save of a new question";
        EXPECT_TRUE(w.txtQuestion->ReadOnly() || w.lblState->Text() == "Unlocked");
    }

    // The next question answered rightly; then the score box, the questions
    // in the bank and the session Exit stores.
    void AnswerTheNextAndExit(frmMain& w, const char* scoreBox, int bank)
    {
        ASSERT_TRUE(user::Activate(w));
        user::Click(w.cmdNext);
        AnswerRightly(w);
        EXPECT_EQ(ScoreBox(w), scoreBox);
        EXPECT_EQ(QuestionsInBank(), bank) << "no question stored by the answer";
        user::Click(w.cmdExit);
        EXPECT_FALSE(fw::IsOpen<frmMain>());
        EXPECT_EQ(QuestionsInBank(), bank);
        EXPECT_EQ(StoredSession(), "Earth Science " + QString(scoreBox).section('/', 0, 2));
    }
};

struct EmptyChoice {
    const char* name;
    std::function<void(OpenedSet&)> make; // the hub's chosen chapter, without questions
    const char* chosen;
};

const EmptyChoice kEmptyChoices[] = {
    {"a chapter just added", [](OpenedSet& t) { t.AddChapterAndChooseIt("Fresh Chapter"); }, "Fresh Chapter"},
    {"a chapter emptied by a merge", [](OpenedSet& t) { t.MergeAwayAndChooseIt("World Geography", "Alpha"); },
     "World Geography"},
};

void PrintTo(const EmptyChoice& c, std::ostream* os)
{
    *os << c.name;
}

class BesideAnEmptyChoice : public OpenedSet, public ::testing::WithParamInterface<EmptyChoice> {};

// Resume Test reads the last session's chapter once, opens it where it was
// left, and answers count on from the stored counts; the chapter chosen on
// the hub is neither read nor offered questions.
TEST_P(BesideAnEmptyChoice, ResumeOpensTheSessionOnly)
{
    LeaveEarthScienceAfterOneAnswer(/*saveACopy=*/false);
    GetParam().make(*this);
    const int bank = QuestionsInBank();

    QuestionReads reads;
    Resume(/*yes=*/true);

    ASSERT_TRUE(fw::IsOpen<frmMain>()) << Modal().MessageTexts().join('|').toStdString();
    frmMain& w = Test();
    EXPECT_FALSE(Offered()) << Modal().MessageTexts().join('|').toStdString();
    EXPECT_EQ(Modal().PendingAnswers(), 0);
    EXPECT_FALSE(w.Timer8->Running());
    EXPECT_EQ(w.txtK->Text(), "Earth Science");
    EXPECT_EQ(w.txtQuestion->Text(), "Earth Science question 1") << "where the session was left";
    EXPECT_EQ(ScoreBox(w), "1/0/1/100");
    ExpectATestOnTheCard(w);
    EXPECT_EQ(reads.Chapters(), QStringList{"Earth Science"}) << "the chosen chapter is not read";
    EXPECT_EQ(reads.Rows(), 3) << "the session's chapter is read once";
    EXPECT_EQ(Hub().txtK->Text(), GetParam().chosen);

    AnswerTheNextAndExit(w, "2/0/2/100", bank);
}

// No to Resume Test: back to the hub, nothing offered or read, the session kept.
TEST_P(BesideAnEmptyChoice, NoToResumeKeepsTheSession)
{
    LeaveEarthScienceAfterOneAnswer(/*saveACopy=*/false);
    GetParam().make(*this);
    QuestionReads reads;
    Resume(/*yes=*/false);
    EXPECT_FALSE(fw::IsOpen<frmMain>());
    EXPECT_TRUE(Hub().Visible());
    EXPECT_FALSE(Offered()) << Modal().MessageTexts().join('|').toStdString();
    EXPECT_EQ(Modal().PendingAnswers(), 0);
    EXPECT_EQ(reads.Rows(), 0) << "nothing read for a test not opened";
    EXPECT_EQ(StoredSession(), "Earth Science 1/0/1");
}

// Load Chapter of the chapter without questions still offers to add some; a
// saved session loaded from the card it opened for a new question ("R",
// Load) is a test again: its answers count, and no Save stores a copy of
// its question.
TEST_P(BesideAnEmptyChoice, ASavedSessionLoadedFromTheNewQuestionsCardIsATest)
{
    LeaveEarthScienceAfterOneAnswer(/*saveACopy=*/true);
    GetParam().make(*this);
    const int bank = QuestionsInBank();

    Modal().ClearRecord();
    Modal().AnswerYes();
    frmMain& w = LoadChapterByHand(GetParam().chosen);
    Wait(20);
    EXPECT_EQ(Modal().MessageTexts(),
              QStringList{"There are no questions in Chapter " + QString(GetParam().chosen) + ", " + kOffer});
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    ASSERT_TRUE(w.AddMode) << "the card waits for a new question";

    QuestionReads reads;
    LoadSession(w);
    EXPECT_EQ(w.txtQuestion->Text(), "Earth Science question 1");
    EXPECT_EQ(ScoreBox(w), "1/0/1/100");
    ExpectATestOnTheCard(w);
    EXPECT_EQ(reads.Rows(), 3) << "the saved session's copies, read once";

    AnswerTheNextAndExit(w, "2/0/2/100", bank);
}

INSTANTIATE_TEST_SUITE_P(ChosenOnTheHub, BesideAnEmptyChoice, ::testing::ValuesIn(kEmptyChoices));

// Each road of the hub that opens the test window with a set, beside
// another chapter chosen there: the window reads the set it shows, once,
// and an answer counts in it.
struct Launcher {
    const char* name;
    const char* chosen; // on the hub
    std::function<void(OpenedSet&, frmContents&)> road;
    int loaded;         // the questions the window then holds, all of Earth Science
};

const Launcher kLaunchers[] = {
    {"Load Chapter", "Earth Science", [](OpenedSet&, frmContents& hub) { user::Click(hub.cmdLoadChapter); }, 3},
    {"a double-click on the chapter", "Earth Science",
     [](OpenedSet&, frmContents& hub) { user::DoubleClickRow(hub.List1, user::RowOf(hub.List1, "Earth Science")); },
     3},
    {"Load Incorrect Questions Only", "Earth Science",
     [](OpenedSet&, frmContents& hub) { user::Click(hub.cmdMistakes); }, 3},
    {"Load Unanswered Questions Only", "Earth Science",
     [](OpenedSet&, frmContents& hub) { user::Click(hub.PushButton1); }, 2},
    {"Load Questions From Elephant Memory", "Earth Science",
     [](OpenedSet&, frmContents& hub) { user::Click(hub.PushButton2); }, 2},
    {"a double-click on a wrong question", "Earth Science",
     [](OpenedSet&, frmContents& hub) {
         user::DoubleClickRow(hub.List2, user::RowOf(hub.List2, "Earth Science question 2"));
     },
     3},
    {"Resume Test beside another chapter", "Alpha",
     [](OpenedSet& t, frmContents& hub) {
         t.LastSessionOnEarthScienceTwo();
         t.Modal().AnswerYes();
         user::Click(hub.cmdReLoad);
     },
     3},
};

TEST_F(OpenedSet, EveryRoadOfTheHubReadsOnlyTheSetItShows)
{
    for (const Launcher& l : kLaunchers) {
        SCOPED_TRACE(l.name);
        ArrangeMemories();
        Choose(l.chosen);
        Modal().ClearRecord();
        frmContents& hub = Hub();
        QuestionReads reads;
        l.road(*this, hub);
        Wait(20);
        ASSERT_TRUE(fw::IsOpen<frmMain>()) << Modal().MessageTexts().join('|').toStdString();
        frmMain& w = Test();
        EXPECT_EQ(Modal().PendingAnswers(), 0);
        EXPECT_EQ(w.LoadedCount(), l.loaded);
        EXPECT_EQ(reads.Chapters(), QStringList{"Earth Science"});
        EXPECT_EQ(reads.Rows(), l.loaded) << reads.Reads().size() << " reads";
        ASSERT_TRUE(user::Activate(w));
        AnswerRightly(w);
        EXPECT_EQ(ScoreBox(w), "1/0/1/100");
        user::Click(w.cmdExit);
        ASSERT_FALSE(fw::IsOpen<frmMain>());
        fw::registry::FlushClosed();
    }
}

} // namespace
} // namespace session_test
