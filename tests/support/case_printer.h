#pragma once
// Readable parameters of table-driven tests. GoogleTest prints a parameter
// it knows nothing about as raw bytes, in the test's output and in the names
// CTest lists. A test file whose cases are plain structs says
//     using test_support::PrintTo;
// in the namespace of its case struct, and the case prints as its texts,
// numbers and flags: {"Fire", 3, true}. Pointers, callables and containers
// are left out (shown as "…"): what names a case is its plain values. A menu
// item prints as its name, a missing one (std::nullopt) as "".
#include "framework/menu_item_name.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <concepts>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace test_support {
namespace case_printing {

// Converts to any field type: counts an aggregate's fields by how many of
// these brace-initialise it.
struct AnyField {
    template <class T> operator T() const;
};

template <class T, std::size_t... I>
concept BracedWith = requires { T{(static_cast<void>(I), AnyField{})...}; };

template <class T, std::size_t N>
constexpr bool InitialisableWith()
{
    return []<std::size_t... I>(std::index_sequence<I...>) { return BracedWith<T, I...>; }(std::make_index_sequence<N>{});
}

template <class T, std::size_t N = 0>
constexpr std::size_t FieldCount()
{
    if constexpr (N > 10)
        return 0;
    else if constexpr (InitialisableWith<T, N + 1>())
        return FieldCount<T, N + 1>();
    else
        return N;
}

template <class T> constexpr bool kMenuItem = false;
template <class Bar> constexpr bool kMenuItem<fw::MenuItemName<Bar>> = true;
template <class T> constexpr bool kMaybeMenuItem = false;
template <class Bar> constexpr bool kMaybeMenuItem<std::optional<fw::MenuItemName<Bar>>> = true;

template <class F>
void Field(std::ostream& os, const F& f)
{
    using T = std::remove_cvref_t<F>;
    if constexpr (std::is_same_v<T, bool>)
        os << (f ? "true" : "false");
    else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>)
        os << '"' << (f ? f : "") << '"';
    else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>)
        os << '"' << f << '"';
    else if constexpr (std::is_same_v<T, QString>)
        os << '"' << f.toStdString() << '"';
    else if constexpr (std::is_same_v<T, QByteArray>)
        os << '"' << f.toStdString() << '"';
    else if constexpr (std::is_same_v<T, QStringList>)
        os << '"' << f.join(QStringLiteral("|")).toStdString() << '"';
    else if constexpr (std::is_same_v<T, char>)
        os << '\'' << f << '\'';
    else if constexpr (std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t> || std::is_same_v<T, wchar_t>)
        os << "U+" << std::hex << static_cast<unsigned long>(f) << std::dec;
    else if constexpr (std::is_arithmetic_v<T>)
        os << f;
    else if constexpr (std::is_enum_v<T>)
        os << static_cast<long long>(f);
    else if constexpr (kMenuItem<T>)
        os << '"' << f.Name().data() << '"';
    else if constexpr (kMaybeMenuItem<T>)
        os << '"' << (f ? f->Name().data() : "") << '"';
    else
        os << "…";
}

template <class T>
void Fields(std::ostream& os, const T& c)
{
    constexpr std::size_t n = FieldCount<T>();
    auto list = [&os](const auto&... f) {
        const char* separator = "";
        ((os << separator, Field(os, f), separator = ", "), ...);
    };
    // clang-format off
    if constexpr (n == 1) { const auto& [a] = c; list(a); }
    else if constexpr (n == 2) { const auto& [a, b] = c; list(a, b); }
    else if constexpr (n == 3) { const auto& [a, b, d] = c; list(a, b, d); }
    else if constexpr (n == 4) { const auto& [a, b, d, e] = c; list(a, b, d, e); }
    else if constexpr (n == 5) { const auto& [a, b, d, e, f] = c; list(a, b, d, e, f); }
    else if constexpr (n == 6) { const auto& [a, b, d, e, f, g] = c; list(a, b, d, e, f, g); }
    else if constexpr (n == 7) { const auto& [a, b, d, e, f, g, h] = c; list(a, b, d, e, f, g, h); }
    else if constexpr (n == 8) { const auto& [a, b, d, e, f, g, h, i] = c; list(a, b, d, e, f, g, h, i); }
    else if constexpr (n == 9) { const auto& [a, b, d, e, f, g, h, i, j] = c; list(a, b, d, e, f, g, h, i, j); }
    else if constexpr (n == 10) { const auto& [a, b, d, e, f, g, h, i, j, k] = c; list(a, b, d, e, f, g, h, i, j, k); }
    else os << "…";
    // clang-format on
}

} // namespace case_printing

// A table-driven test's case struct, printed field by field.
template <class T>
    requires std::is_aggregate_v<T> && std::is_class_v<T> && (!requires(std::ostream& o, const T& t) { o << t; })
void PrintTo(const T& c, std::ostream* os)
{
    *os << '{';
    case_printing::Fields(*os, c);
    *os << '}';
}

} // namespace test_support

namespace fw {
// A menu item as a test's parameter: its name, as a written name printed.
template <class Bar> void PrintTo(MenuItemName<Bar> item, std::ostream* os)
{
    *os << '"' << item.Name().data() << '"';
}
} // namespace fw
