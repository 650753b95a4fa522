// The reading window on a running test: the review text of the loaded
// questions in its three forms (from the question shown on opening, from the
// first afterwards), reading aloud, Stop, Exit, and the test window left on
// its question.
#include "tests/support/session_fixture.h"

#include "db/mark_columns.h"
#include "framework/controls.h"
#include "framework/windows.h"
#include "studyaids/frm_read.h"

#include <QWidget>

namespace session_test {
namespace {

const QString CR = QStringLiteral("\r");

// "Gamma": five questions made by the bank builder (option texts "<q> A" ..,
// teach "<q> teach"), answered B, except the third (D, "All the above.").
class ReadingWindowTest : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        test_support::BankBuilder bank;
        bank.Chapter("Gamma", 5).Chapter("Delta", 1);
        bank.Question("Gamma", "Gamma question 6", "D").Option('D', "All the above.").Teach("");
        WriteBank(bank);
    }

    // The test on Gamma, standing on `position`.
    frmMain& TestAt(int position)
    {
        frmMain& w = OpenTest("Gamma");
        w.ShowPosition(position);
        return w;
    }

    static QString Numbered(int number, const QString& q) { return QString::number(number) + ") " + Plain(q); }
    static QString Plain(const QString& q)
    {
        return q + " " + CR + CR + q + " B " + CR + CR + q + " teach" + CR + CR + CR;
    }
    static QString LastNumbered(int number)
    {
        const QString q = "Gamma question 6";
        return QString::number(number) + ") " + q + " " + CR + CR + q + " A " + CR + q + " B " + CR + q + " C " + CR +
            "All the above." + CR + CR;
    }

    // Every question of Gamma from the first, numbered or plain, and the
    // items as they are spoken.
    static QStringList AllItems(bool numbered)
    {
        QStringList items;
        for (int n = 1; n <= 5; ++n)
            items << (numbered ? Numbered(n, "Gamma question " + QString::number(n))
                               : Plain("Gamma question " + QString::number(n)));
        items << (numbered ? LastNumbered(6) : LastNumbered(1).mid(3));
        return items;
    }
    static QString All(bool numbered) { return AllItems(numbered).join(QString()); }

    // Everything that says where the test stands.
    void ExpectTestOn(frmMain& w, int position)
    {
        EXPECT_EQ(w.txtSet->Text(), QString::number(position));
        EXPECT_EQ(w.Questions().Text(questions::Question), "Gamma question " + QString::number(position));
        EXPECT_EQ(w.txtQuestion->Text(), "Gamma question " + QString::number(position));
        EXPECT_EQ(w.Marks().Text(mark_table::ID), QString::number(position));
        EXPECT_EQ(w.ProgressBar1->Value(), position);
        EXPECT_EQ(w.ProgressBar1->Maximum(), 6);
    }
};

TEST_F(ReadingWindowTest, OpensOnTheNumberedTextFromTheQuestionShownAndLeavesTheTestThere)
{
    frmMain& w = TestAt(4);
    w.cmdReview1->Push();
    frmRead& r = fw::Win<frmRead>();
    EXPECT_EQ(r.txtRead->Text(), Numbered(1, "Gamma question 4") + Numbered(2, "Gamma question 5") + LastNumbered(3));
    EXPECT_EQ(r.Title(), "Review of Chapter  - Gamma");
    EXPECT_EQ(w.txtN->Text(), "3");
    ExpectTestOn(w, 4);
    // Opening reads nothing aloud.
    EXPECT_TRUE(Speech().Calls().empty());
    EXPECT_TRUE(r.cmdNo->Visible());
    EXPECT_FALSE(r.cmdYes->Visible());
    EXPECT_TRUE(r.txtGuide->Text().isEmpty());
    EXPECT_TRUE(r.txtRead->ReadOnly());
}

// The program's line break is CR, whatever the row holds.
TEST_F(ReadingWindowTest, LineBreaksOfTheRowsBecomeCR)
{
    SetColumn("Gamma question 6", "Teach", "First line\nsecond line\r\nthird line");
    TestAt(6).cmdReview1->Push();
    EXPECT_TRUE(fw::Win<frmRead>().txtRead->Text().endsWith("First line" + CR + "second line" + CR + "third line" + CR +
                                                            CR + CR));
}

TEST_F(ReadingWindowTest, EachBuildReadsItsItemsAloudOneAfterAnother)
{
    frmMain& w = TestAt(5);
    w.cmdReview1->Push();
    frmRead& r = fw::Win<frmRead>();

    // After the opening, a build lists every question from the first.
    r.cmdNo->Push();
    EXPECT_EQ(r.txtRead->Text(), All(false));
    std::vector<fw::Utterance> spoken{{" ", true}};
    for (const QString& item : AllItems(false))
        spoken.push_back({item, false});
    EXPECT_EQ(Speech().Calls(), spoken);
    EXPECT_FALSE(r.cmdNo->Visible());
    EXPECT_TRUE(r.cmdYes->Visible());
    // The plain form counts the items all the same.
    EXPECT_EQ(w.txtN->Text(), "6");
    ExpectTestOn(w, 5);

    Speech().Clear();
    r.cmdYes->Push();
    EXPECT_EQ(r.txtRead->Text(), All(true));
    EXPECT_EQ(Speech().Texts(), QStringList{" "} + AllItems(true));
    EXPECT_TRUE(r.cmdNo->Visible());
    EXPECT_FALSE(r.cmdYes->Visible());
    ExpectTestOn(w, 5);
}

TEST_F(ReadingWindowTest, ShowMeAllAnswersListsTheOptionsAndReadTurnsItPlain)
{
    frmMain& w = TestAt(6);
    w.cmdReview1->Push();
    frmRead& r = fw::Win<frmRead>();
    const QString q = "Gamma question 6";
    const QString options =
        "A) " + q + " A " + CR + "B) " + q + " B " + CR + "C) " + q + " C " + CR + "D) All the above. " + CR + CR;

    r.PushButton1->Push();
    EXPECT_TRUE(r.txtRead->Text().startsWith("1) Gamma question 1 " + CR + CR + "A) Gamma question 1 A " + CR));
    EXPECT_TRUE(r.txtRead->Text().endsWith("6) " + q + " " + CR + CR + options + "All the above. " + CR + CR));
    EXPECT_EQ(r.txtGuide->Text(), "Show All");
    EXPECT_TRUE(r.cmdYes->Visible());

    Speech().Clear();
    r.cmdRead->Push();
    EXPECT_TRUE(r.txtGuide->Text().isEmpty());
    EXPECT_EQ(r.txtRead->Text(), All(false));
    // Read stops speech, then the build stops it again and reads its items.
    EXPECT_EQ(Speech().Texts(), QStringList({" ", " "}) + AllItems(false));
    ExpectTestOn(w, 6);
}

TEST_F(ReadingWindowTest, ReadAfterOpeningReadsTheNumberedForm)
{
    TestAt(6).cmdReview1->Push();
    frmRead& r = fw::Win<frmRead>();
    r.cmdRead->Push();
    EXPECT_EQ(r.txtRead->Text(), All(true));
    EXPECT_EQ(Speech().Texts().last(), LastNumbered(6));
}

TEST_F(ReadingWindowTest, StopSilencesAndChangesNothing)
{
    TestAt(6).cmdReview1->Push();
    frmRead& r = fw::Win<frmRead>();
    const QString text = r.txtRead->Text();
    r.cmdStop->Push();
    EXPECT_EQ(Speech().Calls(), (std::vector<fw::Utterance>{{" ", true}}));
    EXPECT_EQ(r.txtRead->Text(), text);
    EXPECT_TRUE(r.cmdNo->Visible());
}

TEST_F(ReadingWindowTest, ExitSilencesAndGoesBackToTheTest)
{
    frmMain& w = TestAt(2);
    w.cmdReview1->Push();
    fw::Win<frmRead>().cmdExit->Push();
    EXPECT_FALSE(fw::IsOpen<frmRead>());
    EXPECT_EQ(Speech().Calls(), (std::vector<fw::Utterance>{{" ", true}}));
    EXPECT_TRUE(w.Visible());
    ExpectTestOn(w, 2);
}

TEST_F(ReadingWindowTest, TheMenuItemOpensItAndAnswersFalse)
{
    frmMain& w = TestAt(6);
    EXPECT_TRUE(w.ChooseMenu(TestWindowMenu::OptionsReviewMode));
    EXPECT_TRUE(fw::IsOpen<frmRead>());
    EXPECT_EQ(fw::Win<frmRead>().txtRead->Text(), LastNumbered(1));
}

TEST_F(ReadingWindowTest, ReviewRefusesTheWholeBank)
{
    frmMain& w = OpenTest("All");
    w.cmdReview1->Push();
    EXPECT_EQ(Modal().MessageTexts(),
              QStringList({"Cannot Use Review Mode When Selecting All Chapters. Select a single chapter to use this "
                           "feature"}));
    EXPECT_FALSE(fw::IsOpen<frmRead>());
}

TEST_F(ReadingWindowTest, ShowingItAgainRebuildsNothing)
{
    frmMain& w = TestAt(6);
    w.cmdReview1->Push();
    w.ShowPosition(1);
    w.cmdReview1->Push();
    EXPECT_EQ(fw::Win<frmRead>().txtRead->Text(), LastNumbered(1));
}

TEST_F(ReadingWindowTest, ResizingScalesTheControls)
{
    TestAt(6).cmdReview1->Push();
    frmRead& r = fw::Win<frmRead>();
    r.SetSize(2038, 1334);
    EXPECT_EQ(r.cmdRead->Top(), 1254);
    EXPECT_EQ(r.txtRead->Width(), 1862);
    EXPECT_EQ(r.txtRead->Height(), 1034);
}

} // namespace
} // namespace session_test
