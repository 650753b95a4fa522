#pragma once
#include <QString>
#include <functional>
#include <memory>

namespace fw {

class Control;

// One row of a window's control table, in creation order. Kinds are the words
// the layouts use ("push button", "text field", ...); Initially is "shown",
// "hidden", either with ", disabled", or for timers "off", "once", "repeating".
// Settings is a ";"-separated list of what differs from the kind's defaults
// (see control_settings.h); Events is a ","-separated list of event names,
// each bound to the window's handler "<name>_<event>".
struct ControlRow {
    const char* name;
    const char* kind;
    const char* inside;   // container's name, or "window"
    const char* text;     // caption or text
    int left, top, width, height;
    const char* initially;
    const char* settings;
    const char* events;
};

// Kinds beyond the framework's own (a spell-checking text area, say) are
// registered by the code that owns them.
using ControlFactory = std::function<std::unique_ptr<Control>()>;
void RegisterControlKind(const QString& kind, ControlFactory factory);
std::unique_ptr<Control> CreateControlOfKind(const QString& kind);

} // namespace fw
