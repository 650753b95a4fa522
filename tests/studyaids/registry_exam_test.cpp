// The registry exam window: its six chapters' high scores, the average and
// total, launching a chapter as a test, Exit and its about text read aloud.
#include "tests/support/case_printer.h"
#include "tests/support/hub_fixture.h"

#include "framework/controls.h"
#include "framework/windows.h"
#include "studyaids/frm_nr.h"
#include "studyaids/registry_scores.h"

#include <array>

namespace hub_test {
namespace {

// The six registry chapters in list order: the first five fill txt1 to txt5, the last fills
// txtScore1.
const QStringList kCategories = {"NR - Airway, Respiration, And Ventilation",
                                 "NR - Cardiology And Resuscitation",
                                 "NR - Trauma",
                                 "NR - Medical And OB-Gyn",
                                 "NR - EMS Operations",
                                 "NR - All Categories"};

// One case of the score arithmetic: five stored category scores, the all-categories score, and the
// expected average and total figures.
struct ScoreCase {
    std::array<QString, 5> categories;
    QString allCategories;
    QString average; // as its field shows it
    QString total;
};
using test_support::PrintTo;

class RegistryScores : public ::testing::TestWithParam<ScoreCase> {};

// Average reads only the five categories; Total combines that average with the all-categories
// score, so an unreadable average also leaves the total unreadable.
TEST_P(RegistryScores, AverageAndTotal)
{
    const ScoreCase& c = GetParam();
    const Percentage average = registry_scores::Average(c.categories);
    EXPECT_EQ(average.Figure(), c.average);
    EXPECT_EQ(registry_scores::Total(average, c.allCategories).Figure(), c.total);
}

INSTANTIATE_TEST_SUITE_P(Cases, RegistryScores,
                         ::testing::Values(ScoreCase{{"", "", "", "", ""}, "", "0", "0"},
                                           ScoreCase{{"80", "75", "90", "60", "70"}, "", "75", "75"},
                                           ScoreCase{{"80", "75", "90", "60", "70"}, "85", "75", "80"},
                                           ScoreCase{{"80", "80", "80", "80", ""}, "", "64", "64"},
                                           ScoreCase{{"80", "80", "80", "80", "80"}, "0", "80", "40"},
                                           // Fractions are dropped, as in the test window's score.
                                           ScoreCase{{"81", "80", "80", "80", "80"}, "", "80", "80"},
                                           ScoreCase{{"80", "80", "80", "80", "80"}, "81", "80", "80"},
                                           ScoreCase{{"100", "100", "100", "100", "100"}, "100", "100", "100"},
                                           // A stored score that is no percentage makes no figure of
                                           // its own: what rests on it cannot be read either.
                                           ScoreCase{{"80", "2147483647", "80", "80", "80"}, "", "--", "--"},
                                           ScoreCase{{"80", "80", "-5", "80", "80"}, "80", "--", "--"},
                                           ScoreCase{{"80", "80", "80", "80", "80"}, "101", "80", "--"},
                                           ScoreCase{{"80", "80", "80", "80", "eighty"}, "", "--", "--"}));

// A bank with the six registry chapters (and one other), the hub on it.
class RegistryExamTest : public HubTest {
protected:
    // Handler errors fail the test. Each chapter gets two questions, and Anatomy is an extra
    // non-registry chapter that must stay out of the list.
    void SetUp() override
    {
        HubTest::SetUp();
        FailOnHandlerErrors();
        QList<std::pair<QString, int>> chapters = {{"Anatomy", 2}};
        for (const QString& category : kCategories)
            chapters.append({category, 2});
        WriteBank(Bank(chapters));
    }

    // A chapter's high score lives in the Line column of its Chapters row.
    void SetHighScore(const QString& chapter, const QString& score)
    {
        ASSERT_TRUE(Db().SQLExecute("UPDATE Chapters SET Line = ? WHERE Chapter = ?", {score, chapter}));
    }

    // The hub is brought up first; the registry window is then taken through fw::Win.
    frmNR& Open()
    {
        Hub();
        return fw::Win<frmNR>();
    }

    // Field order: five category fields, the all-categories field, the average, then the total.
    QStringList Scores(const frmNR& w) const
    {
        QStringList scores;
        for (const fw::TextField* field : {w.txt1, w.txt2, w.txt3, w.txt4, w.txt5, w.txtScore1, w.txtScore, w.txtTotal})
            scores << field->Text();
        return scores;
    }
};

// Same numbers as the parameterised case: average 75, and (75+85)/2 = 80 for the total.
TEST_F(RegistryExamTest, OpensOnTheSixChaptersAndTheirScores)
{
    const QStringList stored = {"80", "75", "90", "60", "70", "85"};
    for (int i = 0; i < kCategories.size(); ++i)
        SetHighScore(kCategories[i], stored[i]);
    frmNR& w = Open();
    EXPECT_EQ(ListRows(w.List1), kCategories);
    EXPECT_EQ(w.List1->ListIndex(), -1);
    EXPECT_TRUE(w.txtChapter->Text().isEmpty());
    EXPECT_EQ(Scores(w), stored + QStringList({"75", "80"}));
    EXPECT_EQ(w.Title(), "National Registry Simulated Exam");
}

// With no stored scores the fields stay empty, yet the average and total show 0.
TEST_F(RegistryExamTest, WithoutScoresTheFieldsStayEmptyAndTheAveragesAreNought)
{
    frmNR& w = Open();
    EXPECT_EQ(Scores(w), QStringList({"", "", "", "", "", "", "0", "0"}));
}

// The stored name is lowered, and the third field still finds its score.
TEST_F(RegistryExamTest, ChapterNamesMatchInAnyCase)
{
    ASSERT_TRUE(Db().SQLExecute("UPDATE Chapters SET Chapter = 'nr - trauma', Line = '90' WHERE Chapter = ?",
                                {QStringLiteral("NR - Trauma")}));
    EXPECT_EQ(Open().txt3->Text(), "90");
}

// Its Line would otherwise be read from no row at all.
TEST_F(RegistryExamTest, AChapterWithoutItsRowShowsNoScore)
{
    // EMS Operations is given a score and then has its row deleted, so the fifth field stays
    // empty. The average is 90/5 = 18, with the missing and empty categories counting as 0.
    SetHighScore("NR - Trauma", "90");
    SetHighScore("NR - EMS Operations", "50");
    ASSERT_TRUE(Db().SQLExecute("DELETE FROM Chapters WHERE Chapter = ?", {QStringLiteral("NR - EMS Operations")}));
    frmNR& w = Open();
    EXPECT_EQ(w.txt3->Text(), "90");
    EXPECT_EQ(w.txt5->Text(), "");
    EXPECT_EQ(w.txtScore->Text(), "18");
}

// The score changes after opening, so the new value appears only because choosing a list row reads
// the scores again; 100/5 = 20.
TEST_F(RegistryExamTest, ChoosingAChapterReadsTheScoresAgain)
{
    frmNR& w = Open();
    SetHighScore("NR - Medical And OB-Gyn", "100");
    w.List1->SetListIndex(3);
    EXPECT_EQ(w.txtChapter->Text(), "NR - Medical And OB-Gyn");
    EXPECT_EQ(w.txtK->Text(), "NR - Medical And OB-Gyn");
    EXPECT_EQ(w.txt4->Text(), "100");
    EXPECT_EQ(w.txtScore->Text(), "20");
}

// The hub starts on Anatomy, so the launch has to overwrite its chapter fields and last score with
// the chosen chapter and its 85.
TEST_F(RegistryExamTest, LaunchingTellsTheHubTheChapterAndItsHighScore)
{
    SetHighScore("NR - All Categories", "85");
    Choose("Anatomy");
    frmNR& w = Open();
    w.List1->SetListIndex(5);
    w.cmdLaunch->Push();
    EXPECT_FALSE(fw::IsOpen<frmNR>());
    frmContents& hub = Hub();
    EXPECT_EQ(hub.txtK->Text(), "NR - All Categories");
    EXPECT_EQ(hub.txtChapter->Text(), "NR - All Categories");
    EXPECT_EQ(hub.txtLastScore->Text(), "85");
    // An ordinary chapter test, not the whole bank.
    frmMain& test = TestWindow();
    // Two rows means only the chosen chapter's questions were loaded.
    EXPECT_EQ(test.Questions().RecordCount(), 2);
    EXPECT_EQ(test.txtChapter->Text(), "NR - All Categories");
}

// A double click with a row chosen launches like the Launch button.
TEST_F(RegistryExamTest, DoubleClickLaunchesTheChosenChapter)
{
    frmNR& w = Open();
    w.List1->SetListIndex(2);
    w.List1->Raise("DoubleClick");
    EXPECT_FALSE(fw::IsOpen<frmNR>());
    EXPECT_EQ(Hub().txtK->Text(), "NR - Trauma");
    EXPECT_TRUE(fw::IsOpen<frmMain>());
}

// Without a choice, a double click does nothing and shows no message, while Launch warns and
// leaves the window open.
TEST_F(RegistryExamTest, NothingChosen)
{
    frmNR& w = Open();
    w.List1->Raise("DoubleClick");
    EXPECT_TRUE(fw::IsOpen<frmNR>());
    EXPECT_FALSE(fw::IsOpen<frmMain>());
    EXPECT_TRUE(Modal().Shown().empty());
    w.cmdLaunch->Push();
    EXPECT_EQ(Modal().MessageTexts(), QStringList({"Please Select A Chapter"}));
    EXPECT_TRUE(fw::IsOpen<frmNR>());
    EXPECT_FALSE(fw::IsOpen<frmMain>());
}

TEST_F(RegistryExamTest, ExitShowsTheHub)
{
    frmNR& w = Open();
    // The hub is hidden first so that Exit visibly shows it again.
    Hub().Hide();
    w.cmdExit->Push();
    EXPECT_FALSE(fw::IsOpen<frmNR>());
    EXPECT_TRUE(Hub().Visible());
}

TEST_F(RegistryExamTest, ReadSpeaksTheAboutTextWithoutInterrupting)
{
    frmNR& w = Open();
    w.cmdRead->Push();
    ASSERT_EQ(Speech().Calls().size(), 1u);
    EXPECT_EQ(Speech().Calls()[0].text, w.txtRead->Text());
    // Not interrupting means the text is spoken without first stopping speech already under way.
    EXPECT_FALSE(Speech().Calls()[0].interrupt);
    EXPECT_TRUE(w.txtRead->Text().startsWith("Many candidates"));
}

} // namespace
} // namespace hub_test
