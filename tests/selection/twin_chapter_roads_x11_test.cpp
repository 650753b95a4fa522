// A test knows its chapter's row. Beside a twin in other capitals (left by an
// older program), a chapter opened from the hub by a click on its row keeps
// to that row's own questions on every road that reads the chapter again, is
// written only to them, and records its high score on its own row; the hub
// then shows each row's own high score. Both twins are walked, with either
// one listed first.
#include "tests/support/selected_rows.h"
#include "clicked_roads.h"

#include "db/question_columns.h"
#include "framework/windows.h"
#include "selection/frm_input.h"
#include "tests/support/case_printer.h"
#include "tests/support/user_input.h"
#include "tests/support/layout_change.h"

#include <functional>

namespace session_test {
namespace {

namespace user = test_support::user;

// "Physics": Big 1 to Big 3, level 1. Its twin "physics": small 1 (level 1)
// and small 2 (level 2). "Chem": one question.
struct Twin {
    const char* name;
    const char* other;
    const char* first; // its first question
    int own;
};

const Twin kBig{"Physics", "physics", "Big 1", 3};
const Twin kSmall{"physics", "Physics", "small 1", 2};
const Twin kChem{"Chem", "", "Chem 1", 1};

struct Listing {
    const char* name;
    bool bigFirst;
};

void PrintTo(const Listing& l, std::ostream* os)
{
    *os << l.name;
}

class TwinChapterRoads : public ClickedRoads, public ::testing::WithParamInterface<Listing> {
public:
    using ClickedRoads::Column;
    using ClickedRoads::Modal;

    void SetUp() override
    {
        ClickedRoads::SetUp();
        test_support::BankBuilder bank;
        auto big = [&bank] {
            for (int n = 1; n <= 3; ++n)
                bank.Question("Physics", QStringLiteral("Big %1").arg(n)).Teach("");
        };
        auto small = [&bank] {
            for (int n = 1; n <= 2; ++n)
                bank.Question("physics", QStringLiteral("small %1").arg(n)).Teach("");
        };
        if (GetParam().bigFirst) {
            big();
            small();
        } else {
            small();
            big();
        }
        bank.Question("Chem", "Chem 1").Teach("");
        WriteBank(bank);
        // Every road starts from these questions: one deletes, one adds.
        ASSERT_TRUE(test_support::ChangeLayout(Db().DatabaseFile(), "CREATE TABLE Kept AS SELECT * FROM Questions"));
    }

    // Before each road: small 2 at level 2; Big 2 and small 1 answered
    // wrongly before, in both memories; numbers out of order; every high
    // score at 10; answers in their own mode.
    void Arrange()
    {
        ASSERT_TRUE(Db().SQLExecute("DELETE FROM Questions"));
        ASSERT_TRUE(Db().SQLExecute("INSERT INTO Questions SELECT * FROM Kept"));
        ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET X = '', Elephant = '', QNUM = '9', FF = '1'"));
        SetColumn("small 2", "FF", "2");
        for (const char* question : {"Big 2", "small 1", "Chem 1"}) {
            SetColumn(question, "X", "X");
            SetColumn(question, "Elephant", "X");
        }
        SetSetting("state", "Bypass Answer Button");
        ASSERT_TRUE(Db().SQLExecute("UPDATE Chapters SET Line = '10'"));
    }

    void Menu(frmMain& w, fw::MenuItemName<TestWindowMenu> item)
    {
        Modal().ClearRecord();
        ASSERT_TRUE(w.ChooseMenu(item)) << item.Name().data();
    }

    int CountWhere(const QString& sql, const db::Values& values = {})
    {
        return test_support::Rows(Db().SQLSelect(sql, values)).IdxField(1).StringValue().toInt();
    }

    // The loaded questions, all of them named exactly as the chapter.
    static bool AllNamed(frmMain& w, const QString& chapter)
    {
        bool all = true;
        for (db::RowsCopy row = w.Questions().Duplicate(); !row.AtEOF(); row.MoveNext())
            all = all && row.Field(questions::Chapter).StringValue() == chapter;
        return all;
    }

    static void Unlock(frmMain& w) { ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::QuestionsUnlockQuestions)); }
    static void Lock(frmMain& w) { ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::QuestionsLockQuestions)); }

    // The chapter pop-up's row of the chapter, chosen with the arrow keys:
    // typing would find the first spelling of either twin.
    void PopUpRow(frmMain& w, const QString& chapter)
    {
        int row = -1;
        for (int i = 0; i < w.cmb1->ListCount(); ++i)
            if (w.cmb1->List(i) == chapter)
                row = i;
        ASSERT_GT(row, 0);
        user::Click(w.cmb1);
        for (int i = 0; i < row; ++i)
            user::Key(Qt::Key_Down);
        user::Key(Qt::Key_Return);
        ASSERT_EQ(w.cmb1->ListIndex(), row);
    }
};

using Road = std::function<void(TwinChapterRoads&, frmMain&, const Twin&)>;

struct Case {
    const char* name;
    Road road;
    int bigCount; // questions loaded afterwards, testing Physics
    int smallCount;
};

TEST_P(TwinChapterRoads, EveryChapterQueryOfTheTestSelectsItsRowsQuestionsAndItsRowGetsTheHighScore)
{
    const Case cases[] = {
        {"opened from the hub", [](TwinChapterRoads&, frmMain&, const Twin&) {}, 3, 2},
        {"level 1 only",
         [](TwinChapterRoads& t, frmMain& w, const Twin&) {
             t.Menu(w, TestWindowMenu::QuestionsDisplayLevel1QuestionsOnly);
         },
         3, 1},
        {"both levels",
         [](TwinChapterRoads& t, frmMain& w, const Twin&) {
             t.Menu(w, TestWindowMenu::QuestionsDisplayLevel1QuestionsOnly);
             t.Menu(w, TestWindowMenu::QuestionsResetToDisplayBothLevels);
         },
         3, 2},
        {"shuffled",
         [](TwinChapterRoads& t, frmMain& w, const Twin&) { t.Menu(w, TestWindowMenu::QuestionsRamdomizeQuestions); },
         3, 2},
        {"a random test of 9 of the chapter",
         [](TwinChapterRoads& t, frmMain& w, const Twin&) {
             t.Menu(w, TestWindowMenu::RandomFromCurrent);
             ASSERT_TRUE(fw::IsOpen<frmInput>());
             frmInput& dialog = fw::Win<frmInput>();
             ASSERT_TRUE(user::Activate(dialog));
             user::Click(dialog.txtInput);
             user::Type("9");
             user::Click(dialog.cmdOK);
             ASSERT_TRUE(user::Activate(w));
         },
         3, 2},
        {"the chapter's wrong answers",
         [](TwinChapterRoads& t, frmMain& w, const Twin&) {
             t.Menu(w, TestWindowMenu::QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter);
         },
         1, 1},
        {"the chapter's Elephant Memory",
         [](TwinChapterRoads& t, frmMain& w, const Twin&) {
             t.Menu(w, TestWindowMenu::QuestionsDrillQuestionsSavedInElephantModeCurrentChapter);
         },
         1, 1},
        {"a multi-chapter test of the chapter's row alone",
         [](TwinChapterRoads& t, frmMain& w, const Twin& twin) {
             t.Menu(w, TestWindowMenu::RandomMultiple);
             user::DoubleClickRow(w.List11, user::RowOf(w.List11, twin.name));
             user::Click(w.txtNum);
             user::Type("9");
             user::Click(w.cmdCreate);
             ASSERT_FALSE(w.canChapters->Visible());
         },
         3, 2},
        {"the pop-up's row of the chapter",
         [](TwinChapterRoads& t, frmMain& w, const Twin& twin) { t.PopUpRow(w, twin.name); }, 3, 2},
        {"the chapter's Question Memory cleared",
         [](TwinChapterRoads& t, frmMain& w, const Twin& twin) {
             t.Modal().AnswerYes();
             t.Menu(w, TestWindowMenu::QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter);
             EXPECT_EQ(t.CountWhere("SELECT COUNT(*) FROM Questions WHERE X = 'X' AND Chapter = ?", {twin.name}), 0);
             EXPECT_EQ(t.CountWhere("SELECT COUNT(*) FROM Questions WHERE X = 'X' AND Chapter = ?", {twin.other}), 1)
                 << "the twin's memory stays";
         },
         3, 2},
        {"the chapter renumbered",
         [](TwinChapterRoads& t, frmMain& w, const Twin& twin) {
             t.Menu(w, TestWindowMenu::RenumberQuestions);
             EXPECT_EQ(t.CountWhere("SELECT COUNT(*) FROM Questions WHERE QNUM = '1' AND Chapter = ?", {twin.name}),
                       1);
             EXPECT_EQ(t.CountWhere("SELECT COUNT(*) FROM Questions WHERE QNUM = '9' AND Chapter = ?", {twin.other}),
                       twin.name == QString("Physics") ? 2 : 3)
                 << "the twin's numbers stay";
         },
         3, 2},
        {"a new question saved",
         [](TwinChapterRoads& t, frmMain& w, const Twin& twin) {
             Unlock(w);
             user::Click(w.cmdNew);
             EXPECT_EQ(w.txtQNUM->Text(), QString::number(twin.own + 1)) << "numbered after its row's questions";
             user::Click(w.txtQuestion);
             user::Type("New one");
             user::Click(w.txtAnswer);
             user::Type("B");
             user::Click(w.cmdSave);
             ASSERT_EQ(w.txtQuestion->Text(), "New one");
             Lock(w);
             EXPECT_EQ(t.Column("New one", "Chapter"), twin.name);
         },
         4, 3},
        {"a question deleted",
         [](TwinChapterRoads& t, frmMain& w, const Twin& twin) {
             Unlock(w);
             t.Modal().AnswerYes();
             user::Click(w.cmdDelete);
             Lock(w);
             EXPECT_EQ(t.CountWhere("SELECT COUNT(*) FROM Questions WHERE QNUM = '9' AND Chapter = ?", {twin.other}),
                       twin.name == QString("Physics") ? 2 : 3)
                 << "only its own chapter is numbered again";
         },
         2, 1},
    };
    for (const Twin& twin : {kBig, kSmall}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(twin.name) + ": " + c.name);
            Arrange();
            frmMain& w = LoadChapterByHand(twin.name);
            ASSERT_EQ(w.txtQuestion->Text(), twin.first);
            c.road(*this, w, twin);
            ASSERT_TRUE(fw::IsOpen<frmMain>());
            EXPECT_EQ(w.LoadedCount(), twin.name == QString("Physics") ? c.bigCount : c.smallCount);
            EXPECT_TRUE(AllNamed(w, twin.name));

            AnswerRightly(w);
            user::Click(w.cmdExit);
            ASSERT_FALSE(fw::IsOpen<frmMain>());
            fw::registry::FlushClosed();
            EXPECT_EQ(Line(twin.name), "100");
            EXPECT_EQ(Line(twin.other), "10");
            EXPECT_EQ(Line("Chem"), "10");

            // The hub shows each row's own.
            frmContents& hub = Hub();
            ASSERT_TRUE(user::Activate(hub));
            EXPECT_EQ(hub.txtK->Text(), twin.name);
            EXPECT_EQ(hub.txtLastScore->Text(), "100");
            user::ClickRow(hub.List1, user::RowOf(hub.List1, twin.other));
            EXPECT_EQ(hub.txtLastScore->Text(), "10");
            user::ClickRow(hub.List1, user::RowOf(hub.List1, twin.name));
            EXPECT_EQ(hub.txtLastScore->Text(), "100");
        }
    }
}

// A test started by a hub launcher leaves the hub open beside it. Its chapter
// renamed there (and, where no twin forbids the name, a new chapter given the
// old name): the test follows its row, whose high score and stored session it
// gets; the new chapter gets nothing.
TEST_P(TwinChapterRoads, ATestFollowsItsRowThroughARename)
{
    for (const Twin& twin : {kBig, kSmall, kChem}) {
        SCOPED_TRACE(twin.name);
        Arrange();
        frmContents& hub = Hub();
        ASSERT_TRUE(user::Activate(hub));
        user::ClickRow(hub.List1, user::RowOf(hub.List1, twin.name));
        // The launcher of the chapter's wrong answers.
        user::Click(hub.cmdMistakes);
        frmMain& w = Test();
        ASSERT_TRUE(hub.Visible());
        ASSERT_EQ(w.LoadedCount(), 1);

        // The new window takes the focus once the server has mapped it, which
        // under load can be after the hub got it back: it has it first.
        ASSERT_TRUE(user::Activate(w));
        ASSERT_TRUE(user::Activate(hub));
        const QString renamed = QString(twin.name) + " Renamed";
        Modal().AnswerYes();
        user::Click(hub.cmdInput);
        user::Type(renamed);
        user::Click(hub.cmdRename);
        ASSERT_EQ(Modal().PendingAnswers(), 0);
        ASSERT_EQ(user::RowOf(hub.List1, twin.name), -1);
        const bool oldNameAdded = !*twin.other;
        if (oldNameAdded) {
            user::Click(hub.cmdNew);
            user::Type(twin.name);
            user::Click(hub.cmdSave);
            ASSERT_GE(user::RowOf(hub.List1, twin.name), 0);
        }

        ASSERT_TRUE(user::Activate(w));
        Menu(w, TestWindowMenu::QuestionsOrderQuestions);
        EXPECT_EQ(w.LoadedCount(), twin.own) << "the renamed row's questions read again";
        AnswerRightly(w);
        user::Click(w.cmdExit);
        ASSERT_FALSE(fw::IsOpen<frmMain>());
        fw::registry::FlushClosed();
        EXPECT_EQ(Line(renamed), "100");
        if (oldNameAdded) {
            EXPECT_EQ(Line(twin.name), "") << "the new chapter of the old name";
        }
        EXPECT_EQ(Setting("Chapter"), renamed);
        EXPECT_EQ(Hub().txtK->Text(), renamed);

        // Back as it was for the next chapter.
        ASSERT_TRUE(Db().SQLExecute("DELETE FROM Chapters WHERE Chapter = ?", {twin.name}));
        ASSERT_TRUE(Db().SQLExecute("UPDATE Chapters SET Chapter = ? WHERE Chapter = ?", {twin.name, renamed}));
        Hub().LoadList();
    }
}

INSTANTIATE_TEST_SUITE_P(Listings, TwinChapterRoads,
                         ::testing::Values(Listing{"PhysicsListedFirst", true}, Listing{"physicsListedFirst", false}));

} // namespace
} // namespace session_test
