// The test window's numbers: each accessor writes its control in the "0"
// format and reads back what the control shows, a blank or a word as 0. A
// count is read within 0 and the largest int, whatever text holds it; a
// stored score reads as a percentage, none, or unreadable.
#include "layout_fixture.h"

#include "testwindow/answer_count.h"
#include "testwindow/percentage.h"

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

// A text as shown or stored, the count it is, and that count plus one.
struct CountText {
    const char* text;
    const char* count;
    const char* next;
};
const CountText kTexts[] = {
    {"3", "3", "4"},
    {" 41", "41", "42"},
    {"7 of 9", "7", "8"},
    {"", "0", "1"},
    {"abc", "0", "1"},
    {"12.9", "12", "13"},
    {"-5", "0", "1"},
    {"-2147483648", "0", "1"},
    {"2147483646", "2147483646", "2147483647"},
    {"2147483647", "2147483647", "2147483647"},
    {"2147483648", "2147483647", "2147483647"},
    {"99999999999999999999", "2147483647", "2147483647"},
    {"1e300", "2147483647", "2147483647"},
};

// A count is read within 0 and the largest int, whatever text holds it, and
// counts on without wrapping.
TEST(AnswerCounts, AreReadWithinZeroAndTheLargestAndCountOnWithoutWrapping)
{
    for (const CountText& t : kTexts) {
        SCOPED_TRACE(t.text);
        const AnswerCount count = AnswerCount::Read(QString::fromLatin1(t.text));
        EXPECT_EQ(count.Text(), t.count);
        EXPECT_EQ(count.Next().Text(), t.next);
    }
}

// A stored score, the whole percentage it is (none, or one that cannot be
// read, shows no number), as a figure and as words.
struct ScoreText {
    const char* stored;
    std::optional<int> value;
    const char* figure;
    const char* words;
};
// clang-format off
const ScoreText kScores[] = {
    {"80", 80, "80", "80"},
    {" 80 ", 80, "80", "80"},
    {"0", 0, "0", "0"},
    {"100", 100, "100", "100"},
    {"100.0", 100, "100", "100"},
    {"99.9", 99, "99", "99"},
    {"-0", 0, "0", "0"},
    {"", std::nullopt, "", ""},
    {"  ", std::nullopt, "", ""},
    {"-5", std::nullopt, "--", "cannot be read"},
    {"-0.5", std::nullopt, "--", "cannot be read"},
    {"100.5", std::nullopt, "--", "cannot be read"},
    {"101", std::nullopt, "--", "cannot be read"},
    {"2147483647", std::nullopt, "--", "cannot be read"},
    {"-2147483648", std::nullopt, "--", "cannot be read"},
    {"1e300", std::nullopt, "--", "cannot be read"},
    {"80%", std::nullopt, "--", "cannot be read"},
    {"7 of 9", std::nullopt, "--", "cannot be read"},
    {"eighty", std::nullopt, "--", "cannot be read"},
    {"nan", std::nullopt, "--", "cannot be read"},
    {"--", std::nullopt, "--", "cannot be read"},
};
// clang-format on

TEST(StoredScores, AreReadAsAWholePercentageNoneOrUnreadable)
{
    for (const ScoreText& t : kScores) {
        SCOPED_TRACE(t.stored);
        const Percentage score = Percentage::Read(QString::fromLatin1(t.stored));
        EXPECT_EQ(score.Value(), t.value);
        EXPECT_EQ(score.IsNone(), QString::fromLatin1(t.stored).trimmed().isEmpty());
        EXPECT_EQ(score.IsUnreadable(), !score.IsNone() && !t.value);
        EXPECT_EQ(score.Figure(), t.figure);
        EXPECT_EQ(score.Words(), t.words);
        // What is shown reads back as the same score.
        EXPECT_EQ(Percentage::Read(score.Figure()), score);
    }
    EXPECT_EQ(Percentage::Of(0), Percentage::Read("0"));
    EXPECT_EQ(Percentage::Of(100), Percentage::Read("100"));
    EXPECT_TRUE(Percentage::Of(-1).IsUnreadable());
    EXPECT_TRUE(Percentage::Of(101).IsUnreadable());
}

} // namespace
} // namespace testwindow_test
