#pragma once
#include "db/record_set.h"

#include <QString>
#include <utility>
#include <vector>

namespace db {

// A record set another object owns, seen by its readers: its rows, its
// columns and where its cursor stands, without the calls that move the cursor
// or change a row. A reader that walks the rows walks a Duplicate.
class RowsView {
public:
    // Implicit: any set can be read through a view.
    RowsView(const RecordSet& set) : set_(&set) {} // NOLINT(google-explicit-constructor)

    int RecordCount() const { return set_->RecordCount(); }
    bool AtEOF() const { return set_->AtEOF(); }
    bool AtBOF() const { return set_->AtBOF(); }
    int Position() const { return set_->Position(); }
    // The current row's column, to read: a view starts no Edit, so nothing
    // set through it is written.
    QString Text(const QString& column) const { return set_->Field(column).StringValue(); }
    QString Text(int position) const { return set_->IdxField(position).StringValue(); }
    int FieldPosition(const QString& name) const { return set_->FieldPosition(name); }
    RecordSet Duplicate() const { return set_->Duplicate(); }
    bool WritesThrough(const Database& database) const { return set_->WritesThrough(database); }

private:
    const RecordSet* set_;
};

// Columns of one row with the values they take, written in one statement.
using RowChanges = std::vector<std::pair<QString, QString>>;

// Edit, the values, Update: true when written (and for no values at all).
bool WriteColumns(RecordSet& row, const RowChanges& values);

} // namespace db
