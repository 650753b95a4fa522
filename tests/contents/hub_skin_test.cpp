// The hub's skin: the stored one at opening, a choice in the pop-up, its
// label colour sets and the colours of the lists' rows.
#include "tests/support/hub_fixture.h"

#include "appearance/picture_resources.h"
#include "appearance/skin_table.h"
#include "framework/dispatch.h"
#include "framework/events.h"
#include "framework/graphics.h"
#include "framework/windows.h"
#include "tests/support/skin_choice.h"

#include <QImage>
#include <QPainter>

namespace hub_test {
namespace {

// The two colours the label sets are compared against.
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

// The four panel labels can take a different colour from the thirteen other labels, seventeen in
// all.
std::vector<fw::RectControl*> PanelLabels(frmContents& hub)
{
    return {hub.lbl4, hub.lblSelect, hub.lblSource, hub.lblDes};
}

std::vector<fw::RectControl*> OtherLabels(frmContents& hub)
{
    return {hub.lblChapter, hub.Reset, hub.lblScore, hub.txtLastScore, hub.lblPercent, hub.lbl1, hub.staScores,
            hub.staScores2, hub.lbl5,  hub.txtChk,   hub.lbl2,         hub.staCount,   hub.lbl3};
}

// Each label's name is printed when its colour fails.
void ExpectLabels(frmContents& hub, const QColor& others, const QColor& panel)
{
    for (fw::RectControl* label : OtherLabels(hub))
        EXPECT_EQ(label->TextColor(), others) << label->Name().toStdString();
    for (fw::RectControl* label : PanelLabels(hub))
        EXPECT_EQ(label->TextColor(), panel) << label->Name().toStdString();
}

using test_support::ChooseSkin;

class HubSkinTest : public HubTest {
protected:
    // Writes a two-chapter bank and stores the skin before the hub opens, so the hub reads that
    // skin at opening.
    frmContents& HubWith(const QString& stored)
    {
        WriteBank(Bank({{"Anatomy", 2}, {"Cardiology", 1}}));
        EXPECT_TRUE(Db().SQLExecute("UPDATE Settings1 SET skin = ?", {stored}));
        return Hub();
    }
};

TEST_F(HubSkinTest, OpensInTheStoredSkinWithItsLabelSetAtOpen)
{
    // The picture is put in place before the hub opens, so the stored skin finds it at opening.
    PutPicture("breakers", QSize(16, 12), QColor(20, 90, 60));
    frmContents& hub = HubWith("Breakers");
    ASSERT_TRUE(breakers());
    EXPECT_EQ(hub.Backdrop(), breakers()->Image());
    // Breakers turns the thirteen other labels white and the panel labels black.
    ExpectLabels(hub, kWhite, kBlack);
}

TEST_F(HubSkinTest, AStoredNameOutsideTheTableLeavesTheDesignLook)
{
    // "Beach 9" is not a name in the skin table.
    frmContents& hub = HubWith("Beach 9");
    EXPECT_TRUE(hub.Backdrop().isNull());
    // The design look does not use a single colour: lblChapter is grey, staCount white and lbl4
    // black.
    EXPECT_EQ(hub.lblChapter->TextColor(), QColor(76, 76, 76));
    EXPECT_EQ(hub.staCount->TextColor(), kWhite);
    EXPECT_EQ(hub.lbl4->TextColor(), kBlack);
    EXPECT_EQ(Scalar("SELECT skin FROM Settings1"), "Beach 9") << "nothing is written until the user chooses";
}

TEST_F(HubSkinTest, AChoiceAppliesTheSkinsLabelSetAndIsStoredForTheNextStart)
{
    // Only Bluff's picture is provided; Apple's is absent.
    PutPicture("Bluff.jpg", QSize(16, 12), QColor(200, 210, 220), "JPEG");
    frmContents& hub = HubWith("Apple");
    EXPECT_TRUE(hub.Backdrop().isNull()) << "a skin whose picture is missing shows none";
    ExpectLabels(hub, kBlack, kBlack);
    ChooseSkin(hub, "Bluff");
    EXPECT_EQ(hub.txtSkin->Text(), "Bluff");
    ASSERT_TRUE(Bluff());
    EXPECT_EQ(hub.Backdrop(), Bluff()->Image());
    ExpectLabels(hub, kWhite, kWhite);
    EXPECT_EQ(Scalar("SELECT skin FROM Settings1"), "Bluff");

    // The pop-up's caption is no choice: nothing changes, nothing is stored.
    ChooseSkin(hub, "Available Skins");
    EXPECT_EQ(hub.txtSkin->Text(), "Bluff");
    ExpectLabels(hub, kWhite, kWhite);
    EXPECT_EQ(Scalar("SELECT skin FROM Settings1"), "Bluff");

    // Choosing White stores it and turns every label black.
    ChooseSkin(hub, "White");
    EXPECT_EQ(Scalar("SELECT skin FROM Settings1"), "White");
    ExpectLabels(hub, kBlack, kBlack);
}

// A skin is as readable the moment it is chosen as at the next start.
TEST_F(HubSkinTest, AChosenSkinTakesTheLabelSetItOpensWith)
{
    // Only the first opening goes through HubWith; each later pass reopens a new hub on the same
    // file.
    HubWith("Apple");
    for (const appearance::Skin& skin : appearance::Skins()) {
        SCOPED_TRACE(skin.name);
        frmContents& hub = Hub();
        // Each pass starts from the gray set, so the colours read next come from the chosen skin,
        // not from the previous pass.
        hub.CallGray();
        ChooseSkin(hub, skin.name);
        const QColor chosenOthers = hub.lblChapter->TextColor();
        const QColor chosenPanel = hub.lbl4->TextColor();
        // Close, reset the quit request and flush, so the next Hub() call opens a new hub that
        // reads the stored skin.
        hub.Close();
        fw::ResetQuit(); // as if a test window were still open
        fw::registry::FlushClosed();
        frmContents& reopened = Hub();
        ASSERT_EQ(reopened.txtSkin->Text(), skin.name);
        // The reopened hub must show the same colours the choice produced.
        ExpectLabels(reopened, chosenOthers, chosenPanel);
    }
}

TEST_F(HubSkinTest, TheFourLabelSetsColourEverySeventeenLabelsWhateverCameBefore)
{
    // An empty stored name, so only the four calls below set colours.
    frmContents& hub = HubWith("");
    hub.CallMixColors();
    ExpectLabels(hub, kWhite, kBlack);
    hub.CallBlack();
    ExpectLabels(hub, kBlack, kBlack);
    hub.CallWhite();
    ExpectLabels(hub, kWhite, kWhite);
    hub.CallGray();
    // Gray gives one grey to all seventeen labels.
    ExpectLabels(hub, QColor(120, 125, 129), QColor(120, 125, 129));
}

// One cell painted by the hub's handlers, as the list paints it: the
// background first, then the text colour the list draws with.
struct PaintedCell {
    // What the background handler returned for the cell.
    bool backgroundTaken;
    QColor background;
    // The colour left on the Graphics after the text handler, not a drawn pixel.
    QColor text;
};

PaintedCell PaintCell(frmContents& hub, fw::Listbox* list, int row)
{
    // The cell is prefilled with (1, 2, 3), so a pixel still in that colour means the background
    // handler filled nothing.
    QImage cell(40, 16, QImage::Format_RGB32);
    cell.fill(QColor(1, 2, 3));
    PaintedCell painted{};
    {
        QPainter painter(&cell);
        fw::Graphics g(painter, cell.width(), cell.height());
        fw::EventArgs e;
        e.g = &g;
        e.row = row;
        e.column = 0;
        // The background handler runs before the text handler, in the same order the list paints a
        // cell.
        painted.backgroundTaken =
            list == hub.List1 ? hub.List1_CellBackgroundPaint(e) : hub.List2_CellBackgroundPaint(e);
        const bool textTaken = list == hub.List1 ? hub.List1_CellTextPaint(e) : hub.List2_CellTextPaint(e);
        EXPECT_FALSE(textTaken) << "the list draws the text itself";
        painted.text = g.ForeColor();
    }
    // The painter has ended with its block, and the centre pixel of the 40 x 16 cell is read.
    painted.background = QColor(cell.pixel(20, 8));
    return painted;
}

TEST_F(HubSkinTest, BothListsPaintTheSkinsRowSelectedRowAndTextColours)
{
    struct Case {
        const char* skin;
        QColor text, row, selected; // invalid: nothing filled
    };
    const Case cases[] = {
        // Each skin's chosen colour (1.07:1, 2.17:1 and 2.16:1 from its rows)
        // made darker or lighter until it stands 3:1 from them.
        {"Pomfret Cherry", QColor(80, 80, 80), QColor(235, 235, 235), QColor(138, 137, 96)},
        {"Apple", kBlack, QColor(218, 218, 218), QColor(123, 123, 123)},
        {"Sunset", kWhite, QColor(127, 96, 84), QColor(240, 176, 118)},
        // No row colours: the chosen row alone is filled.
        {"Brindleway 1", QColor(80, 80, 80), QColor(), QColor(148, 148, 148)},
        {"", kWhite, QColor(), QColor()},
    };
    // Each case then sets txtSkin directly, and the paint handlers follow that text rather than
    // the stored skin.
    frmContents& hub = HubWith("Apple");
    const QColor untouched(1, 2, 3);
    for (fw::Listbox* list : {hub.List1, hub.List2}) {
        // Three fresh rows with row 1 selected, so row 0 paints as a plain row and row 1 as the
        // selected row.
        list->DeleteAllRows();
        for (const char* row : {"first", "second", "third"})
            list->AddRow(QStringList{row});
        list->SetListIndex(1);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.skin) + (list == hub.List1 ? " List1" : " List2"));
            hub.txtSkin->SetText(c.skin);
            const PaintedCell plain = PaintCell(hub, list, 0);
            const PaintedCell selected = PaintCell(hub, list, 1);
            EXPECT_TRUE(plain.backgroundTaken);
            EXPECT_TRUE(selected.backgroundTaken);
            EXPECT_EQ(plain.text, c.text);
            EXPECT_EQ(selected.text, c.text);
            // An invalid expected colour means the cell keeps (1, 2, 3), even though the handler
            // still returned true.
            EXPECT_EQ(plain.background, c.row.isValid() ? c.row : untouched);
            EXPECT_EQ(selected.background, c.selected.isValid() ? c.selected : untouched);
        }
        // With no row selected, row 1 paints in Sunset's plain row colour.
        list->SetListIndex(-1);
        hub.txtSkin->SetText("Sunset");
        EXPECT_EQ(PaintCell(hub, list, 1).background, QColor(127, 96, 84)) << "no row selected";
    }
}

} // namespace
} // namespace hub_test
