// The test window takes the hub's skin when it opens: backdrops and label
// colours; its card follows the hub's current skin at every redraw.
#include "tests/support/session_fixture.h"

#include "appearance/picture_resources.h"
#include "framework/windows.h"
#include "tests/support/skin_choice.h"

namespace session_test {
namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

using test_support::ChooseSkin;

using Skin = SessionTest;

TEST_F(Skin, ASkinChosenInTheHubIsStoredAndWornByTheNextTestWindow)
{
    PutPicture("breakers", QSize(20, 10), QColor(30, 60, 90));
    PutPicture("BreakersC", QSize(20, 10), QColor(90, 60, 30));
    ChooseSkin(Hub(), "Breakers");
    EXPECT_EQ(Setting("skin"), "Breakers");

    frmMain& w = OpenTest("Alpha");
    EXPECT_EQ(w.txtSkin->Text(), "Breakers");
    ASSERT_TRUE(breakers());
    ASSERT_TRUE(BreakersC());
    EXPECT_EQ(w.Backdrop(), breakers()->Image());
    EXPECT_EQ(w.Canvas1->Backdrop(), BreakersC()->Image());
    // The mixed set: the status bar black but its answer marker, lblSpeak black.
    for (fw::RectControl* white : std::initializer_list<fw::RectControl*>{w.lblChapter, w.lblScore, w.lblX, w.sta11,
                                                                          w.lblChapterName, w.staC, w.sta15})
        EXPECT_EQ(white->TextColor(), kWhite) << white->Name().toStdString();
    for (fw::RectControl* black : std::initializer_list<fw::RectControl*>{
             w.txtOption, w.lblState, w.txtSet, w.lblSpeak, w.lblQuestionCount, w.lblDatabaseCount, w.staQ})
        EXPECT_EQ(black->TextColor(), kBlack) << black->Name().toStdString();
}

TEST_F(Skin, ANameOutsideTheTableLeavesTheLayoutsBackdropsAndBlackLabels)
{
    SetSetting("skin", "Available Skins");
    frmMain& w = OpenTest("Alpha");
    EXPECT_EQ(w.txtSkin->Text(), "Available Skins");
    EXPECT_EQ(w.lblChapter->TextColor(), kBlack);
    EXPECT_EQ(w.lblX->TextColor(), kBlack);
    const QImage card = w.Canvas1->Backdrop();
    w.DrawMyCanvas();
    EXPECT_EQ(w.Canvas1->Backdrop(), card) << "no redraw for no skin";
}

TEST_F(Skin, TheCardFollowsTheHubsCurrentSkinStretchedToTheCardWhileTheLabelsKeepTheOpeningOnes)
{
    PutPicture("Dune3c.jpg", QSize(7, 5), QColor(250, 250, 250), "JPEG");
    SetSetting("skin", "Beach 1");
    frmMain& w = OpenTest("Alpha");
    EXPECT_EQ(w.lblChapter->TextColor(), kWhite);

    ChooseSkin(Hub(), "Dune");
    w.DrawMyCanvas();
    const QImage card = w.Canvas1->Backdrop();
    EXPECT_EQ(card.size(), QSize(w.Canvas1->Width(), w.Canvas1->Height()));
    EXPECT_EQ(card.depth(), 32);
    EXPECT_GT(QColor(card.pixel(card.width() - 1, card.height() - 1)).lightness(), 230) << "Dune3c over the whole card";
    EXPECT_EQ(w.lblChapter->TextColor(), kWhite) << "labels keep the skin the window opened with";
}

TEST_F(Skin, AMissingCardPictureGivesAPlainCardOfTheCardsSize)
{
    SetSetting("skin", "Fire");
    frmMain& w = OpenTest("Alpha");
    EXPECT_TRUE(w.Canvas1->Backdrop().isNull()) << "FireC is not among this sandbox's resources";
    w.DrawMyCanvas();
    EXPECT_EQ(w.Canvas1->Backdrop().size(), QSize(w.Canvas1->Width(), w.Canvas1->Height()));
}

} // namespace
} // namespace session_test
