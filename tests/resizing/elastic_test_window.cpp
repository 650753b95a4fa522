/*
 * Implements the test window frmElastic and its fixture: the window builds itself from the mixed
 * control table, locks a few of its controls, and records in plain members what its own events
 * saw, so tests can check order and positions afterwards. Open writes the design size into statics
 * before fw::Win creates the window, and Layout reads them back, so the window opens at its design
 * size. Event_Open switches the resize mode to 0 and then runs the test's onOpen hook. SetUp
 * registers the extra control kinds, and TearDown puts every static back to its default so that
 * one test's settings do not reach the next.
 */
#include "tests/resizing/elastic_test_window.h"

#include "resizing/elastic_canvas.h"

#include <stdexcept>

void BrittleLabel::ApplyFont(const QFont& font)
{
    // The throw comes before the base call, so a refused font is never applied; "type refused" is
    // the message the failing-pass test expects in the error report.
    if (refuseFonts)
        throw std::runtime_error("type refused");
    fw::Label::ApplyFont(font);
}

void RegisterTestKinds()
{
    RegisterElasticCanvasKind();
    // These names match the last field of the table rows, so txtNotes is built as a
    // CheckingTextArea and lblBrittle as a BrittleLabel.
    fw::RegisterControlKind("checking text area", [] { return std::unique_ptr<fw::Control>(new CheckingTextArea()); });
    fw::RegisterControlKind("brittle label", [] { return std::unique_ptr<fw::Control>(new BrittleLabel()); });
}

// clang-format off
const fw::ControlRow kMixedControls[] = {
    {"cmdGo", fw::ControlKind::PushButton, "window", "Go", 100, 50, 80, 20, {.size = 12}, {}},
    {"Timer1", fw::ControlKind::Timer, "window", "", 0, 0, 0, 0, {.period = 500}, {}},
    {"lblTitle", fw::ControlKind::Label, "window", "Title", -15, 10, 201, 21, {}, {}},
    {"cboKind", fw::ControlKind::ComboBox, "window", "", 300, 50, 121, 23, {.size = 11}, {}},
    {"popKind", fw::ControlKind::PopupMenu, "window", "", 300, 80, 121, 23, {.size = 14}, {}},
    {"txtName", fw::ControlKind::TextField, "window", "", 450, 50, 151, 23, {.hidden = true, .size = 10}, {}},
    {"txtNotes", fw::ControlKind::TextArea, "window", "", 450, 80, 151, 101, {}, {}, "checking text area"},
    {"txtPlain", fw::ControlKind::TextArea, "window", "", 450, 190, 151, 101, {.size = 13}, {}},
    {"Line1", fw::ControlKind::Line, "window", "", 10, 20, 100, 0, {}, {}},
    {"GroupBox1", fw::ControlKind::GroupBox, "window", "Group", 20, 300, 251, 151, {.size = 9}, {}},
    {"optA", fw::ControlKind::RadioButton, "GroupBox1", "A", 30, 320, 91, 21, {}, {}},
    {"chkOn", fw::ControlKind::CheckBox, "window", "On", 30, 470, 91, 21, {.size = 15}, {}},
    {"List1", fw::ControlKind::Listbox, "window", "", 620, 50, 171, 301, {}, {}},
    {"bevGo", fw::ControlKind::BevelButton, "window", "Bevel", 620, 360, 77, 33, {.size = 12}, {}},
    {"Canvas1", fw::ControlKind::Canvas, "window", "", 300, 300, 101, 101, {}, {}},
    {"picStretch", fw::ControlKind::Canvas, "window", "", 420, 300, 101, 51, {}, {}, "elastic canvas"},
    {"Rect1", fw::ControlKind::Rectangle, "window", "", 540, 420, 33, 33, {}, {}},
    {"Timer2", fw::ControlKind::Timer, "window", "", 0, 0, 0, 0, {}, {}},
    {"lblBrittle", fw::ControlKind::Label, "window", "Brittle", 600, 500, 81, 21, {.size = 12}, {}, "brittle label"},
    {"lblLast", fw::ControlKind::Label, "window", "Last", 700, 560, 95, 37, {.size = 12}, {}},
};
// clang-format on
const int kMixedControlCount = static_cast<int>(std::size(kMixedControls));

void frmElastic::Layout()
{
    SetTitle("Elastic");
    // A minimum of 1 x 1 lets tests shrink the window as far as 8 x 6, which is one percent of the
    // design.
    SetMinimumSize(1, 1);
    SetSize(designWidth, designHeight);
}

void frmElastic::CreateControls()
{
    // Controls are added in table order; ExpectLaidOutAt indexes ControlRecords by table row, so
    // it depends on this order.
    AddControls(std::span(kMixedControls, kMixedControlCount));
    // The design anchors some controls; the kit takes over their placing.
    Rect("cmdGo").LockRight = true;
    Rect("List1").LockBottom = true;
    Rect("lblLast").LockLeft = Rect("lblLast").LockTop = true;
}

void frmElastic::Event_Open()
{
    events << "open";
    // Both values are taken before ResizeMode(0), so modeAtOpen holds whatever mode the window had
    // before its own Open changed it.
    recordsAtOpen = static_cast<int>(ControlRecords().size());
    modeAtOpen = CurrentResizeMode();
    ResizeMode(0);
    // The hook runs after the switch to mode 0, so a test's SetSize or Ignore calls inside it
    // happen in that mode.
    if (onOpen)
        onOpen(*this);
}

void frmElastic::Event_Resized()
{
    events << "resized";
    // Recording cmdGo's left edge here shows whether the controls were already moved when the
    // event ran: 150 after a pass at 150 percent, 100 before one.
    goLeftAtResizeEvents.push_back(Rect("cmdGo").Left());
}

void frmElastic::Event_Resizing()
{
    events << "resizing";
    goLeftAtResizeEvents.push_back(Rect("cmdGo").Left());
}

void ElasticWindowTest::SetUp()
{
    // The base fixture is set up first, then the kinds are registered, and refuseFonts starts out
    // false for each test.
    SandboxTest::SetUp();
    RegisterTestKinds();
    BrittleLabel::refuseFonts = false;
}

void ElasticWindowTest::TearDown()
{
    // These defaults match the header's initial values of 800 x 600 with no hook.
    SandboxTest::TearDown();
    frmElastic::onOpen = nullptr;
    frmElastic::onlySettledSizes = false;
    frmElastic::designWidth = 800;
    frmElastic::designHeight = 600;
    BrittleLabel::refuseFonts = false;
}

frmElastic& ElasticWindowTest::Open(int designWidth, int designHeight)
{
    // The statics have to be set before fw::Win creates the window, because Layout reads them.
    frmElastic::designWidth = designWidth;
    frmElastic::designHeight = designHeight;
    return fw::Win<frmElastic>();
}
