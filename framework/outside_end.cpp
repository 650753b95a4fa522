#include "framework/outside_end.h"

#include "framework/dispatch.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace fw {

Q_LOGGING_CATEGORY(lcOutsideEnd, "zeltmark.end", QtWarningMsg)

namespace {

// Made once and never destroyed: a signal or a lost display can end the
// program at any moment, also while the statics are being torn down.
OutsideEndActions& Actions()
{
    static auto* actions = new OutsideEndActions;
    return *actions;
}

// Kept apart from Actions(), which WatchOutsideEnds replaces whole.
std::function<void()>& Release()
{
    static auto* release = new std::function<void()>;
    return *release;
}

int g_signalPipe[2] = {-1, -1};
QtMessageHandler g_previousHandler = nullptr;
// The moment the end from outside began: its first signal, else when it ran.
volatile sig_atomic_t g_began = 0;
// The first signal's number; 0 while none has come.
volatile sig_atomic_t g_firstSignal = 0;
timespec g_beganAt = {};
void (*g_firstSignalNoted)() = nullptr;
bool g_ending = false;

qint64 MsSince(const timespec& then)
{
    timespec now = {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec - then.tv_sec) * 1000 + (now.tv_nsec - then.tv_nsec) / 1000000;
}

[[noreturn]] void EndFromOutside(int status)
{
    if (!g_ending) {
        g_ending = true;
        if (!g_began) {
            ::clock_gettime(CLOCK_MONOTONIC, &g_beganAt);
            g_began = 1;
        }
        try {
            if (Actions().leave)
                Actions().leave();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "zeltmark: leaving the running work failed: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "zeltmark: leaving the running work failed\n");
        }
        if (Release())
            Release()();
        qCInfo(lcOutsideEnd, "over %lld ms after it began", static_cast<long long>(MsSince(g_beganAt)));
    }
    std::fflush(nullptr);
    std::_Exit(status);
}

// Only async-signal-safe work here: the byte wakes the event loop. The
// other signals wait while it runs (the action's mask).
void NoteSignal(int signalNumber)
{
    const int saved = errno;
    if (!g_began) {
        ::clock_gettime(CLOCK_MONOTONIC, &g_beganAt);
        g_firstSignal = signalNumber;
        g_began = 1;
        if (g_firstSignalNoted)
            g_firstSignalNoted();
    }
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
    errno = saved;
}

void WatchSignals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        unsigned char byte = 0;
        if (::read(g_signalPipe[0], &byte, 1) == 1)
            EndFromOutside(StatusForSignal(byte));
    });
    struct sigaction action {};
    action.sa_handler = &NoteSignal;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&action.sa_mask, signalNumber);
    // The handler stays: a second signal (Ctrl+C pressed again, a session
    // manager's TERM after its HUP) while the end waits for a lock must not
    // end the program untold, with nothing stored and its lock file left.
    // The end is over soon anyway (OutsideEndAgeMs).
    action.sa_flags = SA_RESTART;
    for (int signalNumber : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signalNumber, &action, nullptr);
}

// Qt's display plugin logs the broken connection and then calls exit(),
// which would run the static destructors under live windows.
void WatchMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (g_previousHandler)
        g_previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type != QtDebugMsg && SaysDisplayConnectionBroke(message.toUtf8().constData()))
        EndFromOutside(kStatusOutsideQuit);
}

// A quit the program did not ask for (the session manager's at log-out):
// Qt would close every window first, running their code.
class QuitWatcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Quit && watched == QCoreApplication::instance() && !QuitRequested())
            EndFromOutside(kStatusOutsideQuit);
        return QObject::eventFilter(watched, event);
    }
};

void WatchQuits()
{
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new QuitWatcher(app));
    QObject::connect(app, &QCoreApplication::aboutToQuit, [] {
        if (!QuitRequested())
            EndFromOutside(kStatusOutsideQuit);
    });
#if QT_CONFIG(sessionmanager)
    if (auto* gui = qobject_cast<QGuiApplication*>(app)) {
        QObject::connect(gui, &QGuiApplication::commitDataRequest, [](QSessionManager&) {
            if (Actions().save)
                Actions().save();
        });
    }
#endif
}

// Another program destroyed one of our windows (xdotool's windowclose, a
// window manager's forced close): the window cannot be shown again, and
// what it held would be left running with nothing on the screen. A window
// Qt destroys itself is no longer found by its id by the time its notice
// comes back.
class DestroyedWindowWatcher : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
            return false;
        const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
        const QWidget* window = QWidget::find(destroyed->window);
        if (window && window->isWindow())
            EndFromOutside(kStatusOutsideQuit);
        return false;
    }
};

void WatchDestroyedWindows()
{
    static auto* watcher = new DestroyedWindowWatcher;
    QCoreApplication::instance()->installNativeEventFilter(watcher);
}

} // namespace

bool SaysDisplayConnectionBroke(const char* message)
{
    return message && std::strncmp(message, "The X11 connection broke", 24) == 0;
}

std::optional<qint64> OutsideEndAgeMs()
{
    if (!g_ending || !g_began)
        return std::nullopt;
    return MsSince(g_beganAt);
}

bool OutsideEndBegun()
{
    return g_began != 0;
}

void EndBegunFromOutsideNow()
{
    // An end that began other than by a signal runs already, and one that
    // runs goes on where it is.
    if (g_began && g_firstSignal != 0 && !g_ending)
        EndFromOutside(StatusForSignal(g_firstSignal));
}

void OnFirstSignal(void (*noted)())
{
    g_firstSignalNoted = noted;
}

void ReleaseAtOutsideEnd(std::function<void()> release)
{
    Release() = std::move(release);
}

void WatchOutsideEnds(OutsideEndActions actions)
{
    Actions() = std::move(actions);
    static const bool watching = [] {
        if (!QCoreApplication::instance())
            return false;
        WatchSignals();
        g_previousHandler = qInstallMessageHandler(&WatchMessages);
        WatchQuits();
        WatchDestroyedWindows();
        return true;
    }();
    (void)watching;
}

} // namespace fw
