// The test window wears the hub's skin as it opens, and each skin chosen in
// the hub while it is open: backdrops, card and label colours together.
#include "tests/support/session_fixture.h"

#include "appearance/picture_resources.h"
#include "appearance/picture_table.h"
#include "appearance/skin_table.h"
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
    const QImage card = w.Canvas1->Backdrop();
    EXPECT_EQ(card.size(), QSize(w.Canvas1->Width(), w.Canvas1->Height())) << "BreakersC drawn to the card's size";
    EXPECT_EQ(QColor(card.pixel(card.width() / 2, card.height() / 2)), QColor(90, 60, 30));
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

// The colour a label set gives a caption white in the mixed set, and one black in it.
struct SetColours {
    QColor whiteWhenMixed, blackWhenMixed;
};

SetColours ColoursOf(appearance::LabelSet set)
{
    switch (set) {
    case appearance::LabelSet::kWhite: return {kWhite, kWhite};
    case appearance::LabelSet::kBlack: return {kBlack, kBlack};
    case appearance::LabelSet::kMixed: return {kWhite, kBlack};
    }
    return {};
}

struct SkinChange {
    const char* opening;
    const char* chosen;
};

// A skin chosen in the hub while the test window is open is worn whole:
// backdrop, card at the card's size and the captions of every panel, all of
// the chosen skin, as the window picture is.
TEST_F(Skin, ASkinChosenInTheHubWithTheTestWindowOpenIsWornWhole)
{
    const SkinChange changes[] = {
        {"Apple", "Fire"},       {"Fire", "White"},        {"Breakers", "Beach 1"},
        {"Beach 1", "Breakers"}, {"Dune", "Brindleway 2"},
    };
    // Every picture present, each of its own colour.
    int shade = 0;
    for (const appearance::PictureFile& file : appearance::kPictureFiles) {
        shade += 5;
        const QString name = QString::fromLatin1(file.file);
        PutPicture(name, QSize(8, 6), QColor(shade, 255 - shade, 128), name.endsWith(".jpg") ? "JPEG" : "PNG");
    }
    for (const SkinChange& change : changes) {
        SCOPED_TRACE(std::string(change.opening) + " then " + change.chosen);
        SetSetting("skin", change.opening);
        frmMain& w = OpenTest("Alpha");
        ChooseSkin(Hub(), change.chosen);
        const appearance::Skin* chosen = appearance::FindSkin(change.chosen);
        ASSERT_TRUE(chosen);
        EXPECT_EQ(w.txtSkin->Text(), change.chosen);
        EXPECT_EQ(w.Backdrop(), appearance::ImageOf(chosen->windowBackdrop));
        const QImage card = w.Canvas1->Backdrop();
        const QImage cardPicture = appearance::ImageOf(chosen->cardPicture);
        ASSERT_FALSE(cardPicture.isNull());
        EXPECT_EQ(card.size(), QSize(w.Canvas1->Width(), w.Canvas1->Height()));
        EXPECT_EQ(QColor(card.pixel(card.width() / 2, card.height() / 2)),
                  QColor(cardPicture.pixel(cardPicture.width() / 2, cardPicture.height() / 2)));
        const SetColours colours = ColoursOf(chosen->testLabels);
        for (fw::RectControl* label : std::initializer_list<fw::RectControl*>{w.lblChapter, w.lblScore, w.lblX, w.sta11,
                                                                              w.lblChapterName, w.staC, w.sta15})
            EXPECT_EQ(label->TextColor(), colours.whiteWhenMixed) << label->Name().toStdString();
        for (fw::RectControl* label : std::initializer_list<fw::RectControl*>{
                 w.txtOption, w.lblState, w.txtSet, w.lblSpeak, w.lblQuestionCount, w.lblDatabaseCount, w.staQ})
            EXPECT_EQ(label->TextColor(), colours.blackWhenMixed) << label->Name().toStdString();
        ASSERT_TRUE(w.LeaveForHub().Stored());
        ASSERT_FALSE(fw::IsOpen<frmMain>());
    }
}

TEST_F(Skin, AMissingCardPictureGivesAPlainCardOfTheCardsSize)
{
    SetSetting("skin", "Fire");
    frmMain& w = OpenTest("Alpha");
    // FireC is not among this sandbox's resources.
    EXPECT_EQ(w.Canvas1->Backdrop().size(), QSize(w.Canvas1->Width(), w.Canvas1->Height()));
    w.DrawMyCanvas();
    EXPECT_EQ(w.Canvas1->Backdrop().size(), QSize(w.Canvas1->Width(), w.Canvas1->Height()));
}

} // namespace
} // namespace session_test
