#pragma once
#include "framework/control_events.h"
#include "framework/control_kind.h"
#include "framework/control_settings.h"

#include <QString>
#include <functional>
#include <memory>

namespace fw {

class Control;

// One row of a window's control table, in creation order. Windows write their
// rows as a list (framework/WINDOWS.md); a row names the control's kind, its
// container ("window" for none), caption or text, bounds (a line's are its
// two ends), what it sets beyond the kind's defaults and its events, each
// bound to the window's handler "<name>_<event>".
struct ControlRow {
    const char* name;
    ControlKind kind;
    const char* inside = "window";
    const char* text = "";
    int left = 0, top = 0, width = 0, height = 0;
    ControlSettings settings = {};
    Events events = {};
    // A kind an upper layer registered, made from `kind`; nullptr for the framework's own.
    const char* registeredKind = nullptr;
};

// Kinds beyond the framework's own (a spell-checking text area, say) are
// registered by the code that owns them.
using ControlFactory = std::function<std::unique_ptr<Control>()>;
void RegisterControlKind(const QString& kind, ControlFactory factory);
std::unique_ptr<Control> CreateControlOfKind(const QString& kind);
// Registers control class T under its kRegisteredKind, when it has one.
template <class T> void RegisterKindOf()
{
    if constexpr (T::kRegisteredKind != nullptr)
        RegisterControlKind(QString::fromLatin1(T::kRegisteredKind), [] { return std::unique_ptr<Control>(new T()); });
}
// A control of one of the framework's kinds.
std::unique_ptr<Control> CreateControl(ControlKind kind);

} // namespace fw
