// Timers and the deferred deletion of closed windows while a handler runs a
// nested event loop (a message box, a modal window, a yield): what is due
// waits without costing anything, a modal window's own timers go on, and an
// error escaping a nested handler is reported while its caller goes on.
#include "tests/support/quit_door.h"
#include "tests/support/teardown_door.h"
#include "framework/controls.h"
#include "framework/dialogs.h"
#include "framework/dispatch.h"
#include "framework/modal_window.h"
#include "framework/recording_services.h"
#include "framework/timer.h"
#include "framework/windows.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <ctime>
#include <gtest/gtest.h>

namespace {

using namespace fw;

const ControlRow kTickingControls[] = {
    {"Timer1", ControlKind::Timer, "window", "", 0, 0, 0, 0, {.period = 10}, Event::Action},
};

// A window with a fast repeating timer, standing in for the test window's stopwatch.
class frmTicking : public Window {
public:
    static constexpr const char* kClassName = "frmTicking";
    static inline int destroyed = 0;
    ~frmTicking() override { ++destroyed; }

    int fires = 0;
    Timer* Timer1 = nullptr;

protected:
    void AddHandlers() override
    {
        fw::detail::HandlerNames::On(*this, "Timer1_Action", [this](EventArgs&) {
            ++fires;
            return false;
        });
    }
    void CreateControls() override
    {
        AddControls(kTickingControls);
        Timer1 = Get<Timer>("Timer1");
    }
};

// A second window of the same kind, closed while a handler still runs.
class frmClosing : public frmTicking {
public:
    static constexpr const char* kClassName = "frmClosing";
};

const ControlRow kModalControls[] = {
    {"Timer1", ControlKind::Timer, "window", "", 0, 0, 0, 0, {.period = 40}, Event::Action},
};

// A modal window whose own timer closes it after three ticks.
class frmModal : public Window {
public:
    static constexpr const char* kClassName = "frmModal";

    int fires = 0;
    int clockFiresWhileUp = -1;
    Timer* Timer1 = nullptr;

protected:
    void Layout() override { SetVisibleOnOpen(false); }
    void AddHandlers() override
    {
        fw::detail::HandlerNames::On(*this, "Timer1_Action", [this](EventArgs&) {
            if (++fires == 3) {
                clockFiresWhileUp = Win<frmTicking>().fires;
                Close();
            }
            return false;
        });
    }
    void CreateControls() override
    {
        AddControls(kModalControls);
        Timer1 = Get<Timer>("Timer1");
    }
};

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Lets the event loop run, as the user would leave the program alone, until
// what was queued so far has run: a zero timer queued now runs after it,
// however long a busy machine keeps the process waiting.
void RunWhatIsQueued()
{
    bool reached = false;
    QTimer::singleShot(0, [&reached] { reached = true; });
    while (!reached)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

class WaitingTimers : public ::testing::Test {
protected:
    void SetUp() override
    {
        timers::UseVirtualTime(false); // the real event loop and real message boxes
        previousModal_ = SetModalProvider(nullptr);
        previousReporter_ = SetErrorReporter([this](const QString& m) { reports_ << m; });
        ResetQuit();
    }
    void TearDown() override
    {
        test_support::TeardownDoor::CloseAll();
        SetErrorReporter(previousReporter_);
        SetModalProvider(previousModal_);
        ResetQuit();
    }

    // Runs `body` as a handler of the ticking window, as a button press would.
    void InHandler(const std::function<void()>& body) { Dispatch(body); }

    std::unique_ptr<RecordingServices> services_ = UseRecordingServices();
    ModalProvider* previousModal_ = nullptr;
    ErrorReporter previousReporter_;
    QStringList reports_;
};

TEST_F(WaitingTimers, AMessageBoxOpenWithTheClockRunningCostsNoCpuAndTheClockCatchesUpAfterwards)
{
    frmTicking& clock = Win<frmTicking>();
    clock.Timer1->SetMode(Timer::kMultiple);
    frmClosing& closing = Win<frmClosing>();
    const int destroyedBefore = frmTicking::destroyed;

    int firesWhileUp = -1;
    int destroyedWhileUp = -1;
    double cpuSeconds = -1;
    InHandler([&] {
        closing.Close(); // its deletion waits for the handler as well
        const double cpuBefore = ProcessCpuSeconds();
        QTimer::singleShot(1000, [&] {
            firesWhileUp = clock.fires;
            destroyedWhileUp = frmTicking::destroyed - destroyedBefore;
            cpuSeconds = ProcessCpuSeconds() - cpuBefore;
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                box->reject();
        });
        MsgBox(QStringLiteral("A box left open for a second."));
    });

    EXPECT_EQ(firesWhileUp, 0) << "a timer fired inside the handler that shows the box";
    EXPECT_EQ(destroyedWhileUp, 0) << "a closed window was deleted under the running handler";
    ASSERT_GE(cpuSeconds, 0.0) << "the box was never closed";
    EXPECT_LT(cpuSeconds, 0.25) << "a second with the box open cost " << cpuSeconds << " s of CPU";

    RunWhatIsQueued();
    EXPECT_GE(clock.fires, 1) << "the waiting timer fires once the handler has returned";
    EXPECT_EQ(frmTicking::destroyed - destroyedBefore, 1);
}

TEST_F(WaitingTimers, AModalWindowsOwnTimerFiresInsideItsLoopWhileOthersWait)
{
    frmTicking& clock = Win<frmTicking>();
    clock.Timer1->SetMode(Timer::kMultiple);
    frmModal& modal = Win<frmModal>();
    modal.Timer1->SetMode(Timer::kMultiple);
    // Should the modal timer stop firing, this ends the loop instead of
    // hanging; a timer kept waiting by a busy machine still goes on. It goes
    // with the test: fired later, it would touch the freed window.
    QTimer guard;
    int firesAtTheLastLook = -1;
    QObject::connect(&guard, &QTimer::timeout, [&] {
        if (modal.fires == firesAtTheLastLook)
            modal.Hide();
        firesAtTheLastLook = modal.fires;
    });
    guard.start(5000);

    InHandler([&] { ShowModal(modal); });

    EXPECT_EQ(modal.fires, 3) << "the modal window's timer did not run its loop to the end";
    EXPECT_EQ(modal.clockFiresWhileUp, 0) << "another window's timer fired inside the modal loop";
    RunWhatIsQueued();
    EXPECT_GE(clock.fires, 1);
}

TEST_F(WaitingTimers, ErrorsEscapingNestedHandlersAreReportedAndTheirCallersGoOn)
{
    struct Case {
        const char* name;
        std::function<void(const std::function<void()>& failing)> nest;
    };
    const Case cases[] = {
        {"pushed", [](const std::function<void()>& failing) { Dispatch(failing); }},
        {"from a modal loop",
         [](const std::function<void()>& failing) {
             QTimer::singleShot(0, [failing] { Dispatch(failing); });
             QTimer::singleShot(50, [] {
                 if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                     box->reject();
             });
             MsgBox(QStringLiteral("The nested handler runs while this is open."));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reports_.clear();
        QStringList steps;
        InHandler([&] {
            steps << "before";
            c.nest([&] {
                steps << "nested";
                throw RuntimeError("nested failure");
            });
            steps << "after";
        });
        EXPECT_EQ(steps, (QStringList{"before", "nested", "after"}));
        ASSERT_EQ(reports_.size(), 1);
        EXPECT_TRUE(reports_[0].contains("nested failure"));
        EXPECT_EQ(DispatchDepth(), 0);
    }
}

TEST_F(WaitingTimers, QuitInsideANestedHandlerStillEndsEveryLevel)
{
    QStringList steps;
    InHandler([&] {
        Dispatch([&] {
            test_support::QuitDoor::Quit();
            steps << "after quit";
        });
        steps << "caller after quit";
    });
    EXPECT_TRUE(steps.isEmpty());
    EXPECT_TRUE(QuitRequested());
    EXPECT_TRUE(reports_.isEmpty());
    EXPECT_EQ(DispatchDepth(), 0);
}

} // namespace
