// The window rules the program's windows rely on, through a tiny window
// declared like the real ones: a control table, handlers bound by name.
#include "tests/support/quit_door.h"
#include "framework/controls.h"
#include "framework/dispatch.h"
#include "framework/menu.h"
#include "framework/program_loop.h"
#include "framework/timer.h"
#include "framework/window_declaration.h"
#include "framework/windows.h"
#include "tests/support/sandbox_test.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QProgressBar>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace fw;

// The test bar's item constants, and two names for the lookups: its Go item
// in other capitals, and an item it lacks.
struct TestMenu {
    // Each constant holds only an item's name; Menu() matches it against the bar's items, and the
    // lookup test expects "filego" to find the same item as "FileGo" and "Nope" to find nothing.
    static constexpr MenuItemName<TestMenu> FileGo{"FileGo"};
    static constexpr MenuItemName<TestMenu> FileSep{"FileSep"};
    static constexpr MenuItemName<TestMenu> FileQuit{"FileQuit"};
    static constexpr MenuItemName<TestMenu> EditSelectAll{"EditSelectAll"};
    static constexpr MenuItemName<TestMenu> FileGoInOtherCapitals{"filego"};
    static constexpr MenuItemName<TestMenu> Nope{"Nope"};
};

// The test bar is built once, on the first call, and never deleted, so every window that sets it
// shares its items and their state across windows and across tests; the two menus and four items
// added here are what make ItemCount() read 6 below.
fw::MenuBar& TestBar()
{
    static fw::MenuBar* bar = [] {
        auto* b = new fw::MenuBar;
        b->AddMenu("FileMenu", "&File");
        b->AddItem("FileMenu", QString(TestMenu::FileGo.Name()), "&Go", "Cmd+G");
        // An item whose text is "-"; the menu test expects ChooseMenu on it to return false.
        b->AddItem("FileMenu", QString(TestMenu::FileSep.Name()), "-");
        // The Cmd+ shortcuts given here are expected to arrive on the window's actions as Ctrl+
        // shortcuts, and choosing the quit item is expected to set QuitRequested().
        b->AddItem("FileMenu", QString(TestMenu::FileQuit.Name()), "&Quit", "Cmd+Q")->SetQuitItem(true);
        b->AddMenu("EditMenu", "&Edit");
        b->AddItem("EditMenu", QString(TestMenu::EditSelectAll.Name()), "Select &All");
        return b;
    }();
    return *bar;
}

// clang-format off
const ControlRow kTestControls[] = {
    {"GroupBox1", fw::ControlKind::GroupBox, "window", "", 10, 10, 300, 200, {}, {}},
    {"optA", fw::ControlKind::RadioButton, "GroupBox1", "A", 20, 20, 80, 20, {}, fw::Event::Action},
    {"optB", fw::ControlKind::RadioButton, "GroupBox1", "B", 20, 45, 80, 20, {}, fw::Event::Action},
    {"optOther", fw::ControlKind::RadioButton, "window", "Other", 400, 20, 80, 20, {}, fw::Event::Action},
    {"txtInside", fw::ControlKind::TextField, "GroupBox1", "inner", 20, 70, 100, 22, {.hidden = true}, {}},
    {"cmdGo", fw::ControlKind::PushButton, "window", "Go", 400, 60, 80, 24, {.isDefault = true}, fw::Event::Action},
    {"cmdProc", fw::ControlKind::PushButton, "window", "", 1300, 0, 10, 10, {.hidden = true, .disabled = true}, fw::Event::Action},
    {"txtVar", fw::ControlKind::TextField, "window", "start", -200, -200, 50, 22, {.hidden = true}, fw::Event::TextChange},
    {"lblTitle", fw::ControlKind::Label, "window", "Title", 400, 100, 200, 20, {.bold = true, .align = fw::Align::Centre}, {}},
    {"cmdClose", fw::ControlKind::PushButton, "window", "Close", 400, 130, 80, 24, {}, fw::Event::Action},
    {"ProgressBar1", fw::ControlKind::ProgressBar, "window", "", 400, 170, 100, 10, {.maximum = 100, .value = 0}, {}},
    {"List1", fw::ControlKind::Listbox, "window", "", 20, 220, 200, 100, {.columns = 2, .widths = "120,60"}, fw::Event::Change | fw::Event::Open},
    {"txtNotes", fw::ControlKind::TextArea, "window", "line1", 240, 220, 200, 100, {}, fw::Event::Open},
    {"Timer1", fw::ControlKind::Timer, "window", "", 0, 0, 0, 0, {.period = 500}, fw::Event::Action},
};
// clang-format on

class frmTest : public Window {
public:
    static constexpr const char* kClassName = "frmTest";
    FW_MENU_BAR(TestMenu)
    static inline int opens = 0;
    // Unlike opens, destroyed is never reset between tests, so tests read it as a difference from
    // a value taken at their start.
    static inline int destroyed = 0;
    ~frmTest() override { ++destroyed; }

    // Each counter is bumped only by its matching handler below, and the tests compare them to
    // exact totals.
    int optAActions = 0, optBActions = 0, otherActions = 0, timerFires = 0, listChanges = 0, textChanges = 0;
    QStringList log;
    bool firedInsideHandler = false;

    // Null until CreateControls fills them, after AddControls has built the table's rows.
    RadioButton* optA = nullptr;
    RadioButton* optB = nullptr;
    TextField* txtVar = nullptr;
    Timer* Timer1 = nullptr;

protected:
    void Layout() override
    {
        SetTitle("Test window");
        SetSize(640, 360);
        SetMenuBar(&TestBar());
    }
    // Every event flag in kTestControls has a handler named here as control_Event, which is what
    // lets the first test expect UnboundEvents() to be empty; menu items are bound as an
    // underscore, the item name and _Action.
    void AddHandlers() override
    {
        fw::detail::HandlerNames::On(*this, "optA_Action", [this](EventArgs&) {
            ++optAActions;
            return false;
        });
        fw::detail::HandlerNames::On(*this, "optB_Action", [this](EventArgs&) {
            ++optBActions;
            return false;
        });
        fw::detail::HandlerNames::On(*this, "optOther_Action", [this](EventArgs&) {
            ++otherActions;
            return false;
        });
        // Counts only changes after the design value: the table's "start" is expected to raise
        // nothing.
        fw::detail::HandlerNames::On(*this, "txtVar_TextChange", [this](EventArgs&) {
            ++textChanges;
            return false;
        });
        fw::detail::HandlerNames::On(*this, "List1_Change", [this](EventArgs&) {
            ++listChanges;
            return false;
        });
        fw::detail::HandlerNames::On(*this, "List1_Open", [this](EventArgs&) {
            log << "List1 open";
            return false;
        });
        fw::detail::HandlerNames::On(*this, "txtNotes_Open", [this](EventArgs&) {
            log << "txtNotes open";
            return false;
        });
        // Sets txtVar so that cmdGo, which pushes this button nested, can show what it sees once
        // the push returns.
        fw::detail::HandlerNames::On(*this, "cmdProc_Action", [this](EventArgs&) {
            log << "proc";
            txtVar->SetText("set by proc");
            return false;
        });
        // Push on cmdProc runs its handler before going on, even though the table makes cmdProc
        // hidden and disabled, so the second log line reads "go:after saw set by proc".
        fw::detail::HandlerNames::On(*this, "cmdGo_Action", [this](EventArgs&) {
            log << "go:before";
            Get<PushButton>("cmdProc")->Push();
            log << "go:after saw " + txtVar->Text();
            return false;
        });
        // The log after Close shows the handler goes on with its own object while the window is
        // closed under it.
        fw::detail::HandlerNames::On(*this, "cmdClose_Action", [this](EventArgs&) {
            Close();
            log << "after close";
            return false;
        });
        fw::detail::HandlerNames::On(*this, "Timer1_Action", [this](EventArgs&) {
            ++timerFires;
            return false;
        });
        fw::detail::HandlerNames::On(*this, "_FileGo_Action", [this](EventArgs&) {
            log << "menu go";
            return false;
        });
        fw::detail::HandlerNames::On(*this, "_EditSelectAll_Action", [this](EventArgs&) {
            log << "select all";
            return true;
        });
    }
    // The pointers are taken after AddControls, so Event_Open, which runs after the controls
    // exist, can read txtVar.
    void CreateControls() override
    {
        AddControls(kTestControls);
        optA = Get<RadioButton>("optA");
        optB = Get<RadioButton>("optB");
        txtVar = Get<TextField>("txtVar");
        Timer1 = Get<Timer>("Timer1");
    }
    // Logs the design text of txtVar; the first test expects this line after the controls' own
    // Open handlers, in table order.
    void Event_Open() override
    {
        ++opens;
        log << "open sees " + txtVar->Text();
    }
};

// A second window, to check that one touches the other.
class frmOther : public Window {
public:
    static constexpr const char* kClassName = "frmOther";
    FW_MENU_BAR(TestMenu)
    QString seen;

protected:
    void Layout() override
    {
        SetMenuBar(&TestBar());
        // Opens without being shown; the test checks Visible() stays false.
        SetVisibleOnOpen(false);
    }
    // Touching frmTest here builds and opens it if it is not yet open, so seen is its design text
    // "start".
    void Event_Open() override { seen = Win<frmTest>().txtVar->Text(); }
};

class WindowTest : public test_support::SandboxTest {
protected:
    void SetUp() override
    {
        SandboxTest::SetUp();
        // opens is static, so it is set back to zero for each test; the sandbox set-up runs first.
        frmTest::opens = 0;
    }
};

TEST_F(WindowTest, FirstTouchBuildsAndOpensOnceInCreationOrder)
{
    EXPECT_FALSE(IsOpen<frmTest>());
    frmTest& w = Win<frmTest>();
    EXPECT_TRUE(IsOpen<frmTest>());
    EXPECT_EQ(frmTest::opens, 1);
    // Controls exist and have run their own Open, in creation order, before the window's.
    EXPECT_EQ(w.log, (QStringList{"List1 open", "txtNotes open", "open sees start"}));
    // One control per table row, and each control's Index() is its row number, so GroupBox1 is 0
    // and Timer1 is the last.
    ASSERT_EQ(w.ControlCount(), static_cast<int>(std::size(kTestControls)));
    for (int i = 0; i < w.ControlCount(); ++i) {
        EXPECT_EQ(w.ControlAt(i)->Name(), QString::fromUtf8(kTestControls[i].name));
        EXPECT_EQ(w.ControlAt(i)->Index(), i);
    }
    EXPECT_TRUE(w.UnboundEvents().isEmpty()) << w.UnboundEvents().join(", ").toStdString();
    EXPECT_TRUE(w.Visible());

    // Touching again, or Show, reaches the same instance without opening it again.
    EXPECT_EQ(&Win<frmTest>(), &w);
    // Show on an open window reaches the same instance; opens staying at 1 shows it is not opened
    // again.
    w.Show();
    EXPECT_EQ(frmTest::opens, 1);
}

TEST_F(WindowTest, AnotherWindowsOpenSeesWhatTheFirstTouchOpened)
{
    // frmOther is touched first; its own Open touches frmTest, which is what builds it here.
    frmOther& other = Win<frmOther>();
    EXPECT_EQ(other.seen, "start");
    EXPECT_TRUE(IsOpen<frmTest>());
    EXPECT_FALSE(other.Visible());
}

TEST_F(WindowTest, DesignValuesFireNoEventsButLaterChangesDo)
{
    frmTest& w = Win<frmTest>();
    EXPECT_EQ(w.textChanges, 0);
    // The table sets the radio buttons, the list and the text field, yet none of their counters
    // moved while the window was built.
    EXPECT_EQ(w.optAActions + w.optBActions + w.listChanges, 0);
    w.txtVar->SetText("x");
    EXPECT_EQ(w.textChanges, 1);
    w.txtVar->SetText("x"); // no change, no event
    EXPECT_EQ(w.textChanges, 1);
}

TEST_F(WindowTest, PushRunsHiddenDisabledButtonsNestedAndThePresserSeesTheResult)
{
    frmTest& w = Win<frmTest>();
    auto* proc = w.Get<PushButton>("cmdProc");
    EXPECT_FALSE(proc->Visible());
    EXPECT_FALSE(proc->Enabled());
    w.Get<PushButton>("cmdGo")->Push();
    // The first three log lines come from opening ("List1 open", "txtNotes open", "open sees
    // start"), so mid(3) keeps only what the push wrote, in the order nested handlers ran.
    EXPECT_EQ(w.log.mid(3), (QStringList{"go:before", "proc", "go:after saw set by proc"}));
}

TEST_F(WindowTest, HandlerClosingItsOwnWindowGoesOnAndTheNextTouchBuildsAFreshOne)
{
    frmTest& w = Win<frmTest>();
    w.Get<PushButton>("cmdClose")->Push();
    EXPECT_TRUE(w.Closed());
    EXPECT_EQ(w.log.last(), "after close"); // the handler went on with a valid object
    EXPECT_FALSE(IsOpen<frmTest>());
    // Flushes the closed window so the next touch is expected to build a second instance: opens
    // becomes 2 and txtVar is back to "start".
    registry::FlushClosed();

    frmTest& fresh = Win<frmTest>();
    EXPECT_EQ(frmTest::opens, 2);
    EXPECT_EQ(fresh.txtVar->Text(), "start");
}

TEST_F(WindowTest, CloseActionsRunOnceInOrderAndMayCloseAnotherWindow)
{
    frmTest& w = Win<frmTest>();
    frmOther& other = Win<frmOther>();
    QStringList ran;
    w.AddCloseAction([&] { ran << "first"; });
    w.AddCloseAction([&] {
        ran << "second";
        Win<frmOther>().Close();
    });
    w.Close();
    // A second Close runs no close action again: ran keeps exactly two entries.
    w.Close();
    EXPECT_EQ(ran, (QStringList{"first", "second"}));
    EXPECT_TRUE(other.Closed());
    EXPECT_FALSE(IsOpen<frmOther>());
}

TEST_F(WindowTest, AClosedWindowOutlivesAHandlerThatYieldsOrShowsAMessage)
{
    frmTest& w = Win<frmTest>();
    const int destroyedBefore = frmTest::destroyed;
    int destroyedInside = -1;
    w.Get<PushButton>("cmdClose")->Bind("Action", [&](EventArgs&) {
        w.Close();
        // Five passes of the event loop stand in for a nested loop; the closed window must survive
        // them while the handler still runs.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(); // as a yield or a modal box would
        destroyedInside = frmTest::destroyed - destroyedBefore;
        w.log << "still here";
        return false;
    });
    w.Get<PushButton>("cmdClose")->Push();
    EXPECT_EQ(destroyedInside, 0);
    // Up to five passes, stopping as soon as the count moves, give the deferred deletion its
    // chance once the handler has returned.
    for (int i = 0; i < 5 && frmTest::destroyed == destroyedBefore; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(frmTest::destroyed - destroyedBefore, 1); // gone once the handler returned
}

TEST_F(WindowTest, KeysReachOnlyControlsThatTakeTheFocus)
{
    frmTest& w = Win<frmTest>();
    int labelKeys = 0, fieldKeys = 0;
    w.Get<Label>("lblTitle")->Bind("KeyDown", [&](EventArgs&) {
        ++labelKeys;
        return true;
    });
    w.txtVar->Bind("KeyDown", [&](EventArgs& e) {
        // Counts only Return, compared as a one-character string, since a field hears the key as
        // the character 13.
        fieldKeys += e.key == QString(QChar(keys::Return)) ? 1 : 0;
        return true;
    });
    // The same Return press is sent straight to each widget; the label is expected never to hear
    // it.
    for (RectControl* target :
         {static_cast<RectControl*>(w.Get<Label>("lblTitle")), static_cast<RectControl*>(w.txtVar)}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(target->Widget(), &press);
    }
    EXPECT_EQ(labelKeys, 0);
    EXPECT_EQ(fieldKeys, 1); // Return arrives as Chr(13)
}

TEST_F(WindowTest, CmdShortcutsBecomeCtrlShortcuts)
{
    frmTest& w = Win<frmTest>();
    // The item's action is found by its object name among the native window's children.
    QAction* go = w.NativeWindow()->findChild<QAction*>("FileGo");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
}

TEST_F(WindowTest, RadioButtonsRunActionOnceWhenTurnedOnWithinTheirContainer)
{
    frmTest& w = Win<frmTest>();
    auto* other = w.Get<RadioButton>("optOther");
    struct Step {
        const char* what;
        RadioButton* button;
        bool value;
        int a, b, o;
        bool aOn, bOn, otherOn;
    };
    // Each row gives the totals of each counter after its step, not the step's own change: after
    // "B on", a stays 1, b becomes 1 and A is off.
    const Step steps[] = {
        {"A on", w.optA, true, 1, 0, 0, true, false, false},
        {"A on again runs nothing", w.optA, true, 1, 0, 0, true, false, false},
        {"B on turns A off silently", w.optB, true, 1, 1, 0, false, true, false},
        {"another container is its own group", other, true, 1, 1, 1, false, true, true},
        {"turning off runs nothing", w.optB, false, 1, 1, 1, false, false, true},
    };
    for (const Step& s : steps) {
        s.button->SetValue(s.value);
        EXPECT_EQ(w.optAActions, s.a) << s.what;
        EXPECT_EQ(w.optBActions, s.b) << s.what;
        EXPECT_EQ(w.otherActions, s.o) << s.what;
        EXPECT_EQ(w.optA->Value(), s.aOn) << s.what;
        EXPECT_EQ(w.optB->Value(), s.bOn) << s.what;
        EXPECT_EQ(other->Value(), s.otherOn) << s.what;
    }
}

TEST_F(WindowTest, HidingAContainerKeepsItsChildrensOwnSettings)
{
    frmTest& w = Win<frmTest>();
    auto* group = w.Get<GroupBox>("GroupBox1");
    auto* inner = w.Get<TextField>("txtInside");
    // Shown() folds in the containers' visibility while Visible() keeps the control's own setting;
    // both are checked against Qt's isVisibleTo on the content widget.
    EXPECT_TRUE(w.optA->Shown());
    EXPECT_FALSE(inner->Shown());

    group->SetVisible(false);
    EXPECT_FALSE(w.optA->Shown());
    EXPECT_TRUE(w.optA->Visible()); // its own setting is kept
    EXPECT_FALSE(w.optA->Widget()->isVisibleTo(w.Content()));

    group->SetVisible(true);
    EXPECT_TRUE(w.optA->Shown());
    EXPECT_TRUE(w.optA->Widget()->isVisibleTo(w.Content()));
    EXPECT_FALSE(inner->Shown()); // a hidden child stays hidden
    // Hidden fields keep and take values.
    inner->SetText("kept");
    EXPECT_EQ(inner->Text(), "kept");
}

TEST_F(WindowTest, LaterControlsLieAboveEarlierOnes)
{
    frmTest& w = Win<frmTest>();
    // indexOf gives a widget's place among the content widget's children, and Qt paints later
    // siblings above earlier ones.
    const QObjectList& children = w.Content()->children();
    const auto pos = [&](const char* name) {
        return children.indexOf(static_cast<QObject*>(w.Get<RectControl>(name)->Widget()));
    };
    EXPECT_LT(pos("GroupBox1"), pos("optA")); // Qt paints later siblings above
    EXPECT_LT(pos("optA"), pos("txtNotes"));
}

TEST_F(WindowTest, TimerModesPeriodsAndDeferral)
{
    frmTest& w = Win<frmTest>();
    Timer* t = w.Timer1;

    // Period 500 in virtual time: 499 ms raise nothing, the 500th fires once and the single shot
    // turns itself off.
    t->SetMode(Timer::kSingle);
    timers::Advance(499);
    EXPECT_EQ(w.timerFires, 0);
    timers::Advance(1);
    EXPECT_EQ(w.timerFires, 1);
    EXPECT_EQ(t->Mode(), Timer::kOff); // a single shot turns itself off
    timers::Advance(2000);
    EXPECT_EQ(w.timerFires, 1);

    t->SetMode(Timer::kMultiple);
    // 1500 ms at period 500 fire at 500, 1000 and 1500: three more, four in all.
    timers::Advance(1500);
    EXPECT_EQ(w.timerFires, 4);

    // Setting the mode restarts the countdown.
    timers::Advance(400);
    // The countdown starts again here, 400 ms into a period: 400 more ms reach only 400 since the
    // restart, and the fifth firing waits for 100 ms more.
    t->SetMode(Timer::kMultiple);
    timers::Advance(400);
    EXPECT_EQ(w.timerFires, 4);
    timers::Advance(100);
    EXPECT_EQ(w.timerFires, 5);

    t->SetEnabled(false);
    timers::Advance(5000);
    EXPECT_EQ(w.timerFires, 5);
}

TEST_F(WindowTest, ATimerToldWhenToFireNextKeepsItsPeriodForTheFiringsAfter)
{
    frmTest& w = Win<frmTest>();
    Timer* t = w.Timer1; // period 500
    t->SetMode(Timer::kMultiple);
    // The next firing waits 1200 ms; after it the 500 ms period rules again.
    t->FireNextIn(1200);
    timers::Advance(1199);
    EXPECT_EQ(w.timerFires, 0) << "the period no longer rules the next firing";
    timers::Advance(1);
    EXPECT_EQ(w.timerFires, 1);
    timers::Advance(500);
    EXPECT_EQ(w.timerFires, 2) << "then the period again";
    EXPECT_EQ(t->Period(), 500);
    EXPECT_EQ(t->Mode(), Timer::kMultiple);

    // A single shot told when fires once, then; a stopped timer stays stopped.
    t->SetMode(Timer::kSingle);
    t->FireNextIn(50);
    timers::Advance(50);
    EXPECT_EQ(w.timerFires, 3);
    EXPECT_EQ(t->Mode(), Timer::kOff);
    // The single shot has turned itself off, so being told when to fire changes nothing and no
    // timer stays active.
    t->FireNextIn(10);
    timers::Advance(2000);
    EXPECT_EQ(w.timerFires, 3);
    EXPECT_EQ(timers::ActiveCount(), 0);
}

TEST_F(WindowTest, ATimerToldWhenToFireNextFiresOnTimeOnTheRealClock)
{
    timers::UseVirtualTime(false); // the real event loop
    frmTest& w = Win<frmTest>();
    // With this period only the FireNextIn firing can fall inside the test.
    w.Timer1->SetPeriod(60000); // its next firing by the period lies far beyond the test
    w.Timer1->SetMode(Timer::kMultiple);
    // Timers that are due fire in the order of their due times, however late
    // the event loop gets to them on a busy machine: one started before it,
    // due 50 ms sooner, and one started after it, due 50 ms later, bracket it.
    int firesAtTheEarlier = -1;
    int firesAtTheLater = -1;
    QTimer earlier;
    earlier.setSingleShot(true);
    // Precise timers, so their due times are kept to the millisecond and bracket the one at 1200.
    earlier.setTimerType(Qt::PreciseTimer);
    QObject::connect(&earlier, &QTimer::timeout, [&] { firesAtTheEarlier = w.timerFires; });
    QTimer later;
    later.setSingleShot(true);
    later.setTimerType(Qt::PreciseTimer);
    QObject::connect(&later, &QTimer::timeout, [&] { firesAtTheLater = w.timerFires; });
    // Due at 1150, 1200 and 1250 in this order; the loop below runs until the latest has fired.
    earlier.start(1150);
    w.Timer1->FireNextIn(1200);
    later.start(1250);
    while (firesAtTheLater < 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Stops the timer before the test ends so it cannot fire into a window left for later tests.
    w.Timer1->SetMode(Timer::kOff);
    EXPECT_EQ(firesAtTheEarlier, 0) << "not before it was told";
    EXPECT_EQ(firesAtTheLater, 1) << "once, when it was told";
}

TEST_F(WindowTest, ATimerStartedInsideAHandlerFiresOnlyAfterItReturns)
{
    timers::UseVirtualTime(false); // the real event loop
    frmTest& w = Win<frmTest>();
    // Period 0 makes the timer due at once when it is started inside the handler.
    w.Timer1->SetPeriod(0);
    int firesSeenAtEnd = -1;
    w.Get<PushButton>("cmdGo")->Bind("Action", [&](EventArgs&) {
        w.Timer1->SetMode(Timer::kSingle);
        QCoreApplication::processEvents(); // even a yield inside the handler does not run it
        firesSeenAtEnd = w.timerFires;
        return false;
    });
    w.Get<PushButton>("cmdGo")->Push();
    EXPECT_EQ(firesSeenAtEnd, 0);
    // Up to five passes, stopping at the first firing, let the timer run once the handler has
    // returned.
    for (int i = 0; i < 5 && w.timerFires == 0; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(w.timerFires, 1);
}

TEST_F(WindowTest, TimersDieWithTheirWindow)
{
    frmTest& w = Win<frmTest>();
    w.Timer1->SetMode(Timer::kMultiple);
    // The one running multiple timer is the only active one; closing its window is expected to
    // leave none.
    EXPECT_EQ(timers::ActiveCount(), 1);
    w.Close();
    EXPECT_EQ(timers::ActiveCount(), 0);
    registry::FlushClosed();
    timers::Advance(5000); // nothing left to fire into a deleted window
}

TEST_F(WindowTest, MenuItemsFindTheirHandlersAndKeepTheirStateAcrossWindows)
{
    frmTest& w = Win<frmTest>();
    EXPECT_EQ(TestBar().ItemCount(), 6);
    ASSERT_NE(w.Menu(TestMenu::FileGo), nullptr);
    EXPECT_EQ(w.Menu(TestMenu::FileGoInOtherCapitals), w.Menu(TestMenu::FileGo));
    EXPECT_EQ(w.Menu(TestMenu::Nope), nullptr);

    EXPECT_TRUE(w.ChooseMenu(TestMenu::FileGo));
    EXPECT_EQ(w.log.last(), "menu go");

    // The item lives on the shared bar, so turning auto-enable off shows in frmOther too.
    w.Menu(TestMenu::FileGo)->SetAutoEnable(false);
    EXPECT_FALSE(w.ChooseMenu(TestMenu::FileGo));
    EXPECT_FALSE(Win<frmOther>().Menu(TestMenu::FileGo)->Available()); // one bar, one state
    // The bar outlives every test, so the setting is put back here or later tests would find the
    // item off.
    w.Menu(TestMenu::FileGo)->SetAutoEnable(true);

    EXPECT_FALSE(w.ChooseMenu(TestMenu::FileSep));
    EXPECT_FALSE(QuitRequested());
    w.ChooseMenu(TestMenu::FileQuit);
    EXPECT_TRUE(QuitRequested());
}

TEST_F(WindowTest, QuitStopsTheRunningHandler)
{
    frmTest& w = Win<frmTest>();
    w.Get<PushButton>("cmdProc")->Bind("Action", [&](EventArgs&) {
        w.log << "before quit";
        test_support::QuitDoor::Quit();
        w.log << "after quit";
        return false;
    });
    // cmdGo's handler is stopped as well, so its "go:after saw start" line never appears; start is
    // still the text since the rebound cmdProc sets nothing.
    w.Get<PushButton>("cmdGo")->Push(); // the presser is stopped too
    EXPECT_TRUE(QuitRequested());
    EXPECT_TRUE(w.log.contains("before quit"));
    EXPECT_FALSE(w.log.contains("after quit"));
    EXPECT_FALSE(w.log.contains("go:after saw start"));
}

// Runs a loop that is not the program's (a test's wait, a modal window's)
// until it ends itself with 7.
int RunsItsCourse()
{
    QEventLoop loop;
    // The exit is queued with the loop as its context, so it runs inside exec and the loop returns
    // 7 unless it was already ended.
    QTimer::singleShot(0, &loop, [&loop] { loop.exit(7); });
    return loop.exec();
}

// Runs the program's loop with `first` posted to it; unless an end posted
// before what runs after `first` has ended it, that ends it with 99. Once
// the loop's end is taken, every new loop returns at once (-1).
int ProgramLoopRunning(const std::function<void()>& first)
{
    // Shared so a queued step left over after RunProgramLoop returns, and run by a later loop, can
    // see it is too late and do nothing.
    auto runs = std::make_shared<bool>(true);
    QMetaObject::invokeMethod(
        qApp,
        [first, runs] {
            // Runs first, then queues the probe behind whatever first queued, so the probe runs
            // only after that.
            first();
            QMetaObject::invokeMethod(
                qApp,
                [runs] {
                    if (!*runs)
                        return; // run by a later loop
                    // Once the application's exit has been taken, a new QEventLoop returns -1 at
                    // once; any other result means nothing ended the program's loop, so it is
                    // ended with 99.
                    QEventLoop probe;
                    QTimer::singleShot(0, &probe, [&probe] { probe.exit(1); });
                    if (probe.exec() != -1)
                        QCoreApplication::exit(99);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    const int status = RunProgramLoop();
    *runs = false;
    return status;
}

// The program's end ends the program's loop alone, asked in a handler or
// outside any: asked before the loop runs it ends the loop as soon as it
// runs; any other loop, and every loop after the end, runs its course; a
// forgotten end (between tests) ends no loop.
TEST_F(WindowTest, AQuitEndsTheProgramsLoopAndNoOther)
{
    frmTest& w = Win<frmTest>();
    const struct {
        const char* road;
        std::function<void()> quit;
    } roads[] = {
        {"a handler's", [&w] { w.ChooseMenu(TestMenu::FileQuit); }},
        {"outside any handler", [] { test_support::QuitDoor::Quit(); }},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        // Each road starts from no pending end, so the two roads do not see each other's quit.
        ResetQuit();
        r.quit();
        ASSERT_TRUE(QuitRequested());
        EXPECT_EQ(RunsItsCourse(), 7) << "a wait ended by the program's end";
        EXPECT_EQ(ProgramLoopRunning([] {}), 0) << "an end asked before the program's loop ran did not end it";
        EXPECT_EQ(RunsItsCourse(), 7) << "the end ended a loop after the program's";

        ResetQuit();
        // Asking and then resetting leaves a forgotten end, which must not end the next program
        // loop: the probe ends it with 99 instead.
        r.quit();
        ResetQuit();
        EXPECT_EQ(ProgramLoopRunning([] {}), 99) << "a forgotten end ended the program's loop";

        ResetQuit();
        EXPECT_EQ(ProgramLoopRunning(r.quit), 0) << "the end asked in the program's loop did not end it";
        EXPECT_TRUE(QuitRequested());
        EXPECT_EQ(RunsItsCourse(), 7) << "the end ended a loop after the program's";
    }
}

TEST_F(WindowTest, AnErrorEscapingAHandlerIsReportedAndTheProgramGoesOn)
{
    QStringList reports;
    // The previous reporter is saved so it can be put back before any assertion can leave the test
    // early.
    ErrorReporter previous = SetErrorReporter([&](const QString& m) { reports << m; });
    frmTest& w = Win<frmTest>();
    w.Get<PushButton>("cmdProc")->Bind("Action", [](EventArgs&) -> bool { throw std::runtime_error("boom"); });
    w.Get<PushButton>("cmdGo")->Push();
    // Restored before the ASSERT below, which would return early and leave a reporter writing to a
    // local list that no longer exists.
    SetErrorReporter(previous);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains("boom"));
    EXPECT_FALSE(QuitRequested());
    w.optA->SetValue(true); // still alive
    EXPECT_EQ(w.optAActions, 1);
}

TEST_F(WindowTest, MistypedTablesFailWhenBuilt)
{
    const ControlRow cases[] = {
        {"x", ControlKind::Label, "window", "", 0, 0, 1, 1, {}, {}, "no such kind"},
        {"x", ControlKind::Label, "window", "", 0, 0, 1, 1, {.limit = 3}},
        {"x", ControlKind::Timer, "window", "", 0, 0, 0, 0, {.bold = true}},
        {"x", ControlKind::PushButton, "window", "", 0, 0, 1, 1, {.checked = true}},
        {"x", ControlKind::Label, "missingContainer", "", 0, 0, 1, 1},
        // A registered kind must be of the kind its row builds on.
        {"x", ControlKind::Listbox, "window", "", 0, 0, 1, 1, {}, {}, "labelled list"},
    };
    // A registered kind that builds a Label, used by the Listbox row above to show the kind must
    // match the row it builds on.
    RegisterControlKind("labelled list", [] { return std::unique_ptr<Control>(new Label()); });
    for (const ControlRow& c : cases) {
        // A window that adds only the one row under test, so building it fails on that row alone.
        struct One : Window {
            const ControlRow& s;
            explicit One(const ControlRow& tableRow) : s(tableRow) {}
            void CreateControls() override { AddControl(s); }
        } window(c);
        // The failure message shows the row's container and its registered kind, read as empty
        // when the row has none.
        EXPECT_ANY_THROW(window.BuildAndOpen("One")) << c.inside << " / " << (c.registeredKind ? c.registeredKind : "");
    }
}

TEST_F(WindowTest, ControlKindsHoldTheirValues)
{
    frmTest& w = Win<frmTest>();
    auto* bar = w.Get<ProgressBar>("ProgressBar1");
    // Out of range values are clamped to 0..100 rather than rejected: 250 reads 100 and -3 reads
    // 0.
    bar->SetValue(250);
    EXPECT_EQ(bar->Value(), 100); // clamped, never an error
    bar->SetValue(-3);
    EXPECT_EQ(bar->Value(), 0);
    bar->SetMaximum(0); // an empty test: an empty bar, not Qt's "busy" animation
    EXPECT_EQ(bar->Maximum(), 0);
    auto* qbar = static_cast<QProgressBar*>(bar->Widget());
    // A QProgressBar whose minimum and maximum are both zero shows a busy animation, so the widget
    // keeps a real range while Maximum() reads 0.
    EXPECT_LT(qbar->minimum(), qbar->maximum());

    auto* notes = w.Get<TextArea>("txtNotes");
    notes->SetText("one\rtwo\nthree");
    EXPECT_EQ(notes->Text(), "one\rtwo\rthree"); // CR is the line break
    // "one\r" is four characters, so start 4 and length 3 select "two".
    notes->SetSelStart(4);
    notes->SetSelLength(3);
    EXPECT_EQ(notes->SelText(), "two");

    auto* list = w.Get<Listbox>("List1");
    list->AddRow(QStringList{"a", "1"});
    list->AddRow(QStringList{"b", "2"});
    EXPECT_EQ(list->ListIndex(), -1);
    list->SetListIndex(1);
    EXPECT_EQ(w.listChanges, 1);
    // Row 1, column 1 is the second cell of the second row added, "2".
    EXPECT_EQ(list->Cell(1, 1), "2");
    EXPECT_EQ(list->Cell(5, 0), ""); // out of range reads empty
    list->RemoveRow(1);              // removing the chosen row is a change too
    EXPECT_EQ(list->ListIndex(), -1);
    EXPECT_EQ(w.listChanges, 2);

    auto* label = w.Get<Label>("lblTitle");
    EXPECT_TRUE(label->Bold());
    EXPECT_EQ(label->TextAlign(), Label::kAlignCenter);
    // A text size of 0 gives the system text size, which the widget's font is expected to carry as
    // its pixel size.
    EXPECT_EQ(label->TextSize(), 0);
    EXPECT_EQ(label->Widget()->font().pixelSize(), kSystemTextSize);
}

} // namespace
