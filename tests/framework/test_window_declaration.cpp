// A window declared the one way (framework/WINDOWS.md): its list gives the
// table, the typed members, their binding and the handlers' registration; an
// event written ByExtension is bound to whatever the extending feature
// registers, and one nobody registers stays as an unbound event.
#include "framework/controls.h"
#include "framework/recording_services.h"
#include "framework/timer.h"
#include "framework/window_declaration.h"
#include "framework/windows.h"

#include "tests/support/framework_window_test.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// clang-format off
#define FRMNOTE_CONTROLS(X) \
    X(fw::GroupBox, grpNote, window, "", 10, 10, 380, 120, ()) \
    X(fw::TextField, txtNote, grpNote, "first", 20, 30, 360, 22, (.size = 12, .limit = 80), KeyDown, KeyUp) \
    X(fw::PushButton, cmdSave, window, "Save", 310, 140, 80, 20, (.disabled = true, .isDefault = true), Action) \
    X(fw::PushButton, cmdShare, window, "Share", 210, 140, 80, 20, (), ByExtension(Action)) \
    X(fw::Label, lblSaved, window, "", 10, 140, 190, 20, (.hidden = true, .italic = true, .align = fw::Align::Right), MouseEnter) \
    X(fw::Timer, Timer1, window, "", 0, 0, 0, 0, (.timer = fw::TimerMode::Repeating, .period = 500), Action)
// clang-format on

class frmNote : public fw::Window {
public:
    static constexpr const char* kClassName = "frmNote";
    // Read by AddHandlers while each instance is built, so a test must set it before fw::Win
    // creates the window; the fixture's TearDown sets it back to true.
    static inline bool extended = true; // whether the feature that shares is there

    // From the list this gives the typed members and the handler methods defined below, one for
    // each event a row names; the row written ByExtension gets no method here, its handler being
    // registered in AddHandlers instead.
    FW_CONTROL_MEMBERS(frmNote, FRMNOTE_CONTROLS)

    QStringList log;

protected:
    // 400 by 170 encloses every row: cmdSave reaches 310 + 80 = 390 across and 140 + 20 = 160
    // down.
    void Layout() override { SetSize(400, 170); }
    // With extended false nothing registers cmdShare_Action, and the window lists it in
    // UnboundEvents.
    void AddHandlers() override
    {
        // What an extending feature does through the window's extension list.
        if (extended)
            On(cmdShare_Action, [this] { log << "shared"; });
    }
};

// The same list expands a second time here; the tests read the table it gives through
// frmNote::Design().
FW_DEFINE_CONTROLS(frmNote, FRMNOTE_CONTROLS)

bool frmNote::txtNote_KeyDown(fw::EventArgs& e)
{
    log << "key " + e.key;
    // Any key enables cmdSave, undoing the row's .disabled = true.
    cmdSave->SetEnabled(true);
    // The answer reaches whoever raised the event: true only for "x".
    return e.key == "x";
}

void frmNote::txtNote_KeyUp(fw::EventArgs& e)
{
    log << "up " + e.key;
}

void frmNote::cmdSave_Action()
{
    // Without an edit the text is the row's "first", so the test logs "saved first".
    log << "saved " + txtNote->Text();
    // The row starts the label hidden; only a save shows it.
    lblSaved->SetVisible(true);
}

void frmNote::lblSaved_MouseEnter()
{
    log << "enter";
}

void frmNote::Timer1_Action()
{
    log << "tick";
}

class WindowDeclarationTest : public test_support::FrameworkWindowTest {
protected:
    void TearDown() override
    {
        FrameworkWindowTest::TearDown();
        // Restored after the base teardown, so the next test builds its window with the extension
        // present.
        frmNote::extended = true;
    }
};

TEST_F(WindowDeclarationTest, TheListMakesTheTableAndTheMembersInCreationOrder)
{
    frmNote& w = fw::Win<frmNote>();
    const std::span<const fw::ControlRow> design = frmNote::Design();
    ASSERT_EQ(design.size(), 6u);
    ASSERT_EQ(w.ControlCount(), 6);
    // Rows are created in list order, so the index in ControlAt matches both the row and this
    // array.
    const fw::Control* members[] = {w.grpNote, w.txtNote, w.cmdSave, w.cmdShare, w.lblSaved, w.Timer1};
    for (int i = 0; i < w.ControlCount(); ++i) {
        EXPECT_EQ(w.ControlAt(i), members[i]) << design[static_cast<size_t>(i)].name;
        EXPECT_EQ(w.ControlAt(i)->Name(), QString::fromUtf8(design[static_cast<size_t>(i)].name));
    }
    EXPECT_EQ(design[1].kind, fw::ControlKind::TextField);
    // A row whose container is "window" gets no container control; naming grpNote puts txtNote
    // inside the group box.
    EXPECT_EQ(w.txtNote->Container(), w.grpNote);
    EXPECT_EQ(w.cmdSave->Container(), nullptr);
}

TEST_F(WindowDeclarationTest, SettingsReachTheControlsOfTheirKind)
{
    frmNote& w = fw::Win<frmNote>();
    EXPECT_EQ(w.txtNote->Text(), "first");
    EXPECT_EQ(w.txtNote->TextSize(), 12);
    EXPECT_EQ(w.txtNote->LimitText(), 80);
    EXPECT_FALSE(w.cmdSave->Enabled());
    EXPECT_TRUE(w.cmdSave->Default());
    EXPECT_FALSE(w.lblSaved->Visible());
    EXPECT_TRUE(w.lblSaved->Italic());
    // The row's fw::Align::Right appears as kAlignRight, and TimerMode::Repeating as kMultiple.
    EXPECT_EQ(w.lblSaved->TextAlign(), fw::Label::kAlignRight);
    EXPECT_EQ(w.Timer1->Mode(), fw::Timer::kMultiple);
    EXPECT_EQ(w.Timer1->Period(), 500);
}

TEST_F(WindowDeclarationTest, EveryEventReachesItsHandlerWithItsSignature)
{
    frmNote& w = fw::Win<frmNote>();
    EXPECT_TRUE(w.UnboundEvents().isEmpty()) << w.UnboundEvents().join(", ").toStdString();
    fw::EventArgs x;
    x.key = "x";
    EXPECT_TRUE(w.txtNote->Raise("KeyDown", x)); // the handler's answer comes back
    fw::EventArgs y;
    y.key = "y";
    EXPECT_FALSE(w.txtNote->Raise("KeyDown", y));
    w.txtNote->Raise("KeyUp", y);
    w.cmdSave->Push();
    w.lblSaved->Raise("MouseEnter");
    // Reaches the handler AddHandlers registered, so "shared" comes last.
    w.cmdShare->Push();
    EXPECT_EQ(w.log, (QStringList{"key x", "key y", "up y", "saved first", "enter", "shared"}));
    // Only the events the rows list are bound.
    EXPECT_FALSE(w.cmdSave->HasHandler("DoubleClick"));
    EXPECT_FALSE(w.grpNote->HasHandler("Action"));
}

TEST_F(WindowDeclarationTest, AnExtensionEventNobodyRegistersIsUnbound)
{
    // Set before fw::Win builds the window, because AddHandlers reads it only then.
    frmNote::extended = false;
    frmNote& w = fw::Win<frmNote>();
    EXPECT_EQ(w.UnboundEvents(), QStringList{"cmdShare_Action"});
    EXPECT_FALSE(w.cmdShare->HasHandler("Action"));
}

} // namespace
