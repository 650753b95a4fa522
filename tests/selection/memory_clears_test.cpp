// The memory clears: each writes only its own columns, of the whole bank or
// of one chapter, as one transaction; the notice follows only a stored clear.
#include "memory_bank_fixture.h"
#include "tests/support/test_steps.h"

#include "framework/cursor.h"
#include "framework/windows.h"
#include "tests/support/db_failure_guard.h"
#include "tests/support/layout_change.h"

#include <QRegularExpression>
#include <functional>

namespace selection_test {
namespace {

using session_test::ScoreBox;

const QString kNotice = "Please exit out of chapter for changes to take effect.";
const QString kWhyQuestionMemory =
    "The Question Memory remembers all the questions you incorrectly answered and displays the statitics on the "
    "Table Of Content Window.  Deleting it will reset your questions statistics to 0.";
const QString kWhyElephant =
    "The Elephant Memory remembers all the questions you incorrectly answered no matter if you reset the Standard "
    "Question Memory.";

QString Asked(const QString& first, const QString& second)
{
    // Joins the question's two parts with two carriage returns, the form the message record keeps:
    // Asked("A? ", "B.") gives "A? \r\rB.".
    return first + "\r\r" + second;
}

// Every memory of the bank in one picture: one "question=value" list per column.
struct Memories {
    // Each list except highScores is "question=value" in bank order; highScores is "chapter=line".
    // Comparing whole lists checks both the rows a clear changes and the rows it must leave alone.
    QStringList x, elephant, e, remember, snoop, highScores;
};

struct ClearCase {
    const char* name;
    const char* chapter;                                  // the test's chapter (txtK)
    const char* button;                                   // a "Clear" of the memory panel, or
    // Only one of button and item is set: Press uses button when it is non-null and otherwise
    // dereferences item.
    std::optional<fw::MenuItemName<TestWindowMenu>> item; // a Questions menu item
    // The confirmation text the clear must show first, before any notice.
    QString question;
    // The columns as they are after the clear; the others stay as the bank has them.
    std::function<void(Memories&)> cleared;
};

void PrintTo(const ClearCase& c, std::ostream* os)
{
    *os << c.name;
}

class Clears : public MemoryBankTest, public ::testing::WithParamInterface<ClearCase> {
protected:
    Memories Read()
    {
        // Reads from the database on every call, so a picture taken before the clear can be
        // compared with one taken after.
        return {ColumnOfAll("X"),        ColumnOfAll("Elephant"), ColumnOfAll("E"),
                ColumnOfAll("Remember"), ColumnOfAll("Snoop"),    HighScores()};
    }

    void Press(frmMain& w, const ClearCase& c)
    {
        if (c.button)
            w.Get<fw::PushButton>(c.button)->Push();
        else
            w.ChooseMenu(*c.item);
    }
};

// Sets the value of every row of one chapter (all rows when chapter is empty).
void SetAll(QStringList& column, const QString& value, const QString& chapter = QString())
{
    for (QString& row : column) {
        // lastIndexOf keeps everything up to the final '=' and puts the new value after it:
        // "Anatomy question 2=X" with "" becomes "Anatomy question 2=". The filter matches by the
        // "chapter question " prefix, so "Anatomy" does not match Cardio rows.
        const qsizetype at = row.lastIndexOf('=');
        if (chapter.isEmpty() || row.startsWith(chapter + " question "))
            row = row.left(at + 1) + value;
    }
}

TEST_P(Clears, AfterYesWriteOnlyTheirColumnsAndRowsThenGiveTheNotice)
{
    const ClearCase& c = GetParam();
    frmMain& w = OpenTest(QString::fromUtf8(c.chapter));
    // The expected picture is the bank as read after the window opens, rewritten by the case only
    // in the columns its clear should touch.
    Memories expected = Read();
    c.cleared(expected);
    // The Yes answer is queued before the press, so the confirmation the clear raises is answered
    // Yes.
    Modal().AnswerYes();
    Press(w, c);
    // Exactly two messages: the confirmation and then the notice that follows a stored clear.
    EXPECT_EQ(Modal().MessageTexts(), (QStringList{c.question, kNotice}));
    const Memories now = Read();
    EXPECT_EQ(now.x, expected.x);
    EXPECT_EQ(now.elephant, expected.elephant);
    EXPECT_EQ(now.e, expected.e) << "E is cleared by nothing";
    EXPECT_EQ(now.remember, expected.remember);
    EXPECT_EQ(now.snoop, expected.snoop);
    EXPECT_EQ(now.highScores, expected.highScores);
    EXPECT_EQ(Box().Services().cursor.Current(), fw::MouseCursor::kStandard);
    // Exactly one change to the wait cursor and one back to the standard cursor, and the standard
    // cursor is the last one.
    EXPECT_EQ(Box().Services().cursor.Changes(),
              (std::vector<fw::MouseCursor>{fw::MouseCursor::kWait, fw::MouseCursor::kStandard}));
    ASSERT_TRUE(fw::IsOpen<frmMain>());
}

TEST_P(Clears, AfterNoChangeNothing)
{
    const ClearCase& c = GetParam();
    frmMain& w = OpenTest(QString::fromUtf8(c.chapter));
    // Moving to the second question first lets the test show that a refused clear leaves the
    // window where it stood: txtSet "2" and the second loaded question.
    w.cmdNext->Push();
    const Memories before = Read();
    Modal().AnswerNo();
    Press(w, c);
    EXPECT_EQ(Modal().MessageTexts(), QStringList{c.question});
    const Memories now = Read();
    EXPECT_EQ(now.x, before.x);
    EXPECT_EQ(now.elephant, before.elephant);
    EXPECT_EQ(now.remember, before.remember);
    EXPECT_EQ(now.snoop, before.snoop);
    EXPECT_EQ(now.highScores, before.highScores);
    EXPECT_EQ(w.txtSet->Text(), "2");
    EXPECT_EQ(w.txtQuestion->Text(), Loaded(w).at(1));
}

// A clear that cannot be written changes nothing, says why, and gives no notice.
TEST_P(Clears, ThatFailWriteNothingAndSayWhy)
{
    const ClearCase& c = GetParam();
    frmMain& w = OpenTest(QString::fromUtf8(c.chapter));
    const Memories before = Read();
    // These two triggers abort any update of Questions or Chapters, so each clear fails whichever
    // table it writes first.
    ASSERT_TRUE(
        test_support::ChangeLayout(Db().DatabaseFile(), "CREATE TRIGGER fail AFTER UPDATE ON Questions BEGIN SELECT RAISE(ABORT, 'injected'); END"));
    ASSERT_TRUE(
        test_support::ChangeLayout(Db().DatabaseFile(), "CREATE TRIGGER fail2 AFTER UPDATE ON Chapters BEGIN SELECT RAISE(ABORT, 'injected'); END"));
    // Collects the database failures during the press; the end of the test requires at least one.
    test_support::ExpectedDbFailures expected;
    Modal().AnswerYes();
    Press(w, c);
    // Two messages: the confirmation and the failure text, with no notice after them.
    ASSERT_EQ(Modal().MessageTexts().size(), 2);
    EXPECT_TRUE(Modal().MessageTexts().at(1).startsWith("The change was not saved"))
        << Modal().MessageTexts().at(1).toStdString();
    const Memories now = Read();
    EXPECT_EQ(now.x, before.x);
    EXPECT_EQ(now.elephant, before.elephant);
    EXPECT_EQ(now.remember, before.remember);
    EXPECT_EQ(now.snoop, before.snoop);
    EXPECT_EQ(now.highScores, before.highScores);
    EXPECT_FALSE(expected.Failures().empty());
    EXPECT_EQ(Box().Services().cursor.Current(), fw::MouseCursor::kStandard);
}

// The lambda makes each case's name its test name.
INSTANTIATE_TEST_SUITE_P(
    Members, Clears,
    ::testing::Values(
        ClearCase{"PanelSnoop", "Anatomy", "cmdClearSnoop", std::nullopt,
                  Asked("Are you sure you want to reset the Snoop Memory? ",
                        "The Snoop Memory keeps track of your answer choices for each question."),
                  [](Memories& m) { SetAll(m.snoop, ""); }},
        ClearCase{
            "PanelQuestionMemoryAndHighScores", "Anatomy", "cmdClearMemory", std::nullopt,
            Asked("Are you sure you want to delete the Question Memory For The Entire Database? ", kWhyQuestionMemory),
            [](Memories& m) {
                // The panel's clear empties X, sets Remember back to "R", and strips every high
                // score after its '=', so "Anatomy=80" becomes "Anatomy=".
                SetAll(m.x, "");
                SetAll(m.remember, "R");
                for (QString& score : m.highScores)
                    score = score.left(score.indexOf('=') + 1);
            }},
        ClearCase{"PanelElephant", "Anatomy", "cmdClearElephant", std::nullopt,
                  Asked("Are you sure you want to delete the Elephant Memory For The Entire Database? ", kWhyElephant),
                  [](Memories& m) { SetAll(m.elephant, ""); }},
        ClearCase{
            "MenuQuestionMemoryOfTheBank", "Anatomy", nullptr,
            TestWindowMenu::QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsFullDatabase,
            Asked("Are you sure you want to delete the Question Memory For The Entire Database? ", kWhyQuestionMemory),
            [](Memories& m) {
                // The menu's whole-bank clear changes the same question columns as the panel but
                // keeps the high scores.
                SetAll(m.x, "");
                SetAll(m.remember, "R");
            }},
        ClearCase{"MenuElephantOfTheBank", "Anatomy", nullptr, TestWindowMenu::ClearAllElephantMemory,
                  Asked("Are you sure you want to delete the Elephant Memory For The Entire Database? ", kWhyElephant),
                  [](Memories& m) { SetAll(m.elephant, ""); }},
        ClearCase{"MenuQuestionMemoryOfTheQuotedChapter", "pat's öl", nullptr,
                  TestWindowMenu::QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter,
                  Asked("Are you sure you want to delete the Question Memory For This Chapter? ", kWhyQuestionMemory),
                  [](Memories& m) {
                      // The chapter is opened as "pat's öl", in another case, yet only kPats rows
                      // are expected to change.
                      SetAll(m.x, "", kPats);
                      SetAll(m.remember, "R", kPats);
                  }},
        ClearCase{"MenuElephantOfAChapter", "Anatomy", nullptr, TestWindowMenu::ClearElephantChapter,
                  Asked("Are you sure you want to delete the Elephant Memory For This Chapter? ", kWhyElephant),
                  [](Memories& m) { SetAll(m.elephant, "", "Anatomy"); }}),
    [](const ::testing::TestParamInfo<ClearCase>& info) { return std::string(info.param.name); });

// ---- what the test window holds afterwards

TEST_F(MemoryBankTest, AWholeBankClearKeepsTheTestAndShowsTheCardsMemoryAsStored)
{
    SetSetting("state", "Bypass Answer Button");
    frmMain& w = OpenTest("Anatomy");
    // The answer is given on A(1), and then the card moves to A(2), whose Elephant mark is "X".
    session_test::Pick(w, 'B');
    w.cmdNext->Push();
    Wait(1);
    ASSERT_EQ(w.txtElephant->Text(), "X");
    Modal().AnswerYes();
    w.cmdClearElephant->Push();
    EXPECT_EQ(w.txtElephant->Text(), "");
    EXPECT_EQ(w.txtX->Text(), "") << "A(2) was never in the Question Memory";
    // The one answer given stays counted.
    EXPECT_EQ(ScoreBox(w), "1/0/1/100");
    // The mark of that answer stays, because the whole-bank clear does not start a new set.
    EXPECT_EQ(MarkedCount(), 1);
    ExpectOnPosition(w, 2, A(2));
}

TEST_F(MemoryBankTest, AChapterClearHoldsTheWholeChapterAsStoredFromTheFirst)
{
    SetSetting("state", "Bypass Answer Button");
    frmMain& w = OpenTest("Anatomy");
    // Loads the chapter's wrong-answer drill (A(1), A(4)), so the chapter clear must replace the
    // drill with the whole chapter.
    w.cmdResume3->Push();
    session_test::Pick(w, 'B');
    w.cmdNext->Push();
    Wait(1);
    Modal().AnswerYes();
    w.ChooseMenu(TestWindowMenu::QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter);
    EXPECT_EQ(Loaded(w), (QStringList{A(1), A(2), A(3), A(4)}));
    ExpectOnPosition(w, 1, A(1));
    EXPECT_EQ(w.txtX->Text(), "");
    EXPECT_EQ(w.txtRemember->Text(), "R");
    EXPECT_EQ(ScoreBox(w), "1/0/1/100");
    EXPECT_EQ(MarkedCount(), 0) << "a new set clears the Mark rows the test marked";
    // The chapter clear from the menu leaves every high score at '80'.
    EXPECT_EQ(HighScores(), (QStringList{"Anatomy=80", kPats + "=80", "Cardio=80"}));

    // The drill of the chapter's wrong answers is empty now.
    w.ChooseMenu(TestWindowMenu::QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter);
    // With the chapter's X marks cleared, its wrong-answer drill is empty, so the window closes,
    // as in EmptyDrills.
    EXPECT_FALSE(fw::IsOpen<frmMain>());
}

TEST_F(MemoryBankTest, AChapterClearWithTheWholeBankLoadedClearsTheChapterNamedAll)
{
    frmMain& w = OpenTest("All");
    // No question row belongs to a chapter named "All", so X stays as it was and all three
    // Elephant marks (A(1), A(2), P(1)) stay.
    const QStringList before = ColumnOfAll("X");
    Modal().AnswerYes();
    w.ChooseMenu(TestWindowMenu::ClearElephantChapter);
    EXPECT_EQ(Modal().MessageTexts().last(), kNotice);
    EXPECT_EQ(ColumnOfAll("X"), before);
    EXPECT_EQ(ColumnOfAll("Elephant").filter("=X").size(), 3);
    // After the clear the window holds no questions: the count is 0 and the question text is
    // empty.
    EXPECT_EQ(w.txtCount->Text(), "0");
    EXPECT_EQ(w.txtQuestion->Text(), "");
}

TEST_F(MemoryBankTest, ClearQuestionMarkersAsksNothingAndHoldsTheWholeBank)
{
    frmMain& w = OpenTest("Anatomy");
    w.cmdNext->Push();
    w.ChooseMenu(TestWindowMenu::ClearMarkers);
    // No confirmation is asked, only the notice is shown.
    EXPECT_EQ(Modal().MessageTexts(), QStringList{kNotice});
    // All eight Remember values become "R".
    EXPECT_EQ(ColumnOfAll("Remember").filter("=R").size(), 8);
    // The regular expression also counts A(4)'s lower-case "x", giving the three marks A(1), A(4)
    // and P(1).
    EXPECT_EQ(ColumnOfAll("X").filter(QRegularExpression("=[xX]$")).size(), 3) << "X untouched";
    EXPECT_EQ(w.txtK->Text(), "Anatomy");
    // The window reloads all eight questions of the bank while txtK still reads Anatomy, and
    // stands at position 1.
    EXPECT_EQ(w.Questions().RecordCount(), 8);
    ExpectOnPosition(w, 1, A(1));
    EXPECT_EQ(w.txtRemember->Text(), "R");
    EXPECT_TRUE(Box().Services().cursor.Changes().empty());
}

TEST_F(MemoryBankTest, MarkersThatCannotBeClearedAreToldWithoutTheNotice)
{
    frmMain& w = OpenTest("Anatomy");
    ASSERT_TRUE(
        test_support::ChangeLayout(Db().DatabaseFile(), "CREATE TRIGGER fail AFTER UPDATE ON Questions BEGIN SELECT RAISE(ABORT, 'injected'); END"));
    test_support::ExpectedDbFailures expected;
    w.ChooseMenu(TestWindowMenu::ClearMarkers);
    ASSERT_EQ(Modal().MessageTexts().size(), 1);
    EXPECT_TRUE(Modal().MessageTexts().front().startsWith("The change was not saved"));
    // Only A(3) and P(2) held "R" in the bank, and the failed write leaves it that way.
    EXPECT_EQ(ColumnOfAll("Remember").filter("=R").size(), 2);
    EXPECT_EQ(w.txtRemember->Text(), "X") << "the card shows the marker as stored";
}

// The panel's Question Memory clear writes the questions, then the high
// scores: when the second write fails, the first does not stay.
TEST_F(MemoryBankTest, APartlyFailedClearLeavesEverythingAsItWas)
{
    frmMain& w = OpenTest("Anatomy");
    const QStringList x = ColumnOfAll("X");
    const QStringList remember = ColumnOfAll("Remember");
    ASSERT_TRUE(
        test_support::ChangeLayout(Db().DatabaseFile(), "CREATE TRIGGER fail AFTER UPDATE ON Chapters BEGIN SELECT RAISE(ABORT, 'injected'); END"));
    test_support::ExpectedDbFailures expected;
    Modal().AnswerYes();
    w.cmdClearMemory->Push();
    EXPECT_EQ(ColumnOfAll("X"), x);
    EXPECT_EQ(ColumnOfAll("Remember"), remember);
    EXPECT_TRUE(Modal().MessageTexts().last().startsWith("The change was not saved"));
    // A(1) is the card shown, and its stored X is "X".
    EXPECT_EQ(w.txtX->Text(), "X") << "the panel shows the memory as stored";
}

// No write stays open: the hub's own connection reads the cleared memory at once.
TEST_F(MemoryBankTest, AClearIsStoredAtOnceForTheOtherWindows)
{
    // The hub reads the chapter first, so after the clear its own fetch shows whether the change
    // can already be seen.
    ChooseOnHub("Anatomy");
    frmMain& w = OpenTest("Anatomy");
    Modal().AnswerYes();
    w.cmdClearMemory->Push();
    EXPECT_FALSE(w.ZelD.InTransaction());
    Hub().cmdGet->Push();
    EXPECT_EQ(Hub().List2->ListCount(), 0) << "no wrong answer left to list";
    // The update from another connection succeeds only when the clear holds no lock.
    EXPECT_TRUE(Db().SQLExecute("UPDATE Questions SET Snoop = 'A'")) << "no lock is held";
}

} // namespace
} // namespace selection_test
