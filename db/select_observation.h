#pragma once
#include "db/rows_view.h"

#include <QString>
#include <functional>

namespace db {

// What a select read: its text and its rows, standing on their first.
using SelectObserver = std::function<void(const QString& sql, RowsView rows)>;

// Keeps an observer of every select that answered rows, on any connection,
// for as long as it lives: the tests see which rows a road reads. Without
// one, a select costs no more than a look at an empty list.
class SelectObservation {
public:
    explicit SelectObservation(SelectObserver observer);
    ~SelectObservation();
    SelectObservation(const SelectObservation&) = delete;
    SelectObservation& operator=(const SelectObservation&) = delete;

private:
    int id_;
};

namespace detail {
// Hands a select's rows to every observer (Database::SQLSelect).
void ObserveSelect(const QString& sql, const RecordSet& rows);
} // namespace detail

} // namespace db
