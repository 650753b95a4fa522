// The question on the card is named by its key wherever it is remembered or
// read again. Resume comes back to the question the test was left at after
// the hub renamed its chapter, merged it either way or copied it, and after a
// Delete of other questions; its answer there counts nothing more. Update
// and the question-copy panel's Answer keep a searched or drilled question on
// the card, in the set the window holds, and judge and write that question;
// the panel's Answer on New's card counts and writes nothing. Resume of a
// chapter deleted since says why it cannot resume. Driven with real clicks
// and keys, read back from the screen and the bank.
#include "clicked_roads.h"

#include "contents/frm_contents.h"
#include "framework/windows.h"
#include "tests/support/user_input.h"

#include <functional>
#include <ostream>

namespace session_test {
namespace {

namespace user = test_support::user;

class QuestionByKey : public ClickedRoads {
public:
    using ClickedRoads::Hub;
    using ClickedRoads::LoadChapterByHand;
    using ClickedRoads::Modal;
    using ClickedRoads::Test;

    // Earth Science's answers are A, B, C, World Geography's D, C, A: a
    // question judged in another's place judges another letter. Every World
    // Geography question and Earth Science's first and third were answered
    // wrongly before, so that "Load Incorrect Questions Only" drills them.
    void SetUp() override
    {
        ClickedRoads::SetUp();
        test_support::BankBuilder bank;
        const char* answers[2][3] = {{"A", "B", "C"}, {"D", "C", "A"}};
        int chapter = 0;
        for (const char* name : {"Earth Science", "World Geography"}) {
            for (int n = 1; n <= 3; ++n)
                bank.Question(name, QStringLiteral("%1 question %2").arg(name).arg(n), answers[chapter][n - 1]);
            ++chapter;
        }
        bank.Setting("state", "Use Answer Button");
        WriteBank(bank);
        ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET X = '', Elephant = '', E = '', Snoop = '', Remember = 'R'"));
        ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET X = 'X' WHERE Chapter = 'World Geography' OR Question IN "
                                    "('Earth Science question 1', 'Earth Science question 3')"));
    }

    QString KeyOf(const QString& chapter, const QString& question)
    {
        db::RecordSet row = test_support::Rows(
            Db().SQLSelect("SELECT ID FROM Questions WHERE Chapter = ? AND Question = ?", {chapter, question}));
        return row.AtEOF() ? QString() : row.IdxField(1).StringValue();
    }

    QStringList KeptKeys()
    {
        db::RecordSet rows = test_support::Rows(Db().SQLSelect("SELECT \"Key\" FROM KeptMark ORDER BY 1"));
        QStringList keys;
        for (; !rows.AtEOF(); rows.MoveNext())
            keys.append(rows.IdxField(1).StringValue());
        return keys;
    }

    // A question's memory as its pick stores it: X|Snoop|Remember.
    QString Memory(const QString& question)
    {
        return Column(question, "X") + "|" + Column(question, "Snoop") + "|" + Column(question, "Remember");
    }

    // On the hub: the chapter's row, then the panel's `operation` with the
    // destination typed, Commit, Yes to each of `yes` questions.
    void CommitOnHub(const QString& chapter, fw::PushButton* frmContents::*operation, const QString& destination,
                     int yes = 1)
    {
        frmContents& hub = Hub();
        ASSERT_TRUE(user::Activate(hub));
        user::ClickRow(hub.List1, user::RowOf(hub.List1, chapter));
        user::Click(hub.*operation);
        ASSERT_TRUE(user::HasFocus(hub.txtRename));
        user::Type(destination);
        Modal().ClearRecord();
        for (int i = 0; i < yes; ++i)
            Modal().AnswerYes();
        user::Click(hub.cmdRename);
        ASSERT_EQ(Modal().PendingAnswers(), 0);
    }

    // On the hub: the chapter's row, "Load Incorrect Questions Only"; the
    // hub stays beside the drill.
    frmMain& Drill(const QString& chapter)
    {
        frmContents& hub = Hub();
        EXPECT_TRUE(user::Activate(hub));
        user::ClickRow(hub.List1, user::RowOf(hub.List1, chapter));
        user::Click(hub.cmdMistakes);
        frmMain& w = Test();
        EXPECT_TRUE(user::Activate(w));
        return w;
    }

    // The card's question picked rightly, then the card's Answer.
    static void Answer(frmMain& w)
    {
        AnswerRightly(w);
        user::Click(w.cmdAnswer2);
    }

    static void Unlock(frmMain& w)
    {
        user::Key(Qt::Key_U, Qt::ControlModifier);
        ASSERT_EQ(w.lblState->Text(), "Unlocked");
    }

    // Option D of the card edited, then Update.
    static void EditOptionDAndUpdate(frmMain& w)
    {
        ASSERT_NO_FATAL_FAILURE(Unlock(w));
        user::Click(w.txtD);
        user::Key(Qt::Key_End);
        user::Type(" (edited)");
        user::Click(w.cmdSave2);
    }

    void Exit(frmMain& w)
    {
        ASSERT_TRUE(user::Activate(w));
        user::Click(w.cmdExit);
        fw::registry::FlushClosed();
        ASSERT_FALSE(fw::IsOpen<frmMain>());
    }

    // "Resume Test" with a chapter of questions chosen, Yes.
    void Resume(const QString& chosen)
    {
        frmContents& hub = Hub();
        ASSERT_TRUE(user::Activate(hub));
        user::ClickRow(hub.List1, user::RowOf(hub.List1, chosen));
        Modal().ClearRecord();
        Modal().AnswerYes();
        user::Click(hub.cmdReLoad);
    }
};

// A road that leaves a test on a question, one answer counted, by the Exit
// button.
struct ResumeRoad {
    const char* name;
    std::function<void(QuestionByKey&)> walk;
    const char* filedUnder; // the chapter Resume opens
    const char* question;   // the question left at, and resumed on
    const char* ofChapter;  // ... of this chapter as the bank names it now
};

void PrintTo(const ResumeRoad& road, std::ostream* os)
{
    *os << road.name;
}

using T = QuestionByKey;

const ResumeRoad kResumeRoads[] = {
    {"a rename of its chapter beside the test",
     [](T& t) {
         frmMain& w = t.Drill("World Geography");
         user::Click(w.cmdNext);
         user::Click(w.cmdNext);
         T::Answer(w);
         ASSERT_NO_FATAL_FAILURE(t.CommitOnHub("World Geography", &frmContents::cmdInput, "Geography"));
         ASSERT_NO_FATAL_FAILURE(t.Exit(w));
     },
     "Geography", "World Geography question 3", "Geography"},
    {"a merge of its chapter into another beside the test",
     [](T& t) {
         frmMain& w = t.Drill("World Geography");
         user::Click(w.cmdNext);
         T::Answer(w);
         ASSERT_NO_FATAL_FAILURE(t.CommitOnHub("World Geography", &frmContents::cmdMerge, "Earth Science"));
         ASSERT_NO_FATAL_FAILURE(t.Exit(w));
     },
     "Earth Science", "World Geography question 2", "Earth Science"},
    {"a merge of another chapter into its own beside the test",
     [](T& t) {
         frmMain& w = t.Drill("World Geography");
         user::Click(w.cmdNext);
         T::Answer(w);
         ASSERT_NO_FATAL_FAILURE(t.CommitOnHub("Earth Science", &frmContents::cmdMerge, "World Geography"));
         ASSERT_NO_FATAL_FAILURE(t.Exit(w));
     },
     "World Geography", "World Geography question 2", "World Geography"},
    {"a copy of a chapter, its copy's question in the whole bank",
     [](T& t) {
         // Copy, "Geology" typed, Yes; Yes to adding it; Yes.
         ASSERT_NO_FATAL_FAILURE(t.CommitOnHub("Earth Science", &frmContents::cmdCopy, "Geology", 3));
         ASSERT_TRUE(user::Activate(t.Hub()));
         user::Click(t.Hub().cmdLoadAll);
         frmMain& w = t.Test();
         ASSERT_TRUE(user::Activate(w));
         user::Click(w.cmdLast);
         ASSERT_EQ(w.txtChapter->Text(), "Geology");
         T::Answer(w);
         ASSERT_NO_FATAL_FAILURE(t.Exit(w));
     },
     "All", "Earth Science question 3", "Geology"},
    {"a delete of another question",
     [](T& t) {
         frmMain& w = t.LoadChapterByHand("Earth Science");
         user::Click(w.cmdLast);
         T::Answer(w);
         user::Click(w.cmdFirst);
         ASSERT_NO_FATAL_FAILURE(T::Unlock(w));
         t.Modal().AnswerYes();
         user::Click(w.cmdDelete);
         ASSERT_EQ(w.txtQuestion->Text(), "Earth Science question 2");
         user::Click(w.cmdLast);
         ASSERT_EQ(w.txtQNUM->Text(), "2") << "numbered again";
         ASSERT_NO_FATAL_FAILURE(t.Exit(w));
     },
     "Earth Science", "Earth Science question 3", "Earth Science"},
};

class ResumeByKey : public QuestionByKey, public ::testing::WithParamInterface<ResumeRoad> {};

TEST_P(ResumeByKey, ComesBackToTheQuestionLeftAtWhichCountsNoMore)
{
    const ResumeRoad& road = GetParam();
    ASSERT_NO_FATAL_FAILURE(road.walk(*this));
    const QString key = KeyOf(road.ofChapter, road.question);
    ASSERT_FALSE(key.isEmpty());
    EXPECT_EQ(StoredSession(), QString(road.filedUnder) + " 1/0/1");
    EXPECT_EQ(Setting("Call"), key) << "the key stored beside the number";
    EXPECT_EQ(KeptKeys(), QStringList{key});

    ASSERT_NO_FATAL_FAILURE(Resume("Earth Science"));
    ASSERT_TRUE(fw::IsOpen<frmMain>()) << Modal().MessageTexts().join(" / ").toStdString();
    frmMain& w = Test();
    ASSERT_TRUE(user::Activate(w));
    EXPECT_EQ(w.txtK->Text(), road.filedUnder);
    EXPECT_EQ(w.txtQuestion->Text(), road.question);
    EXPECT_EQ(w.txtChapter->Text(), road.ofChapter);
    EXPECT_EQ(ScoreBox(w), "1/0/1/100");

    // Answered again there: the question counted before counts nothing.
    Answer(w);
    EXPECT_EQ(ScoreBox(w), "1/0/1/100");
    ASSERT_NO_FATAL_FAILURE(Exit(w));
    EXPECT_EQ(StoredSession(), QString(road.filedUnder) + " 1/0/1");
    EXPECT_EQ(KeptKeys(), QStringList{key});
    EXPECT_EQ(Setting("Call"), key);
}

INSTANTIATE_TEST_SUITE_P(Roads, ResumeByKey, ::testing::ValuesIn(kResumeRoads));

// A road that reads the card's question again in the set the window holds.
struct ReadAgainRoad {
    const char* name;
    std::function<frmMain&(QuestionByKey&)> open; // the set, on the question
    std::function<void(QuestionByKey&, frmMain&)> readAgain;
    const char* question;
    int loaded;            // questions the set holds, before and after
    const char* edited;    // the question whose option D the road edits, or none
};

void PrintTo(const ReadAgainRoad& road, std::ostream* os)
{
    *os << road.name;
}

frmMain& SearchFromEarthScience(T& t)
{
    frmMain& w = t.LoadChapterByHand("Earth Science");
    t.Search(w, "World Geography question 2");
    return w;
}

const ReadAgainRoad kReadAgainRoads[] = {
    {"a search, then Update", SearchFromEarthScience,
     [](T&, frmMain& w) {
         T::EditOptionDAndUpdate(w);
         T::Answer(w);
     },
     "World Geography question 2", 1, "World Geography question 2"},
    {"a search, then the copy panel's Answer", SearchFromEarthScience,
     [](T&, frmMain& w) {
         user::Click(w.cmdTransfer);
         ASSERT_TRUE(w.grpQuillfin->Visible());
         QuestionByKey::AnswerRightly(w);
         user::Click(w.cmdAnswer);
     },
     "World Geography question 2", 1, nullptr},
    {"a drill, then Update",
     [](T& t) -> frmMain& {
         frmMain& w = t.Drill("Earth Science");
         user::Click(w.cmdNext);
         return w;
     },
     [](T&, frmMain& w) {
         T::EditOptionDAndUpdate(w);
         T::Answer(w);
     },
     "Earth Science question 3", 2, "Earth Science question 3"},
};

class ReadAgainByKey : public QuestionByKey, public ::testing::WithParamInterface<ReadAgainRoad> {};

TEST_P(ReadAgainByKey, KeepsTheQuestionOnTheCardAndJudgesAndWritesIt)
{
    const ReadAgainRoad& road = GetParam();
    frmMain& w = road.open(*this);
    ASSERT_TRUE(user::Activate(w));
    ASSERT_EQ(w.txtQuestion->Text(), road.question);
    ASSERT_EQ(w.LoadedCount(), road.loaded);
    const QString chapter = w.txtK->Text();
    QStringList before;
    for (const char* other : {"Earth Science question 2", "Earth Science question 3", "World Geography question 2"})
        before.append(Memory(other) + "|" + Column(other, "D"));

    ASSERT_NO_FATAL_FAILURE(road.readAgain(*this, w));
    EXPECT_EQ(w.txtQuestion->Text(), road.question) << "the card keeps its question";
    EXPECT_EQ(w.LoadedCount(), road.loaded) << "the set the window held";
    EXPECT_EQ(w.txtK->Text(), chapter);
    EXPECT_EQ(ScoreBox(w), "1/0/1/100") << "its right answer judged and counted";
    EXPECT_EQ(w.txtSA->Text(), "Correct");

    // Only the question on the card was written.
    const QString right = Column(road.question, "Answer");
    int other = 0;
    for (const char* question : {"Earth Science question 2", "Earth Science question 3", "World Geography question 2"}) {
        if (road.question == QString(question)) {
            EXPECT_EQ(Memory(question), "|" + right + "|X");
            EXPECT_EQ(Column(question, "D").endsWith(" (edited)"), road.edited != nullptr);
        } else {
            EXPECT_EQ(Memory(question) + "|" + Column(question, "D"), before[other]) << question;
        }
        ++other;
    }
    ASSERT_NO_FATAL_FAILURE(Exit(w));
    EXPECT_EQ(KeptKeys(), QStringList{KeyOf(Column(road.question, "Chapter"), road.question)});
    EXPECT_EQ(Setting("Correct") + "/" + Setting("Incorrect") + "/" + Setting("Count"), "1/0/1");
}

INSTANTIATE_TEST_SUITE_P(Roads, ReadAgainByKey, ::testing::ValuesIn(kReadAgainRoads));

// The copy panel's Answer on New's card, a letter typed there or none:
// Update says the question is not stored yet, and nothing is judged,
// counted or written, as the card's own Answer does nothing there.
TEST_F(QuestionByKey, CopyPanelsAnswerOnNewsCardCountsAndWritesNothing)
{
    for (const QString& letter : {QString(), QString("A")}) {
        SCOPED_TRACE(letter.toStdString());
        frmMain& w = LoadChapterByHand("Earth Science");
        const QString before = Memory("Earth Science question 1");
        ASSERT_NO_FATAL_FAILURE(Unlock(w));
        user::Click(w.cmdNew);
        ASSERT_TRUE(w.AddMode);
        if (!letter.isEmpty()) {
            user::Click(w.txtAnswer);
            user::Type(letter);
        }
        user::Click(w.cmdTransfer);
        ASSERT_TRUE(w.grpQuillfin->Visible());
        Modal().ClearRecord();
        user::Click(w.cmdAnswer);
        EXPECT_EQ(Modal().MessageTexts(), QStringList{"Please save the new question with Save first."});
        EXPECT_EQ(ScoreBox(w), "0/0/0/0");
        EXPECT_EQ(Memory("Earth Science question 1"), before) << "the question shown before New";
        EXPECT_EQ(MarkedCount(), 0);
        // Leaving drops the card's typing.
        if (!letter.isEmpty())
            Modal().AnswerNo();
        ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::FileExit));
        fw::registry::FlushClosed();
        EXPECT_EQ(Modal().PendingAnswers(), 0);
        ASSERT_FALSE(fw::IsOpen<frmMain>());
        EXPECT_EQ(KeptKeys(), QStringList{});
        EXPECT_EQ(StoredSession(), "Earth Science 0/0/0");
    }
}

// The chapter the last session was filed under deleted since: Resume says
// so and opens nothing; the session stays stored.
// Pressed with another chapter chosen, or straight after the delete.
class ResumeOfADeletedChapter : public QuestionByKey, public ::testing::WithParamInterface<bool> {};

TEST_P(ResumeOfADeletedChapter, SaysWhyItCannotResume)
{
    frmMain& w = LoadChapterByHand("World Geography");
    Answer(w);
    ASSERT_NO_FATAL_FAILURE(Exit(w));
    frmContents& hub = Hub();
    ASSERT_TRUE(user::Activate(hub));
    user::ClickRow(hub.List1, user::RowOf(hub.List1, "World Geography"));
    Modal().AnswerYes();
    user::Click(hub.cmdDelete);
    ASSERT_EQ(KeyOf("World Geography", "World Geography question 1"), "");

    if (GetParam()) {
        ASSERT_NO_FATAL_FAILURE(Resume("Earth Science"));
    } else {
        ASSERT_TRUE(user::Activate(hub));
        Modal().ClearRecord();
        Modal().AnswerYes();
        user::Click(hub.cmdReLoad);
    }
    EXPECT_FALSE(fw::IsOpen<frmMain>());
    EXPECT_TRUE(hub.Visible());
    EXPECT_EQ(Modal().MessageTexts(),
              QStringList({"Are you sure you would like to resume the last saved test? ",
                           "Chapter World Geography of the last saved test no longer exists."}));
    EXPECT_EQ(StoredSession(), "World Geography 1/0/1");
}

INSTANTIATE_TEST_SUITE_P(Chosen, ResumeOfADeletedChapter, ::testing::Bool());

} // namespace
} // namespace session_test
