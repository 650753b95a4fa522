// The rescaling pass: every recorded control scaled from its design values
// by the ratio of the window's size to its design size.
#include "framework/controls.h"
#include "resizing/auto_wait_cursor.h"
#include "resizing/control_kinds.h"
#include "resizing/elastic_window.h"
#include "resizing/scaling.h"

void ElasticWindow::ResizeWindow(bool force)
{
    resizing::AutoWaitCursorOff busy;
    Guarded([&] {
        if (!m_bVisible)
            return; // the window's Open handling has not finished
        if (!force && Width() == rs_WindowWidth && Height() == rs_WindowHeight)
            return;
        rs_WindowWidth = Width();
        rs_WindowHeight = Height();
        const resizing::Factors factors =
            resizing::FactorsFor(Width(), Height(), m_iInitialWidth, m_iInitialHeight, m_bResizeFonts);
        const bool hideDuringPass = m_Mode == 2;
        if (hideDuringPass)
            Hide();
        for (std::size_t i = 0; i < m_aControls.size(); ++i)
            RescaleControl(i, factors);
        if (hideDuringPass)
            Show();
    });
}

void ElasticWindow::RescaleControl(std::size_t index, const resizing::Factors& factors)
{
    const ElasticWindowControl& record = m_aControls[index];
    if (record.NotARec())
        return;
    fw::Control* control = ControlAt(static_cast<int>(index));
    const resizing::Placement to = resizing::Place(record, factors);

    if (record.ControlType() == resizing::kLineKind) {
        fw::Line& line = resizing::AsLine(control);
        if (line.X1() != to.left || line.Y1() != to.top || line.X2() != to.width || line.Y2() != to.height)
            line.SetPoints(to.left, to.top, to.width, to.height);
        return;
    }

    fw::RectControl& rect = resizing::AsKind(control, resizing::kOtherKind);
    if (IsBeingIgnored(rect.Name()))
        return;
    rect.SetBounds(to.left, to.top, to.width, to.height);
    if (!resizing::KindHasTextSize(record.ControlType()))
        return;
    fw::RectControl& typed = resizing::AsKind(control, record.ControlType());
    // A new font makes the widget lay itself out again: only when it changed.
    if (typed.TextSize() != to.textSize)
        typed.SetTextSize(to.textSize);
}
