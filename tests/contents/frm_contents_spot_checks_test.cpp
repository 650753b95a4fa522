// Spot checks of the hub's design across every panel: kind, container,
// geometry, caption or text, own shown state and enabling as built.
#include "contents_window_fixture.h"
#include "control_kind_word.h"

#include "framework/controls.h"

#include <QTreeWidget>

namespace {

// One row of expected design values for a control found by name; visible is the control's own
// flag, so a child of a hidden panel can still be true.
struct Spot {
    const char* name;
    const char* kind;
    const char* inside; // "window" when directly in the window
    // Compared after UTF-8 decoding against CaptionOrText; an empty string expects no caption or
    // text.
    const char* text;
    // Exact values that Left, Top, Width and Height must report; negative tops such as -7 are
    // expected as they stand.
    int left, top, width, height;
    bool visible;
    // Expected Enabled(); in this table only cmdSave and txtNewChapter are built disabled.
    bool enabled;
};

// Rows are grouped by panel. The inside column can name a label or text field as well as a group
// box, e.g. chkQuestions inside staScores2 and txtTC inside txtQNUMLook.
const Spot kSpots[] = {
    // statistics
    {"GroupBox1", "group box", "window", "", 395, 197, 302, 303, true, true},
    {"staCount", "label", "GroupBox1", "Untitled", 412, 228, 271, 242, true, true},
    {"lbl2", "label", "GroupBox1", "Question Bank Information:", 404, 205, 180, 19, true, true},
    {"cmdReset", "push button", "GroupBox1", "Reset Stats", 404, 467, 91, 21, false, true},
    {"cmdReport2", "push button", "GroupBox1", "Print", 626, 470, 57, 18, true, true},
    // last session and skin
    {"grp1", "group box", "window", "", 399, 18, 861, 161, true, true},
    {"staScores2", "label", "grp1", "Untitled", 732, 43, 381, 136, true, true},
    {"chkQuestions", "check box", "staScores2", "", 938, 151, 22, 22, true, true},
    {"cmdReLoad", "push button", "grp1", "Resume Test", 1116, 90, 128, 21, true, true},
    {"txtChk", "label", "grp1", "Include All Questions Incorrectly Answered?", 958, 150, 299, 23, true, true},
    {"cmbSkin", "pop-up menu", "grp1", "", 1064, 47, 180, 20, true, true},
    {"txtSkin1", "text field", "grp1", "", 921, 18, 136, 23, false, true},
    // list of incorrectly answered questions
    {"lbl3", "label", "GroupBox4", "List Of Incorrectly Answered Questions:", 855, 204, 285, 19, true, true},
    {"List2", "list box", "GroupBox4", "", 725, 228, 519, 404, true, true},
    // chapter column
    {"GroupBox5", "group box", "window", "", 13, 18, 363, 534, true, true},
    {"txtChapter", "text field", "GroupBox5", "ALL", 20, 47, 349, 23, true, true},
    {"List1", "list box", "GroupBox5", "", 20, 82, 349, 459, true, true},
    {"Reset", "label", "GroupBox5", "Find All", 312, 24, 57, 15, true, true},
    {"txtLastScore", "label", "GroupBox5", "", 179, 24, 25, 20, true, true},
    // Wide enough, up to "Find All", to say the high score could not be read.
    {"lblScore", "label", "GroupBox5", "High Score -->", 84, 25, 224, 20, true, true},
    // button groups and the incorrect-questions button
    {"cmdTerms", "push button", "GroupBox2", "Terminology", 1038, 722, 105, 21, true, true},
    {"cmdExit", "push button", "GroupBox2", "Exit", 1160, 722, 75, 21, true, true},
    {"PushButton1", "push button", "GroupBox3", "Load Unanswered Questions Only", 412, 574, 277, 20, true, true},
    {"cmdLoadAll", "push button", "GroupBox3", "Load All Chapters", 556, 536, 127, 20, true, true},
    {"PushButton2", "push button", "GroupBox3", "Load Questions From Elephant Memory", 412, 611, 277, 20, true, true},
    {"cmdMistakes", "push button", "window", "Load Incorrect Questions Only", 1051, 661, 209, 20, true, true},
    // chapter management
    {"grpQuillfin", "group box", "window", "", 13, 564, 356, 192, false, true},
    {"cmdRename", "push button", "grpQuillfin", "Commit", 223, 719, 73, 20, false, true},
    {"cmdSave", "push button", "grpQuillfin", "Save", 167, 687, 61, 20, true, false},
    {"lbl4", "label", "grpQuillfin", "Quillfin Upgrade Module", 27, 564, 184, 23, true, true},
    {"txtNewChapter", "text field", "grpQuillfin", "", 27, 609, 328, 21, true, false},
    {"lblDes", "label", "grpQuillfin", "Destination", 27, 633, 321, 16, true, true},
    {"txtRename", "text field", "grpQuillfin", "", 27, 652, 327, 24, false, true},
    {"cmdInput", "push button", "grpQuillfin", "Rename", 20, 720, 68, 20, true, true},
    // hidden fields and procedure buttons, some nested in other fields
    {"txtN", "text field", "window", "", 1203, -7, 57, 19, false, true},
    {"txtTC", "text field", "txtQNUMLook", "", 1075, 819, 74, 21, false, true},
    {"txtIncorrect", "text field", "window", "txtIncorrect", 1007, 821, 128, 32, false, true},
    {"txtK", "text field", "window", "All", 854, -7, 244, 21, false, true},
    {"cmdGet", "push button", "window", "Get", 1029, 781, 158, 19, false, true},
    {"txtScore", "text field", "txtCount", "", 1016, 822, 119, 24, false, true},
    {"txtQuestion", "text field", "window", "txtQuestion", 1064, 825, 28, 36, false, true},
    {"StaticText2", "label", "window", "User:", 39, 792, 37, 21, false, true},
    {"StaticText4", "label", "txtChapterLook", "Total Correct", 1018, 825, 80, 18, false, true},
    {"StaticText5", "label", "txtCC", "%", 1038, 829, 38, 15, false, true},
    {"txtCorrect", "text field", "txtChapterLook", "", 1030, 832, 116, 24, false, true},
    {"cmdFindNew", "push button", "window", "New Questions", 709, 661, 137, 20, false, true},
    {"txtDetect", "text field", "window", "txtDetect", 214, 747, 160, 22, false, true},
    {"txtWz", "text field", "window", "1", 779, 834, 80, 22, false, true}, // its design text "" until the opening
    {"cmdScene", "push button", "window", "Scenario Questions", 855, 720, 163, 20, false, true},
    {"cmdNR", "push button", "window", "National Registry Simulation Test", 725, 736, 229, 20, false, true},
};

// Compares every row of kSpots with the built control: kind, container, text, geometry, own shown
// state and enabling.
TEST_F(ContentsWindowTest, ControlsStandWhereTheDesignPutsThem)
{
    frmContents& w = fw::Win<frmContents>();
    for (const Spot& s : kSpots) {
        SCOPED_TRACE(s.name);
        // The cast yields null both for an unknown name and for a control that is not a
        // RectControl; the ASSERT then ends the whole test, skipping the remaining rows.
        auto* c = dynamic_cast<fw::RectControl*>(w.Find(QString::fromLatin1(s.name)));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(KindWord(c), QString::fromLatin1(s.kind));
        // A control with no container is reported as "window", matching the table's convention.
        EXPECT_EQ(c->Container() ? c->Container()->Name() : QStringLiteral("window"), QString::fromLatin1(s.inside));
        EXPECT_EQ(CaptionOrText(c), QString::fromUtf8(s.text));
        EXPECT_EQ(c->Left(), s.left);
        EXPECT_EQ(c->Top(), s.top);
        EXPECT_EQ(c->Width(), s.width);
        EXPECT_EQ(c->Height(), s.height);
        EXPECT_EQ(c->Visible(), s.visible);
        EXPECT_EQ(c->Enabled(), s.enabled);
    }
}

// Expected type and text colour for one control; rgb packs red, green and blue as 0xRRGGBB.
struct TypeSpot {
    const char* name;
    bool bold;
    double size; // 0: the system size
    int align;   // 0 default, 1 left, 2 centred, 3 right
    int rgb;
};

TEST_F(ContentsWindowTest, TypeAndAlignmentFollowTheDesign)
{
    // Every entry also expects plain, not italic or underlined, type in the System face, checked
    // for all rows below.
    const TypeSpot spots[] = {
        {"staCount", false, 0, 0, 0xFFFFFF},    {"staScores", true, 0, 3, 0x000000},
        {"lblChapter", true, 0, 0, 0x4C4C4C},   {"List1", true, 0, 0, 0x000000},
        {"Reset", true, 0, 0, 0x000000},        {"txtLastScore", false, 10, 3, 0x000000},
        {"lblScore", false, 10, 0, 0x000000},   {"lblPercent", false, 10, 0, 0x000000},
        {"cmdReport2", false, 10, 0, 0x000000}, {"txtUser", false, 0, 2, 0x000000},
        {"StaticText2", false, 0, 0, 0x4C4C4C}, {"lblSelect", false, 0, 3, 0x000000},
        {"lbl4", false, 0, 0, 0x000000},        {"txtChapter", false, 0, 0, 0x000000},
    };
    frmContents& w = fw::Win<frmContents>();
    for (const TypeSpot& s : spots) {
        SCOPED_TRACE(s.name);
        // No null check follows here, unlike the geometry test, so each name in spots must resolve
        // to a RectControl.
        auto* c = w.Get<fw::RectControl>(QString::fromLatin1(s.name));
        EXPECT_EQ(c->Bold(), s.bold);
        EXPECT_FALSE(c->Italic());
        EXPECT_FALSE(c->Underline());
        EXPECT_EQ(c->TextFont(), QStringLiteral("System"));
        // The resizing kit may write the system size out as its pixel value.
        const double size = c->TextSize() == 0 ? fw::kSystemTextSize : c->TextSize();
        // Both sides map zero to kSystemTextSize, so a stored 0 and a stored pixel value of the
        // system size compare equal.
        EXPECT_EQ(size, s.size == 0 ? fw::kSystemTextSize : s.size);
        // Unpacks rgb byte by byte, e.g. 0x4C4C4C gives QColor(76, 76, 76).
        EXPECT_EQ(c->TextColor(), QColor((s.rgb >> 16) & 0xFF, (s.rgb >> 8) & 0xFF, s.rgb & 0xFF));
        // Alignment is checked only for labels and text fields; other kinds, such as List1 and
        // cmdReport2, leave the align column unused.
        if (auto* label = dynamic_cast<fw::Label*>(c)) {
            EXPECT_EQ(label->TextAlign(), s.align);
        } else if (auto* edit = dynamic_cast<fw::TextEdit*>(c)) {
            EXPECT_EQ(edit->Alignment(), s.align);
        }
    }
}

TEST_F(ContentsWindowTest, OnlyTheStatisticsAndLastSessionLabelsSpanSeveralLines)
{
    frmContents& w = fw::Win<frmContents>();
    // Exactly these four labels may span several lines; every other label must report false.
    const QStringList multiline = {"staCount", "staScores", "staScores2", "lbl1"};
    for (int i = 0; i < w.ControlCount(); ++i) {
        // Controls that are not labels are skipped.
        if (auto* label = dynamic_cast<fw::Label*>(w.ControlAt(i))) {
            EXPECT_EQ(label->Multiline(), multiline.contains(label->Name())) << label->Name().toStdString();
        }
    }
}

TEST_F(ContentsWindowTest, DefaultAndCancelButtonsAreTheDesignedOnes)
{
    frmContents& w = fw::Win<frmContents>();
    // Among all push buttons, only these two may be default and only cmdExit may be cancel; every
    // other button must report false for both.
    const QStringList defaults = {"cmdFindNew", "cmdScene"};
    const QStringList cancels = {"cmdExit"};
    for (int i = 0; i < w.ControlCount(); ++i) {
        if (auto* b = dynamic_cast<fw::PushButton*>(w.ControlAt(i))) {
            SCOPED_TRACE(b->Name().toStdString());
            EXPECT_EQ(b->Default(), defaults.contains(b->Name()));
            EXPECT_EQ(b->Cancel(), cancels.contains(b->Name()));
        }
    }
}

TEST_F(ContentsWindowTest, HelpTagsAreExactAndOnlyWhereDesigned)
{
    // Controls missing from this table must have an empty help tag, since value() returns an empty
    // QString for them.
    const QHash<QString, QString> tags = {
        {"cmdExit", "Exit Program"},
        {"Reset", "Resets Database To All"},
        {"cmdFindNew", "Loads new questions added to this version of the application."},
        {"cmdMistakes", "Loads questions from the selected chapter that were previously answered incorrectly"},
        {"cmdChange", "Loads all questions that have been updated since the previous software release."},
        {"cmdScene", "Searches database for all secenario based questions"},
    };
    frmContents& w = fw::Win<frmContents>();
    for (int i = 0; i < w.ControlCount(); ++i) {
        // Only RectControls are checked, each against its table entry or the empty string.
        if (auto* c = dynamic_cast<fw::RectControl*>(w.ControlAt(i))) {
            EXPECT_EQ(c->HelpTag(), tags.value(c->Name())) << c->Name().toStdString();
        }
    }
}

TEST_F(ContentsWindowTest, ListsPopupAndCheckBoxStartAsDesigned)
{
    frmContents& w = fw::Win<frmContents>();
    // The skin pop-up starts with a single entry, selected at index 0.
    ASSERT_EQ(w.cmbSkin->ListCount(), 1);
    EXPECT_EQ(w.cmbSkin->List(0), QStringLiteral("Available Skins"));
    EXPECT_EQ(w.cmbSkin->ListIndex(), 0);
    for (fw::Listbox* list : {w.List1, w.List2}) {
        SCOPED_TRACE(list->Name().toStdString());
        EXPECT_EQ(list->ListCount(), 0);
        // -1 means no row is selected; both lists start empty, with one column and no heading.
        EXPECT_EQ(list->ListIndex(), -1);
        EXPECT_EQ(list->ColumnCount(), 1);
        EXPECT_FALSE(list->HasHeading());
        // The underlying widget is expected to be a QTreeWidget, and its header must be hidden,
        // matching HasHeading being false.
        EXPECT_TRUE(qobject_cast<QTreeWidget*>(list->Widget())->isHeaderHidden());
    }
    // The chapter list draws no focus ring but still takes the focus.
    EXPECT_FALSE(w.List1->Widget()->testAttribute(Qt::WA_MacShowFocusRect));
    // List2 keeps the focus-ring attribute that List1 turns off.
    EXPECT_TRUE(w.List2->Widget()->testAttribute(Qt::WA_MacShowFocusRect));
    // Turning off the ring must not stop List1 from taking the focus.
    EXPECT_NE(w.List1->Widget()->focusPolicy(), Qt::NoFocus);
    // The check box starts unchecked.
    EXPECT_FALSE(w.chkQuestions->Value());
}

TEST_F(ContentsWindowTest, Timer2FiresOnceRightAfterOpening)
{
    frmContents& w = fw::Win<frmContents>();
    // It is single-shot with a zero period, so it is due on the first timer pass after the window
    // is built.
    EXPECT_EQ(w.Timer2->Mode(), fw::Timer::kSingle);
    EXPECT_EQ(w.Timer2->Period(), 0);
    EXPECT_TRUE(w.Timer2->Running());
    // One pass over due timers fires it. Advancing the clock 10000 afterwards leaves it stopped,
    // showing that it does not fire again.
    fw::timers::RunDue();
    EXPECT_FALSE(w.Timer2->Running());
    fw::timers::Advance(10000);
    EXPECT_FALSE(w.Timer2->Running());
}

} // namespace
