// Every road that puts another set of questions before the user in an open
// test window, walked with the user's clicks after three questions answered
// and a pick left unanswered on the card ("Use Answer Button"): the new card
// is drawn as a fresh test from the hub draws it, nothing of that pick is
// left, a question counts once in the test whatever position the new set
// gives it, and the user's own answer on it is the one judged and stored, on
// the counters the road keeps.
#include "clicked_roads.h"

#include "appearance/picture_resources.h"
#include "framework/windows.h"
#include "session/card.h"
#include "tests/support/test_steps.h"

#include <functional>
#include <ostream>

namespace session_test {
namespace {

namespace user = test_support::user;

// What the card shows of a pick and its answer.
struct PickState {
    QString chosen;   // the options whose button is on, "" for none
    QString drawn;    // the drawn options shown on
    QString verdict;  // txtSA's text
    bool verdictShown = false;
    bool letterShown = false;
    bool waiting = false; // a drawn option's press or a move's clearing still to run

    bool operator==(const PickState&) const = default;
};

void PrintTo(const PickState& s, std::ostream* os)
{
    *os << "chosen '" << s.chosen.toStdString() << "', drawn '" << s.drawn.toStdString() << "', verdict '"
        << s.verdict.toStdString() << "'" << (s.verdictShown ? " shown" : "") << (s.letterShown ? ", letter shown" : "")
        << (s.waiting ? ", waiting" : "");
}

PickState PickStateOf(const frmMain& w)
{
    PickState s;
    const fw::RadioButton* options[] = {w.optA, w.optB, w.optC, w.optD};
    const fw::Canvas* images[] = {w.radA, w.radB, w.radC, w.radD};
    for (int i = 0; i < 4; ++i) {
        if (options[i]->Value())
            s.chosen += QChar('A' + i);
        if (card::ShowsPicture(images[i], radOn()))
            s.drawn += QChar('A' + i);
    }
    s.verdict = w.txtSA->Text();
    s.verdictShown = w.txtSA->Visible();
    s.letterShown = w.txtAnswer->Visible();
    s.waiting = w.Timer3->Running() || w.Timer4->Running();
    return s;
}

class NewStart : public ClickedRoads {
public:
    using ClickedRoads::Db;
    using ClickedRoads::Modal;

    // Before each road: no memory of any answer, the answers in "Use Answer
    // Button", a stored session of Alpha on its second question and a saved
    // copy of Alpha.
    void Arrange()
    {
        ASSERT_NO_FATAL_FAILURE(ForgetAnswers());
        SetLastSession({.chapter = "Alpha",
                        .total = "2",
                        .correct = "2",
                        .incorrect = "1",
                        .count = "3",
                        .score = "67",
                        .mode = "Use Answer Button"});
        ASSERT_TRUE(Db().SQLExecute("DELETE FROM Clone"));
        StoreSession("1", "0", "100");
    }

    // The counts the session stored: correct/incorrect/count.
    QString StoredCounts() { return Setting("Correct") + "/" + Setting("Incorrect") + "/" + Setting("Count"); }
};

using Road = std::function<void(NewStart&, frmMain&)>;

struct Case {
    const char* name;
    Road road;
    const char* question; // on the card after the road
    const char* counts;   // the score box after it: correct/incorrect/count/score
    const char* stored;   // the session after one right answer on a question not counted before
};

// A click on an option the card names as wrong.
void PickWrongly(frmMain& w)
{
    const QString letter = w.txtAnswer->Text();
    ASSERT_EQ(letter.size(), 1);
    ClickedRoads::ClickOption(w, letter == "A" ? 'B' : 'A');
    ASSERT_EQ(w.txtSA->Text(), "Incorrect");
}

TEST_F(NewStart, EveryRoadToAnotherSetStartsItAsAFreshTestDoes)
{
    // A fresh test from the hub, before anything is clicked.
    Arrange();
    frmMain& fresh = LoadChapterByHand("Alpha");
    const PickState freshCard = PickStateOf(fresh);
    EXPECT_EQ(freshCard, PickState{});
    EXPECT_EQ(ScoreBox(fresh), "0/0/0/0");
    ASSERT_TRUE(fresh.ChooseMenu(TestWindowMenu::FileExit));
    fw::registry::FlushClosed();

    const Case cases[] = {
        // A new test: the counters from 0, the marks cleared.
        {"the pop-up's other chapter", [](NewStart&, frmMain& w) { PopUp(w, "Beta"); }, "Beta question 1", "0/0/0/0",
         "1/0/1"},
        {"the pop-up's own chapter", [](NewStart&, frmMain& w) { PopUp(w, "Alpha"); }, "Alpha question 1", "0/0/0/0",
         "1/0/1"},
        // The test goes on: the answers and the wrong pick stay counted.
        {"level 1 only",
         [](NewStart& t, frmMain& w) { t.Menu(w, TestWindowMenu::QuestionsDisplayLevel1QuestionsOnly); },
         "Alpha question 1", "0/4/3/0", "1/4/4"},
        {"shuffled", [](NewStart& t, frmMain& w) { t.Menu(w, TestWindowMenu::QuestionsRamdomizeQuestions); }, nullptr,
         "0/4/3/0", "1/4/4"},
        {"in stored order", [](NewStart& t, frmMain& w) { t.Menu(w, TestWindowMenu::QuestionsOrderQuestions); },
         "Alpha question 1", "0/4/3/0", "1/4/4"},
        {"a random test of the chapter",
         [](NewStart& t, frmMain& w) { t.RandomTest(w, TestWindowMenu::RandomFromCurrent, "2"); }, nullptr, "0/4/3/0",
         "1/4/4"},
        {"a random test of the bank", [](NewStart& t, frmMain& w) { t.RandomTest(w, TestWindowMenu::RandomAll, "3"); },
         nullptr, "0/4/3/0", "1/4/4"},
        {"a multi-chapter test",
         [](NewStart& t, frmMain& w) {
             t.MultiChapterTest(w, {"Alpha", "Beta"}, "6");
         },
         nullptr, "0/4/3/0", "1/4/4"},
        {"the chapter's wrong answers",
         [](NewStart& t, frmMain& w) {
             t.Menu(w, TestWindowMenu::QuestionsDisplayIncorrectlyAnsweredQuestionsThisChapter);
         },
         "Alpha question 1", "0/4/3/0", "1/4/4"},
        {"every Elephant question of the bank",
         [](NewStart& t, frmMain& w) { t.Menu(w, TestWindowMenu::QuestionsAllElephant); }, "Alpha question 1",
         "0/4/3/0", "1/4/4"},
        // The hub's launchers store the open test first and start a window
        // of their own.
        {"the hub's Load Incorrect Questions Only",
         [](NewStart& t, frmMain&) { t.ClickOnHub(&frmContents::cmdMistakes); }, "Alpha question 1", "0/0/0/0",
         "1/0/1"},
        {"the hub's Elephant drill finding none, the chapter read again",
         [](NewStart& t, frmMain&) {
             ASSERT_TRUE(t.Db().SQLExecute("UPDATE Questions SET Elephant = ''"));
             t.Modal().ClearRecord();
             t.ClickOnHub(&frmContents::PushButton2);
             ASSERT_EQ(t.Modal().MessageTexts().size(), 1u);
             ASSERT_TRUE(user::Activate(fw::Win<frmMain>()));
         },
         "Alpha question 1", "0/0/0/0", "1/0/1"},
        {"a search", [](NewStart& t, frmMain& w) { t.Search(w, "Beta question 2"); }, "Beta question 2", "0/4/3/0",
         "1/4/4"},
        {"the chapter's memory cleared",
         [](NewStart& t, frmMain& w) {
             t.Modal().AnswerYes();
             t.Menu(w, TestWindowMenu::QuestionsClearMemoryOfAllIncorrectlyAnsweredQuestionsThisChapter);
         },
         "Alpha question 1", "0/4/3/0", "1/4/4"},
        {"the question markers cleared", [](NewStart& t, frmMain& w) { t.Menu(w, TestWindowMenu::ClearMarkers); },
         nullptr, "0/4/3/0", "1/4/4"},
        {"the chapter renumbered", [](NewStart& t, frmMain& w) { t.Menu(w, TestWindowMenu::RenumberQuestions); },
         "Alpha question 1", "0/4/3/0", "1/4/4"},
        // The counters of what is loaded.
        {"a saved session", [](NewStart& t, frmMain& w) { t.LoadSession(w); }, "Alpha question 3", "1/0/1/100",
         "2/0/2"},
        // Resume Test beside the open test stores it, then reopens it.
        {"the hub's Resume Test",
         [](NewStart& t, frmMain&) {
             t.Modal().AnswerYes();
             t.ClickOnHub(&frmContents::cmdReLoad);
         },
         "Alpha question 4", "0/4/3/0", "1/4/4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arrange();
        frmMain& w = LoadChapterByHand("Alpha");
        // Questions 1 to 3 answered wrongly, their positions marked; a wrong
        // pick on question 4, not answered.
        for (int position = 1; position <= 3; ++position) {
            ASSERT_NO_FATAL_FAILURE(PickWrongly(w));
            user::Click(w.cmdAnswer2);
            ASSERT_EQ(w.lblX->Text(), "X");
            user::Click(w.cmdNext);
            Wait(20);
        }
        ASSERT_EQ(w.txtQuestion->Text(), "Alpha question 4");
        ASSERT_NO_FATAL_FAILURE(PickWrongly(w));
        ASSERT_FALSE(PickStateOf(w).chosen.isEmpty());
        ASSERT_EQ(ScoreBox(w), "0/4/3/0");

        c.road(*this, w);
        ASSERT_TRUE(fw::IsOpen<frmMain>());
        Wait(20);
        // The window the road leaves before the user (a hub launcher's own).
        frmMain& now = Test();
        if (c.question) {
            EXPECT_EQ(now.txtQuestion->Text(), c.question);
        }
        EXPECT_EQ(PickStateOf(now), freshCard);
        EXPECT_EQ(ScoreBox(now), c.counts);
        // A road that keeps the test's counts keeps its counted questions:
        // questions 1 to 3 count no more, wherever the new set puts them.
        const bool counted = QString(c.counts) == "0/4/3/0" &&
            QStringList{"Alpha question 1", "Alpha question 2", "Alpha question 3"}.contains(now.txtQuestion->Text());
        EXPECT_EQ(now.lblX->Text(), counted ? "X" : "");

        // The user's own pick of the right option, then Answer: that pick is
        // the one judged, and counted once, unless the question counted before.
        ASSERT_TRUE(now.cmdAnswer2->Visible());
        const int answeredBefore = now.Answered().Value();
        const int rightBefore = now.Right().Value();
        AnswerRightly(now);
        EXPECT_EQ(now.txtSA->Text(), "Correct");
        user::Click(now.cmdAnswer2);
        EXPECT_TRUE(now.txtSA->Visible());
        EXPECT_EQ(now.txtSA->Text(), "Correct");
        EXPECT_EQ(now.Answered().Value(), answeredBefore + (counted ? 0 : 1));
        EXPECT_EQ(now.Right().Value(), rightBefore + (counted ? 0 : 1));
        EXPECT_EQ(now.lblX->Text(), "X");
        ASSERT_TRUE(now.ChooseMenu(TestWindowMenu::FileExit));
        ASSERT_FALSE(fw::IsOpen<frmMain>());
        fw::registry::FlushClosed();
        EXPECT_EQ(StoredCounts(), counted ? QString("0/4/3") : QString(c.stored));
    }
}

// The fault as it was met: after the pop-up, Answer with no pick on the new
// card counts the position without a verdict of the old card, as on a fresh
// test, and the verdict shown is the new card's own.
TEST_F(NewStart, AnswerAfterThePopUpShowsNoVerdictOfTheCardBefore)
{
    for (const bool fromThePopUp : {false, true}) {
        SCOPED_TRACE(fromThePopUp ? "after the pop-up" : "a fresh test");
        Arrange();
        frmMain& w = LoadChapterByHand("Alpha");
        if (fromThePopUp)
            ClickOption(w, 'C');
        PopUp(w, "Beta");
        user::Click(w.cmdAnswer2);
        EXPECT_EQ(w.txtSA->Text(), "");
        EXPECT_EQ(ScoreBox(w), "0/0/1/0");
        EXPECT_EQ(PickStateOf(w).chosen, "");
        ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::FileExit));
        fw::registry::FlushClosed();
        EXPECT_EQ(StoredCounts(), "0/0/1");
    }
}

} // namespace
} // namespace session_test
