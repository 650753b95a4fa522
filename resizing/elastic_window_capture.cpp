// Recording the design state of the window and its controls.
#include "framework/controls.h"
#include "resizing/auto_wait_cursor.h"
#include "resizing/control_kinds.h"
#include "resizing/elastic_window.h"

#include <cmath>

// Sets mode 1, which a rescaling pass treats like mode 0. It then records the window's current
// bounds as the design size and captures every control. ResizeWindow later divides the window's
// size by m_iInitialWidth and m_iInitialHeight, so a design size of 0 makes every percentage 0.
void ElasticWindow::InitWin()
{
    Guarded([this] {
        m_dictIgnore.clear();
        m_Mode = 1;
        m_iInitialLeft = Left();
        m_iInitialTop = Top();
        m_iInitialHeight = Height();
        m_iInitialWidth = Width();
        GrabAllWindowControls();
    });
}

// Rebuilds m_aControls so that record i always describes ControlAt(i). RescaleControl looks
// controls up by the record's index.
void ElasticWindow::GrabAllWindowControls()
{
    resizing::AutoWaitCursorOff busy;
    Guarded([this] {
        m_aControls.clear();
        m_aControls.reserve(static_cast<std::size_t>(ControlCount()));
        for (int i = 0; i < ControlCount(); ++i) {
            fw::Control* control = ControlAt(i);
            // A null control stops the capture with NilObjectException. The records pushed before
            // it stay in m_aControls.
            if (!control)
                throw resizing::NilObjectException("");
            if (auto* rect = dynamic_cast<fw::RectControl*>(control)) {
                // The kit alone places the controls from now on.
                rect->LockLeft = false;
                rect->LockTop = false;
                rect->LockRight = false;
                rect->LockBottom = false;
                AddControl(*rect);
            } else {
                // A control without a rectangle gets a NotARec record, which RescaleControl skips.
                AddBlankControl();
            }
            // A control that could not be recorded gets a placeholder, so
            // the records after it still belong to their controls.
            if (m_aControls.size() <= static_cast<std::size_t>(i))
                AddBlankControl();
        }
    });
}

// Records the control's design bounds, visibility and kind. For a line, the endpoints then
// overwrite the bounds.
void ElasticWindow::AddControl(const fw::RectControl& control)
{
    resizing::AutoWaitCursorOff busy;
    Guarded([&] {
        ElasticWindowControl record;
        record.SetLeft(control.Left());
        record.SetTop(control.Top());
        record.SetHeight(control.Height());
        record.SetWidth(control.Width());
        record.SetVisible(control.Visible());
        record.SetNotARec(false);

        const int kind = resizing::KindOf(control);
        if (kind == resizing::kLineKind) {
            // KindOf reported a line, so the control is read as fw::Line.
            const auto& line = static_cast<const fw::Line&>(control);
            record.SetLeft(line.X1());
            record.SetTop(line.Y1());
            record.SetHeight(line.Y2());
            record.SetWidth(line.X2());
        } else if (resizing::KindHasTextSize(kind)) {
            // Rounded to the nearest whole size, so 11.6 gives 12. A rounded 0 is stored as
            // kDefaultTextSize by the setter.
            record.SetTextSize(static_cast<int>(std::lround(control.TextSize())));
        } else {
            // SetTextSize turns this 0 into 13.
            record.SetTextSize(0);
        }
        record.SetControlType(kind);
        m_aControls.push_back(record);
    });
}

// The geometry stays 0, and the setter stores the text size as 13.
void ElasticWindow::AddBlankControl()
{
    Guarded([this] {
        ElasticWindowControl record;
        record.SetNotARec(true);
        record.SetTextSize(0);
        m_aControls.push_back(record);
    });
}

// With no records, a later pass rescales nothing.
void ElasticWindow::RemoveAllControls()
{
    m_aControls.clear();
}
