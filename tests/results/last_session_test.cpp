// GetScore: the last session from the settings row into the hub.
#include "tests/support/hub_fixture.h"

#include "framework/text.h"

namespace hub_test {
namespace {

// Builds the expected panel text by ending every line with fw::CR(), so the result ends with a CR
// too and an empty list gives an empty string.
QString Joined(std::initializer_list<QString> lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + fw::CR();
    return text;
}

// The settings row feeds two panels line for line: staScores holds the eight captions and
// staScores2 the values in the same order, so the Nth caption sits beside the Nth value; the
// session's chapter also becomes the hub's choice in txtK and txtChapter.
TEST_F(HubTest, LastSessionShowsCaptionsBesideValuesAndBecomesTheChoice)
{
    // Total is the setting that lands in txtQNUMLook, while Count is shown both in txtCount and as
    // the last value line, beside "Last Question Answered -".
    WriteBank(Bank({{"Anatomy", 3}, {"Cardiology", 2}})
                  .Setting("Correct", "7")
                  .Setting("Incorrect", "3")
                  .Setting("Score", "70")
                  .Setting("Count", "10")
                  .Setting("Total", "2")
                  .Setting("Chapter", "Cardiology")
                  .Setting("balloon", "04:05")
                  .Setting("Date1", "Tuesday, 4 March 2025")
                  .Setting("Time1", "10:15:00")
                  .Setting("skin", "Dune")
                  .Setting("First", "Grace")
                  .Setting("User", "Hopper"));
    frmContents& hub = Hub();
    EXPECT_EQ(hub.staScores->Text(),
              Joined({"Last Chapter Accessed -", "Date Of Access -", "Time Of Access -", "Time Duration -",
                      "Number Of Questions Answered Correctly -", "Number Of Questions Answered Incorrectly -",
                      "Score -", "Last Question Answered -"}));
    EXPECT_EQ(hub.staScores2->Text(),
              Joined({"Cardiology", "Tuesday, 4 March 2025", "10:15:00", "04:05", "7", "3", "70%", "10"}));
    EXPECT_EQ(hub.txtCorrect->Text(), "7");
    EXPECT_EQ(hub.txtIncorrect->Text(), "3");
    EXPECT_EQ(hub.txtScore->Text(), "70");
    EXPECT_EQ(hub.txtCount->Text(), "10");
    EXPECT_EQ(hub.txtQNUMLook->Text(), "2") << "where the session stopped";
    EXPECT_EQ(hub.txtChapterLook->Text(), "Cardiology");
    EXPECT_EQ(hub.txtTime->Text(), "04:05");
    EXPECT_EQ(hub.txtDate->Text(), "Tuesday, 4 March 2025");
    EXPECT_EQ(hub.txtTime2->Text(), "10:15:00");
    EXPECT_EQ(hub.txtSkin->Text(), "Dune");
    // The user's name is First and User joined by one space.
    EXPECT_EQ(hub.txtUser->Text(), "Grace Hopper");
    EXPECT_EQ(hub.txtK->Text(), "Cardiology");
    EXPECT_EQ(hub.txtChapter->Text(), "Cardiology");
}

TEST_F(HubTest, EmptySessionColumnsShowEmpty)
{
    WriteBank(Bank({{"Anatomy", 1}})
                  .Setting("Score", "")
                  .Setting("First", "")
                  .Setting("User", "")
                  .Setting("Chapter", "Anatomy"));
    frmContents& hub = Hub();
    // Field 7, counted from 1, is the score line: with an empty Score only the appended percent
    // sign is left.
    EXPECT_EQ(fw::NthField(hub.staScores2->Text(), fw::CR(), 7), "%");
    // With both name parts empty, the joining space is still there.
    EXPECT_EQ(hub.txtUser->Text(), " ");
}

// The last session's panel is read again after a test; the hub's own
// choice stays where the user left it.
TEST_F(HubTest, GetScoreShowsTheSessionAndKeepsTheChosenChapter)
{
    WriteBank(Bank({{"Anatomy", 1}, {"Cardiology", 1}}));
    frmContents& hub = Hub();
    Choose("Anatomy");
    // The stored session moves to another chapter without the hub knowing. GetScore copies it into
    // txtChapterLook, while txtK, List1 and the counted statistics stay on the hub's own choice,
    // Anatomy.
    ASSERT_TRUE(Db().SQLExecute("UPDATE Settings1 SET Chapter = ?", {"Cardiology"}));
    EXPECT_TRUE(hub.GetScore());
    hub.cmdGet->Push();
    EXPECT_EQ(hub.txtChapterLook->Text(), "Cardiology");
    EXPECT_EQ(hub.txtK->Text(), "Anatomy");
    EXPECT_EQ(hub.List1->Text(), "Anatomy");
    EXPECT_TRUE(hub.staCount->Text().startsWith("Anatomy has 1 question.")) << hub.staCount->Text().toStdString();
}

} // namespace
} // namespace hub_test
