// The hub stays open beside a drill and changes a chapter there, before or
// after the drill's answers: it renames the drill's chapter, merges it into
// another, or deletes another chapter. However the test ends, the session is
// filed under the chapter that holds its questions now, read from the bank
// by their keys (the card's too, whose loaded row still names the chapter as
// it was): the renamed one, or the one a merge moved them to, whose row also
// takes the Exit button's high score. Resume opens that chapter on the
// question the test was left at, and what the session counted counts no
// more there.
#include "clicked_roads.h"
#include "tests/support/database_files.h"

#include "contents/frm_contents.h"
#include "framework/windows.h"
#include "session/end_from_outside.h"
#include "tests/support/teardown_door.h"
#include "tests/support/user_input.h"

#include <functional>

namespace session_test {
namespace {

namespace user = test_support::user;

const QString kQ1 = "Earth Science question 1";
const QString kQ2 = "Earth Science question 2";

class ChapterChangedBesideTest : public ClickedRoads {
public:
    using ClickedRoads::Hub;
    using ClickedRoads::Modal;

    // Earth Science's two questions answered wrongly before, so that "Load
    // Incorrect Questions Only" drills both; World Geography and Zoology
    // beside it; every high score at 10.
    void SetUp() override
    {
        ClickedRoads::SetUp();
        test_support::BankBuilder bank;
        bank.Chapter("Earth Science", 2).Chapter("World Geography", 3).Chapter("Zoology", 2);
        bank.Setting("state", "Bypass Answer Button");
        WriteBank(bank);
        ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET X = '', Elephant = '', E = '', Remember = 'R'"));
        for (const QString& question : {kQ1, kQ2})
            SetColumn(question, "X", "X");
        SetLastSessionFiveTwoSeven("World Geography");
        ASSERT_TRUE(test_support::AsAnotherProgram(Db().DatabaseFile(), "DELETE FROM KeptMark"));
        ASSERT_TRUE(Db().SQLExecute("UPDATE Chapters SET Line = '10'"));
    }

    void TearDown() override
    {
        end_from_outside::Forget();
        ClickedRoads::TearDown();
    }

    // On the hub: the chapter's row, then the panel's `operation` with the
    // destination typed, Commit, Yes to its one question.
    void CommitOnHub(const QString& chapter, fw::PushButton* frmContents::*operation, const QString& destination)
    {
        frmContents& hub = Hub();
        ASSERT_TRUE(user::Activate(hub));
        user::ClickRow(hub.List1, user::RowOf(hub.List1, chapter));
        user::Click(hub.*operation);
        ASSERT_TRUE(user::HasFocus(hub.txtRename));
        user::Type(destination);
        Modal().ClearRecord();
        Modal().AnswerYes();
        user::Click(hub.cmdRename);
        ASSERT_EQ(Modal().PendingAnswers(), 0);
    }

    void DeleteOnHub(const QString& chapter)
    {
        frmContents& hub = Hub();
        ASSERT_TRUE(user::Activate(hub));
        user::ClickRow(hub.List1, user::RowOf(hub.List1, chapter));
        Modal().ClearRecord();
        Modal().AnswerYes();
        user::Click(hub.cmdDelete);
        ASSERT_EQ(Modal().PendingAnswers(), 0);
    }

    int Count(const QString& sql)
    {
        return test_support::Rows(Db().SQLSelect(sql)).IdxField(1).StringValue().toInt();
    }

    // What the last filing stored: chapter|right|wrong|answered|question left at.
    QString Filed()
    {
        return QStringList{Setting("Chapter"), Setting("Correct"), Setting("Incorrect"), Setting("Count"),
                           Setting("Total")}
            .join('|');
    }

    // Every chapter's high score, as chapter=score in table order.
    QString HighScores()
    {
        db::RecordSet rows = test_support::Rows(Db().SQLSelect("SELECT Chapter, Line FROM Chapters ORDER BY _rowid_"));
        QStringList scores;
        for (; !rows.AtEOF(); rows.MoveNext())
            scores.append(rows.IdxField(1).StringValue() + "=" + rows.IdxField(2).StringValue());
        return scores.join(' ');
    }
};

// A change the hub makes beside the drill.
struct Change {
    const char* name;
    std::function<void(ChapterChangedBesideTest&)> make;
    const char* filedUnder;
    const char* highScores; // after the Exit button: 50 where the test records it
};

const Change kChanges[] = {
    {"a rename of its chapter",
     [](ChapterChangedBesideTest& t) {
         t.CommitOnHub("Earth Science", &frmContents::cmdInput, "ES Renamed");
         ASSERT_EQ(t.Count("SELECT COUNT(*) FROM Questions WHERE Chapter = 'ES Renamed'"), 2);
     },
     "ES Renamed", "ES Renamed=50 World Geography=10 Zoology=10"},
    {"a merge of its chapter into another",
     [](ChapterChangedBesideTest& t) {
         t.CommitOnHub("Earth Science", &frmContents::cmdMerge, "World Geography");
         ASSERT_EQ(t.Count("SELECT COUNT(*) FROM Questions WHERE Chapter = 'World Geography'"), 5);
     },
     "World Geography", "Earth Science=10 World Geography=50 Zoology=10"},
    {"a delete of another chapter",
     [](ChapterChangedBesideTest& t) {
         t.DeleteOnHub("Zoology");
         ASSERT_EQ(t.Count("SELECT COUNT(*) FROM Chapters WHERE Chapter = 'Zoology'"), 0);
     },
     "Earth Science", "Earth Science=50 World Geography=10"},
};

enum class When { kBeforeAnswers, kAfterAnswers };

// How the test ends.
struct End {
    const char* name;
    std::function<void(frmMain&)> end;
    bool recordsHighScore;
};

const End kEnds[] = {
    {"the Exit button", [](frmMain& w) { user::Click(w.cmdExit); }, true},
    // What SIGTERM does once the handlers have run: the session noted after
    // the last one stored through the database alone. The window is then
    // gone as a killed program leaves it, nothing stored by it.
    {"SIGTERM",
     [](frmMain& w) {
         end_from_outside::Note();
         ASSERT_TRUE(end_from_outside::StoreNoted(/*clearMarks=*/true));
         test_support::TeardownDoor::Close(w);
     },
     false},
};

struct Case {
    const Change* change;
    When when;
    const End* end;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.change->name << (c.when == When::kBeforeAnswers ? " before" : " after") << " the answers, ended by "
        << c.end->name;
}

std::vector<Case> Cases()
{
    std::vector<Case> cases;
    for (const Change& change : kChanges)
        for (const When when : {When::kBeforeAnswers, When::kAfterAnswers})
            for (const End& end : kEnds)
                cases.push_back({&change, when, &end});
    return cases;
}

class FiledWhereItsQuestionsAre : public ChapterChangedBesideTest, public testing::WithParamInterface<Case> {};

TEST_P(FiledWhereItsQuestionsAre, ThroughAnEndAndResume)
{
    const Case& c = GetParam();
    frmContents& hub = Hub();
    ASSERT_TRUE(user::Activate(hub));
    user::ClickRow(hub.List1, user::RowOf(hub.List1, "Earth Science"));
    user::Click(hub.cmdMistakes);
    frmMain& w = Test();
    ASSERT_TRUE(user::Activate(w));
    ASSERT_EQ(w.LoadedCount(), 2);
    ASSERT_TRUE(hub.Visible()) << "the hub stays beside the drill";

    if (c.when == When::kBeforeAnswers) {
        ASSERT_NO_FATAL_FAILURE(c.change->make(*this));
        ASSERT_TRUE(user::Activate(w));
    }
    // Question 1 right, question 2 wrong; the card stays on question 2.
    ASSERT_EQ(w.txtQuestion->Text(), kQ1);
    AnswerRightly(w);
    user::Click(w.cmdNext);
    ASSERT_EQ(w.txtQuestion->Text(), kQ2);
    ClickOption(w, w.txtAnswer->Text() == "A" ? 'B' : 'A');
    ASSERT_EQ(ScoreBox(w), "1/1/2/50");
    if (c.when == When::kAfterAnswers) {
        ASSERT_NO_FATAL_FAILURE(c.change->make(*this));
        ASSERT_TRUE(user::Activate(w));
    }
    c.end->end(w);
    ASSERT_FALSE(fw::IsOpen<frmMain>());
    fw::registry::FlushClosed();

    const QString filed = QString(c.change->filedUnder) + "|1|1|2|2";
    EXPECT_EQ(Filed(), filed);
    EXPECT_EQ(KeptQuestions(), QStringList({kQ1, kQ2}));
    EXPECT_EQ(MarkedCount(), 0);
    QString unchanged = c.change->highScores;
    unchanged.replace("=50", "=10");
    EXPECT_EQ(HighScores(), c.end->recordsHighScore ? c.change->highScores : unchanged);

    // Resume opens the chapter filed, on question 2, with the stored counts;
    // the two questions answered count no more. It is pressed with a chapter
    // of questions chosen: a merge leaves the one clicked for it empty, and
    // Resume beside an empty chosen chapter is a matter of its own.
    ASSERT_TRUE(user::Activate(hub));
    user::ClickRow(hub.List1, user::RowOf(hub.List1, "World Geography"));
    Modal().ClearRecord();
    Modal().AnswerYes();
    user::Click(hub.cmdReLoad);
    ASSERT_TRUE(fw::IsOpen<frmMain>()) << Modal().MessageTexts().join(" / ").toStdString();
    frmMain& resumed = Test();
    ASSERT_TRUE(user::Activate(resumed));
    EXPECT_EQ(resumed.txtK->Text(), c.change->filedUnder);
    EXPECT_EQ(resumed.txtQuestion->Text(), kQ2);
    EXPECT_EQ(ScoreBox(resumed), "1/1/2/50");
    user::Click(resumed.cmdFirst);
    for (int position = 1; position <= resumed.LoadedCount(); ++position) {
        if (resumed.txtQuestion->Text() == kQ1 || resumed.txtQuestion->Text() == kQ2)
            AnswerRightly(resumed);
        if (position < resumed.LoadedCount())
            user::Click(resumed.cmdNext);
    }
    EXPECT_EQ(ScoreBox(resumed), "1/1/2/50") << "nothing counted again";
    ASSERT_TRUE(resumed.ChooseMenu(TestWindowMenu::FileExit));
    EXPECT_EQ(Setting("Chapter") + "|" + Setting("Correct") + "|" + Setting("Incorrect") + "|" + Setting("Count"),
              QString(c.change->filedUnder) + "|1|1|2");
    EXPECT_EQ(KeptQuestions(), QStringList({kQ1, kQ2}));
}

INSTANTIATE_TEST_SUITE_P(Changes, FiledWhereItsQuestionsAre, testing::ValuesIn(Cases()));

} // namespace
} // namespace session_test
