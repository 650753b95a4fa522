/*
 * Turns event bit sets into the handler names they stand for. FrameworkEventName maps one
 * framework bit to its name through a fixed table. EventNames walks a set: framework bits first,
 * in bit order, then the kind's own bits, named from the list the kind supplies.
 */
#include "framework/control_events.h"

#include <stdexcept>

namespace fw {

QString FrameworkEventName(int bit)
{
    // In bit order of Event.
    // clang-format off
    static const char* const kNames[kFrameworkEventCount] = {
        "Action",    "Change",      "DoubleClick",   "Open",          "GotFocus",
        "LostFocus", "MouseEnter",  "MouseExit",     "TextChange",    "SelChange",
        "MouseDown", "KeyDown",     "Paint",         "CellClick",     "CellTextPaint",
        "CellBackgroundPaint",      "ConstructContextualMenu",        "ContextualMenuAction",
        "KeyUp",     "MouseUp",     "MouseDrag",     "MouseMove",     "DropObject",
    };
    // clang-format on
    return bit >= 0 && bit < kFrameworkEventCount ? QString::fromLatin1(kNames[bit]) : QString();
}

QStringList EventNames(Events events, const QStringList& kindEventNames)
{
    QStringList names;
    for (int bit = 0; bit < kFrameworkEventCount; ++bit)
        if (events.Has(Events{1u << bit}))
            names << FrameworkEventName(bit);
    for (int i = 0; i < Events::kKindEventCount; ++i) {
        if (!events.Has(Events::Kind(i)))
            continue;
        // A set with kind bit 2 and a list of only two names (indexes 0 and 1) throws here, so a
        // row cannot list an event its kind never raises.
        if (i >= kindEventNames.size())
            throw std::invalid_argument("an event its kind does not raise");
        names << kindEventNames[i];
    }
    return names;
}

} // namespace fw
