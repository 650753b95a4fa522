#pragma once
#include "framework/events.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <type_traits>

namespace fw {

// A set of control events, as flags. Bits 0 to 23 are the framework's events
// (Event below); bits 24 to 31 are events a kind of an upper layer raises,
// named by that kind (Control::KindEventNames).
struct Events {
    std::uint32_t bits = 0;

    static constexpr int kKindEventCount = 8;
    static constexpr Events Kind(int i) { return Events{1u << (24 + i)}; }
    constexpr bool Has(Events e) const { return (bits & e.bits) == e.bits && e.bits != 0; }
    constexpr bool Empty() const { return bits == 0; }
    friend constexpr Events operator|(Events a, Events b) { return Events{a.bits | b.bits}; }
    friend constexpr bool operator==(Events a, Events b) = default;
};

// One event, carrying the signature of its handler: void() for events that
// only happen, bool(EventArgs&) for those whose handler answers whether it
// took the event, void(EventArgs&) for those that only carry arguments.
template <class Signature_> struct EventFlag : Events {
    using Signature = Signature_;
};

// The handler's function type of an event (EventFlag), for declaring it.
template <class Flag> using HandlerSignature = typename std::remove_cvref_t<Flag>::Signature;

// A handler a feature adds to a window it extends (a ByExtension event of the
// window's control list, or a menu item the window leaves to its features),
// named by a constant the window's declaration generates: a misspelt name
// does not build. Only the declaration can make one: it takes the window's
// private key, and the window's On accepts only points made with its key.
// A copy is the same point; the copy is written out so that a point is not
// trivially copyable, and std::bit_cast makes none from a name's address.
template <class Key, class Signature_> class ExtensionPoint {
public:
    using Signature = Signature_;
    constexpr ExtensionPoint(Key, const char* name) : name_(name) {}
    constexpr ExtensionPoint(const ExtensionPoint& other) : name_(other.name_) {}
    constexpr ExtensionPoint& operator=(const ExtensionPoint& other)
    {
        name_ = other.name_;
        return *this;
    }
    constexpr const char* Name() const { return name_; }

private:
    const char* name_;
};

namespace signatures {
using Plain = void();
using Answering = bool(EventArgs&);
using WithArgs = void(EventArgs&);
} // namespace signatures

// One of the three signatures a handler has.
template <class Signature>
concept OneOfTheSignatures = std::is_same_v<Signature, signatures::Plain> ||
    std::is_same_v<Signature, signatures::Answering> || std::is_same_v<Signature, signatures::WithArgs>;

// The framework's events. A control class names its own events by EventSet;
// a kind of an upper layer extends this set with Events::Kind bits.
struct Event {
    static constexpr EventFlag<signatures::Plain> Action{{1u << 0}};
    static constexpr EventFlag<signatures::Plain> Change{{1u << 1}};
    static constexpr EventFlag<signatures::Plain> DoubleClick{{1u << 2}};
    static constexpr EventFlag<signatures::Plain> Open{{1u << 3}};
    static constexpr EventFlag<signatures::Plain> GotFocus{{1u << 4}};
    static constexpr EventFlag<signatures::Plain> LostFocus{{1u << 5}};
    static constexpr EventFlag<signatures::Plain> MouseEnter{{1u << 6}};
    static constexpr EventFlag<signatures::Plain> MouseExit{{1u << 7}};
    static constexpr EventFlag<signatures::Plain> TextChange{{1u << 8}};
    static constexpr EventFlag<signatures::Plain> SelChange{{1u << 9}};
    static constexpr EventFlag<signatures::Answering> MouseDown{{1u << 10}};
    static constexpr EventFlag<signatures::Answering> KeyDown{{1u << 11}};
    static constexpr EventFlag<signatures::Answering> Paint{{1u << 12}};
    static constexpr EventFlag<signatures::Answering> CellClick{{1u << 13}};
    static constexpr EventFlag<signatures::Answering> CellTextPaint{{1u << 14}};
    static constexpr EventFlag<signatures::Answering> CellBackgroundPaint{{1u << 15}};
    static constexpr EventFlag<signatures::Answering> ConstructContextualMenu{{1u << 16}};
    static constexpr EventFlag<signatures::Answering> ContextualMenuAction{{1u << 17}};
    static constexpr EventFlag<signatures::WithArgs> KeyUp{{1u << 18}};
    static constexpr EventFlag<signatures::WithArgs> MouseUp{{1u << 19}};
    static constexpr EventFlag<signatures::WithArgs> MouseDrag{{1u << 20}};
    static constexpr EventFlag<signatures::WithArgs> MouseMove{{1u << 21}};
    static constexpr EventFlag<signatures::WithArgs> DropObject{{1u << 22}};
};

inline constexpr int kFrameworkEventCount = 23;

// The name of framework event bit i ("Action"), as handlers are named.
QString FrameworkEventName(int bit);
// The names of a set of events, the framework's first in bit order, then the
// kind's own (kindEventNames, the kind's names in Events::Kind order). Throws
// std::invalid_argument on a kind bit the kind does not name.
QStringList EventNames(Events events, const QStringList& kindEventNames = {});

} // namespace fw
