#include "tests/resizing/elastic_test_window.h"

#include "resizing/elastic_canvas.h"

#include <stdexcept>

void BrittleLabel::ApplyFont(const QFont& font)
{
    if (refuseFonts)
        throw std::runtime_error("type refused");
    fw::Label::ApplyFont(font);
}

void RegisterTestKinds()
{
    RegisterElasticCanvasKind();
    fw::RegisterControlKind("checking text area", [] { return std::unique_ptr<fw::Control>(new CheckingTextArea()); });
    fw::RegisterControlKind("brittle label", [] { return std::unique_ptr<fw::Control>(new BrittleLabel()); });
}

const fw::ControlRow kMixedControls[] = {
    {"cmdGo", "push button", "window", "Go", 100, 50, 80, 20, "shown", "size 12", ""},
    {"Timer1", "timer", "", "", 0, 0, 0, 0, "off", "period 500", ""},
    {"lblTitle", "label", "window", "Title", -15, 10, 201, 21, "shown", "", ""},
    {"cboKind", "combo box", "window", "", 300, 50, 121, 23, "shown", "size 11", ""},
    {"popKind", "pop-up menu", "window", "", 300, 80, 121, 23, "shown", "size 14", ""},
    {"txtName", "text field", "window", "", 450, 50, 151, 23, "hidden", "size 10", ""},
    {"txtNotes", "checking text area", "window", "", 450, 80, 151, 101, "shown", "", ""},
    {"txtPlain", "text area", "window", "", 450, 190, 151, 101, "shown", "size 13", ""},
    {"Line1", "line", "window", "", 10, 20, 100, 0, "shown", "", ""},
    {"GroupBox1", "group box", "window", "Group", 20, 300, 251, 151, "shown", "size 9", ""},
    {"optA", "radio button", "GroupBox1", "A", 30, 320, 91, 21, "shown", "", ""},
    {"chkOn", "check box", "window", "On", 30, 470, 91, 21, "shown", "size 15", ""},
    {"List1", "list box", "window", "", 620, 50, 171, 301, "shown", "", ""},
    {"bevGo", "bevel button", "window", "Bevel", 620, 360, 77, 33, "shown", "size 12", ""},
    {"Canvas1", "canvas", "window", "", 300, 300, 101, 101, "shown", "", ""},
    {"picStretch", "elastic canvas", "window", "", 420, 300, 101, 51, "shown", "", ""},
    {"Rect1", "rectangle", "window", "", 540, 420, 33, 33, "shown", "", ""},
    {"Timer2", "timer", "", "", 0, 0, 0, 0, "off", "", ""},
    {"lblBrittle", "brittle label", "window", "Brittle", 600, 500, 81, 21, "shown", "size 12", ""},
    {"lblLast", "label", "window", "Last", 700, 560, 95, 37, "shown", "size 12", ""},
};
const int kMixedControlCount = static_cast<int>(std::size(kMixedControls));

void frmElastic::Layout()
{
    SetTitle("Elastic");
    SetMinimumSize(1, 1);
    SetSize(designWidth, designHeight);
}

void frmElastic::CreateControls()
{
    AddControls(kMixedControls, kMixedControlCount);
    // The design anchors some controls; the kit takes over their placing.
    Rect("cmdGo").LockRight = true;
    Rect("List1").LockBottom = true;
    Rect("lblLast").LockLeft = Rect("lblLast").LockTop = true;
}

void frmElastic::Event_Open()
{
    events << "open";
    recordsAtOpen = static_cast<int>(ControlRecords().size());
    modeAtOpen = CurrentResizeMode();
    ResizeMode(0);
    if (onOpen)
        onOpen(*this);
}

void frmElastic::Event_Resized()
{
    events << "resized";
    goLeftAtResizeEvents.push_back(Rect("cmdGo").Left());
}

void frmElastic::Event_Resizing()
{
    events << "resizing";
    goLeftAtResizeEvents.push_back(Rect("cmdGo").Left());
}

void ElasticWindowTest::SetUp()
{
    SandboxTest::SetUp();
    RegisterTestKinds();
    BrittleLabel::refuseFonts = false;
}

void ElasticWindowTest::TearDown()
{
    SandboxTest::TearDown();
    frmElastic::onOpen = nullptr;
    frmElastic::onlySettledSizes = false;
    frmElastic::designWidth = 800;
    frmElastic::designHeight = 600;
    BrittleLabel::refuseFonts = false;
}

frmElastic& ElasticWindowTest::Open(int designWidth, int designHeight)
{
    frmElastic::designWidth = designWidth;
    frmElastic::designHeight = designHeight;
    return fw::Win<frmElastic>();
}
