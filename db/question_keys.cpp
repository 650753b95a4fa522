#include "db/question_keys.h"

namespace db {

std::optional<qint64> LargestQuestionKey(Database& database)
{
    // Only plain numbers of a key's length are keys; any other text names no question.
    const Selected selected = database.SQLSelect(QStringLiteral(
        "SELECT MAX(COALESCE((SELECT MAX(_rowid_) FROM Questions), 0), "
        "COALESCE((SELECT MAX(CAST(Clone AS INTEGER)) FROM Clone "
        "WHERE Clone <> '' AND Clone NOT GLOB '*[^0-9]*' AND length(Clone) <= 18), 0))"));
    RecordSet largest;
    if (!selected.Into(largest) || largest.AtEOF())
        return std::nullopt;
    return largest.IdxField(1).StringValue().toLongLong();
}

bool InsertQuestion(Database& database, ColumnValues columns)
{
    const std::optional<qint64> largest = LargestQuestionKey(database);
    if (!largest)
        return false;
    columns.emplace_back(QStringLiteral("ID"), *largest + 1);
    return database.InsertRecord(QStringLiteral("Questions"), columns);
}

} // namespace db
