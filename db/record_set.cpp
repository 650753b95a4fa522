#include "db/record_set.h"

#include "db/connection.h"
#include "db/database.h"
#include "db/row_store.h"
#include "db/rowid_select.h"
#include "db/statement.h"

#include <QByteArray>
#include <QStringList>
#include <sqlite3.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace db {

namespace detail {

struct RecordSetData {
    std::shared_ptr<Connection> connection;
    QStringList names;
    RowStore rows;
    qsizetype position = 0;

    // Where changes go: set only when every column is a plain column of one
    // table and the rows came with their rowids.
    QByteArray schemaName;
    QByteArray tableName;
    std::vector<QByteArray> originColumns;

    bool editing = false;
    std::vector<std::pair<int, QString>> assigned;

    ErrorState error;

    bool HasCurrentRow() const { return position >= 0 && position < rows.RowCount(); }
    bool Editable() const { return !tableName.isEmpty(); }
    void StopEditing()
    {
        editing = false;
        assigned.clear();
    }
    template <class Name> int ColumnIndex(const Name& name) const
    {
        for (int i = 0; i < names.size(); ++i) {
            if (names[i].size() == name.size() && names[i].compare(name, Qt::CaseInsensitive) == 0)
                return i;
        }
        return -1;
    }
    // A refusal of the layer itself: kept on the set only, nothing ran.
    // Reported all the same: a change the program asked for was not made.
    bool Refuse(const char* stage, const QString& why)
    {
        error.Set(SQLITE_MISUSE, why);
        ReportFailure(stage, tableName, error);
        return false;
    }
    // A statement that failed: kept on the set and on its connection.
    bool Fail(const ErrorState& failure)
    {
        error = failure;
        if (connection)
            connection->Error().Set(failure.code, failure.message);
        return false;
    }
    // The same for a failure no one has reported yet.
    bool FailAndReport(const char* stage, const QByteArray& sql, const ErrorState& failure)
    {
        ReportFailure(stage, sql, failure);
        return Fail(failure);
    }
};

} // namespace detail

namespace {

using detail::ErrorState;
using detail::RecordSetData;
using detail::Statement;

// ReadRowsAgain reads a set as one range of its table while the range holds
// fewer than a quarter more rows than the set. A row passed over costs about
// half a row read, a row looked up by its rowid about a seventh more than one
// read in a range (20,000 rows, callgrind).
bool ReadAsRange(quint64 spread, qsizetype count)
{
    return spread < quint64(count) + quint64(count) / 4;
}

QByteArray Quoted(const QByteArray& identifier)
{
    QByteArray quoted = identifier;
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

// After "_rowid_," was put in front: true when every result column is a plain
// column of the table the rowid comes from. Records where the changes go.
bool TakeOrigins(sqlite3_stmt* stmt, RecordSetData& set)
{
    const int count = sqlite3_column_count(stmt);
    const char* table = sqlite3_column_table_name(stmt, 0);
    const char* schema = sqlite3_column_database_name(stmt, 0);
    if (count < 2 || !table || !schema)
        return false;
    std::vector<QByteArray> origins;
    origins.reserve(size_t(count - 1));
    for (int i = 1; i < count; ++i) {
        const char* columnTable = sqlite3_column_table_name(stmt, i);
        const char* columnSchema = sqlite3_column_database_name(stmt, i);
        const char* origin = sqlite3_column_origin_name(stmt, i);
        if (!columnTable || !columnSchema || !origin || qstrcmp(columnTable, table) != 0 ||
            qstrcmp(columnSchema, schema) != 0)
            return false;
        origins.emplace_back(origin);
    }
    set.schemaName = schema;
    set.tableName = table;
    set.originColumns = std::move(origins);
    return true;
}

// A table's column declared INTEGER (its ID): its cells are nearly always
// whole numbers, kept as such by the row store.
bool IsDeclaredInteger(sqlite3_stmt* stmt, int column)
{
    const char* declared = sqlite3_column_decltype(stmt, column);
    return declared && qstricmp(declared, "INTEGER") == 0;
}

} // namespace

RecordSet::RecordSet() : d_(std::make_shared<RecordSetData>()) {}

RecordSet RecordSet::Select(const std::shared_ptr<detail::Connection>& connection, const QString& sql,
                            const Values& values)
{
    RecordSet result;
    RecordSetData& set = *result.d_;
    set.connection = connection;
    connection->Error().Clear();
    sqlite3* handle = connection->Handle();

    ErrorState failure;
    const QByteArray text = sql.toUtf8();
    Statement stmt;
    bool withRowid = false;
    const QByteArray textWithRowid = detail::SelectWithRowid(text);
    if (!textWithRowid.isEmpty()) {
        ErrorState ignored;
        withRowid = stmt.TryPrepare(handle, textWithRowid, ignored) && TakeOrigins(stmt.Get(), set);
    }
    if (!withRowid && !stmt.Prepare(handle, text, failure)) {
        set.Fail(failure);
        return result;
    }
    if (!sqlite3_stmt_readonly(stmt.Get())) {
        set.FailAndReport("prepare", text, {SQLITE_MISUSE, QStringLiteral("SQLSelect runs only statements that read")});
        return result;
    }
    if (!stmt.Bind(values, failure)) {
        set.Fail(failure);
        return result;
    }

    const int first = withRowid ? 1 : 0;
    const int columns = sqlite3_column_count(stmt.Get()) - first;
    set.names.reserve(columns);
    std::vector<char> integerColumns;
    for (int i = first; i < first + columns; ++i) {
        set.names.append(QString::fromUtf8(sqlite3_column_name(stmt.Get(), i)));
        integerColumns.push_back(IsDeclaredInteger(stmt.Get(), i));
    }
    set.rows.Reset(columns, std::move(integerColumns));

    int rc;
    while ((rc = sqlite3_step(stmt.Get())) == SQLITE_ROW) {
        // A view or a sub-select in FROM can yield a NULL rowid: such a row
        // cannot be changed.
        const bool hasRowid = withRowid && sqlite3_column_type(stmt.Get(), 0) != SQLITE_NULL;
        set.rows.Append(stmt.Get(), first, hasRowid, hasRowid ? sqlite3_column_int64(stmt.Get(), 0) : 0);
    }
    if (rc != SQLITE_DONE) {
        failure.Set(rc, QString::fromUtf8(sqlite3_errmsg(handle)));
        set.rows.Reset(columns);
        set.FailAndReport("step", text, failure);
    }
    return result;
}

int RecordSet::RecordCount() const
{
    return int(d_->rows.RowCount());
}

bool RecordSet::AtEOF() const
{
    return d_->position >= d_->rows.RowCount();
}

bool RecordSet::AtBOF() const
{
    return d_->position < 0 || d_->rows.RowCount() == 0;
}

int RecordSet::Position() const
{
    return d_->position < 0 ? 0 : int(d_->position) + 1;
}

std::optional<qint64> RecordSet::RowId() const
{
    if (!d_->HasCurrentRow() || !d_->rows.HasRowid(d_->position))
        return std::nullopt;
    return d_->rows.Rowid(d_->position);
}

void RecordSet::MoveFirst()
{
    d_->StopEditing();
    d_->position = 0;
}

void RecordSet::MoveNext()
{
    d_->StopEditing();
    if (d_->position < d_->rows.RowCount())
        ++d_->position;
}

void RecordSet::MovePrevious()
{
    d_->StopEditing();
    if (d_->position >= 0)
        --d_->position;
}

void RecordSet::MoveLast()
{
    d_->StopEditing();
    d_->position = d_->rows.RowCount() - 1;
    if (d_->position < 0)
        d_->position = 0;
}

void RecordSet::MoveTo(int position)
{
    d_->StopEditing();
    d_->position = position < 1 ? d_->rows.RowCount() : std::min<qsizetype>(position - 1, d_->rows.RowCount());
}

db::Field RecordSet::Field(const QString& name) const
{
    return db::Field(d_, d_->ColumnIndex(name), name);
}

db::Field RecordSet::FieldNamed(QLatin1StringView name) const
{
    const int column = d_->ColumnIndex(name);
    // The name is kept only for a report: typed names are read cell by cell.
    return db::Field(d_, column, column >= 0 ? QString() : QString(name));
}

int RecordSet::PositionNamed(QLatin1StringView name) const
{
    return d_->ColumnIndex(name) + 1;
}

db::Field RecordSet::IdxField(int position) const
{
    const int column = position >= 1 && position <= d_->names.size() ? position - 1 : -1;
    // Only a refused write names the column; reading a row column by column
    // should not format a name for every cell.
    return db::Field(d_, column, column >= 0 ? QString() : QStringLiteral("#%1").arg(position));
}

StoredCell RecordSet::IdxCell(int position) const
{
    if (position < 1 || position > d_->names.size()) {
        // Reported as any read of a column the set lacks.
        (void)IdxField(position).StringValue();
        return {};
    }
    if (!d_->HasCurrentRow())
        return {};
    const detail::RowStore::Kept cell = d_->rows.Stored(d_->position, position - 1);
    return {QByteArrayView(cell.utf8, cell.size), cell.number};
}

bool StoredCell::Is(QByteArrayView text) const
{
    return number ? QByteArray::number(*number) == text : utf8 == text;
}

int RecordSet::FieldCount() const
{
    return int(d_->names.size());
}

int RecordSet::FieldPosition(const QString& name) const
{
    return d_->ColumnIndex(name) + 1;
}

void RecordSet::Edit()
{
    d_->StopEditing();
    if (!d_->HasCurrentRow()) {
        d_->Refuse("edit", QStringLiteral("Edit: there is no current row"));
        return;
    }
    d_->error.Clear();
    d_->editing = true;
}

bool RecordSet::Update()
{
    RecordSetData& set = *d_;
    if (!set.editing || !set.HasCurrentRow()) {
        set.StopEditing();
        return set.Refuse("update", QStringLiteral("Update: Edit was not called on a current row"));
    }
    const auto assigned = std::exchange(set.assigned, {});
    set.StopEditing();
    const bool changeable = set.Editable() && set.rows.HasRowid(set.position);
    if (assigned.empty() && !changeable) {
        set.error.Clear();
        return true; // nothing to write, and no row of a table to reload
    }
    if (!changeable)
        return set.Refuse("update",
                          QStringLiteral("Update: these rows cannot be changed, they do not come from a single table"));

    // UPDATE ... RETURNING writes and reloads the row in one statement; with
    // nothing assigned the row is only reloaded.
    QByteArray sql = assigned.empty() ? QByteArray("SELECT _rowid_")
                                      : "UPDATE " + Quoted(set.schemaName) + '.' + Quoted(set.tableName) + " SET ";
    Values values;
    values.reserve(assigned.size() + 1);
    for (size_t i = 0; i < assigned.size(); ++i) {
        const QByteArray& origin = set.originColumns[size_t(assigned[i].first)];
        // Two result columns can stand for one table column; the later assignment wins.
        bool setAgainLater = false;
        for (size_t later = i + 1; later < assigned.size() && !setAgainLater; ++later)
            setAgainLater = set.originColumns[size_t(assigned[later].first)] == origin;
        if (setAgainLater)
            continue;
        if (!values.empty())
            sql += ", ";
        sql += Quoted(origin) + " = ?";
        values.emplace_back(assigned[i].second);
    }
    QByteArray columns;
    for (const QByteArray& origin : set.originColumns)
        columns += ", " + Quoted(origin);
    if (assigned.empty())
        sql += columns + " FROM " + Quoted(set.schemaName) + '.' + Quoted(set.tableName) + " WHERE _rowid_ = ?";
    else
        sql += " WHERE _rowid_ = ? RETURNING _rowid_" + columns;
    values.emplace_back(set.rows.Rowid(set.position));

    set.connection->Error().Clear();
    ErrorState failure;
    Statement stmt;
    if (!stmt.PrepareReusable(*set.connection, sql, failure) || !stmt.Bind(values, failure))
        return set.Fail(failure);
    int rc = sqlite3_step(stmt.Get());
    if (rc == SQLITE_DONE) {
        return set.FailAndReport("update", sql,
                                 {SQLITE_NOTFOUND, QStringLiteral("Update: the row no longer exists in the database")});
    }
    if (rc != SQLITE_ROW) {
        failure.Set(rc, QString::fromUtf8(sqlite3_errmsg(set.connection->Handle())));
        return set.FailAndReport("update", sql, failure);
    }
    set.rows.Replace(set.position, stmt.Get(), 1, sqlite3_column_int64(stmt.Get(), 0));
    while ((rc = sqlite3_step(stmt.Get())) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        failure.Set(rc, QString::fromUtf8(sqlite3_errmsg(set.connection->Handle())));
        return set.FailAndReport("update", sql, failure);
    }
    set.error.Clear();
    return true;
}

bool RecordSet::DeleteRecord()
{
    RecordSetData& set = *d_;
    set.StopEditing();
    if (!set.HasCurrentRow())
        return set.Refuse("delete", QStringLiteral("DeleteRecord: there is no current row"));
    if (!set.Editable() || !set.rows.HasRowid(set.position))
        return set.Refuse(
            "delete",
            QStringLiteral("DeleteRecord: these rows cannot be changed, they do not come from a single table"));

    const QByteArray sql = "DELETE FROM " + Quoted(set.schemaName) + '.' + Quoted(set.tableName) + " WHERE _rowid_ = ?";
    set.connection->Error().Clear();
    ErrorState failure;
    Statement stmt;
    if (!stmt.Prepare(set.connection->Handle(), sql, failure) || !stmt.Bind({set.rows.Rowid(set.position)}, failure))
        return set.Fail(failure);
    const int rc = sqlite3_step(stmt.Get());
    if (rc != SQLITE_DONE) {
        failure.Set(rc, QString::fromUtf8(sqlite3_errmsg(set.connection->Handle())));
        return set.FailAndReport("delete", sql, failure);
    }
    // Gone either way: deleted now, or by someone else before.
    set.rows.Remove(set.position);
    set.error.Clear();
    return true;
}

bool RecordSet::ReadRowsAgain()
{
    RecordSetData& set = *d_;
    set.StopEditing();
    if (!set.Editable())
        return set.Refuse("read again",
                          QStringLiteral("ReadRowsAgain: these rows do not come from a single table"));
    const qsizetype count = set.rows.RowCount();
    qint64 least = 0;
    qint64 most = 0;
    for (qsizetype row = 0; row < count; ++row) {
        if (!set.rows.HasRowid(row))
            return set.Refuse("read again", QStringLiteral("ReadRowsAgain: a row came without its rowid"));
        const qint64 rowid = set.rows.Rowid(row);
        least = row == 0 ? rowid : std::min(least, rowid);
        most = row == 0 ? rowid : std::max(most, rowid);
    }
    if (count == 0) {
        set.error.Clear();
        return true;
    }

    QByteArray columns;
    for (const QByteArray& origin : set.originColumns)
        columns += ", q." + Quoted(origin);
    const QByteArray table = Quoted(set.schemaName) + '.' + Quoted(set.tableName) + " AS q";
    // One statement for every row. Rowids close together (a chapter, the
    // bank) are read as one range of the table, the rows between them that
    // the set lacks passed over; scattered ones (a search in a large bank)
    // each by its rowid, in the set's order. A statement stepped once per
    // row costs ten times as much on a large set.
    const quint64 spread = quint64(most) - quint64(least);
    const bool asRange = ReadAsRange(spread, count);
    QByteArray sql;
    Values values;
    // As a range: the rows of the set at each rowid, the first by its
    // offset from `least`, the others (a rowid the set holds twice) chained.
    std::vector<qsizetype> firstAt;
    std::vector<qsizetype> nextAt;
    if (asRange) {
        firstAt.assign(size_t(spread) + 1, -1);
        nextAt.assign(size_t(count), -1);
        for (qsizetype row = count - 1; row >= 0; --row) {
            qsizetype& first = firstAt[size_t(quint64(set.rows.Rowid(row)) - quint64(least))];
            nextAt[size_t(row)] = first;
            first = row;
        }
        sql = "SELECT q._rowid_" + columns + " FROM " + table + " WHERE q._rowid_ BETWEEN ? AND ?";
        values = {least, most};
    } else {
        QByteArray rowids = "[";
        rowids.reserve(count * 8 + 2);
        for (qsizetype row = 0; row < count; ++row) {
            if (row > 0)
                rowids += ',';
            rowids += QByteArray::number(set.rows.Rowid(row));
        }
        rowids += ']';
        // json_each first (CROSS JOIN keeps that order): each element's
        // place in the array is its row's place in the set.
        sql = "SELECT r.key, q._rowid_" + columns + " FROM json_each(?) AS r CROSS JOIN " + table +
            " ON q._rowid_ = r.value";
        values = {QString::fromLatin1(rowids)};
    }

    set.connection->Error().Clear();
    ErrorState failure;
    Statement stmt;
    if (!stmt.Prepare(set.connection->Handle(), sql, failure) || !stmt.Bind(values, failure))
        return set.Fail(failure);
    // Read into a store of their own, which replaces the rows only once
    // every one of them was read; `ranks` holds each read row's place.
    detail::RowStore fresh = set.rows.Emptied();
    std::vector<qsizetype> ranks;
    ranks.reserve(size_t(count));
    std::vector<char> found(size_t(count), 0);
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(stmt.Get())) == SQLITE_ROW) {
        if (asRange) {
            const qint64 rowid = sqlite3_column_int64(stmt.Get(), 0);
            qsizetype row = firstAt[size_t(quint64(rowid) - quint64(least))];
            if (row < 0)
                continue;
            fresh.Append(stmt.Get(), 1, true, rowid);
            const qsizetype read = fresh.RowCount() - 1;
            for (bool again = false; row >= 0; row = nextAt[size_t(row)], again = true) {
                if (again)
                    fresh.Repeat(read);
                ranks.push_back(row);
                found[size_t(row)] = 1;
            }
        } else {
            const qsizetype row = qsizetype(sqlite3_column_int64(stmt.Get(), 0));
            fresh.Append(stmt.Get(), 2, true, sqlite3_column_int64(stmt.Get(), 1));
            ranks.push_back(row);
            found[size_t(row)] = 1;
        }
    }
    if (rc != SQLITE_DONE) {
        failure.Set(rc, QString::fromUtf8(sqlite3_errmsg(set.connection->Handle())));
        return set.FailAndReport("read again", sql, failure);
    }
    fresh.OrderBy(ranks);
    // The cursor on its row, or on the one that followed it when it is gone.
    qsizetype position = set.position;
    for (qsizetype row = 0; row < std::min(set.position, count); ++row)
        position -= found[size_t(row)] ? 0 : 1;
    set.rows = std::move(fresh);
    set.position = position;
    set.error.Clear();
    return true;
}

RecordSet RecordSet::Duplicate() const
{
    RecordSet copy;
    *copy.d_ = *d_;
    copy.d_->StopEditing();
    copy.d_->position = 0;
    return copy;
}

bool RecordSet::BindTo(const Database& database)
{
    const std::shared_ptr<detail::Connection>& target = database.connection_;
    if (d_->connection == target)
        return true;
    sqlite3* now = d_->connection ? d_->connection->Handle() : nullptr;
    sqlite3* next = target->Handle();
    if (!next)
        return false;
    // The rows are known by their rowids, which mean something only in the
    // file they were read from.
    if (now) {
        const char* nowFile = sqlite3_db_filename(now, "main");
        const char* nextFile = sqlite3_db_filename(next, "main");
        if (!nowFile || !nextFile || qstrcmp(nowFile, nextFile) != 0)
            return false;
    } else if (d_->connection && d_->connection->Path() != target->Path()) {
        return false;
    }
    d_->connection = target;
    return true;
}

bool RecordSet::WritesThrough(const Database& database) const
{
    return !d_->connection || d_->connection == database.connection_;
}

bool RecordSet::Error() const
{
    return d_->error.Failed();
}

int RecordSet::ErrorCode() const
{
    return d_->error.code;
}

QString RecordSet::ErrorMessage() const
{
    return d_->error.message;
}

Field::Field(std::shared_ptr<detail::RecordSetData> set, int column, const QString& requested)
    : set_(std::move(set)),
      column_(column),
      requested_(requested)
{}

QString Field::Name() const
{
    return column_ >= 0 ? set_->names[column_] : QString();
}

QString Field::StringValue() const
{
    if (column_ < 0) {
        // A default-made set has no row to read, as a set past its end.
        if (set_->names.isEmpty() && !set_->HasCurrentRow())
            return QString();
        ErrorState missing;
        missing.Set(SQLITE_MISUSE,
                    QStringLiteral("There is no column named %1 (the set has %2)")
                        .arg(requested_, set_->names.join(QStringLiteral(", "))));
        ReportFailure("read", set_->tableName, missing);
        return QString();
    }
    if (!set_->HasCurrentRow())
        return QString();
    if (set_->editing) {
        for (const auto& [column, text] : set_->assigned) {
            if (column == column_)
                return text;
        }
    }
    return set_->rows.Text(set_->position, column_);
}

QByteArray Field::Utf8Value() const
{
    if (column_ < 0 || !set_->HasCurrentRow() || set_->editing)
        return StringValue().toUtf8();
    return set_->rows.Utf8(set_->position, column_);
}

void Field::SetStringValue(const QString& text)
{
    if (column_ < 0) {
        set_->Refuse("update", QStringLiteral("There is no column named %1").arg(requested_));
        return;
    }
    if (!set_->editing) {
        set_->Refuse("update",
                     QStringLiteral("Column %1 was set without Edit")
                         .arg(requested_.isEmpty() ? set_->names[column_] : requested_));
        return;
    }
    for (auto& [column, value] : set_->assigned) {
        if (column == column_) {
            value = text;
            return;
        }
    }
    set_->assigned.emplace_back(column_, text);
}

bool Selected::Into(RecordSet& rows) const
{
    if (Failed())
        return false;
    rows = rows_;
    return true;
}

bool Selected::Failed() const
{
    return rows_.Error();
}

int Selected::ErrorCode() const
{
    return rows_.ErrorCode();
}

QString Selected::ErrorMessage() const
{
    return rows_.ErrorMessage();
}

} // namespace db
