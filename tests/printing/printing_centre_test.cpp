// The printing centre's window and its print settings.
#include "printing_centre_fixture.h"
#include "tests/support/teardown_door.h"

#include "framework/fonts.h"
#include "tests/support/db_failure_guard.h"
#include "tests/support/layout_change.h"

#include <functional>

namespace printing_test {
namespace {

using PrintingCentre = PrintingCentreTest;

// Runs the same checks twice: once for one chapter and once for "All". Both passes must show the
// same stored settings. The "All" choice is titled "All Chapters" rather than by a chapter name.
TEST_F(PrintingCentre, OpensWithTheChapterAsTitleAndTheStoredSettings)
{
    // Colours are stored as one integer, red*65536 + green*256 + blue. So 16711680 is 255*65536,
    // pure red, and 3355443 is 51*(65536+256+1), a grey of 51 in each channel.
    SetSetting("fontColor", "16711680");
    SetSetting("backcolor", "3355443");
    SetSetting("fontmain", "Courier");
    // fontbold fills the screen size field and fontItal fills the printer size field, as the
    // asserts below show. The printer size keeps its fraction as stored text.
    SetSetting("fontbold", "14");
    SetSetting("fontItal", "12.5");
    for (const auto& [chapter, title] : {std::pair{"Alpha", "Alpha"}, std::pair{"All", "All Chapters"}}) {
        frmBuild& centre = OpenCentre(chapter);
        EXPECT_EQ(centre.txtTestTitle->Text(), title);
        EXPECT_EQ(centre.recTitleColor->FillColor(), QColor(255, 0, 0));
        EXPECT_EQ(centre.recTextColor->FillColor(), QColor(51, 51, 51));
        EXPECT_EQ(centre.txtFont->Text(), "Courier");
        EXPECT_EQ(centre.txtFontSize->Text(), "14");
        EXPECT_EQ(centre.txtPrintFont->Text(), "12.5");
        // The count shown must equal the record count of the test window's question set at the
        // time the centre opens.
        EXPECT_EQ(centre.txtCount->Text(), QString::number(Test().Questions().RecordCount()));
        // Closing every window and flushing the closed ones makes the second pass open and load a
        // new centre instead of finding this one.
        test_support::TeardownDoor::CloseAll();
        fw::registry::FlushClosed();
    }
}

// The control count and the literal texts pin the window to its design, so adding, removing or
// renaming a control makes this fail.
TEST_F(PrintingCentre, OpensAsDesignedWithNoChoiceAndTheFontCaption)
{
    frmBuild& centre = OpenCentre("Alpha");
    EXPECT_EQ(centre.ControlCount(), 59);
    EXPECT_EQ(centre.Title(), "Brindleway Printing Center");
    // None of the four list choices starts chosen. That is why Build starts disabled until one is
    // picked.
    for (fw::RadioButton* choice : {centre.optNoAnswers, centre.optAnswers, centre.optNotes, centre.optNotesAnswers})
        EXPECT_FALSE(choice->Value());
    EXPECT_FALSE(centre.cmdBuild->Enabled());
    EXPECT_TRUE(centre.optDefaultTitle->Value());
    EXPECT_FALSE(centre.chkNumbered->Value());
    EXPECT_EQ(centre.popFont->ListIndex(), 0);
    EXPECT_EQ(centre.popFont->List(0), "Change Font");
    // One caption row comes first, then one row per installed font family.
    EXPECT_EQ(centre.popFont->ListCount(), 1 + fw::InstalledFontFamilies().size());
    EXPECT_EQ(centre.txtN->Text(), "txtN");
    EXPECT_EQ(centre.txtP->Text(), "txtP");
    EXPECT_TRUE(centre.PushButton1->Cancel());
    // Only the term printouts, which the terminology folder handles, may be unbound here.
    for (const QString& event : centre.UnboundEvents())
        EXPECT_TRUE(QStringList({"cmCustomTest_Action", "cmdCustomJeopardy_Action", "cmdGlossary_Action",
                                 "cmdTermTest_Action", "cmdRanJep_Action"})
                        .contains(event, Qt::CaseInsensitive))
            << event.toStdString();

    // Any list choice readies "Build Test "; the choices are one group.
    centre.optAnswers->SetValue(true);
    // Choosing any one of the four lists is enough to enable Build.
    EXPECT_TRUE(centre.cmdBuild->Enabled());
    // Choosing a second list clears the first, so the four list choices act as one radio group.
    centre.optNotes->SetValue(true);
    EXPECT_FALSE(centre.optAnswers->Value());
    EXPECT_TRUE(centre.optDefaultTitle->Value()) << "the title choices are a group of their own";
}

// Only the exact text "Max" in the hub's txtDetect maximises the centre. "Normal" and an empty
// field both leave it normal.
TEST_F(PrintingCentre, TheHubsMaxModeMaximisesIt)
{
    for (const auto& [mode, maximised] : {std::pair{"Max", true}, std::pair{"Normal", false}, std::pair{"", false}}) {
        Hub().txtDetect->SetText(mode);
        EXPECT_EQ(OpenCentre("Alpha").IsMaximized(), maximised) << mode;
        // Closing and flushing before the next mode makes each pass open a new window that reads
        // the hub's mode again.
        fw::Win<frmBuild>().Close();
        fw::registry::FlushClosed();
    }
}

// Change stores the typed face and size. Exit then closes the centre, shows the test window and
// copies those stored values into its font fields.
TEST_F(PrintingCentre, ExitAppliesTheStoredTypeToTheTestWindowAndShowsIt)
{
    frmBuild& centre = OpenCentre("Alpha");
    centre.txtFont->SetText("Courier");
    centre.txtFontSize->SetText("17");
    centre.cmdChange->Push();
    // The test window is hidden first so that its visibility afterwards can only come from Exit.
    Test().Hide();
    centre.cmdExit->Push();
    EXPECT_FALSE(fw::IsOpen<frmBuild>());
    EXPECT_TRUE(Test().Visible());
    EXPECT_EQ(Test().txtFont->Text(), "Courier");
    EXPECT_EQ(Test().txtFontSize->Text(), "17");
}

// Change stores each field's text without checking it: the padded " 14 " and the non-number "big"
// are kept exactly as typed.
TEST_F(PrintingCentre, ChangeAndDefaultsStoreTheTypeFieldsAsTyped)
{
    frmBuild& centre = OpenCentre("Alpha");
    centre.txtFont->SetText("Courier");
    centre.txtFontSize->SetText(" 14 ");
    centre.txtPrintFont->SetText("big");
    centre.cmdChange->Push();
    EXPECT_EQ(Setting("fontmain"), "Courier");
    EXPECT_EQ(Setting("fontbold"), " 14 ");
    EXPECT_EQ(Setting("fontItal"), "big");

    // A colour set just before Defaults shows that Defaults resets only the three type settings,
    // not the colours.
    SetSetting("fontColor", "255");
    centre.cmdRestore->Push();
    // Defaults writes System, 0 and 10 both to the stored settings and to the three fields in the
    // window.
    EXPECT_EQ(Setting("fontmain"), "System");
    EXPECT_EQ(Setting("fontbold"), "0");
    EXPECT_EQ(Setting("fontItal"), "10");
    EXPECT_EQ(Setting("fontColor"), "255") << "colours are left alone";
    EXPECT_EQ(centre.txtFont->Text(), "System");
    EXPECT_EQ(centre.txtFontSize->Text(), "0");
    EXPECT_EQ(centre.txtPrintFont->Text(), "10");
}

// An empty QColor answer makes the MouseDown handler report false. The swatch stays black and the
// stored colour is 0.
TEST_F(PrintingCentre, ColoursAreChosenFromBlackAndStoredOnlyWhenConfirmed)
{
    frmBuild& centre = OpenCentre("Alpha");
    Modal().AnswerColor(QColor());
    EXPECT_FALSE(centre.recTitleColor->Raise("MouseDown"));
    EXPECT_EQ(centre.recTitleColor->FillColor(), QColor(0, 0, 0));
    EXPECT_EQ(Setting("fontColor"), "0");

    // Red is stored as 16711680 (255*65536) and blue as 255 (0*65536 + 0*256 + 255), matching the
    // packing used at open.
    Modal().AnswerColor(QColor(255, 0, 0));
    centre.recTitleColor->Raise("MouseDown");
    Modal().AnswerColor(QColor(0, 0, 255));
    centre.recTextColor->Raise("MouseDown");
    EXPECT_EQ(centre.recTitleColor->FillColor(), QColor(255, 0, 0));
    EXPECT_EQ(Setting("fontColor"), "16711680");
    EXPECT_EQ(centre.recTextColor->FillColor(), QColor(0, 0, 255));
    EXPECT_EQ(Setting("backcolor"), "255");
    // Every colour dialog opens at black with the same prompt, even for a swatch that is already
    // red.
    for (const fw::ModalRecord& shown : Modal().Shown()) {
        EXPECT_EQ(shown.initialColor, QColor(0, 0, 0));
        EXPECT_EQ(shown.text, "Choose a color");
    }
}

// Picking a popFont row copies its text into txtFont and stores it together with whatever
// txtFontSize holds at that moment.
TEST_F(PrintingCentre, AFaceChosenIsStoredWithTheScreenSizeAndSoIsTheCaptionRow)
{
    frmBuild& centre = OpenCentre("Alpha");
    // Row 0 is the caption, so row 1 exists only if at least one face is installed.
    ASSERT_GE(centre.popFont->ListCount(), 2) << "no type face installed";
    centre.txtFontSize->SetText("15");
    const QString face = centre.popFont->List(1);
    centre.popFont->SetListIndex(1);
    EXPECT_EQ(centre.txtFont->Text(), face);
    EXPECT_EQ(Setting("fontmain"), face);
    EXPECT_EQ(Setting("fontbold"), "15");

    centre.txtFontSize->SetText("9");
    // Row 0 is not skipped: choosing it stores the caption text as the face, with the present size
    // 9.
    centre.popFont->SetListIndex(0);
    EXPECT_EQ(centre.txtFont->Text(), "Change Font");
    EXPECT_EQ(Setting("fontmain"), "Change Font") << "like any other row";
    EXPECT_EQ(Setting("fontbold"), "9");
}

// The custom title empties the title field. The default title refills it with the chapter of the
// question the test window shows; position 6 of "All" falls in Beta.
TEST_F(PrintingCentre, TheTitleChoices)
{
    frmBuild& centre = OpenCentre("All");
    Test().ShowPosition(6);
    centre.optCustomTitle->SetValue(true);
    EXPECT_EQ(centre.txtTestTitle->Text(), "");
    centre.optDefaultTitle->SetValue(true);
    EXPECT_EQ(centre.txtTestTitle->Text(), "Beta") << "the chapter of the question on the card";
}

// A write the database refuses is told with the database's own reason, and
// the window keeps showing what the row holds.
TEST_F(PrintingCentre, ARefusedSettingsWriteNamesItsReasonAndKeepsTheStoredValues)
{
    // Each case performs one kind of settings write through the window.
    struct Case {
        const char* name;
        std::function<void(frmBuild&)> change;
    };
    const Case cases[] = {
        {"title colour", [](frmBuild& c) { c.recTitleColor->Raise("MouseDown"); }},
        {"text colour", [](frmBuild& c) { c.recTextColor->Raise("MouseDown"); }},
        {"type face", [](frmBuild& c) { c.popFont->SetListIndex(c.popFont->ListCount() - 1); }},
        {"Change", [](frmBuild& c) { c.cmdChange->Push(); }},
        {"Defaults", [](frmBuild& c) { c.cmdRestore->Push(); }},
    };
    SetSetting("fontColor", "16711680");
    SetSetting("fontmain", "Courier");
    SetSetting("fontItal", "12");
    frmBuild& centre = OpenCentre("Alpha");
    ASSERT_GE(centre.popFont->ListCount(), 2) << "no type face installed";
    // The trigger aborts every UPDATE on Settings1 with a fixed reason. As a result, each case's
    // write fails inside the database itself.
    ASSERT_TRUE(test_support::ChangeLayout(Db().DatabaseFile(),
        "CREATE TRIGGER refuse BEFORE UPDATE ON Settings1 BEGIN SELECT RAISE(ABORT, 'the row is refused'); END"));
    // The text colour was never set here, so its value at open is kept to check that no case
    // changes it.
    const QColor textColour = centre.recTextColor->FillColor();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the record per case means the message check below sees only this case's dialog.
        Modal().ClearRecord();
        // Blue and size 20 are offered before each case. A write that wrongly went through would
        // then show in the settings or the fields.
        Modal().AnswerColor(QColor(0, 0, 255));
        centre.txtFontSize->SetText("20");
        {
            // The guard gathers the database failures raised in its scope, and at least one must
            // occur.
            test_support::ExpectedDbFailures expected;
            c.change(centre);
            EXPECT_FALSE(expected.Failures().empty());
        }
        // Exactly one message is expected, and it carries the trigger's reason word for word.
        EXPECT_EQ(Modal().MessageTexts().join('|').toStdString(),
                  "The change was not saved because of a database error: the row is refused.");
        // Both the stored rows and the window's fields must still hold the values set before the
        // trigger existed.
        EXPECT_EQ(Setting("fontmain"), "Courier");
        EXPECT_EQ(Setting("fontColor"), "16711680");
        EXPECT_EQ(centre.recTitleColor->FillColor(), QColor(255, 0, 0));
        EXPECT_EQ(centre.recTextColor->FillColor(), textColour);
        EXPECT_EQ(centre.txtFont->Text(), "Courier");
        EXPECT_EQ(centre.txtPrintFont->Text(), "12");
    }
}

// The title colour is set through the cmdTitleColor button and the printer size through Change.
// Exit and a flush then discard the window.
TEST_F(PrintingCentre, SettingsSurviveReopening)
{
    frmBuild& centre = OpenCentre("Alpha");
    Modal().AnswerColor(QColor(0, 128, 0));
    centre.cmdTitleColor->Push();
    centre.txtPrintFont->SetText("9");
    centre.cmdChange->Push();
    centre.cmdExit->Push();
    fw::registry::FlushClosed();

    // The centre reached after the flush must show the colour and size written before Exit.
    frmBuild& again = fw::Win<frmBuild>();
    EXPECT_EQ(again.recTitleColor->FillColor(), QColor(0, 128, 0));
    EXPECT_EQ(again.txtPrintFont->Text(), "9");
}

// Quotes in a chapter name reach the title unchanged, and the count still finds the chapter's two
// questions.
TEST_F(PrintingCentre, AChapterNameWithAQuoteIsTheTitleAsItStands)
{
    test_support::BankBuilder bank;
    bank.Chapter("O'Brien's \"Rules\"", 2);
    WriteBank(bank);
    frmBuild& centre = OpenCentre("O'Brien's \"Rules\"");
    EXPECT_EQ(centre.txtTestTitle->Text(), "O'Brien's \"Rules\"");
    EXPECT_EQ(centre.txtCount->Text(), "2");
}

} // namespace
} // namespace printing_test
