#pragma once
#include "db/value.h"

#include <QLatin1StringView>
#include <QString>

#include <concepts>
#include <memory>
#include <string_view>

namespace db {

namespace detail {
class Connection;
struct RecordSetData;
} // namespace detail

class Database;
class RecordSet;

// The typed name of a column of one of the program's tables, made only by
// the table's list (questions::Column): a misspelt name does not build.
template <class C>
concept ColumnName = requires(const C& column) {
    { column.Name() } -> std::same_as<QLatin1StringView>;
    { C::kTable } -> std::convertible_to<std::string_view>;
};

// One column of a record set's current row, reached by RecordSet::Field or
// IdxField. Reading gives the row's text ("" for NULL and where there is no
// current row). Reading a column the set does not have is the program's
// fault: it is reported as a failure of the layer (db/failure_hook.h) and
// reads as "" (a set without any column, made empty or failed, reads ""
// unreported). Setting is allowed only between Edit and Update and is
// written by Update.
class Field {
public:
    QString Name() const;
    QString StringValue() const;
    void SetStringValue(const QString& text);

private:
    friend class RecordSet;
    Field(std::shared_ptr<detail::RecordSetData> set, int column, const QString& requested);

    std::shared_ptr<detail::RecordSetData> set_;
    int column_;
    QString requested_;
};

// The result of a select: a snapshot of every row, each with its rowid, that
// holds no statement open. It stands on its first row.
//
// A RecordSet is a handle: copies share the rows and the cursor, like the
// reference-counted record sets the windows pass around. A default-made or
// failed set is an empty set, never a null; its error stays readable.
//
// Rows can be changed (Edit/Update, DeleteRecord) when the select reads
// plain columns of a single table; for anything else (joins, DISTINCT,
// GROUP BY, aggregates, computed columns) the set is read-only and the
// changing calls do nothing but keep an error.
class RecordSet {
public:
    RecordSet();

    int RecordCount() const;
    // Past the last row (always true for an empty set).
    bool AtEOF() const;
    // Before the first row (also true for an empty set).
    bool AtBOF() const;
    // The 1-based position of the current row: 0 before the first, one past
    // the last past the end.
    int Position() const;

    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();

    // The column of that name, ignoring case; the first when names repeat.
    db::Field Field(const QString& name) const;
    template <ColumnName C> db::Field Field(const C& column) const { return FieldNamed(column.Name()); }
    // The column at a 1-based position.
    db::Field IdxField(int position) const;
    int FieldCount() const;
    // The 1-based position of the column of that name, ignoring case (the
    // first when names repeat); 0 when the set has none. A reader that does
    // not know whether the set has a column asks here before it reads.
    int FieldPosition(const QString& name) const;
    template <ColumnName C> int FieldPosition(const C& column) const { return PositionNamed(column.Name()); }

    // Starts changing the current row; forgets earlier unwritten assignments.
    void Edit();
    // Writes the fields set since Edit to the row, by rowid, and reloads the
    // row from the database (every column, as other connections left it).
    bool Update();
    // Deletes the current row by rowid; the cursor then stands on the row that
    // followed it (past the end when it was the last).
    bool DeleteRecord();

    // A second set with a copy of these rows and its own cursor, standing on
    // its first row: the same snapshot without reading the table again.
    RecordSet Duplicate() const;

    // Sends the set's later changes through `database`'s connection, which
    // must be open on the same file: a window that replaces its connection
    // keeps writing its rows through the new one. False, and the set as it
    // was, for a connection to another file or none.
    bool BindTo(const Database& database);
    // Whether the set's changes go through `database`'s connection. A
    // default-made set has no rows to change and goes with any.
    bool WritesThrough(const Database& database) const;

    // The outcome of the select or of the last change through this set.
    bool Error() const;
    int ErrorCode() const;
    QString ErrorMessage() const;

private:
    friend class Database;
    db::Field FieldNamed(QLatin1StringView name) const;
    int PositionNamed(QLatin1StringView name) const;
    static RecordSet Select(const std::shared_ptr<detail::Connection>& connection, const QString& sql,
                            const Values& values);

    std::shared_ptr<detail::RecordSetData> d_;
};

} // namespace db
