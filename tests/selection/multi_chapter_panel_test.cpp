// The panel that draws a random test from several chapters: the chapter
// lists, the count, Create Test with the chosen names bound into its IN list,
// Clear Box, Cancel and the spoken help.
#include "db/question_columns.h"
#include "tests/support/session_counts_door.h"
#include "tests/support/selected_rows.h"
#include "selection_steps.h"
#include "tests/support/session_fixture.h"

#include "framework/speech.h"
#include "selection/multi_chapter_panel.h"

#include <utility>

namespace session_test {
namespace {

using namespace selection_test;

class MultiChapterPanel : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        // The bank's four chapters are written in this order with 5, 3, 4 and 2 questions, so the
        // lists start in this order and "Bob's Notes" carries a quote character into the chapter
        // names.
        WriteBank(test_support::Bank({{"Alpha", 5}, {"Bob's Notes", 3}, {"Gamma", 4}, {"Delta", 2}}));
    }

    frmMain& OpenPanel()
    {
        // The test opens on Alpha, so the card's set holds Alpha's five rows; later tests check
        // that a refused or cancelled panel leaves those five in place.
        frmMain& w = OpenTest("Alpha");
        w.ChooseMenu(TestWindowMenu::RandomMultiple);
        return w;
    }

    // Rows are read top to bottom by index, so an empty list gives an empty QStringList.
    static QStringList Rows(const fw::Listbox* list)
    {
        QStringList rows;
        for (int row = 0; row < list->ListCount(); ++row)
            rows.append(list->List(row));
        return rows;
    }

    // A double-click on the row with that text.
    static void DoubleClick(fw::Listbox* list, const QString& text)
    {
        // If the text is absent, indexOf gives -1, so no row is chosen and the double-click moves
        // nothing.
        list->SetListIndex(static_cast<int>(Rows(list).indexOf(text)));
        list->Raise("DoubleClick");
    }

    static QStringList ChaptersOf(const frmMain& w)
    {
        QStringList chapters;
        // Each distinct chapter of the loaded set is collected once and then sorted, so the check
        // ignores draw order and repeated chapters.
        for (db::RowsCopy row = w.Questions().Duplicate(); !row.AtEOF(); row.MoveNext())
            if (!chapters.contains(row.Field(questions::Chapter).StringValue()))
                chapters.append(row.Field(questions::Chapter).StringValue());
        chapters.sort();
        return chapters;
    }
};

TEST_F(MultiChapterPanel, OpensOverTheCardWithEveryChapterAvailable)
{
    frmMain& w = OpenPanel();
    EXPECT_TRUE(w.canChapters->Visible());
    EXPECT_FALSE(w.Canvas1->Visible());
    // The order is the bank's write order, not an alphabetical one.
    EXPECT_EQ(Rows(w.List11), QStringList({"Alpha", "Bob's Notes", "Gamma", "Delta"}));
    EXPECT_TRUE(Rows(w.List12).isEmpty());
    EXPECT_EQ(w.txtCount2->Text(), "0");
}

TEST_F(MultiChapterPanel, DoubleClicksMoveChaptersAndCountThem)
{
    frmMain& w = OpenPanel();
    DoubleClick(w.List11, "Gamma");
    DoubleClick(w.List11, "Alpha");
    EXPECT_EQ(Rows(w.List12), QStringList({"Gamma", "Alpha"}));
    EXPECT_EQ(Rows(w.List11), QStringList({"Bob's Notes", "Delta"}));
    EXPECT_EQ(w.txtCount2->Text(), "2");
    DoubleClick(w.List12, "Gamma");
    EXPECT_EQ(Rows(w.List11), QStringList({"Bob's Notes", "Delta", "Gamma"})) << "back to the end of the list";
    EXPECT_EQ(w.txtCount2->Text(), "1");

    // Without a chosen row a double-click moves nothing.
    w.List11->SetListIndex(-1);
    w.List11->Raise("DoubleClick");
    EXPECT_EQ(w.txtCount2->Text(), "1");
    EXPECT_EQ(Rows(w.List12), QStringList({"Alpha"}));
}

TEST_F(MultiChapterPanel, OpeningAgainStartsFromEmptyLists)
{
    frmMain& w = OpenPanel();
    DoubleClick(w.List11, "Gamma");
    w.cmdCancel1->Push();
    w.ChooseMenu(TestWindowMenu::RandomMultiple);
    EXPECT_EQ(Rows(w.List11), QStringList({"Alpha", "Bob's Notes", "Gamma", "Delta"}));
    EXPECT_TRUE(Rows(w.List12).isEmpty());
    DoubleClick(w.List11, "Delta");
    DoubleClick(w.List12, "Delta");
    EXPECT_EQ(w.txtCount2->Text(), "0") << "never below nothing";
    // A chapter moved across and back appears once in its list, not twice.
    EXPECT_EQ(Rows(w.List11).count("Delta"), 1);
}

TEST_F(MultiChapterPanel, CreateTestDrawsFromTheChosenChaptersOnly)
{
    frmMain& w = OpenPanel();
    test_support::SessionCountsDoor::Set(w, {.right = 4});
    DoubleClick(w.List11, "Bob's Notes");
    DoubleClick(w.List11, "Delta");
    // Pressing Return in the count box creates the test as Create Test does. Bob's Notes and Delta
    // hold 3 + 2 = 5 rows, so asking for 4 draws 4.
    TypeAndReturn(w.txtNum, "4");
    EXPECT_EQ(w.Questions().RecordCount(), 4);
    ExpectStandingOn(w, 1, 4);
    EXPECT_FALSE(w.canChapters->Visible());
    EXPECT_TRUE(w.Canvas1->Visible());
    EXPECT_EQ(w.txtK->Text(), "Alpha") << "the key stays";
    EXPECT_EQ(w.txtCorrect->Text(), "4");

    w.ChooseMenu(TestWindowMenu::RandomMultiple);
    DoubleClick(w.List11, "Bob's Notes");
    DoubleClick(w.List11, "Delta");
    // Asking for 100 from 5 rows draws all 5, and every one of them comes from the two chosen
    // chapters.
    w.txtNum->SetText("100");
    w.cmdCreate->Push();
    EXPECT_EQ(ChaptersOf(w), QStringList({"Bob's Notes", "Delta"}));
    EXPECT_EQ(w.Questions().RecordCount(), 5);
}

TEST_F(MultiChapterPanel, ChaptersNamedInAnyCapitalsDrawTheirRowsQuestionsWithNamesBound)
{
    frmMain& w = OpenTest("Alpha");
    struct Case {
        QStringList chosen;
        int count;
        int rows;
    };
    // Each case names chapters, a count and the rows expected. Lower case "bob's notes" still
    // draws its 3 rows. Trimmed "Gamma" and "ALPHA" give 4 + 5 = 9. A count of 6 caps those 9 at
    // 6. The quoted text is bound as a name and matches no chapter. No chapters, or a count of 0,
    // draws nothing.
    const Case cases[] = {
        {{"bob's notes"}, 10, 3},
        {{"  Gamma  ", "ALPHA"}, 100, 9},
        {{"Gamma", "Alpha"}, 6, 6},
        {{"Gamma') OR ('1'='1"}, 100, 0},
        {{}, 100, 0},
        {{"Alpha"}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.join('|').toStdString());
        std::vector<chapters::ChapterRow> chosen;
        // Names are trimmed before lookup, so "  Gamma  " is looked up as "Gamma".
        for (const QString& name : c.chosen)
            chosen.push_back(test_support::Value(chapters::RowNamed(w.ZelD, name.trimmed())));
        db::RecordSet drawn = test_support::Rows(selection::SelectRandomFromChapters(w.ZelD, chosen, c.count));
        // The draw reports no error even for an empty chapter list or a zero count.
        EXPECT_FALSE(drawn.Error());
        EXPECT_EQ(drawn.RecordCount(), c.rows);
    }
}

TEST_F(MultiChapterPanel, ACountThatIsNoWholeNumberIsRefused)
{
    frmMain& w = OpenPanel();
    DoubleClick(w.List11, "Gamma");
    // Letters, fractions, a minus sign, an empty box and digits with commas all get the numeric
    // message. Only a digit-only value this long gets the too-large one.
    const std::pair<const char*, const char*> cases[] = {
        {"x", "You must enter a numeric value."},
        {"2.5", "You must enter a numeric value."},
        {"-1", "You must enter a numeric value."},
        {"", "You must enter a numeric value."},
        {"10,000,000,000", "You must enter a numeric value."},
        {"99999999999", "That number is too large. Please enter a smaller number."},
    };
    for (const auto& [typed, told] : cases) {
        SCOPED_TRACE(typed);
        // The record is cleared so each case checks only its own messages.
        Modal().ClearRecord();
        w.txtNum->SetText(QString::fromUtf8(typed));
        w.cmdCreate->Push();
        EXPECT_EQ(Modal().MessageTexts(), QStringList({told}));
        // A refused count empties the box, keeps the panel up and leaves the card's five Alpha
        // rows.
        EXPECT_EQ(w.txtNum->Text(), "");
        EXPECT_TRUE(w.canChapters->Visible());
        EXPECT_EQ(w.Questions().RecordCount(), 5);
    }
}

TEST_F(MultiChapterPanel, ACountOfZeroIsRefused)
{
    frmMain& w = OpenPanel();
    DoubleClick(w.List11, "Gamma");
    w.txtNum->SetText("0");
    w.cmdCreate->Push();
    EXPECT_EQ(Modal().MessageTexts(),
              QStringList({"A test needs at least one question. Please enter a number greater than 0."}));
    EXPECT_TRUE(w.canChapters->Visible());
    EXPECT_EQ(w.Questions().RecordCount(), 5);
}

TEST_F(MultiChapterPanel, ClearBoxAndCancel)
{
    frmMain& w = OpenPanel();
    DoubleClick(w.List11, "Gamma");
    w.txtNum->SetText("3");
    // Clear Box refills the first list in bank order, empties the second and sets both count boxes
    // to 0.
    w.cmdClear->Push();
    EXPECT_EQ(Rows(w.List11), QStringList({"Alpha", "Bob's Notes", "Gamma", "Delta"}));
    EXPECT_TRUE(Rows(w.List12).isEmpty());
    EXPECT_EQ(w.txtCount2->Text(), "0");
    EXPECT_EQ(w.txtCount->Text(), "0");

    const QString question = w.txtQuestion->Text();
    // Cancel returns to the card with its question and set unchanged. The count box still reads
    // "3" because Clear Box did not empty it.
    w.cmdCancel1->Push();
    EXPECT_FALSE(w.canChapters->Visible());
    EXPECT_TRUE(w.Canvas1->Visible());
    EXPECT_EQ(w.txtQuestion->Text(), question);
    EXPECT_EQ(w.Questions().RecordCount(), 5);
    EXPECT_EQ(w.txtNum->Text(), "3");
}

TEST_F(MultiChapterPanel, HelpSpeaksAndStopCutsItOff)
{
    frmMain& w = OpenPanel();
    w.cmdHelp->Push();
    // Help queues three utterances, none of them interrupting, and relabels the button "Stop".
    ASSERT_EQ(Speech().Calls().size(), 3u);
    EXPECT_EQ(Speech().Calls()[2].text, "Finally, click the Create Test Button.");
    for (const fw::Utterance& said : Speech().Calls())
        EXPECT_FALSE(said.interrupt);
    EXPECT_EQ(w.cmdHelp->Caption(), "Stop");
    w.cmdHelp->Push();
    // The second push speaks a single space with interrupt set, which cuts the help off and
    // restores the "Help" caption.
    EXPECT_EQ(Speech().Calls().back(), (fw::Utterance{" ", true}));
    EXPECT_EQ(w.cmdHelp->Caption(), "Help");
}

TEST_F(MultiChapterPanel, TheTwoPanelsOverTheCardExcludeEachOther)
{
    frmMain& w = OpenPanel();
    // Opening the Recall panel hides the chapter panel, and choosing the menu again hides Recall;
    // both buttons stay enabled either way.
    w.cmdRecall->Push();
    EXPECT_FALSE(w.canChapters->Visible());
    EXPECT_TRUE(w.CanRecall->Visible());
    w.ChooseMenu(TestWindowMenu::RandomMultiple);
    EXPECT_FALSE(w.CanRecall->Visible());
    EXPECT_TRUE(w.canChapters->Visible());
    EXPECT_TRUE(w.cmdRecall->Enabled());
    EXPECT_TRUE(w.cmdClone->Enabled());
}

} // namespace
} // namespace session_test
