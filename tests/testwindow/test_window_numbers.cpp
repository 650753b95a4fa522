// The test window's numbers: each accessor writes its control in the "0"
// format and reads back what the control shows, a blank or a word as 0.
#include "layout_fixture.h"

namespace testwindow_test {
namespace {

struct NumberCase {
    const char* control;
    fw::RectControl* (*field)(frmMain&);
    int (frmMain::*read)() const;
    void (frmMain::*write)(int);
};

QString TextOf(fw::RectControl* control)
{
    if (auto* edit = dynamic_cast<fw::TextEdit*>(control))
        return edit->Text();
    return static_cast<fw::Label*>(control)->Text();
}

void SetTextOf(fw::RectControl* control, const QString& text)
{
    if (auto* edit = dynamic_cast<fw::TextEdit*>(control))
        edit->SetText(text);
    else
        static_cast<fw::Label*>(control)->SetText(text);
}

// clang-format off
const NumberCase kNumbers[] = {
    {"txtSet", [](frmMain& w) -> fw::RectControl* { return w.txtSet; }, &frmMain::CardPosition, &frmMain::SetCardPosition},
    {"txtCount", [](frmMain& w) -> fw::RectControl* { return w.txtCount; }, &frmMain::LoadedCount, &frmMain::SetLoadedCount},
    {"txtSqlCall", [](frmMain& w) -> fw::RectControl* { return w.txtSqlCall; }, &frmMain::BankCount, &frmMain::SetBankCount},
    {"txtCorrect", [](frmMain& w) -> fw::RectControl* { return w.txtCorrect; }, &frmMain::Right, &frmMain::SetRight},
    {"txtIncorrect", [](frmMain& w) -> fw::RectControl* { return w.txtIncorrect; }, &frmMain::Wrong, &frmMain::SetWrong},
    {"txtCount1", [](frmMain& w) -> fw::RectControl* { return w.txtCount1; }, &frmMain::Answered, &frmMain::SetAnswered},
    {"txtScore", [](frmMain& w) -> fw::RectControl* { return w.txtScore; }, &frmMain::Score, &frmMain::SetScore},
    {"txtQuestionCount", [](frmMain& w) -> fw::RectControl* { return w.txtQuestionCount; }, &frmMain::DestinationCount, &frmMain::SetDestinationCount},
};
// clang-format on

class TestWindowNumbers : public TestWindowFixture {};

TEST_F(TestWindowNumbers, EachNumberIsShownAsAWholeNumberAndReadFromWhatItsControlShows)
{
    frmMain& w = Window();
    for (const NumberCase& c : kNumbers) {
        SCOPED_TRACE(c.control);
        fw::RectControl* control = c.field(w);
        (w.*c.write)(0);
        EXPECT_EQ(TextOf(control), "0");
        (w.*c.write)(1234);
        EXPECT_EQ(TextOf(control), "1234");
        EXPECT_EQ((w.*c.read)(), 1234);
        for (const auto& [shown, number] : {std::pair{"", 0}, {" 41", 41}, {"txtSet", 0}, {"7 of 9", 7}}) {
            SetTextOf(control, QString::fromLatin1(shown));
            EXPECT_EQ((w.*c.read)(), number) << shown;
        }
    }
}

TEST_F(TestWindowNumbers, TheScoreBoxComesBackWordForWord)
{
    frmMain& w = Window();
    const frmMain::ScoreBoxText stored{QStringLiteral(" 3"), QString(), QStringLiteral("75"), QStringLiteral("4 ")};
    w.ShowScoreBox(stored);
    EXPECT_EQ(w.txtCorrect->Text(), " 3");
    EXPECT_EQ(w.txtIncorrect->Text(), "");
    EXPECT_EQ(w.txtScore->Text(), "75");
    EXPECT_EQ(w.txtCount1->Text(), "4 ");
    const frmMain::ScoreBoxText shown = w.ScoreBox();
    EXPECT_EQ(shown.right, stored.right);
    EXPECT_EQ(shown.wrong, stored.wrong);
    EXPECT_EQ(shown.score, stored.score);
    EXPECT_EQ(shown.answered, stored.answered);
    EXPECT_EQ(w.Right(), 3);
    EXPECT_EQ(w.Wrong(), 0);
}

} // namespace
} // namespace testwindow_test
