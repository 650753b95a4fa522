#include "shell/sessions_up_to_date.h"

#include "db/close_all.h"
#include "db/failure_hook.h"
#include "framework/event_loop_yield.h"
#include "framework/outside_end.h"
#include "framework/windows.h"
#include "shell/frm_sessions_up_to_date.h"

#include <QCoreApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>

namespace shell {

namespace {

// Long enough for a window manager's first exposure, short enough that a
// window that never comes (no display to show it on) costs little.
constexpr int kExposureWaitMs = 2000;

// The log's line for a naming stopped, by an end from outside or by the
// window's close box.
QString StoppedLine(bool fromOutside)
{
    return (fromOutside ? QStringLiteral("The program was ended from outside while the saved sessions of an earlier "
                                         "version were being brought up to date")
                        : QStringLiteral("The window bringing the saved sessions of an earlier version up to date "
                                         "was closed")) +
        QStringLiteral(": that was undone, and the question database was left as it was. They are brought up to "
                       "date the next time the program starts.");
}

} // namespace

bool SessionsUpToDate::Begins()
{
    running_ = true;
    closedByUser_ = false;
    sinceYield_.start();
    // Signalled while the opening got here: nothing is shown.
    if (!GoesOn(false))
        return false;
    frmSessionsUpToDate& window = fw::Win<frmSessionsUpToDate>();
    window.AddCloseAction([this] {
        if (!closing_)
            closedByUser_ = true;
    });
    // Drawn before the naming reads anything: its first frame lies on the
    // screen as it is mapped (framework/first_frame.h), and stays there
    // whatever the naming's first read takes.
    const QWindow* frame = window.NativeWindow() ? window.NativeWindow()->windowHandle() : nullptr;
    QElapsedTimer waited;
    waited.start();
    while (frame && !frame->isExposed() && fw::YieldEnabled() && waited.elapsed() < kExposureWaitMs) {
        if (!GoesOn(false))
            return false;
        QThread::msleep(1);
    }
    return GoesOn(false);
}

bool SessionsUpToDate::Went(qint64 done, qint64 all)
{
    if (!running_)
        return GoesOn(true);
    if (fw::IsOpen<frmSessionsUpToDate>())
        fw::Win<frmSessionsUpToDate>().ShowCopies(done, all);
    return GoesOn(true);
}

bool SessionsUpToDate::Commits()
{
    return GoesOn(false);
}

void SessionsUpToDate::Over()
{
    const bool stopped = closedByUser_;
    running_ = false;
    closedByUser_ = false;
    if (fw::IsOpen<frmSessionsUpToDate>()) {
        closing_ = true;
        fw::Win<frmSessionsUpToDate>().Close();
        closing_ = false;
    }
    if (stopped)
        qCWarning(db::lcDatabase).noquote() << StoppedLine(false);
}

void SessionsUpToDate::AtOutsideEnd()
{
    if (!running_)
        return;
    running_ = false;
    db::CloseEveryConnection();
    qCWarning(db::lcDatabase).noquote() << StoppedLine(true);
}

bool SessionsUpToDate::GoesOn(bool paced)
{
    // All the window system gives, the close box's request too: a click or
    // a key for a window waits, as while any handler runs
    // (framework/held_input.h), and there is nothing else to click.
    if (fw::YieldEnabled() && (!paced || sinceYield_.hasExpired(fw::YieldInterval()))) {
        QCoreApplication::processEvents();
        sinceYield_.start();
    }
    // A signal noted in the meantime: its end runs now, before anything
    // more of the naming.
    if (fw::OutsideEndBegun())
        fw::EndBegunFromOutsideNow();
    return !closedByUser_;
}

} // namespace shell
