// Every road that puts a question on the card, walked with the user's clicks
// and keys after a pick on the card before: the card shows nothing of that
// pick (no option chosen or drawn on, no verdict, no "X" of a question not
// counted), the user's own pick of the right answer there is judged and
// counted, and Exit files what was counted.
#include "tests/support/session_fixture.h"
#include "tests/support/test_steps.h"
#include "tests/support/user_input.h"

#include "appearance/picture_resources.h"
#include "framework/windows.h"
#include "session/card.h"

#include <cctype>
#include <functional>
#include <string>
#include <ostream>

namespace session_test {
namespace {

namespace user = test_support::user;

// What the card shows of a pick.
struct PickShown {
    QString chosen; // the options whose button is on
    QString drawn;  // the drawn options shown on
    QString verdict; // txtSA as far as it is shown
    QString mark;    // lblX

    bool operator==(const PickShown&) const = default;
};

void PrintTo(const PickShown& s, std::ostream* os)
{
    *os << "chosen '" << s.chosen.toStdString() << "', drawn '" << s.drawn.toStdString() << "', verdict '"
        << s.verdict.toStdString() << "', mark '" << s.mark.toStdString() << "'";
}

PickShown PickShownOn(const frmMain& w)
{
    PickShown s;
    const fw::RadioButton* options[] = {w.optA, w.optB, w.optC, w.optD};
    const fw::Canvas* images[] = {w.radA, w.radB, w.radC, w.radD};
    for (int i = 0; i < 4; ++i) {
        if (options[i]->Value())
            s.chosen += QChar('A' + i);
        if (card::ShowsPicture(images[i], radOn()))
            s.drawn += QChar('A' + i);
    }
    if (w.txtSA->Visible())
        s.verdict = w.txtSA->Text();
    s.mark = w.lblX->Text();
    return s;
}

struct Road;

class QuestionOnCard : public SessionTest, public ::testing::WithParamInterface<Road> {
public:
    using SessionTest::Hub;
    using SessionTest::Modal;
    using SessionTest::Wait;

    static void ClickOption(frmMain& w, char letter)
    {
        fw::RadioButton* options[] = {w.optA, w.optB, w.optC, w.optD};
        user::Click(options[letter - 'A']);
    }

    static void Unlock(frmMain& w)
    {
        user::Key(Qt::Key_U, Qt::ControlModifier);
        ASSERT_EQ(w.lblState->Text(), "Unlocked");
    }

    static void TypeInto(fw::RectControl* field, const QString& text)
    {
        user::Click(field);
        user::Type(text);
    }

    // The session Exit stored: right|wrong|answered.
    QString Filed() { return Setting("Correct") + "|" + Setting("Incorrect") + "|" + Setting("Count"); }
};

struct Road {
    const char* name;
    int from;          // the question picked on before the road
    char pickBefore;   // a wrong letter there
    bool answerBefore; // Answer pressed after that pick
    std::function<void(QuestionOnCard&, frmMain&)> steps;
    const char* question; // on the card after the road
    char right;           // its right answer
    const char* filed;    // right|wrong|answered after its right answer and Exit
};

void PrintTo(const Road& road, std::ostream* os)
{
    *os << road.name;
}

using T = QuestionOnCard;

// Alpha's answers are A, B, C and D; question 3 was answered wrongly before.
const Road kRoads[] = {
    {"Delete", 1, 'B', true,
     [](T& t, frmMain& w) {
         T::Unlock(w);
         t.Modal().AnswerYes();
         user::Click(w.cmdDelete);
     },
     "Alpha question 2", 'B', "1|1|2"},
    {"New, then Save", 1, 'C', true,
     [](T&, frmMain& w) {
         T::Unlock(w);
         user::Click(w.cmdNew);
         // New's empty card.
         EXPECT_EQ(w.txtQuestion->Text(), "");
         EXPECT_EQ(PickShownOn(w), PickShown{});
         T::TypeInto(w.txtQuestion, "Alpha question 5");
         for (fw::RectControl* option : {w.txtA, w.txtB, w.txtC, w.txtD})
             T::TypeInto(option, "an option");
         T::TypeInto(w.txtAnswer, "C");
         user::Click(w.cmdSave);
     },
     "Alpha question 5", 'C', "1|1|2"},
    {"Update", 1, 'B', false,
     [](T&, frmMain& w) {
         T::Unlock(w);
         user::Click(w.txtD);
         user::Key(Qt::Key_End);
         user::Type(" (edited)");
         user::Click(w.cmdSave2);
     },
     "Alpha question 1", 'A', "1|1|1"},
    {"Next", 1, 'B', true, [](T&, frmMain& w) { user::Click(w.cmdNext); }, "Alpha question 2", 'B', "1|1|2"},
    {"Back", 2, 'A', true, [](T&, frmMain& w) { user::Click(w.cmdPrevious); }, "Alpha question 1", 'A', "1|1|2"},
    {"First", 2, 'A', true, [](T&, frmMain& w) { user::Click(w.cmdFirst); }, "Alpha question 1", 'A', "1|1|2"},
    {"Last", 1, 'D', true, [](T&, frmMain& w) { user::Click(w.cmdLast); }, "Alpha question 4", 'D', "1|1|2"},
    {"a jump from the hub's wrong questions", 1, 'C', true,
     [](T& t, frmMain& w) {
         frmContents& hub = t.Hub();
         ASSERT_TRUE(user::Activate(hub));
         user::DoubleClickRow(hub.List2, user::RowOf(hub.List2, "Alpha question 3"));
         ASSERT_TRUE(user::Activate(w));
     },
     "Alpha question 3", 'C', "1|1|2"},
    {"a new set: a search", 1, 'B', true,
     [](T& t, frmMain& w) {
         user::Click(w.cmdSearch);
         ASSERT_TRUE(user::HasFocus(w.txtInput));
         user::Type("Alpha question 2");
         user::Key(Qt::Key_Return);
         t.Wait(5);
     },
     "Alpha question 2", 'B', "1|1|2"},
};

TEST_P(QuestionOnCard, ShowsNothingOfThePickBeforeAndCountsTheUsersPick)
{
    const Road& road = GetParam();
    SetSetting("state", "Use Answer Button");
    SetColumn("Alpha question 3", "X", "X");
    frmMain& w = LoadChapterByHand("Alpha");
    for (int position = 1; position < road.from; ++position)
        user::Click(w.cmdNext);
    ClickOption(w, road.pickBefore);
    ASSERT_EQ(w.txtSA->Text(), "Incorrect");
    if (road.answerBefore) {
        user::Click(w.cmdAnswer2);
        ASSERT_TRUE(w.txtSA->Visible());
        ASSERT_EQ(w.lblX->Text(), "X");
    }

    road.steps(*this, w);
    Wait(20);
    ASSERT_EQ(w.txtQuestion->Text(), road.question);
    EXPECT_EQ(PickShownOn(w), PickShown{});

    // The user's pick of the right answer is judged, and counted once.
    ClickOption(w, road.right);
    EXPECT_EQ(w.txtSA->Text(), "Correct");
    user::Click(w.cmdAnswer2);
    EXPECT_TRUE(w.txtSA->Visible());
    EXPECT_EQ(w.txtSA->Text(), "Correct");
    EXPECT_EQ(w.lblX->Text(), "X");
    ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::FileExit));
    fw::registry::FlushClosed();
    ASSERT_FALSE(fw::IsOpen<frmMain>());
    EXPECT_EQ(Filed(), road.filed);
}

INSTANTIATE_TEST_SUITE_P(Roads, QuestionOnCard, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

} // namespace
} // namespace session_test
