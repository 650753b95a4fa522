#pragma once
#include "db/question_columns.h"
#include "db/record_set.h"

#include <QString>
#include <utility>
#include <vector>

namespace db {

// A copy of a view's rows with a cursor of its own, for a reader that walks
// them: it moves and reads, but has no Edit, Update or DeleteRecord, and
// gives no record set to start one on. It stands on its first row.
class RowsCopy {
public:
    int RecordCount() const { return rows_.RecordCount(); }
    bool AtEOF() const { return rows_.AtEOF(); }
    bool AtBOF() const { return rows_.AtBOF(); }
    int Position() const { return rows_.Position(); }
    std::optional<qint64> RowId() const { return rows_.RowId(); }
    void MoveFirst() { rows_.MoveFirst(); }
    void MoveNext() { rows_.MoveNext(); }
    void MovePrevious() { rows_.MovePrevious(); }
    void MoveLast() { rows_.MoveLast(); }
    // Onto the row at the 1-based `position`: a walk that comes back to rows it noted.
    void MoveTo(int position) { rows_.MoveTo(position); }
    // The current row's column, to read: no Edit can start on a copy, so
    // nothing set through it is written. Columns are named only through
    // their table's list (questions::Question, db/column_lists.h), or by
    // position.
    template <ColumnName C> db::Field Field(const C& column) const { return rows_.Field(column); }
    db::Field IdxField(int position) const { return rows_.IdxField(position); }
    // The cell as stored, for a reader that compares or parses it without
    // making its text (a walk over a large set).
    StoredCell IdxCell(int position) const { return rows_.IdxCell(position); }
    int FieldCount() const { return rows_.FieldCount(); }
    template <ColumnName C> int FieldPosition(const C& column) const { return rows_.FieldPosition(column); }

private:
    friend class RowsView;
    explicit RowsCopy(RecordSet rows) : rows_(std::move(rows)) {}

    RecordSet rows_;
};

// A record set another object owns, seen by its readers: its rows, its
// columns and where its cursor stands, without the calls that move the cursor
// or change a row. A reader that walks the rows walks a Duplicate.
class RowsView {
public:
    // Implicit: any set can be read through a view.
    RowsView(const RecordSet& set) : set_(&set) {} // NOLINT(google-explicit-constructor)
    // A copy's current row can be read as any set's.
    RowsView(const RowsCopy& copy) : set_(&copy.rows_) {} // NOLINT(google-explicit-constructor)

    int RecordCount() const { return set_->RecordCount(); }
    bool AtEOF() const { return set_->AtEOF(); }
    bool AtBOF() const { return set_->AtBOF(); }
    int Position() const { return set_->Position(); }
    std::optional<qint64> RowId() const { return set_->RowId(); }
    // The current row's column, to read: a view starts no Edit, so nothing
    // set through it is written. Columns are named only through their
    // table's list (questions::Question, db/column_lists.h), or by position.
    template <ColumnName C> QString Text(const C& column) const { return set_->Field(column).StringValue(); }
    QString Text(int position) const { return set_->IdxField(position).StringValue(); }
    // The same as UTF-8, read in place (db::Field::Utf8Value).
    QByteArray Utf8(int position) const { return set_->IdxField(position).Utf8Value(); }
    template <ColumnName C> int FieldPosition(const C& column) const { return set_->FieldPosition(column); }
    RowsCopy Duplicate() const { return RowsCopy(set_->Duplicate()); }
    bool WritesThrough(const Database& database) const { return set_->WritesThrough(database); }

private:
    const RecordSet* set_;
};

// Question columns of one row with the values they take, written in one
// statement: named only through the question table's list.
using RowChanges = std::vector<std::pair<questions::Column, QString>>;

// Edit, the values, Update: true when written (and for no values at all).
bool WriteColumns(RecordSet& row, const RowChanges& values);

} // namespace db
