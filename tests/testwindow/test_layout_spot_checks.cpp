// Spot checks of the built test window against its design, across every
// area: kind, container, place and size, caption or text, shown and enabled.
#include "control_probe.h"
#include "layout_fixture.h"

namespace testwindow_test {
namespace {

// One design row per control, covering the properties the spot-check test compares.
struct Expected {
    // Looked up with Find, so it must match a control name exactly.
    const char* name;
    // Compared with the word KindWord gives for the control.
    const char* kind;
    // The name of the direct container, or "window" for a control that sits on the window itself.
    const char* inside;
    // The caption or text TextOf returns; empty for controls that show none, such as group boxes
    // and lists.
    const char* text;
    // Window coordinates, not offsets into the container: txtCount1 at left 1135, top 27 lies
    // within grp1, which starts at 979, 1. They may be negative, as for txtChapterLook at left
    // -161.
    int left, top, width, height;
    // The control's own setting, not whether it is on screen: staQ is true although its panel
    // canChapters starts hidden.
    bool visible;
    // Also the control's own setting; cmdNew and cmdAdd are the only rows listed as disabled.
    bool enabled;
};

// clang-format off
const Expected kSpotChecks[] = {
    // status bar
    {"GroupBox1", "group box", "window", "", 2, 718, 1278, 39, true, true},
    {"txtTimer2", "label", "GroupBox3", "00:00", 471, 732, 44, 17, true, true},
    {"ProgressBar1", "progress bar", "GroupBox1", "", 228, 733, 219, 11, true, true},
    {"txtOption", "label", "GroupBox4", "", 20, 732, 186, 16, true, true},
    {"lbl2", "label", "GroupBox5", "Session Start: ", 540, 732, 98, 16, true, true},
    {"PopupArrow2", "pop-up arrow", "GroupBox1", "", 519, 734, 10, 16, true, true},
    {"lblBrindleway", "label", "GroupBox6", "Brindleway Software", 929, 732, 126, 16, true, true},
    {"lblState", "label", "GroupBox7", "Locked", 1114, 732, 65, 16, true, true},
    {"txtSet", "label", "GroupBox1", "txtSet", 1233, 730, 33, 16, true, true},
    // header and score box
    {"grp1", "group box", "window", "", 979, 1, 289, 59, true, true},
    {"txtCount1", "text field", "grp1", "", 1135, 27, 54, 20, true, true},
    {"lblIncorrect", "label", "grp1", "Incorrect", 1065, 7, 58, 20, true, true},
    {"cmdCheat", "push button", "window", "Cheat", 1131, 58, 134, 19, true, true},
    {"lblChapter1", "label", "GroupBox13", "Question #", 342, 5, 68, 20, true, true},
    {"lblChapter3", "label", "GroupBox13", "Select Another Chapter", 519, 6, 174, 20, true, true},
    {"txtIDKey", "text field", "GroupBox13", "txtIDKey", 145, 38, 172, 22, false, true},
    {"cmb1", "pop-up menu", "GroupBox13", "List Of Chapters", 488, 28, 269, 20, true, true},
    // memory and notes panels
    {"sta11", "label", "grp2", "Question Memory/High Scores", 866, 251, 197, 15, true, true},
    {"txtRemember", "text field", "grp2", "", 995, 299, 26, 21, false, true},
    {"cmdClearElephant", "push button", "grp2", "Clear", 1119, 280, 52, 18, true, true},
    {"txtPrintBox", "text area", "grpNotes", "", 1107, 218, 194, 8, false, true},
    {"txtNotes", "spell-check text area", "grpNotes", "", 861, 79, 389, 147, true, true},
    // button bars and media row
    {"GroupBox11", "group box", "window", "", 667, 676, 599, 44, true, true},
    {"cmdTransfer", "push button", "GroupBox11", "Transport", 976, 686, 78, 20, false, true},
    {"cmdRecall", "push button", "GroupBox11", "R", 1062, 686, 29, 20, true, true},
    {"cmdPrevious", "push button", "GroupBox9", "<Back<", 88, 686, 69, 20, true, true},
    {"cmdNext", "push button", "GroupBox9", ">Next>", 170, 686, 69, 20, true, true},
    {"cmdNew", "push button", "GroupBox10", "New", 342, 686, 69, 20, true, false},
    {"cmdSave2", "push button", "GroupBox10", "Update", 501, 686, 69, 20, true, true},
    {"cmdAnswer2", "push button", "window", "Answer", 15, 640, 66, 20, false, true},
    {"cmdStop", "push button", "GroupBox12", "Stop", 162, 641, 49, 20, true, true},
    {"chkSpeak", "check box", "window", "", 228, 645, 18, 15, true, true},
    {"lblSpeak", "label", "window", "Use Voice Assist", 248, 643, 109, 17, true, true},
    {"txtSA", "text field", "window", "", 422, 638, 107, 29, false, true},
    {"cmdTeach", "push button", "window", "Teach", 788, 640, 54, 20, false, true},
    // question-copy panel
    {"List1", "list box", "grpQuillfin", "", 867, 418, 238, 242, true, true},
    {"cmdAdd", "push button", "grpQuillfin", "Add", 1111, 610, 69, 20, true, false},
    {"txtMessage", "text field", "grpQuillfin", "Choose Chapter", 1114, 499, 142, 26, true, true},
    {"lblQuillfin", "label", "grpQuillfin", "Quillfin Upgrade Module", 856, 349, 184, 20, true, true},
    {"cmdUpdateDatabase", "push button", "grpQuillfin", "Update Database", 1120, 638, 130, 20, true, true},
    // question card
    {"GroupBox14", "group box", "window", "", 14, 67, 828, 562, true, true},
    {"Canvas1", "canvas", "GroupBox14", "", 24, 78, 808, 542, true, true},
    {"lblB1", "label", "Canvas1", "B", 63, 293, 17, 37, true, true},
    {"optA", "radio button", "Canvas1", "", 39, 201, 23, 28, true, true},
    {"radD", "canvas", "Canvas1", "", 40, 462, 22, 21, false, true},
    {"txtC", "spell-check text area", "Canvas1", "", 88, 405, 735, 95, true, true},
    {"txtQuestion", "spell-check text area", "Canvas1", "", 47, 90, 776, 106, true, true},
    // random-test chapter panel
    {"canChapters", "canvas", "window", "", 2, 63, 840, 557, false, true},
    {"cmdLoadList", "push button", "canChapters", "cmdLoadList", 159, 552, 132, 23, false, true},
    {"staQ", "label", "canChapters", "Enter Number Of Questions -->", 205, 517, 208, 20, true, true},
    {"List12", "list box", "canChapters", "", 345, 138, 285, 368, true, true},
    {"staI", "label", "canChapters", "Chapters To Include In Random Test", 349, 112, 259, 23, true, true},
    // type panel
    {"canFont", "canvas", "window", "", 558, 58, 383, 231, false, true},
    {"cmdUpdate", "push button", "canFont", "Update", 806, 269, 69, 20, false, true},
    {"recTextColor", "rectangle", "GroupBox16", "", 868, 148, 37, 37, true, true},
    {"cmdColor", "push button", "GroupBox16", "Untitled", 779, 202, 117, 15, false, true},
    {"cmb2", "combo box", "GroupBox16", "", 587, 129, 240, 21, true, true},
    {"txtP", "text field", "GroupBox16", "txtP", 859, 234, 37, 21, false, true},
    // saved-sessions panel
    {"CanRecall", "canvas", "window", "", 2, 74, 840, 556, false, true},
    {"cmdOldLoad", "push button", "CanRecall", "Old Load", 360, 532, 87, 20, false, false},
    {"cmdDeleteAll", "push button", "CanRecall", "Delete All", 492, 571, 79, 20, true, true},
    {"List2", "list box", "GroupBox15", "", 61, 165, 700, 335, true, true},
    // hidden fields, procedure buttons and overlays
    {"cmdReset", "push button", "cmdPrint2", "T", 1302, 207, 29, 12, false, true},
    {"PushButton2", "push button", "window", "Print Nootes", 1297, 157, 125, 22, false, true},
    {"cmdInput", "push button", "cmdElephant", "Input", 1306, 450, 89, 18, false, true},
    {"txtInput", "text field", "window", "", 1066, 655, 165, 21, false, true},
    {"txtKey", "text field", "window", "txtKey", 329, 38, 116, 27, false, true},
    {"Canvas4", "canvas", "window", "", 11, 1, 109, 90, false, true},
    {"mov1", "movie player", "window", "", 2, 3, 53, 44, false, true},
    {"cmdReview", "push button", "window", "Review", 227, 672, 64, 20, false, true},
    {"txtChapterLook", "text field", "window", "", -161, 7, 218, 19, false, true},
    {"txtCloneTell", "text field", "window", "txtCloneTell", 850, -28, 123, 23, false, true},
};
// clang-format on

using LayoutSpotChecks = TestWindowFixture;

TEST_F(LayoutSpotChecks, ControlsStandWhereTheDesignPutsThem)
{
    frmMain& w = Window();
    // ASSERT inside the loop returns from the whole test, so a missing or non-rectangle control
    // also skips every row after it; SCOPED_TRACE tags each failure with the row's name.
    for (const Expected& e : kSpotChecks) {
        SCOPED_TRACE(e.name);
        const fw::Control* control = w.Find(QLatin1String(e.name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(KindWord(control), QLatin1String(e.kind));
        EXPECT_EQ(ContainerName(control), QLatin1String(e.inside));
        EXPECT_EQ(TextOf(control), QString::fromUtf8(e.text));
        // Every row is a rectangle control, so a timer entered here would stop the test at the
        // next assert.
        const auto* rect = dynamic_cast<const fw::RectControl*>(control);
        ASSERT_NE(rect, nullptr);
        EXPECT_EQ(rect->Left(), e.left);
        EXPECT_EQ(rect->Top(), e.top);
        EXPECT_EQ(rect->Width(), e.width);
        EXPECT_EQ(rect->Height(), e.height);
        EXPECT_EQ(rect->Visible(), e.visible);
        EXPECT_EQ(rect->Enabled(), e.enabled);
    }
}

TEST_F(LayoutSpotChecks, TimersRunAsDesigned)
{
    struct Timing {
        const char* name;
        int mode;
        int period;
    };
    // Timer1 alone runs repeatedly; the others start off with periods of 0 to 500.
    const Timing timers[] = {
        {"Timer1", fw::Timer::kMultiple, 1}, {"Timer2", fw::Timer::kOff, 500}, {"Timer3", fw::Timer::kOff, 1},
        {"Timer4", fw::Timer::kOff, 1},      {"Timer5", fw::Timer::kOff, 1},   {"Timer6", fw::Timer::kOff, 0},
        {"Timer7", fw::Timer::kOff, 0},      {"Timer8", fw::Timer::kOff, 10},
    };
    frmMain& w = Window();
    for (const Timing& t : timers) {
        SCOPED_TRACE(t.name);
        const auto* timer = w.Get<fw::Timer>(QLatin1String(t.name));
        EXPECT_EQ(timer->Mode(), t.mode);
        EXPECT_EQ(timer->Period(), t.period);
    }
    // Zero-based places: Timer1 at 165 and Timer8 at 206 are creation numbers 166 and 207, which
    // matches Timer1's place in the structure test.
    EXPECT_EQ(w.Timer1, w.ControlAt(165));
    EXPECT_EQ(w.Timer8, w.ControlAt(206));
}

} // namespace
} // namespace testwindow_test
