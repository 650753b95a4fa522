#pragma once
#include <QString>

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <variant>
#include <vector>

namespace db {

// One value bound to a "?" of a statement: text, a whole number (for LIMIT ?),
// a real number or NULL. Values never become part of the SQL text.
class Value {
public:
    Value() : value_(nullptr) {}
    Value(std::nullptr_t) : value_(nullptr) {}
    Value(const QString& text) : value_(text) {}
    Value(const char* utf8) : value_(QString::fromUtf8(utf8)) {}
    template <std::integral T> Value(T number) : value_(static_cast<qint64>(number)) {}
    template <std::floating_point T> Value(T number) : value_(static_cast<double>(number)) {}

    const QString* Text() const { return std::get_if<QString>(&value_); }
    const qint64* Integer() const { return std::get_if<qint64>(&value_); }
    const double* Real() const { return std::get_if<double>(&value_); }

private:
    std::variant<std::nullptr_t, qint64, double, QString> value_;
};

using Values = std::vector<Value>;

} // namespace db
