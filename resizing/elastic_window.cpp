/*
 * Runs the kit's work on the window's events and carries out its tuning calls. Open runs InitWin,
 * raises the window's own Open, marks the window visible and forces a layout pass; a resize
 * rescales before the window's own handlers run. Tuning steps run under Guarded, so an error is
 * shown in a message box and the call returns.
 */
#include "resizing/elastic_window.h"

#include "framework/dialogs.h"

// ---- the window's events: the kit's work first, then the window's own event

void ElasticWindow::OnOpen()
{
    InitWin();
    Event_Open();
    m_bVisible = true;
    ResizeWindow(true);
}

void ElasticWindow::OnResized()
{
    ResizeWindow(false);
    Event_Resized();
}

void ElasticWindow::OnResizing()
{
    ResizeWindow(false);
    Event_Resizing();
}

void ElasticWindow::OnActivate()
{
    Event_Activate();
}

// ---- tuning

void ElasticWindow::Ignore(const QString& name, bool ignore)
{
    // Control names are told apart without regard to case, like the framework does.
    m_dictIgnore.insert(name.toLower(), ignore);
}

bool ElasticWindow::IsBeingIgnored(const QString& name) const
{
    // An empty table answers at once; a name never set reads as not ignored.
    if (m_dictIgnore.isEmpty())
        return false;
    return m_dictIgnore.value(name.toLower(), false);
}

void ElasticWindow::ResetSize()
{
    Guarded([this] {
        m_iInitialLeft = Left();
        m_iInitialTop = Top();
        m_iInitialHeight = Height();
        m_iInitialWidth = Width();
        // The old records are dropped before the controls are grabbed again, so each control has
        // one record measured against the new design size.
        RemoveAllControls();
        GrabAllWindowControls();
    });
}

void ElasticWindow::ResizeFonts(bool scaleText, bool applyNow)
{
    Guarded([&] {
        m_bResizeFonts = scaleText;
        if (applyNow)
            ResizeWindow(true);
    });
}

void ElasticWindow::ResizeMode(ElasticWindowModule::ElasticWindowResizeMode mode)
{
    m_Mode = mode;
}

// ---- error report

void ElasticWindow::ResizeHandleError(const QString& typeName, const QString& message)
{
    fw::MsgBox(resizing::ErrorReportText(typeName, message));
}
