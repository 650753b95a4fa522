#pragma once
// Declaring a window in one place (framework/WINDOWS.md): the window's control
// list, one X row per control in creation order,
//
//   X(Type, name, inside, text, left, top, width, height, (settings), events...)
//
// is expanded into the control table, a typed member per control, the
// members' binding to the built controls, and a handler declaration and
// registration for every event the window handles itself. An event written
// ByExtension(Event) is bound like any other, but its handler is registered
// by the feature that extends the window, not declared here.
#include "framework/control_row.h"
#include "framework/menu_item_name.h"
#include "framework/window.h"

#include <QString>
#include <span>
#include <type_traits>
#include <vector>

// ---- in the class body, under public:
//   FW_CONTROL_MEMBERS(Window, LIST)   members, handler declarations, Design(), and the
//                              overrides of Window::AddDesignHandlers and
//                              Window::CreateDesignControls, which the window
//                              runs before its own AddHandlers and CreateControls
//   FW_MENU_BAR(Bar)                the window's bar: ChooseMenu and Menu, which take only
//                                   Bar's constants (the struct of the bar's item constants)
//   FW_MENU_HANDLERS(MENU)          void _<item>_Action() per menu item, AddMenuHandlers()
//   FW_MENU_EXTENSIONS(MENU)        the constant _<item>_Action per menu item its features handle
//   (after FW_MENU_BAR; an item the bar lacks does not build)
// ---- in one .cpp of the window
//   FW_DEFINE_CONTROLS(Window, LIST)    (FW_DEFINE_CONTROLS_INLINE in a header-only window)
//   FW_DEFINE_MENU_HANDLERS(Window, MENU)

#define FW_CONTROL_MEMBERS(W, LIST)                                                                                    \
    FW_DETAIL_EXTENSION_KEY(FwExtensionKey, FwControlPoints)                                                           \
    /* The list's extension points, made where only they can be made. */                                               \
    struct FwControlPoints {                                                                                           \
        LIST(FW_DETAIL_MAKE_POINTS)                                                                                    \
    };                                                                                                                 \
                                                                                                                       \
public:                                                                                                                \
    LIST(FW_DETAIL_MEMBER)                                                                                             \
    /* The table the list makes, in creation order. */                                                                 \
    static std::span<const fw::ControlRow> Design();                                                                   \
    /* Registers the handlers the list's events name. */                                                               \
    void AddDesignHandlers() override;                                                                                 \
    /* Creates the list's controls and points each member at its control. */                                           \
    void CreateDesignControls() override;

#define FW_DEFINE_CONTROLS(W, LIST) FW_DETAIL_DEFINE_CONTROLS(, W, LIST)
// The same for a window declared wholly in its header.
#define FW_DEFINE_CONTROLS_INLINE(W, LIST) FW_DETAIL_DEFINE_CONTROLS(inline, W, LIST)

// The window's menu bar, Bar the struct of its item constants
// (fw::MenuItemName<Bar>): the window's ChooseMenu and Menu take only them,
// so an item of another bar does not build.
#define FW_MENU_BAR(Bar)                                                                                               \
    using FwMenuBar = Bar;                                                                                             \
    /* Chooses an item of the bar as the user would; false when nothing handled it. */                                 \
    bool ChooseMenu(fw::MenuItemName<Bar> item)                                                                        \
    {                                                                                                                  \
        return ChooseMenuItem(item);                                                                                   \
    }                                                                                                                  \
    /* The bar's item; nullptr when the bar shown has no such item. */                                                 \
    fw::MenuItem* Menu(fw::MenuItemName<Bar> item) const                                                               \
    {                                                                                                                  \
        return MenuItemOf(item);                                                                                       \
    }

// Menu items of the window's bar (FW_MENU_BAR) that its features handle:
// M(item) per item gives the constant _<item>_Action that a feature registers
// its handler with. Every item is one of the bar's constants: an item the bar
// does not have does not build.
#define FW_MENU_EXTENSIONS(MENU)                                                                                       \
    FW_DETAIL_EXTENSION_KEY(FwMenuExtensionKey, FwMenuPoints)                                                          \
    struct FwMenuPoints {                                                                                              \
        MENU(FW_DETAIL_MAKE_MENU_POINT)                                                                                \
    };                                                                                                                 \
                                                                                                                       \
public:                                                                                                                \
    MENU(FW_DETAIL_MENU_EXTENSION_POINT)

// Menu items the window handles: M(item) per item; the handler is void
// _<item>_Action(). Every item is one of the bar's constants, as above.
#define FW_MENU_HANDLERS(MENU)                                                                                         \
    MENU(FW_DETAIL_MENU_MEMBER)                                                                                        \
    void AddMenuHandlers();

// Handlers bound under names no item of the window's bar carries, which no
// choice of an item runs: M(name) per name, declared as FW_MENU_HANDLERS
// declares them and registered by FW_DEFINE_MENU_HANDLERS with the others.
#define FW_MENU_HANDLERS_WITHOUT_ITEM(MENU) MENU(FW_DETAIL_MENU_MEMBER_WITHOUT_ITEM)

#define FW_DEFINE_MENU_HANDLERS(W, MENU)                                                                               \
    void W::AddMenuHandlers()                                                                                          \
    {                                                                                                                  \
        using Self = W;                                                                                                \
        MENU(FW_DETAIL_MENU_REGISTER)                                                                                  \
    }

#define FW_DETAIL_DEFINE_CONTROLS(spec, W, LIST)                                                                       \
    spec std::span<const fw::ControlRow> W::Design()                                                                   \
    {                                                                                                                  \
        static const std::vector<fw::ControlRow> rows = {LIST(FW_DETAIL_ROW)};                                         \
        return rows;                                                                                                   \
    }                                                                                                                  \
    spec void W::AddDesignHandlers()                                                                                   \
    {                                                                                                                  \
        using Self [[maybe_unused]] = W;                                                                               \
        LIST(FW_DETAIL_REGISTER)                                                                                       \
    }                                                                                                                  \
    spec void W::CreateDesignControls()                                                                                \
    {                                                                                                                  \
        LIST(FW_DETAIL_REGISTER_KIND)                                                                                  \
        AddControls(Design());                                                                                         \
        LIST(FW_DETAIL_BIND)                                                                                           \
    }

// ---- the expansions of one row

#define FW_DETAIL_MEMBER(T, name, inside, text, left, top, width, height, settings, ...)                               \
    T* name = nullptr;                                                                                                 \
    FW_DETAIL_FOR_EACH(FW_DETAIL_DECLARE_HANDLER, T, name, __VA_ARGS__)                                                \
    FW_DETAIL_FOR_EACH(FW_DETAIL_DECLARE_EXTENSION_POINT, T, name, __VA_ARGS__)

#define FW_DETAIL_MAKE_POINTS(T, name, inside, text, left, top, width, height, settings, ...)                          \
    FW_DETAIL_FOR_EACH(FW_DETAIL_MAKE_POINT, T, name, __VA_ARGS__)

#define FW_DETAIL_ROW(T, name, inside, text, left, top, width, height, settings, ...)                                  \
    fw::ControlRow{#name,                                                                                              \
                   T::kKind,                                                                                           \
                   #inside,                                                                                            \
                   text,                                                                                               \
                   left,                                                                                               \
                   top,                                                                                                \
                   width,                                                                                              \
                   height,                                                                                             \
                   fw::ControlSettings{FW_DETAIL_UNPAREN settings},                                                    \
                   fw::Events{} FW_DETAIL_FOR_EACH(FW_DETAIL_EVENT_FLAG, T, name, __VA_ARGS__),                        \
                   T::kRegisteredKind},

#define FW_DETAIL_REGISTER(T, name, inside, text, left, top, width, height, settings, ...)                             \
    FW_DETAIL_FOR_EACH(FW_DETAIL_REGISTER_HANDLER, T, name, __VA_ARGS__)

#define FW_DETAIL_BIND(T, name, ...) name = Get<T>(QStringLiteral(#name));
#define FW_DETAIL_REGISTER_KIND(T, ...) fw::RegisterKindOf<T>();

// A private key of the window, and the On that takes only points made with
// it, each with a handler of the point's signature (a lambda or a function).
// Only the nested struct Maker makes a key: not the window's members (an
// explicit specialisation of the window's On is one), nor a copy (a key
// cannot be copied, so neither std::bit_cast nor a cast of other bytes makes
// one). Maker holds nothing but the points, made as its constants. On takes
// only the three signatures, whose point types the key makes at once: a
// point type specialised by hand comes after them and does not build.
#define FW_DETAIL_EXTENSION_KEY(Key, Maker)                                                                            \
private:                                                                                                               \
    struct Maker;                                                                                                      \
    class Key {                                                                                                        \
        friend Maker;                                                                                                  \
        constexpr Key() = default;                                                                                     \
                                                                                                                       \
    public:                                                                                                            \
        Key(const Key&) = delete;                                                                                      \
        Key& operator=(const Key&) = delete;                                                                           \
    };                                                                                                                 \
    /* The key's point types are made here, so that none is specialised by hand later. */                              \
    static_assert(sizeof(fw::ExtensionPoint<Key, fw::signatures::Plain>) +                                            \
                      sizeof(fw::ExtensionPoint<Key, fw::signatures::Answering>) +                                     \
                      sizeof(fw::ExtensionPoint<Key, fw::signatures::WithArgs>) >                                      \
                  0);                                                                                                  \
                                                                                                                       \
public:                                                                                                                \
    template <fw::OneOfTheSignatures Signature, class F>                                                               \
    void On(const fw::ExtensionPoint<Key, Signature>& point, F handler)                                                \
    {                                                                                                                  \
        AddExtensionHandler(point, std::move(handler));                                                                \
    }                                                                                                                  \
                                                                                                                       \
private:

#define FW_DETAIL_MENU_ON_BAR(Bar, item)                                                                               \
    static_assert(std::is_same_v<decltype(Bar::item), const fw::MenuItemName<Bar>>,                                    \
                  "a menu item of the window's list is not an item of its bar");
#define FW_DETAIL_MENU_MEMBER(item)                                                                                    \
    FW_DETAIL_MENU_ON_BAR(FwMenuBar, item)                                                                             \
    void _##item##_Action();
#define FW_DETAIL_MENU_MEMBER_WITHOUT_ITEM(item) void _##item##_Action();
#define FW_DETAIL_MAKE_MENU_POINT(item)                                                                                \
    static constexpr fw::ExtensionPoint<FwMenuExtensionKey, void()> _##item##_Action{FwMenuExtensionKey(),             \
                                                                                     "_" #item "_Action"};
#define FW_DETAIL_MENU_EXTENSION_POINT(item)                                                                           \
    FW_DETAIL_MENU_ON_BAR(FwMenuBar, item)                                                                             \
    static constexpr fw::ExtensionPoint<FwMenuExtensionKey, void()> _##item##_Action = FwMenuPoints::_##item##_Action;
#define FW_DETAIL_MENU_REGISTER(item)                                                                                  \
    fw::detail::HandlerNames::On(*this, QStringLiteral("_" #item "_Action"), &Self::_##item##_Action);

// ---- the expansions of one event of a row

#define FW_DETAIL_DECLARE_HANDLER(T, name, e)                                                                          \
    FW_DETAIL_IF_OWN(e)(fw::HandlerSignature<decltype(T::EventSet::e)> FW_DETAIL_CAT(name##_, e);)
// A ByExtension event's name as a constant of the window, for the feature that
// registers its handler: frmMain::cmdPrint_Action.
#define FW_DETAIL_DECLARE_EXTENSION_POINT(T, name, e)                                                                  \
    FW_DETAIL_IF_EXTENSION(e)                                                                                          \
    (static constexpr FW_DETAIL_POINT_TYPE(T, e) FW_DETAIL_CAT(name##_, FW_DETAIL_EVENT_NAME(e)) =                     \
         FwControlPoints::FW_DETAIL_CAT(name##_, FW_DETAIL_EVENT_NAME(e));)
#define FW_DETAIL_MAKE_POINT(T, name, e)                                                                               \
    FW_DETAIL_IF_EXTENSION(e)                                                                                          \
    (static constexpr FW_DETAIL_POINT_TYPE(T, e) FW_DETAIL_CAT(name##_, FW_DETAIL_EVENT_NAME(e)){                      \
        FwExtensionKey(), #name "_" FW_DETAIL_STRING(FW_DETAIL_EVENT_NAME(e))};)
#define FW_DETAIL_POINT_TYPE(T, e)                                                                                     \
    fw::ExtensionPoint<FwExtensionKey, fw::HandlerSignature<decltype(T::EventSet::FW_DETAIL_EVENT_NAME(e))>>
#define FW_DETAIL_REGISTER_HANDLER(T, name, e)                                                                         \
    FW_DETAIL_IF_OWN(e)(                                                                                               \
        fw::detail::HandlerNames::On(*this, QStringLiteral(#name "_" #e), &Self::FW_DETAIL_CAT(name##_, e));)
#define FW_DETAIL_EVENT_FLAG(T, name, e) | T::EventSet::FW_DETAIL_EVENT_NAME(e)

// ---- ByExtension(Event): detected by pasting, then stripped
#define FW_DETAIL_CAT(a, b) FW_DETAIL_CAT_I(a, b)
#define FW_DETAIL_CAT_I(a, b) a##b
#define FW_DETAIL_SELECT(a, b) FW_DETAIL_SELECT_I(a, b)
#define FW_DETAIL_SELECT_I(a, b) a##b
#define FW_DETAIL_SECOND(a, b, ...) b
#define FW_DETAIL_SECOND_OF(...) FW_DETAIL_SECOND(__VA_ARGS__)
#define FW_DETAIL_EXT_PROBE_ByExtension(e) ~, 1
#define FW_DETAIL_IS_EXT(e) FW_DETAIL_SECOND_OF(FW_DETAIL_CAT(FW_DETAIL_EXT_PROBE_, e), 0, ~)
#define FW_DETAIL_IF_OWN(e) FW_DETAIL_SELECT(FW_DETAIL_IF_OWN_, FW_DETAIL_IS_EXT(e))
#define FW_DETAIL_IF_OWN_0(...) __VA_ARGS__
#define FW_DETAIL_IF_OWN_1(...)
#define FW_DETAIL_IF_EXTENSION(e) FW_DETAIL_SELECT(FW_DETAIL_IF_EXTENSION_, FW_DETAIL_IS_EXT(e))
#define FW_DETAIL_IF_EXTENSION_0(...)
#define FW_DETAIL_IF_EXTENSION_1(...) __VA_ARGS__
#define FW_DETAIL_STRING(x) FW_DETAIL_STRING_I(x)
#define FW_DETAIL_STRING_I(x) #x
#define FW_DETAIL_STRIP_ByExtension(e) e
#define FW_DETAIL_EVENT_NAME(e) FW_DETAIL_SELECT(FW_DETAIL_EVENT_NAME_, FW_DETAIL_IS_EXT(e))(e)
#define FW_DETAIL_EVENT_NAME_0(e) e
#define FW_DETAIL_EVENT_NAME_1(e) FW_DETAIL_CAT(FW_DETAIL_STRIP_, e)

#define FW_DETAIL_UNPAREN(...) __VA_ARGS__

// ---- FW_DETAIL_FOR_EACH(m, a, b, e1, e2, ...): m(a, b, e1) m(a, b, e2) ...
#define FW_DETAIL_PARENS ()
#define FW_DETAIL_EXPAND(...) FW_DETAIL_EXPAND3(FW_DETAIL_EXPAND3(FW_DETAIL_EXPAND3(__VA_ARGS__)))
#define FW_DETAIL_EXPAND3(...) FW_DETAIL_EXPAND2(FW_DETAIL_EXPAND2(FW_DETAIL_EXPAND2(__VA_ARGS__)))
#define FW_DETAIL_EXPAND2(...) FW_DETAIL_EXPAND1(FW_DETAIL_EXPAND1(FW_DETAIL_EXPAND1(__VA_ARGS__)))
#define FW_DETAIL_EXPAND1(...) __VA_ARGS__
#define FW_DETAIL_FOR_EACH(m, a, b, ...) __VA_OPT__(FW_DETAIL_EXPAND(FW_DETAIL_FOR_EACH_I(m, a, b, __VA_ARGS__)))
#define FW_DETAIL_FOR_EACH_I(m, a, b, e, ...)                                                                          \
    m(a, b, e) __VA_OPT__(FW_DETAIL_FOR_EACH_AGAIN FW_DETAIL_PARENS(m, a, b, __VA_ARGS__))
#define FW_DETAIL_FOR_EACH_AGAIN() FW_DETAIL_FOR_EACH_I
