// cmdGet against a small bank: the counts, the hidden fields, the panel text
// and the list of wrongly answered questions.
#include "tests/support/hub_fixture.h"

#include "framework/text.h"

namespace hub_test {
namespace {

class BankStatisticsTest : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        WriteBank(Bank({{"Anatomy", 4}, {"Cardiology", 3}, {"All", 2}}));
        // Anatomy: 3 answered, 1 of them wrong. Cardiology: 1 answered right,
        // 1 marked wrong without being answered.
        for (const char* q :
             {"Anatomy question 1", "Anatomy question 2", "Anatomy question 3", "Cardiology question 1"})
            SetQuestion(q, "Remember", "X");
        SetQuestion("Anatomy question 2", "X", "x"); // lower case counts too
        SetQuestion("Cardiology question 3", "X", "X");
    }
};

TEST_F(BankStatisticsTest, ChapterCountsFillTheHiddenFieldsAndTheList)
{
    frmContents& hub = Hub();
    Choose("Anatomy");
    EXPECT_EQ(hub.txtN->Text(), "1");
    EXPECT_EQ(hub.txtUn->Text(), "1");
    EXPECT_EQ(hub.txtCC->Text(), "3");
    EXPECT_EQ(hub.txtTC->Text(), "2");
    EXPECT_EQ(hub.txtXX->Text(), "67");
    EXPECT_EQ(ListRows(hub.List2), (QStringList{"Anatomy question 2", ""}));
    EXPECT_TRUE(hub.staCount->Text().startsWith("Anatomy has 4 questions." + fw::CR() + fw::CR() +
                                                "1  Incorrectly Answered Questions."));
}

TEST_F(BankStatisticsTest, WholeBankCountsEveryChapterButNotTheChapterNamedAll)
{
    frmContents& hub = Hub();
    hub.Reset->Raise("MouseDown");
    EXPECT_EQ(hub.txtN->Text(), "2");
    EXPECT_EQ(hub.txtUn->Text(), "5");
    EXPECT_EQ(hub.txtCC->Text(), "4");
    // Answered and not marked wrong, counted from the rows (the wrong ones
    // of this bank are not all among the answered).
    EXPECT_EQ(hub.txtTC->Text(), "3");
    EXPECT_EQ(hub.txtXX->Text(), "75");
    EXPECT_EQ(ListRows(hub.List2), (QStringList{"Anatomy question 2", "", "Cardiology question 3", ""}));
    const QString text = hub.staCount->Text();
    EXPECT_TRUE(text.startsWith("All has 9 questions.")) << text.toStdString();
    EXPECT_TRUE(text.contains("2  Incorectly Answered Questions."));
    EXPECT_TRUE(text.endsWith("There are 9 Questions in Ardenvale Zeltmark Level 1 Quorvane Version 4.0" + fw::CR() +
                              fw::CR()));
}

// Counted from the rows, never as a difference: a question marked wrong but
// not answered (markers cleared, an older tool's bank) is no negative count.
TEST_F(BankStatisticsTest, MarkedWrongButUnansweredCountsNothingBelowZero)
{
    frmContents& hub = Hub();
    Choose("Cardiology");
    EXPECT_EQ(hub.txtN->Text(), "1");
    EXPECT_EQ(hub.txtCC->Text(), "1");
    EXPECT_EQ(hub.txtTC->Text(), "1") << "the one answered question is not marked wrong";
    SetQuestion("Cardiology question 2", "X", "X");
    hub.cmdGet->Push();
    EXPECT_EQ(hub.txtN->Text(), "2");
    EXPECT_EQ(hub.txtTC->Text(), "1");
    EXPECT_EQ(hub.txtXX->Text(), "100");
    EXPECT_TRUE(hub.staCount->Text().contains(fw::CR() + "1  Correctly Answered Questions."))
        << hub.staCount->Text().toStdString();
    EXPECT_TRUE(hub.staCount->Text().contains(fw::CR() + "100%  From All Questions Answered"));
}

TEST_F(BankStatisticsTest, EveryPressReplacesTheWholeResult)
{
    frmContents& hub = Hub();
    Choose("Anatomy");
    Choose("Cardiology");
    EXPECT_EQ(ListRows(hub.List2), (QStringList{"Cardiology question 3", ""}));
    SetQuestion("Cardiology question 3", "X", "");
    hub.cmdGet->Push();
    EXPECT_EQ(hub.List2->ListCount(), 0);
    EXPECT_EQ(hub.txtN->Text(), "0");
    EXPECT_TRUE(hub.staCount->Text().contains("You have not answered any question incorrectly in chapter Cardiology."));
    EXPECT_FALSE(hub.staCount->Text().contains("Correctly Answered"));
}

// The list comes back from the database with the counts: every text as it
// is stored, whatever characters it holds, and a question without text as an
// empty row, in table order.
TEST_F(BankStatisticsTest, ListedQuestionsKeepTheirTextsInTableOrder)
{
    const QString awkward = QString::fromUtf8("She said \"stop\" \\ then\r\nleft, na\u00efve \U0001F44D\U0001F3FD {\"[x]\"}\t\u0001");
    ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET Question = ? WHERE Question = 'Anatomy question 2'", {awkward}));
    ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET Question = NULL WHERE Question = 'Cardiology question 3'"));
    frmContents& hub = Hub();
    hub.Reset->Raise("MouseDown");
    EXPECT_EQ(ListRows(hub.List2), (QStringList{awkward, "", "", ""}));
    EXPECT_EQ(hub.txtN->Text(), "2");
    Choose("Anatomy");
    EXPECT_EQ(ListRows(hub.List2), (QStringList{awkward, ""}));
}

TEST_F(BankStatisticsTest, TheShownChapterNamesTheTextAndTheChosenOneIsCounted)
{
    frmContents& hub = Hub();
    hub.ChooseChapter("ANATOMY");
    hub.txtChapter->SetText("Anatomy (chosen)");
    hub.cmdGet->Push();
    EXPECT_TRUE(hub.staCount->Text().startsWith("Anatomy (chosen) has 4 questions."));
    EXPECT_TRUE(Modal().Shown().empty());
}

} // namespace
} // namespace hub_test
