#pragma once
#include <QString>

#include <optional>

namespace terms {

// A count typed by the user: a whole number with an optional sign and blanks
// around it. Anything else (words, a decimal point, an exponent, an empty
// field, a number beyond 64 bits) is no count.
std::optional<qint64> WholeCount(const QString& typed);

} // namespace terms
