// The type panel: a face picked, a size typed, Ok, Defaults and the keys of
// the size field, through the settings row and onto the six text areas.
#include "tests/support/session_fixture.h"

#include "framework/events.h"

#include <QColor>

namespace session_test {
namespace {

using TypePanel = SessionTest;

// Returns the six text areas in one fixed order, so that each loop over them tries every area and
// names the one that fails.
std::vector<fw::RectControl*> SixAreas(frmMain& w)
{
    return {w.txtQuestion, w.txtA, w.txtB, w.txtC, w.txtD, w.txtNotes};
}

// Builds an event whose key is the one character with the given code and passes it to the size
// field's key handler, returning what that handler returns; the tests expect false for 'x', Return
// and Enter alike.
bool PressKey(frmMain& w, int key)
{
    fw::EventArgs e;
    e.key = QString(QChar(key));
    return w.txtFontSize_KeyDown(e);
}

TEST_F(TypePanel, AFacePickedIsStoredAtOnceAndOkAppliesItWithTheTypedSizeAndClosesThePanel)
{
    // The colour is stored as the decimal text of 0x336699, and after Ok each area is painted with
    // red 0x33, green 0x66 and blue 0x99, so the setting is read as 0xRRGGBB.
    SetSetting("backcolor", QString::number(0x336699));
    frmMain& w = OpenTest("Alpha");
    fw::EventArgs click;
    w.lblFont_MouseDown(click);
    EXPECT_TRUE(w.canFont->Visible());
    EXPECT_EQ(w.cmb2->Text(), "Select A New Type Face");
    EXPECT_GT(w.cmb2->ListCount(), 0) << "the installed faces";

    w.txtFontSize->SetText("17");
    w.cmb2->SetText("Courier");
    // A change in the face box stores the face in fontmain and the size field's text in fontbold
    // at once, while the areas keep their old face until Ok.
    w.cmb2_Change();
    EXPECT_EQ(Setting("fontmain"), "Courier");
    EXPECT_EQ(Setting("fontbold"), "17");
    EXPECT_NE(w.txtA->TextFont(), "Courier") << "the areas change only at Ok";

    // Ok hides the panel and puts the stored face, the typed size and the backcolor on all six
    // areas; backcolor itself is left as it was.
    w.cmdOk->Push();
    EXPECT_FALSE(w.canFont->Visible());
    for (fw::RectControl* area : SixAreas(w)) {
        EXPECT_EQ(area->TextFont(), "Courier") << area->Name().toStdString();
        EXPECT_EQ(area->TextSize(), 17) << area->Name().toStdString();
        EXPECT_EQ(area->TextColor(), QColor(0x33, 0x66, 0x99)) << area->Name().toStdString();
    }
    EXPECT_EQ(Setting("backcolor"), QString::number(0x336699));

    // The next question shown takes the stored type again.
    w.txtFontSize->SetText("30");
    // CallFonts reads the type from the settings again: the typed 30 is replaced by the stored 17
    // in the size field, and the areas keep 17.
    w.CallFonts();
    EXPECT_EQ(w.txtFontSize->Text(), "17");
    EXPECT_EQ(w.txtNotes->TextSize(), 17);
}

TEST_F(TypePanel, ThePromptIsNoFaceAndIsNeverStored)
{
    SetSetting("fontmain", "Courier");
    frmMain& w = OpenTest("Alpha");
    // The menu action opens the same panel as a click on the font label; the box still shows its
    // prompt, so the change that follows stores nothing.
    w._ChangeType_Action();
    EXPECT_TRUE(w.canFont->Visible());
    w.cmb2_Change();
    EXPECT_EQ(Setting("fontmain"), "Courier");
    EXPECT_EQ(w.txtFont->Text(), "Courier");
}

TEST_F(TypePanel, DefaultsGiveTheSystemFaceItsSizeBlackAndTheBodySizeOfThePrintingCentre)
{
    SetSetting("fontmain", "Courier");
    SetSetting("fontbold", "22");
    SetSetting("fontItal", "14");
    SetSetting("backcolor", QString::number(0xFF0000));
    frmMain& w = OpenTest("Alpha");
    EXPECT_EQ(w.txtB->TextColor(), QColor(255, 0, 0));
    fw::EventArgs click;
    w.lblFont_MouseDown(click);
    // Defaults close the panel and store System, size "0", fontItal "10" and colour "0", replacing
    // 22, 14 and 0xFF0000; size 0 and black reach every area.
    w.cmdDefaults->Push();
    EXPECT_FALSE(w.canFont->Visible());
    EXPECT_EQ(Setting("fontmain"), "System");
    EXPECT_EQ(Setting("fontbold"), "0");
    EXPECT_EQ(Setting("fontItal"), "10");
    EXPECT_EQ(Setting("backcolor"), "0");
    for (fw::RectControl* area : SixAreas(w)) {
        EXPECT_EQ(area->TextFont(), "System");
        EXPECT_EQ(area->TextSize(), 0);
        EXPECT_EQ(area->TextColor(), QColor(0, 0, 0));
    }
}

TEST_F(TypePanel, ReturnAndEnterInTheSizeFieldActAsOkAndASizeThatIsNoPositiveNumberIsTheDefault)
{
    const struct {
        const char* typed;
        double size;
    } sizes[] = {{"12pt", 12}, {"14.5", 14.5}, {"0", 0}, {"", 0}, {"abc", 0}, {"-5", 0}};
    frmMain& w = OpenTest("Alpha");
    for (const auto& c : sizes) {
        SCOPED_TRACE(c.typed);
        w._ChangeType_Action();
        w.txtFontSize->SetText(c.typed);
        EXPECT_FALSE(PressKey(w, 'x'));
        EXPECT_TRUE(w.canFont->Visible()) << "another key does nothing";
        // The 12 row uses Return and every other row uses Enter, so both keys are shown to close
        // the panel.
        EXPECT_FALSE(PressKey(w, c.size == 12 ? fw::keys::Return : fw::keys::Enter)) << "the key goes on to the field";
        EXPECT_FALSE(w.canFont->Visible());
        // fontbold keeps the raw text, for example "12pt" or "-5", and not the size worked out
        // from it.
        EXPECT_EQ(Setting("fontbold"), c.typed) << "stored as typed";
        for (fw::RectControl* area : SixAreas(w))
            EXPECT_EQ(area->TextSize(), c.size) << area->Name().toStdString();
    }
}

} // namespace
} // namespace session_test

namespace session_test {
namespace {

TEST_F(TypePanel, TheStoredTypeHoldsAfterTheWindowIsRescaled)
{
    SetSetting("fontmain", "Courier");
    SetSetting("fontbold", "19");
    frmMain& w = OpenTest("Alpha");
    ASSERT_EQ(w.txtQuestion->TextSize(), 19);
    const int cardWidth = w.Canvas1->Width();
    // The window grows by 240 by 120 and Wait gives the kit time to rescale; the check on the
    // canvas width keeps the loop below from passing when no rescale took place.
    w.SetSize(w.Width() + 240, w.Height() + 120);
    Wait(50);
    ASSERT_GT(w.Canvas1->Width(), cardWidth) << "the kit rescaled the window";
    for (fw::RectControl* area : SixAreas(w)) {
        EXPECT_EQ(area->TextFont(), "Courier") << area->Name().toStdString();
        EXPECT_EQ(area->TextSize(), 19) << area->Name().toStdString();
    }
    // After the rescale the canvas backdrop matches the canvas's new width and height.
    EXPECT_EQ(w.Canvas1->Backdrop().size(), QSize(w.Canvas1->Width(), w.Canvas1->Height()));
}

} // namespace
} // namespace session_test
