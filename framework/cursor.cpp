/*
 * Routes every pointer change through one CursorService. The free functions ask Current(), which
 * returns the service installed by SetCursorService, or else a QtCursor built on first use that
 * drives Qt's override cursor and per-widget cursors. RecordingCursor stores the requests instead
 * of showing them.
 */
#include "framework/cursor.h"

#include <QGuiApplication>
#include <QWidget>

namespace fw {
namespace {

Qt::CursorShape ShapeOf(MouseCursor cursor)
{
    switch (cursor) {
    case MouseCursor::kWait: return Qt::WaitCursor;
    case MouseCursor::kFinger: return Qt::PointingHandCursor;
    case MouseCursor::kStandard: break;
    }
    // kStandard, and any value not listed above, gives the arrow.
    return Qt::ArrowCursor;
}

// The program-wide pointer is Qt's override cursor: one at most, so a
// standard cursor always ends it however often the wait cursor was set.
class QtCursor : public CursorService {
public:
    void SetCursor(MouseCursor cursor) override
    {
        // With no application, or only a core one, there is no pointer, so the call does nothing.
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            return;
        if (cursor == MouseCursor::kStandard) {
            while (QGuiApplication::overrideCursor())
                QGuiApplication::restoreOverrideCursor();
        } else if (QGuiApplication::overrideCursor()) {
            // Replacing the existing override instead of pushing another keeps Qt's stack at one
            // entry: kWait then kFinger leaves one entry.
            QGuiApplication::changeOverrideCursor(QCursor(ShapeOf(cursor)));
        } else {
            QGuiApplication::setOverrideCursor(QCursor(ShapeOf(cursor)));
        }
    }

    void SetControlCursor(QWidget* control, MouseCursor cursor) override
    {
        if (!control)
            return;
        if (cursor == MouseCursor::kStandard)
            control->unsetCursor();
        else
            control->setCursor(ShapeOf(cursor));
    }
};

CursorService* g_installed = nullptr;

CursorService& Current()
{
    if (g_installed)
        return *g_installed;
    static QtCursor real;
    return real;
}

} // namespace

void SetCursor(MouseCursor cursor)
{
    Current().SetCursor(cursor);
}

void SetControlCursor(QWidget* control, MouseCursor cursor)
{
    Current().SetControlCursor(control, cursor);
}

CursorService* SetCursorService(CursorService* service)
{
    CursorService* previous = g_installed;
    g_installed = service;
    return previous;
}

void RecordingCursor::SetCursor(MouseCursor cursor)
{
    current_ = cursor;
    changes_.push_back(cursor);
}

void RecordingCursor::SetControlCursor(QWidget* control, MouseCursor cursor)
{
    // A null control is recorded under an empty name.
    controlChanges_.emplace_back(control ? control->objectName() : QString(), cursor);
}

} // namespace fw
