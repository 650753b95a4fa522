#include "db/question_keys.h"

#include "db/kept_mark_columns.h"
#include "db/question_key_columns.h"
#include "db/saved_keys.h"
#include "db/schema.h"
#include "db/session_copy_columns.h"
#include "db/session_count_columns.h"
#include "db/transaction.h"

#include <QStringList>
#include <sqlite3.h>

#include <algorithm>

namespace db {

namespace {

template <class Column> QString Name(const Column& column)
{
    return column.Name();
}

template <class Column> QString TableOf(const Column&)
{
    return QString::fromLatin1(Column::kTable.data(), qsizetype(Column::kTable.size()));
}

// Whether a text column's value is a key: only plain numbers of a key's
// length (kKeyDigits) are keys; any other text names no question.
template <class Column> QString IsPlainKey(const Column& column)
{
    return QStringLiteral("\"%1\" <> '' AND \"%1\" NOT GLOB '*[^0-9]*' AND length(\"%1\") <= %2")
        .arg(Name(column))
        .arg(kKeyDigits);
}

// The largest key a text column names, read row by row: for the one row of
// the kept key.
template <class Column> QString LargestNamedBy(const Column& column)
{
    return QStringLiteral("COALESCE((SELECT MAX(CAST(\"%2\" AS INTEGER)) FROM \"%1\" WHERE %3), 0)")
        .arg(TableOf(column), Name(column), IsPlainKey(column));
}

// Where a key lives: in the questions, as the largest given, in the last
// session's counted keys, in the saved copies and in the saved sessions'
// records of what they counted.
QString LargestOfQuestions()
{
    return QStringLiteral("COALESCE((SELECT MAX(_rowid_) FROM Questions), 0)");
}

// What a new key is read from: the one row kept, and the questions (rows
// another program added keep none). The keys KeptMark, Clone and
// CloneCounted name were raised above as the bank was opened; an adding
// reads none of them.
QStringList LargestOfKeptAndQuestions()
{
    return {LargestOfQuestions(), LargestNamedBy(question_key_table::Largest)};
}

QString LargestOf(const QStringList& parts)
{
    // Two arguments at least: MAX of one is the aggregate.
    QString largest = QStringLiteral("MAX(0, 0");
    for (const QString& part : parts)
        largest += QStringLiteral(", ") + part;
    return largest + QLatin1Char(')');
}

} // namespace

bool AddQuestions(Database& database, const std::function<bool(qint64 firstKey)>& insert)
{
    return AllOrNothing(database, [&] {
        RecordSet largest;
        if (!database.SQLSelect(QStringLiteral("SELECT ") + LargestOf(LargestOfKeptAndQuestions())).Into(largest) ||
            largest.AtEOF())
            return false;
        const qint64 given = largest.IdxField(1).StringValue().toLongLong();
        if (!insert(given + 1))
            return false;
        // The new rows are the top ones: the largest key in Questions is the
        // largest given (or, when none was added, below the one kept).
        return database.SQLExecute(QStringLiteral("INSERT INTO \"%1\" (\"%2\", \"%3\") VALUES (1, MAX(?, %4)) "
                                                  "ON CONFLICT (\"%2\") DO UPDATE SET \"%3\" = excluded.\"%3\"")
                                       .arg(TableOf(question_key_table::ID), Name(question_key_table::ID),
                                            Name(question_key_table::Largest), LargestOfQuestions()),
                                   {given});
    });
}

bool InsertQuestion(Database& database, ColumnValues columns, qint64* key)
{
    qint64 taken = 0;
    const bool stored = AddQuestions(database, [&](qint64 firstKey) {
        taken = firstKey;
        columns.emplace_back(QStringLiteral("ID"), firstKey);
        return database.InsertRecord(QStringLiteral("Questions"), columns);
    });
    if (stored && key)
        *key = taken;
    return stored;
}

namespace detail {

namespace {

bool HasColumn(sqlite3* handle, const QString& table, const QString& column)
{
    return sqlite3_table_column_metadata(handle, "main", table.toUtf8().constData(), column.toUtf8().constData(),
                                         nullptr, nullptr, nullptr, nullptr, nullptr) == SQLITE_OK;
}

template <class Column> bool HasColumn(sqlite3* handle, const Column& column)
{
    return HasColumn(handle, TableOf(column), Name(column));
}

bool HasKeyTable(sqlite3* handle)
{
    return HasColumn(handle, question_key_table::ID) && HasColumn(handle, question_key_table::Largest) &&
        HasColumn(handle, TableOf(question_key_table::ID), QStringLiteral("_rowid_"));
}

bool HasQuestionKeys(sqlite3* handle)
{
    return HasColumn(handle, QStringLiteral("Questions"), QStringLiteral("_rowid_"));
}

// The one integer a statement answers, with `bind` setting its parameters;
// SQLITE_OK or the failure's code.
int FirstInteger(sqlite3* handle, const QString& sql, qint64& value,
                 const std::function<int(sqlite3_stmt*)>& bind = nullptr)
{
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &stmt, nullptr);
    if (rc == SQLITE_OK && bind)
        rc = bind(stmt);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        value = sqlite3_column_int64(stmt, 0);
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        rc = SQLITE_ERROR;
    }
    sqlite3_finalize(stmt);
    return rc;
}

// The largest key a keeper's column names, 0 when it names none. SQLite
// before 3.8 cannot read an index on a part of a table, nor before 3.9 one
// on an expression, so the keys are read through a plain index of the
// column, which orders them as text ("9" after "10"): one pass over it
// finds the largest number any of its values begins with, which no key
// exceeds; it is the largest key when a key spelled as this program writes
// keys holds it. Only when none does (a text another tool left that begins
// with a larger number, a key with leading zeros) are the keys alone read,
// a slower pass.
template <class Column> int LargestKeyIn(sqlite3* handle, const Column& column, qint64& largest)
{
    largest = 0;
    qint64 bound = 0;
    if (const int rc = FirstInteger(handle,
                                    QStringLiteral("SELECT COALESCE(MAX(CAST(\"%2\" AS INTEGER)), 0) FROM \"%1\"")
                                        .arg(TableOf(column), Name(column)),
                                    bound);
        rc != SQLITE_OK || bound <= 0)
        return rc;
    const QByteArray spelled = QByteArray::number(bound);
    if (spelled.size() <= kKeyDigits) {
        qint64 held = 0;
        const int rc = FirstInteger(
            handle,
            QStringLiteral("SELECT EXISTS (SELECT 1 FROM \"%1\" WHERE \"%2\" IN (?1, ?2) AND %3)")
                .arg(TableOf(column), Name(column), IsPlainKey(column)),
            held, [&](sqlite3_stmt* stmt) {
                const int text =
                    sqlite3_bind_text(stmt, 1, spelled.constData(), int(spelled.size()), SQLITE_TRANSIENT);
                return text != SQLITE_OK ? text : sqlite3_bind_int64(stmt, 2, bound);
            });
        if (rc != SQLITE_OK)
            return rc;
        if (held == 1) {
            largest = bound;
            return SQLITE_OK;
        }
    }
    return FirstInteger(handle,
                        QStringLiteral("SELECT COALESCE(MAX(CAST(\"%2\" AS INTEGER)), 0) FROM \"%1\" WHERE %3")
                            .arg(TableOf(column), Name(column), IsPlainKey(column)),
                        largest);
}

// The largest key the questions hold (their row ids), 0 without them.
int LargestOfQuestionsIn(sqlite3* handle, qint64& largest)
{
    largest = 0;
    return HasQuestionKeys(handle)
        ? FirstInteger(handle, QStringLiteral("SELECT ") + LargestOfQuestions(), largest)
        : SQLITE_OK;
}

// The largest key the saved sessions' records name, 0 when they name none
// (or the table is missing): a record is one row, its keys one text, so
// every word of every record is read; no index orders them, and another
// tool may have written them in any order. A word that is no key as this
// program writes keys names none, as at the session's load
// (session/counted_record.h), which leaves it out. The words are compared
// by their digits; only each record's largest is read as a number.
int LargestKeyOfRecords(sqlite3* handle, qint64& largest)
{
    largest = 0;
    if (!HasColumn(handle, session_count_table::Keys))
        return SQLITE_OK;
    const QByteArray sql = QStringLiteral("SELECT \"%2\" FROM \"%1\"")
                               .arg(TableOf(session_count_table::Keys), Name(session_count_table::Keys))
                               .toUtf8();
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(handle, sql.constData(), -1, &stmt, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        rc = SQLITE_OK;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        QByteArrayView top;
        ForEachRecordWord(QByteArrayView(text, sqlite3_column_bytes(stmt, 0)), [&top](QByteArrayView word) {
            // Of two keys (no leading zero), the longer is the larger, and
            // of two of one length the later in the order of their digits.
            if (word.size() < top.size() || !IsSavedKey(word))
                return;
            if (word.size() > top.size() ||
                std::lexicographical_compare(top.begin(), top.end(), word.begin(), word.end()))
                top = word;
        });
        if (!top.isEmpty())
            largest = std::max(largest, top.toLongLong());
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The largest key the bank names anywhere: the questions', the last
// session's kept marks', the saved copies' and the saved sessions'
// records'. A table or column that is missing names none.
int LargestOfKeepers(sqlite3* handle, qint64& largest)
{
    if (const int rc = LargestOfQuestionsIn(handle, largest); rc != SQLITE_OK)
        return rc;
    qint64 recorded = 0;
    if (const int rc = LargestKeyOfRecords(handle, recorded); rc != SQLITE_OK)
        return rc;
    largest = std::max(largest, recorded);
    auto keep = [&](const auto& column) {
        qint64 named = 0;
        if (!HasColumn(handle, column))
            return SQLITE_OK;
        const int rc = LargestKeyIn(handle, column, named);
        largest = std::max(largest, named);
        return rc;
    };
    if (const int rc = keep(kept_mark_table::Key); rc != SQLITE_OK)
        return rc;
    return keep(session_copy::Clone);
}

// Whether a keeper's column names a key above `kept`: one pass over its
// index, each value's number compared, a value's spelling looked at only
// where its number is larger (a text beginning with a larger number is no
// key). A value of fewer characters than `kept` has digits is below it
// whatever it holds, and is passed over without reading its number. A
// missing column names none.
template <class Column> int NamesKeyAbove(sqlite3* handle, const Column& column, qint64 kept, bool& above)
{
    above = false;
    if (!HasColumn(handle, column))
        return SQLITE_OK;
    qint64 found = 0;
    const int rc = FirstInteger(handle,
                                QStringLiteral("SELECT EXISTS (SELECT 1 FROM \"%1\" WHERE length(\"%2\") >= ?2 AND "
                                               "CAST(\"%2\" AS INTEGER) > ?1 AND %3)")
                                    .arg(TableOf(column), Name(column), IsPlainKey(column)),
                                found, [kept](sqlite3_stmt* stmt) {
                                    const int rc = sqlite3_bind_int64(stmt, 1, kept);
                                    return rc != SQLITE_OK
                                        ? rc
                                        : sqlite3_bind_int64(stmt, 2, QByteArray::number(kept).size());
                                });
    above = found == 1;
    return rc;
}

// The largest key given as the kept row says, 0 when it says no number.
int KeptLargest(sqlite3* handle, qint64& kept)
{
    return FirstInteger(handle, QStringLiteral("SELECT ") + LargestNamedBy(question_key_table::Largest), kept);
}

// The indexes by which the keepers' keys are read: each of the column
// alone, as the oldest SQLite reads them. An earlier version made them on
// the keys as numbers, of the rows with keys only (`earlier`), which
// SQLite before 3.9 cannot read: a bank with them is refused whole there.
struct KeyIndex {
    QString name, create;
    QString earlierName, earlierCreate;
};
template <class Column> KeyIndex KeyIndexOf(const Column& column)
{
    const QString table = TableOf(column);
    const QString key = Name(column);
    return {table + QStringLiteral("ByKey"),
            QStringLiteral("CREATE INDEX \"%1ByKey\" ON \"%1\" (\"%2\")").arg(table, key),
            table + QStringLiteral("Keys"),
            QStringLiteral("CREATE INDEX \"%1Keys\" ON \"%1\" (CAST(\"%2\" AS INTEGER)) WHERE \"%2\" <> '' AND "
                           "\"%2\" NOT GLOB '*[^0-9]*' AND length(\"%2\") <= 18")
                .arg(table, key)};
}
QList<KeyIndex> KeyIndexes()
{
    return {KeyIndexOf(kept_mark_table::Key), KeyIndexOf(session_copy::Clone)};
}

// The text of the schema's entry of that name; empty when there is none.
QString SchemaText(sqlite3* handle, const QString& name)
{
    sqlite3_stmt* stmt = nullptr;
    const QByteArray bound = name.toUtf8();
    QString text;
    if (sqlite3_prepare_v2(handle, "SELECT sql FROM sqlite_master WHERE name = ?1 COLLATE NOCASE", -1, &stmt,
                           nullptr) == SQLITE_OK &&
        sqlite3_bind_text(stmt, 1, bound.constData(), int(bound.size()), SQLITE_TRANSIENT) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW)
        text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    return text;
}

bool HasKeepers(sqlite3* handle, KeysRead read)
{
    return HasKeyTable(handle) && HasQuestionKeys(handle) &&
        (read == KeysRead::kQuestionsAlone ||
         (HasColumn(handle, kept_mark_table::Key) && HasColumn(handle, session_copy::Clone)));
}

} // namespace

bool LacksKeyIndexes(sqlite3* handle)
{
    if (!HasColumn(handle, kept_mark_table::Key) || !HasColumn(handle, session_copy::Clone))
        return false;
    for (const KeyIndex& index : KeyIndexes())
        if (SchemaText(handle, index.name) != index.create ||
            SchemaText(handle, index.earlierName) == index.earlierCreate)
            return true;
    return false;
}

int MakeKeyIndexes(sqlite3* handle)
{
    if (!HasColumn(handle, kept_mark_table::Key) || !HasColumn(handle, session_copy::Clone))
        return SQLITE_OK;
    for (const KeyIndex& index : KeyIndexes()) {
        // Another tool's index of the earlier name is its own: left.
        if (SchemaText(handle, index.earlierName) == index.earlierCreate) {
            const QString drop = QStringLiteral("DROP INDEX \"%1\"").arg(index.earlierName);
            if (const int rc = sqlite3_exec(handle, drop.toUtf8().constData(), nullptr, nullptr, nullptr);
                rc != SQLITE_OK)
                return rc;
        }
        if (SchemaText(handle, index.name) == index.create)
            continue;
        // Another tool's index of that name, or ours changed: made again.
        const QString make = QStringLiteral("DROP INDEX IF EXISTS \"%1\"; %2").arg(index.name, index.create);
        if (const int rc = sqlite3_exec(handle, make.toUtf8().constData(), nullptr, nullptr, nullptr);
            rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

bool LargestKeyBelowKeepers(sqlite3* handle, KeysRead read)
{
    if (!HasKeepers(handle, read))
        return false;
    qint64 rows = 0;
    qint64 kept = 0;
    qint64 questions = 0;
    if (FirstInteger(handle,
                     QStringLiteral("SELECT EXISTS (SELECT 1 FROM \"%1\")").arg(TableOf(question_key_table::ID)),
                     rows) != SQLITE_OK ||
        KeptLargest(handle, kept) != SQLITE_OK || LargestOfQuestionsIn(handle, questions) != SQLITE_OK)
        return false;
    if (rows == 0 || kept < questions)
        return true;
    if (read == KeysRead::kQuestionsAlone)
        return false;
    bool above = false;
    if (NamesKeyAbove(handle, kept_mark_table::Key, kept, above) != SQLITE_OK || above)
        return above;
    if (NamesKeyAbove(handle, session_copy::Clone, kept, above) != SQLITE_OK || above)
        return above;
    qint64 recorded = 0;
    return LargestKeyOfRecords(handle, recorded) == SQLITE_OK && recorded > kept;
}

int KeepLargestKey(sqlite3* handle)
{
    const TableSchema* table = FindTable(TableOf(question_key_table::Largest));
    const QString create = CreateTableStatement(*table).replace(QLatin1String("CREATE TABLE"),
                                                                QLatin1String("CREATE TABLE IF NOT EXISTS"));
    if (const int rc = sqlite3_exec(handle, create.toUtf8().constData(), nullptr, nullptr, nullptr); rc != SQLITE_OK)
        return rc;
    if (const int rc = MakeKeyIndexes(handle); rc != SQLITE_OK)
        return rc;
    // A view in a table's place was refused by the opening's checks before.
    if (!HasKeyTable(handle))
        return SQLITE_OK;
    qint64 kept = 0;
    qint64 named = 0;
    if (const int rc = KeptLargest(handle, kept); rc != SQLITE_OK)
        return rc;
    if (const int rc = LargestOfKeepers(handle, named); rc != SQLITE_OK)
        return rc;
    const QString keep = QStringLiteral("INSERT OR REPLACE INTO \"%1\" (\"%2\", \"%3\") VALUES (1, ?1)")
                             .arg(TableOf(question_key_table::ID), Name(question_key_table::ID),
                                  Name(question_key_table::Largest));
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(handle, keep.toUtf8().constData(), -1, &stmt, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_int64(stmt, 1, std::max(kept, named));
    if (rc == SQLITE_OK)
        rc = sqlite3_step(stmt);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

} // namespace detail

} // namespace db
