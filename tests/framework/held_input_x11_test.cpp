// Input given just after a box was answered, while the handler that asked
// still runs: Qt hands the box's loop every event already queued, so a click
// or a key given at once reached its window inside that handler. It now waits
// until the handler has returned, and then runs as given, in order. Input
// given while a handler runs that then tells a failure was meant for what
// failed: it is dropped once the failure's box is answered.
#include "framework/controls.h"
#include "framework/dialogs.h"
#include "framework/held_input.h"
#include "framework/modal_window.h"
#include "framework/window_declaration.h"
#include "framework/windows.h"
#include "tests/support/device_input.h"
#include "tests/support/framework_window_test.h"
#include "tests/support/user_input.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <X11/keysym.h>
#include <xcb/xcb.h>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

namespace {

// clang-format off
#define FRMASKS_CONTROLS(X) \
    X(fw::PushButton, cmdAsk, window, "Ask", 10, 10, 80, 20, (), Action) \
    X(fw::PushButton, cmdOther, window, "Other", 100, 10, 80, 20, (), Action) \
    X(fw::PushButton, cmdModal, window, "Modal", 190, 10, 80, 20, (), Action) \
    X(fw::PushButton, cmdAskTwice, window, "Twice", 190, 40, 80, 20, (), Action) \
    X(fw::TextField, txtTyped, window, "", 10, 40, 160, 22, (), KeyDown) \
    X(fw::Label, lblState, window, "before", 10, 70, 160, 20, ()) \
    X(fw::PushButton, cmdTell, window, "Tell", 190, 70, 80, 20, (), Action)
// clang-format on

// What ran, in order, and what each handler saw of the window.
QStringList& Log()
{
    static QStringList log;
    return log;
}

class frmAsks : public fw::Window {
public:
    static constexpr const char* kClassName = "frmAsks";
    FW_CONTROL_MEMBERS(frmAsks, FRMASKS_CONTROLS)

protected:
    void Layout() override { SetSize(300, 120); }
};

FW_DEFINE_CONTROLS(frmAsks, FRMASKS_CONTROLS)

// clang-format off
#define FRMINNER_CONTROLS(X) \
    X(fw::PushButton, cmdInnerAsk, window, "Ask", 10, 10, 80, 20, (), Action) \
    X(fw::PushButton, cmdInner, window, "Inner", 100, 10, 80, 20, (), Action) \
    X(fw::Label, lblInner, window, "before", 10, 40, 160, 20, ()) \
    X(fw::PushButton, cmdInnerTell, window, "Tell", 10, 70, 80, 20, (), Action)
// clang-format on

class frmInner : public fw::Window {
public:
    static constexpr const char* kClassName = "frmInner";
    FW_CONTROL_MEMBERS(frmInner, FRMINNER_CONTROLS)

protected:
    void Layout() override { SetSize(200, 100); }
};

FW_DEFINE_CONTROLS(frmInner, FRMINNER_CONTROLS)

// Asks, then changes what the next handler sees.
void AskAndChange(frmAsks& w)
{
    Log() << (fw::MsgBox(QStringLiteral("Go on?"), fw::kYesNo) == fw::kYes ? "answered yes" : "answered no");
    w.lblState->SetText(QStringLiteral("after"));
    Log() << "ask returns";
}

void frmAsks::cmdAsk_Action()
{
    AskAndChange(*this);
}
// What the user does between the two boxes of cmdAskTwice.
std::function<void()>& BetweenTheBoxes()
{
    static std::function<void()> between;
    return between;
}

// Asks twice: the second box comes once the first is answered.
void AskTwice(frmAsks& w)
{
    Log() << (fw::MsgBox(QStringLiteral("Go on?"), fw::kYesNo) == fw::kYes ? "answered yes" : "answered no");
    if (BetweenTheBoxes())
        BetweenTheBoxes()();
    Log() << (fw::MsgBox(QStringLiteral("Sure?"), fw::kYesNo) == fw::kYes ? "answered yes again" : "answered no again");
    w.lblState->SetText(QStringLiteral("after"));
    Log() << "ask returns";
}
void frmAsks::cmdAskTwice_Action()
{
    AskTwice(*this);
}
// What the user does while a handler runs, before the box it shows.
std::function<void()>& WhileTheHandlerRuns()
{
    static std::function<void()> input;
    return input;
}

// Whether the box Tell shows tells a failure, else that it is done.
bool& TellsAFailure()
{
    static bool failure = false;
    return failure;
}

void Tell(frmAsks& w)
{
    Log() << "tell runs";
    if (WhileTheHandlerRuns())
        WhileTheHandlerRuns()();
    if (TellsAFailure())
        fw::TellFailure(QStringLiteral("Not done."));
    else
        fw::MsgBox(QStringLiteral("Done."));
    w.lblState->SetText(QStringLiteral("after"));
    Log() << "tell returns";
}
void frmAsks::cmdTell_Action()
{
    Tell(*this);
}
void frmAsks::cmdOther_Action()
{
    Log() << "other saw " + lblState->Text();
}
void frmAsks::cmdModal_Action()
{
    if (WhileTheHandlerRuns())
        WhileTheHandlerRuns()();
    fw::ShowModal(fw::Win<frmInner>());
    Log() << "modal closed";
}
// "?" and "!" ask from the keyboard, the focus staying in the field.
bool frmAsks::txtTyped_KeyDown(fw::EventArgs& e)
{
    if (e.key == QStringLiteral("?")) {
        AskAndChange(*this);
        return true;
    }
    if (e.key == QStringLiteral("!")) {
        AskTwice(*this);
        return true;
    }
    Log() << "key saw " + lblState->Text();
    return false;
}

void frmInner::cmdInnerAsk_Action()
{
    Log() << (fw::MsgBox(QStringLiteral("Go on inside?"), fw::kYesNo) == fw::kYes ? "inner answered yes"
                                                                                   : "inner answered no");
    lblInner->SetText(QStringLiteral("after"));
    Log() << "inner ask returns";
}
void frmInner::cmdInnerTell_Action()
{
    Log() << "inner tell runs";
    if (WhileTheHandlerRuns())
        WhileTheHandlerRuns()();
    fw::TellFailure(QStringLiteral("Not done inside."));
    Log() << "inner tell returns";
}
void frmInner::cmdInner_Action()
{
    Log() << "inner saw " + lblInner->Text();
}

namespace user = test_support::user;

// A click on a control given straight to its window, as the window system
// hands it on, with no pause after it.
void ClickNow(fw::RectControl* control)
{
    QWidget* widget = control->Widget();
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      widget->mapTo(widget->window(), widget->rect().center()));
}

class HeldInput : public test_support::FrameworkWindowTest {
protected:
    void SetUp() override
    {
        FrameworkWindowTest::SetUp();
        scripted_ = fw::SetModalProvider(nullptr); // Qt's own boxes
        Log().clear();
    }
    void TearDown() override
    {
        BetweenTheBoxes() = nullptr;
        WhileTheHandlerRuns() = nullptr;
        TellsAFailure() = false;
        fw::SetModalProvider(scripted_);
        FrameworkWindowTest::TearDown();
    }

    fw::ModalProvider* scripted_ = nullptr;
};

TEST_F(HeldInput, InputGivenAsABoxIsAnsweredRunsOnceTheHandlerThatAskedHasReturned)
{
    struct Case {
        const char* name;
        bool byKey; // Return on the box, else a click on its Yes
        bool typed; // asked by a key in the field, then a key typed there; else a click on Ask, then on Other
        const char* after;
    };
    const Case cases[] = {
        {"Return, then a click", true, false, "other saw after"},
        {"a click on Yes, then a click", false, false, "other saw after"},
        {"Return, then a key", true, true, "key saw after"},
        {"a click on Yes, then a key", false, true, "key saw after"},
    };
    frmAsks& w = fw::Win<frmAsks>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.lblState->SetText(QStringLiteral("before"));
        ASSERT_TRUE(user::Activate(w)); // the box took the focus with it
        user::Click(w.txtTyped);
        Log().clear();
        user::WhenBox([&](QMessageBox& box) {
            if (c.byKey)
                QTest::keyClick(box.windowHandle(), Qt::Key_Return);
            else
                QTest::mouseClick(box.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                                  box.button(QMessageBox::Yes)->mapTo(&box, box.button(QMessageBox::Yes)->rect().center()));
            ASSERT_FALSE(box.isVisible()) << "the box took its answer at once";
            if (c.typed)
                QTest::keyClick(w.NativeWindow()->windowHandle(), Qt::Key_A);
            else
                ClickNow(w.cmdOther);
        });
        if (c.typed)
            user::Type(QStringLiteral("?"));
        else
            user::Click(w.cmdAsk);
        user::Settle();
        EXPECT_EQ(Log().join(" / "), QStringList({"answered yes", "ask returns", c.after}).join(" / "));
        EXPECT_EQ(fw::HeldInputCount(), 0u);
    }
}

// The X server gives input the moment the first box is answered, and the
// program takes it only once it has shown the second: given before that box
// was on the screen, it waits for the handler, as input given between two
// steps of one handler does; Qt no longer turns it away as input given
// behind the box.
TEST_F(HeldInput, InputGivenBeforeTheNextBoxIsOnTheScreenRunsOnceTheHandlerHasReturned)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr);
    xcb_connection_t* ours = x11->connection();
    xcb_connection_t* devicesConnection = xcb_connect(nullptr, nullptr);
    test_support::DeviceInput devices(devicesConnection);
    ASSERT_TRUE(devices.Usable());
    // The program's own requests (the answered box gone) handled by the server.
    const auto programSynced = [ours] {
        xcb_flush(ours);
        std::free(xcb_get_input_focus_reply(ours, xcb_get_input_focus(ours), nullptr));
    };

    struct Case {
        const char* name;
        bool typed; // asked by a key in the field, else by a click on Twice
        std::function<void(frmAsks&)> give; // through the server's devices
        const char* after;
    };
    const Case cases[] = {
        {"a click on Other", false,
         [&](frmAsks& w) {
             QWidget* other = w.cmdOther->Widget();
             devices.Click(other->mapToGlobal(other->rect().center()));
         },
         "other saw after"},
        // The keyboard given back to the window, as a window manager gives it
        // when a box goes.
        {"a key in the field", true,
         [&](frmAsks& w) {
             xcb_set_input_focus(devicesConnection, XCB_INPUT_FOCUS_PARENT, xcb_window_t(w.NativeWindow()->winId()),
                                 XCB_CURRENT_TIME);
             devices.Key(XK_a);
         },
         "key saw after"},
    };
    frmAsks& w = fw::Win<frmAsks>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.lblState->SetText(QStringLiteral("before"));
        ASSERT_TRUE(user::Activate(w));
        user::Click(w.txtTyped);
        Log().clear();
        BetweenTheBoxes() = [&] {
            programSynced();
            c.give(w);
            programSynced(); // what the devices gave is on the program's connection, before the next box's showing
        };
        user::WhenBox([&](QMessageBox& first) {
            QTest::keyClick(first.windowHandle(), Qt::Key_Return);
            user::WhenBox([&](QMessageBox& second) {
                // On the screen: the server's input given before it has reached the program.
                EXPECT_TRUE(QTest::qWaitFor([&] { return second.windowHandle()->isExposed(); }, 30000));
                EXPECT_GT(fw::HeldInputCount(), 0u) << "the input waits";
                QTest::keyClick(second.windowHandle(), Qt::Key_Return);
            });
        });
        if (c.typed)
            user::Type(QStringLiteral("!"));
        else
            user::Click(w.cmdAskTwice);
        user::Settle();
        EXPECT_EQ(Log().join(" / ").toStdString(),
                  QStringList({"answered yes", "answered yes again", "ask returns", c.after}).join(" / ").toStdString());
        EXPECT_EQ(fw::HeldInputCount(), 0u);
    }
    BetweenTheBoxes() = nullptr;
    xcb_disconnect(devicesConnection);
}

// Inside a modal window of ours, its own input goes at once while it waits
// for the user, and waits (before the window closes) while one of its
// handlers still runs after a box.
TEST_F(HeldInput, AModalWindowTakesInputAtOnceAndAfterItsOwnHandlerReturns)
{
    frmAsks& w = fw::Win<frmAsks>();
    ASSERT_TRUE(user::Activate(w));
    user::WhenModal([&](fw::Window& modal) {
        auto& inner = static_cast<frmInner&>(modal);
        user::Click(inner.cmdInner);
        EXPECT_EQ(Log().join(" / "), "inner saw before") << "taken at once";
        user::WhenBox([&inner](QMessageBox& box) { user::AnswerThenClickAtOnce(box, inner.cmdInner); });
        user::Click(inner.cmdInnerAsk);
        user::Settle();
        inner.Close();
    });
    user::Click(w.cmdModal);
    EXPECT_EQ(Log().join(" / "), QStringList({"inner saw before", "inner answered yes", "inner ask returns",
                                              "inner saw after", "modal closed"})
                                     .join(" / "));
    EXPECT_EQ(fw::HeldInputCount(), 0u);
}

// A handler that tells a failure: the click given while it ran, straight to
// the window or through the X server (which the program reads only as the
// box comes), is dropped once the box is answered; a click given at once
// after the answer runs, as after any box. After a box that tells no failure
// both run, as they always have.
TEST_F(HeldInput, InputGivenWhileAHandlerRunsIsDroppedWhenItsFailureIsAnswered)
{
    xcb_connection_t* devicesConnection = xcb_connect(nullptr, nullptr);
    test_support::DeviceInput devices(devicesConnection);
    ASSERT_TRUE(devices.Usable());

    struct Case {
        const char* name;
        bool failure;
        bool throughTheServer;
        const char* log;
    };
    const Case cases[] = {
        {"a failure, a click given straight", true, false, "tell runs / tell returns / other saw after"},
        {"a failure, a click through the server", true, true, "tell runs / tell returns / other saw after"},
        {"a box telling no failure, a click given straight", false, false,
         "tell runs / tell returns / other saw after / other saw after"},
        {"a box telling no failure, a click through the server", false, true,
         "tell runs / tell returns / other saw after / other saw after"},
    };
    frmAsks& w = fw::Win<frmAsks>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.lblState->SetText(QStringLiteral("before"));
        ASSERT_TRUE(user::Activate(w));
        Log().clear();
        TellsAFailure() = c.failure;
        WhileTheHandlerRuns() = [&] {
            QWidget* other = w.cmdOther->Widget();
            if (c.throughTheServer)
                devices.Click(other->mapToGlobal(other->rect().center()));
            else
                ClickNow(w.cmdOther);
        };
        bool waited = false;
        user::WhenBox([&](QMessageBox& box) {
            waited = fw::HeldInputCount() > 0;
            user::AnswerThenClickAtOnce(box, w.cmdOther);
        });
        user::Click(w.cmdTell);
        user::Settle();
        EXPECT_TRUE(waited) << "the click given while the handler ran waited";
        EXPECT_EQ(Log().join(" / ").toStdString(), c.log);
        EXPECT_EQ(fw::HeldInputCount(), 0u);
    }
    WhileTheHandlerRuns() = nullptr;
    xcb_disconnect(devicesConnection);
}

// A failure inside a modal window of ours drops what was given while its
// handler ran, not a click given before that window came, which waits for the
// window behind it as ever.
TEST_F(HeldInput, AFailureInsideAModalWindowLeavesWhatWaitsForTheWindowBehind)
{
    frmAsks& w = fw::Win<frmAsks>();
    ASSERT_TRUE(user::Activate(w));
    Log().clear();
    WhileTheHandlerRuns() = [&] { ClickNow(w.cmdOther); };
    user::WhenModal([&](fw::Window& modal) {
        auto& inner = static_cast<frmInner&>(modal);
        WhileTheHandlerRuns() = [&] { ClickNow(inner.cmdInner); };
        user::WhenBox([](QMessageBox& box) { QTest::keyClick(box.windowHandle(), Qt::Key_Return); });
        user::Click(inner.cmdInnerTell);
        user::Settle();
        inner.Close();
    });
    user::Click(w.cmdModal);
    user::Settle();
    EXPECT_EQ(Log().join(" / ").toStdString(),
              "inner tell runs / inner tell returns / modal closed / other saw before");
    EXPECT_EQ(fw::HeldInputCount(), 0u);
}

} // namespace
