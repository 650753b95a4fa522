#pragma once
// The rows a test selects to check what is stored: a refused select fails
// the test (its rows then read as an empty set).
#include "db/not_saved.h"
#include "db/record_set.h"

#include <gtest/gtest.h>

namespace test_support {

inline db::RecordSet Rows(const db::Selected& selected)
{
    db::RecordSet rows;
    if (!selected.Into(rows))
        ADD_FAILURE() << db::NotReadMessage(QStringLiteral("A test's rows"), selected).toStdString();
    return rows;
}

} // namespace test_support

namespace test_support {

// The same for a value worked out from the bank.
template <class T> T Value(const db::Read<T>& read)
{
    T value{};
    if (!read.Into(value))
        ADD_FAILURE() << db::NotReadMessage(QStringLiteral("A test's value"), read.Refused()).toStdString();
    return value;
}

} // namespace test_support
