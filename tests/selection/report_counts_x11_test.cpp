// The last session's questions answered and not answered, driven with real
// clicks: the printed test report, the hub and the score box of the window
// the report leaves open all give the session's answered count, in every
// answer mode, never its right and wrong answers added up (in "Use Answer
// Button" a question picked twice counts twice, and a pick without "Answer"
// answers nothing). A session stored without an answered count answered its
// right and wrong ones.
#include "clicked_roads.h"

#include "framework/recording_services.h"
#include "framework/windows.h"
#include "tests/support/user_input.h"

#include <ostream>

namespace session_test {
namespace {

namespace user = test_support::user;

// "First Aid Basics": sixteen questions, the first three answered A, B and C.
constexpr int kQuestions = 16;

// An answer mode, the options clicked on each of the first three questions,
// whether "Answer" follows them, and what the test window then counts.
struct ModeCase {
    const char* name;
    const char* mode;
    const char* picks;
    bool answerButton;
    const char* counts; // right/wrong/answered
    const char* answered;
    const char* notAnswered;
};

void PrintTo(const ModeCase& c, std::ostream* os)
{
    *os << c.name;
}

const ModeCase kModes[] = {
    {"UseAnswerButtonTwoPicksAndAnswer", "Use Answer Button", "AB", true, "2/4/3", "3", "13"},
    {"UseAnswerButtonPicksWithoutAnswer", "Use Answer Button", "A", false, "1/2/0", "0", "16"},
    {"BypassAnswerButtonTwoPicks", "Bypass Answer Button", "AB", false, "1/2/3", "3", "13"},
    {"TurboAnswer", "Turbo-Answer", "A", false, "1/2/3", "3", "13"},
    {"DontTellMeHowImDoing", "Don't Tell Me How I'm Doing", "A", false, "1/2/3", "3", "13"},
};

class ReportCounts : public ClickedRoads {
protected:
    void SetUp() override
    {
        ClickedRoads::SetUp();
        test_support::BankBuilder bank;
        const char* answers[] = {"A", "B", "C"};
        for (int n = 1; n <= kQuestions; ++n)
            bank.Question("First Aid Basics", QStringLiteral("First Aid Basics question %1").arg(n),
                          n <= 3 ? answers[n - 1] : "B");
        bank.Chapter("Earth Science", 2);
        WriteBank(bank);
    }

    static QString Counts(const frmMain& w)
    {
        return w.txtCorrect->Text() + "/" + w.txtIncorrect->Text() + "/" + w.txtCount1->Text();
    }

    QString StoredCounts() { return Setting("Correct") + "/" + Setting("Incorrect") + "/" + Setting("Count"); }

    // The hub's "Last Session Information:" value of `caption`.
    QString HubShows(const QString& caption)
    {
        const QStringList captions = Hub().staScores->Text().split('\r');
        const QStringList values = Hub().staScores2->Text().split('\r');
        const qsizetype line = captions.indexOf(caption);
        return line < 0 ? QStringLiteral("no line ") + caption : values.value(line);
    }

    // "Print Test Results" on the hub: the summary page's lines.
    QStringList PrintTestResults()
    {
        services_->printer.Clear();
        EXPECT_TRUE(user::Activate(Hub()));
        user::Click(Hub().cmdPrint);
        if (services_->printer.Jobs().empty())
            return {};
        return services_->printer.LastJob().texts.back().text.split('\r');
    }

    // The summary's counts of the session's answers, as printed.
    static QStringList PrintedCounts(const QStringList& printed)
    {
        QStringList counts;
        for (const QString& line : printed)
            if (line.startsWith("Number Of") || line.startsWith("Last Question") ||
                (line.startsWith("Total Number Of Questions") && line.contains("Answered")))
                counts.append(line);
        return counts;
    }

    static QStringList Summary(const QString& right, const QString& wrong, const QString& answered,
                               const QString& notAnswered)
    {
        return {"Number Of Questions Answered Correctly: " + right,
                "Number Of Questions Answered Incorrectly:  " + wrong,
                "Total Number Of Questions Answered:  " + answered,
                "Total Number Of Questions Not Answered:  " + notAnswered, "Last Question Answered:  " + answered};
    }
};

class ReportCountsInEachMode : public ReportCounts, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ReportCountsInEachMode, AreTheAnsweredCountTheScoreBoxShowed)
{
    const ModeCase& c = GetParam();
    SetSetting("state", c.mode);
    frmMain& w = LoadChapterByHand("First Aid Basics");
    for (int n = 1; n <= 3; ++n) {
        const QString question = QStringLiteral("First Aid Basics question %1").arg(n);
        ASSERT_EQ(w.txtQuestion->Text(), question);
        for (const char* pick = c.picks; *pick; ++pick)
            ClickOption(w, *pick);
        if (c.answerButton)
            user::Click(w.cmdAnswer2);
        // Turbo-Answer and "Don't Tell Me" show the next question themselves.
        if (w.txtQuestion->Text() == question)
            user::Click(w.cmdNext);
    }
    const QStringList counts = QString::fromLatin1(c.counts).split('/');
    ASSERT_EQ(Counts(w), c.counts);
    user::Click(w.cmdExit);
    ASSERT_FALSE(fw::IsOpen<frmMain>());
    fw::registry::FlushClosed();
    EXPECT_EQ(StoredCounts(), c.counts);
    EXPECT_EQ(HubShows("Last Question Answered -"), c.answered);

    const QStringList printed = PrintTestResults();
    EXPECT_TRUE(printed.contains(QStringLiteral("First Aid Basics Has A Total Of %1 Questions.").arg(kQuestions)))
        << printed.join('|').toStdString();
    EXPECT_EQ(PrintedCounts(printed), Summary(counts[0], counts[1], c.answered, c.notAnswered));
    // The window the report leaves open shows the session it printed.
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    EXPECT_EQ(Counts(Test()), c.counts);
}

INSTANTIATE_TEST_SUITE_P(Modes, ReportCountsInEachMode, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.name); });

// A last session stored without an answered count (an earlier version's
// bank, another tool): the hub, the report and the resumed test take its
// right and wrong answers as answered, and count on from there.
TEST_F(ReportCounts, ASessionStoredWithoutAnAnsweredCountAnsweredItsRightAndWrongOnes)
{
    SetLastSession({.chapter = "First Aid Basics",
                    .total = "3",
                    .correct = "2",
                    .incorrect = "4",
                    .count = "",
                    .score = "33",
                    .mode = "Use Answer Button"});
    EXPECT_EQ(HubShows("Last Question Answered -"), "6");
    const QStringList printed = PrintTestResults();
    EXPECT_EQ(PrintedCounts(printed), Summary("2", "4", "6", "10")) << printed.join('|').toStdString();
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    EXPECT_EQ(Counts(Test()), "2/4/6");
    ASSERT_TRUE(user::Activate(Test()));
    user::Click(Test().cmdExit);
    fw::registry::FlushClosed();
    ASSERT_EQ(Setting("Count"), "") << "the report's window left the session as it was";

    ASSERT_TRUE(user::Activate(Hub()));
    Modal().AnswerYes();
    user::Click(Hub().cmdReLoad);
    ASSERT_TRUE(fw::IsOpen<frmMain>()) << Modal().MessageTexts().join('|').toStdString();
    frmMain& w = Test();
    ASSERT_TRUE(user::Activate(w));
    ASSERT_EQ(w.txtQuestion->Text(), "First Aid Basics question 3");
    EXPECT_EQ(Counts(w), "2/4/6");
    ClickOption(w, 'C');
    user::Click(w.cmdAnswer2);
    EXPECT_EQ(Counts(w), "3/4/7");
    user::Click(w.cmdExit);
    fw::registry::FlushClosed();
    EXPECT_EQ(StoredCounts(), "3/4/7");
}

} // namespace
} // namespace session_test
