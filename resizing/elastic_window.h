#pragma once
#include "framework/dispatch.h"
#include "framework/window.h"
#include "resizing/elastic_errors.h"
#include "resizing/elastic_window_control.h"
#include "resizing/elastic_window_module.h"

#include <QHash>
#include <QString>
#include <cstddef>
#include <exception>
#include <vector>

namespace resizing {
struct Factors;
} // namespace resizing

// Window base class that keeps every control in proportion to the window.
// When the window opens it records each control's design geometry and type
// size (one record per control, in creation order, timers included), raises
// the window's own Open, and then lays the controls out for the size the
// window has after it. Every resize rescales the controls from those records
// before the window's own Resizing/Resized run.
class ElasticWindow : public fw::Window {
public:
    // While a name is ignored (true), passes leave its control untouched.
    // Lines are scaled whatever the list says.
    void Ignore(const QString& name, bool ignore);
    bool IsBeingIgnored(const QString& name) const;
    // Makes the present window and control geometry the design.
    void ResetSize();
    // Whether passes scale type sizes; applyNow runs a pass at once.
    void ResizeFonts(bool scaleText, bool applyNow);
    void ResizeMode(ElasticWindowModule::ElasticWindowResizeMode mode);
    QString Version() const { return QStringLiteral("2.0"); }

    void OnOpen() override;
    void OnResized() override;
    void OnResizing() override;
    void OnActivate() override;

protected:
    using fw::Window::AddControl;

    const std::vector<ElasticWindowControl>& ControlRecords() const { return m_aControls; }
    ElasticWindowModule::ElasticWindowResizeMode CurrentResizeMode() const { return m_Mode; }

private:
    void InitWin();
    void GrabAllWindowControls();
    void AddControl(const fw::RectControl& control);
    void AddBlankControl();
    void RemoveAllControls();
    void ResizeWindow(bool force);
    void RescaleControl(std::size_t index, const resizing::Factors& factors);
    void ResizeHandleError(const QString& typeName, const QString& message);

    // Runs a step of the kit: an error it raises is reported and the caller
    // goes on with its next step.
    template <class F> void Guarded(F&& step);

    std::vector<ElasticWindowControl> m_aControls;
    bool m_bResizeFonts = true;
    bool m_bVisible = false;
    QHash<QString, bool> m_dictIgnore; // keyed by lower-cased control name
    int m_iInitialHeight = 0;
    int m_iInitialLeft = 0;
    int m_iInitialTop = 0;
    int m_iInitialWidth = 0;
    ElasticWindowModule::ElasticWindowResizeMode m_Mode = 0;
    int rs_WindowHeight = 0;
    int rs_WindowWidth = 0;
};

template <class F> void ElasticWindow::Guarded(F&& step)
{
    try {
        step();
    } catch (const fw::QuitSignal&) {
        throw; // the program is ending, not failing
    } catch (const std::exception& e) {
        ResizeHandleError(resizing::ErrorTypeName(e), QString::fromUtf8(e.what()));
    } catch (...) {
        ResizeHandleError(resizing::UnknownErrorTypeName(), QString());
    }
}
