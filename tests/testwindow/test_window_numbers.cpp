// The test window's numbers: each accessor writes its control in the "0"
// format and reads back what the control shows, a blank or a word as 0. The
// score box's counts are read within 0 and the largest int, whatever text
// their control or a stored session holds; a stored score is shown as a
// percentage or a dash, and kept as stored.
#include "layout_fixture.h"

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

struct CountCase {
    const char* control;
    fw::TextField* (*field)(frmMain&);
    AnswerCount (frmMain::*read)() const;
    void (frmMain::*write)(AnswerCount);
};

// clang-format off
const CountCase kCounts[] = {
    {"txtCorrect", [](frmMain& w) { return w.txtCorrect; }, &frmMain::Right, &frmMain::SetRight},
    {"txtIncorrect", [](frmMain& w) { return w.txtIncorrect; }, &frmMain::Wrong, &frmMain::SetWrong},
    {"txtCount1", [](frmMain& w) { return w.txtCount1; }, &frmMain::Answered, &frmMain::SetAnswered},
};
// clang-format on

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

TEST_F(TestWindowNumbers, EachCountIsReadWithinZeroAndTheLargestAndCountsOnWithoutWrapping)
{
    frmMain& w = Window();
    for (const CountCase& c : kCounts) {
        SCOPED_TRACE(c.control);
        for (const CountText& t : kTexts) {
            SCOPED_TRACE(t.text);
            c.field(w)->SetText(QString::fromLatin1(t.text));
            EXPECT_EQ((w.*c.read)().Text(), t.count);
            (w.*c.write)((w.*c.read)().Next());
            EXPECT_EQ(c.field(w)->Text(), t.next);
        }
    }
}

// A stored session's score box is shown with its counts as the test window
// counts them: within range, the score as kept.
TEST_F(TestWindowNumbers, TheScoreBoxShowsAStoredSessionsCountsWithinRange)
{
    frmMain& w = Window();
    for (const CountText& t : kTexts) {
        SCOPED_TRACE(t.text);
        const QString stored = QString::fromLatin1(t.text);
        const QString count = QString::fromLatin1(t.count);
        w.ShowScoreBox({stored, stored, QStringLiteral("75"), stored});
        EXPECT_EQ(w.txtCorrect->Text(), count);
        EXPECT_EQ(w.txtIncorrect->Text(), count);
        EXPECT_EQ(w.txtScore->Text(), "75");
        EXPECT_EQ(w.txtCount1->Text(), count);
        const frmMain::ScoreBoxText shown = w.ScoreBox();
        EXPECT_EQ(shown.right, count);
        EXPECT_EQ(shown.wrong, count);
        EXPECT_EQ(shown.score, "75");
        EXPECT_EQ(shown.answered, count);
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

// The score box shows a stored score as a percentage, and hands it on as
// stored until the test works out its own.
TEST_F(TestWindowNumbers, TheScoreBoxShowsAStoredScoreAsAPercentageAndKeepsItAsStored)
{
    frmMain& w = Window();
    for (const ScoreText& t : kScores) {
        SCOPED_TRACE(t.stored);
        const QString stored = QString::fromLatin1(t.stored);
        w.ShowScoreBox({QStringLiteral("3"), QStringLiteral("1"), stored, QStringLiteral("4")});
        EXPECT_EQ(w.txtScore->Text(), t.figure);
        EXPECT_EQ(w.ScoreBox().score, stored);
        // As an answer not stored puts the box back.
        w.ShowScoreBox(w.ScoreBox());
        EXPECT_EQ(w.txtScore->Text(), t.figure);
        EXPECT_EQ(w.ScoreBox().score, stored);
        w.SetScore(75);
        EXPECT_EQ(w.txtScore->Text(), "75");
        EXPECT_EQ(w.ScoreBox().score, "75");
    }
}

} // namespace
} // namespace testwindow_test
