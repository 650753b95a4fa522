#pragma once
#include "db/column_lists.h"
#include "db/value.h"

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

namespace db {

namespace detail {
class Connection;
struct RecordSetData;
} // namespace detail

class Database;
class RecordSet;

// One column of a record set's current row, reached by RecordSet::Field or
// IdxField. Reading gives the row's text ("" for NULL and where there is no
// current row, as in a default-made set). Reading a column the set does not
// have is the program's fault: it is reported as a failure of the layer
// (db/failure_hook.h) and reads as "". A select that failed gives no set to
// read (db::Selected). Setting is allowed only between Edit and Update and
// is written by Update.
class Field {
public:
    QString Name() const;
    QString StringValue() const;
    // The same text as UTF-8, read in place without making a QString: valid
    // while the set lives; a reader that compares or hashes many cells.
    QByteArray Utf8Value() const;
    void SetStringValue(const QString& text);

private:
    friend class RecordSet;
    Field(std::shared_ptr<detail::RecordSetData> set, int column, const QString& requested);

    std::shared_ptr<detail::RecordSetData> set_;
    int column_;
    QString requested_;
};

// A cell of a row as a set keeps it, for a reader that only compares or
// parses it, without making its text: its UTF-8 bytes (none for NULL), or
// the whole number of an INTEGER column. Valid while the set's rows live.
struct StoredCell {
    QByteArrayView utf8;
    std::optional<qint64> number;
    // Whether the cell reads as `text` (a number as its digits).
    bool Is(QByteArrayView text) const;
};

// The result of a select: a snapshot of every row, each with its rowid, that
// holds no statement open. It stands on its first row.
//
// A RecordSet is a handle: copies share the rows and the cursor, like the
// reference-counted record sets the windows pass around. A default-made set
// is an empty set, never a null. A select's rows come only through
// db::Selected, once its failure has been looked at.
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
    // The current row's own identity in its table, its rowid, which no
    // change of the set (a row deleted, the rows read again) moves to
    // another row; none where there is no current row or the select gave
    // none (a join, an aggregate).
    std::optional<qint64> RowId() const;

    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();
    // Onto the row at the 1-based `position` (past the end when there is none).
    void MoveTo(int position);

    // The column of that name, ignoring case; the first when names repeat.
    // By written name for the tables without a list (Terms, Vocab); a listed
    // table's column is named by its list (db/column_lists.h).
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

    // Every row read again from its table by its rowid, in the same order and
    // on the same cursor, with the columns as other connections left them;
    // rows the table no longer holds leave the set (the cursor on the row
    // that followed). False, the rows as they were, when a read fails or the
    // rows come from no single table.
    bool ReadRowsAgain();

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

    // The outcome of the last change through this set.
    bool Error() const;
    int ErrorCode() const;
    QString ErrorMessage() const;

private:
    friend class Database;
    friend class Selected;
    friend class RowsCopy;
    // The current row's cell at a 1-based position as stored, for a copy,
    // which is never edited: an assignment not yet written is not in it.
    StoredCell IdxCell(int position) const;
    db::Field FieldNamed(QLatin1StringView name) const;
    int PositionNamed(QLatin1StringView name) const;
    static RecordSet Select(const std::shared_ptr<detail::Connection>& connection, const QString& sql,
                            const Values& values);

    std::shared_ptr<detail::RecordSetData> d_;
};

// What a select answers: its rows, or why SQLite refused them (another
// program's lock, a pattern too long ...). The rows come out only through
// Into, whose answer the compiler makes the caller use (unused-result is an
// error in this program): a refused read cannot pass for an empty set.
class [[nodiscard]] Selected {
public:
    // True, with the rows in `rows` standing on their first; false, `rows`
    // untouched, when the select failed: the caller tells it
    // (db::NotReadMessage) and acts on nothing.
    [[nodiscard]] bool Into(RecordSet& rows) const;
    bool Failed() const;
    int ErrorCode() const;
    QString ErrorMessage() const;

private:
    friend class Database;
    explicit Selected(RecordSet rows) : rows_(std::move(rows)) {}

    RecordSet rows_;
};

// A value worked out from what the bank holds (a chapter's row, a count), or
// the select that was refused on the way: like Selected, the value comes out
// only through Into, whose answer the caller must use.
template <class T> class [[nodiscard]] Read {
public:
    Read(T value) : value_(std::move(value)) {} // NOLINT(google-explicit-constructor)
    // Only from a select whose Into answered false.
    Read(const Selected& refused) : refused_(refused) { Q_ASSERT(refused.Failed()); } // NOLINT(google-explicit-constructor)

    [[nodiscard]] bool Into(T& value) const
    {
        if (refused_)
            return false;
        value = *value_;
        return true;
    }
    // The same for a value that has no empty one to fill (one made only by
    // its readers).
    [[nodiscard]] bool Into(std::optional<T>& value) const
    {
        if (refused_)
            return false;
        value = value_;
        return true;
    }
    bool Failed() const { return refused_.has_value(); }
    // The refused select; only when Failed.
    const Selected& Refused() const { return *refused_; }

private:
    std::optional<T> value_;
    std::optional<Selected> refused_;
};

} // namespace db
