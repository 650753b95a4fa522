// Chapter names with quotes and with letters beyond ASCII are chosen,
// counted, scored and loaded like any other name.
#include "tests/support/hub_fixture.h"

#include "framework/windows.h"

namespace hub_test {
namespace {

// Closes a quote and adds a condition that is always true, so if it were pasted into SQL text it
// would match every chapter. The tests check it matches only itself.
const QString kQuoted = "x' OR '1'='1";
const QString kNonAscii = "Ärzte Übungen";

class ChapterNamesTest : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        // Anatomy 3, kQuoted 2, kNonAscii 2.
        WriteBank(Bank({{"Anatomy", 3}, {kQuoted, 2}, {kNonAscii, 2}}));
        // The questions carry the non-ASCII name in small letters: the match
        // must upper-case Ä and Ü on both sides.
        ASSERT_TRUE(
            Db().SQLExecute("UPDATE Questions SET Chapter = ? WHERE Chapter = ?", {kNonAscii.toLower(), kNonAscii}));
        // Line holds the last score shown in txtLastScore: 55 and 65.
        ASSERT_TRUE(Db().SQLExecute("UPDATE Chapters SET Line = ? WHERE Chapter = ?", {"55", kQuoted}));
        ASSERT_TRUE(Db().SQLExecute("UPDATE Chapters SET Line = ? WHERE Chapter = ?", {"65", kNonAscii}));
        SetQuestion("Anatomy question 1", "X", "X");
        SetQuestion(kQuoted + " question 2", "X", "X");
        SetQuestion(kNonAscii + " question 1", "X", "X");
    }
};

TEST_F(ChapterNamesTest, QuotedNameCountsListsAndScoresOnlyItself)
{
    frmContents& hub = Hub();
    Choose(kQuoted);
    EXPECT_TRUE(hub.staCount->Text().startsWith(kQuoted + " has 2 questions.")) << hub.staCount->Text().toStdString();
    EXPECT_EQ(hub.txtUn->Text(), "2");
    // The one marked question plus an empty row, as the list's rows come in pairs.
    EXPECT_EQ(ListRows(hub.List2), (QStringList{kQuoted + " question 2", ""}));
    EXPECT_EQ(hub.txtLastScore->Text(), "55");
}

TEST_F(ChapterNamesTest, NonAsciiNameMatchesItsQuestionsInOtherCapitals)
{
    frmContents& hub = Hub();
    Choose(kNonAscii);
    EXPECT_TRUE(hub.staCount->Text().startsWith(kNonAscii + " has 2 questions.")) << hub.staCount->Text().toStdString();
    EXPECT_EQ(ListRows(hub.List2), (QStringList{kNonAscii + " question 1", ""}));
    EXPECT_EQ(hub.txtLastScore->Text(), "65");

    hub.ChooseChapter(kNonAscii.toUpper());
    hub.GetLastScore();
    EXPECT_EQ(hub.txtLastScore->Text(), "65");
}

TEST_F(ChapterNamesTest, QuotedNameLoadsIntoTheTestWindow)
{
    frmContents& hub = Hub();
    Choose(kQuoted);
    hub.cmdLoadChapter->Push();
    EXPECT_EQ(TestWindow().txtK->Text(), kQuoted);
    EXPECT_FALSE(hub.Visible());
}

TEST_F(ChapterNamesTest, LastSessionOnAQuotedNameOpensOnIt)
{
    // The hub opens on the chapter saved in Settings1, with no dialog shown.
    ASSERT_TRUE(Db().SQLExecute("UPDATE Settings1 SET Chapter = ?", {kQuoted}));
    frmContents& hub = Hub();
    EXPECT_EQ(hub.txtK->Text(), kQuoted);
    EXPECT_TRUE(hub.staCount->Text().startsWith(kQuoted + " has 2 questions."));
    EXPECT_EQ(hub.txtLastScore->Text(), "55");
    EXPECT_TRUE(Modal().Shown().empty());
}

} // namespace
} // namespace hub_test
