#include "db/row_store.h"

#include <sqlite3.h>

namespace db::detail {

void RowStore::Reset(int columnCount)
{
    columns_ = columnCount;
    rows_.clear();
    cellEnds_.clear();
    text_.clear();
}

RowStore::Row RowStore::CopyCells(sqlite3_stmt* stmt, int first, bool hasRowid, qint64 rowid)
{
    Row row{rowid, qsizetype(text_.size()), qsizetype(cellEnds_.size()), hasRowid};
    for (int column = first; column < first + columns_; ++column) {
        // text before bytes, as SQLite asks; NULL comes back as no text at all.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        const int bytes = sqlite3_column_bytes(stmt, column);
        if (text && bytes > 0)
            text_.append(text, size_t(bytes));
        cellEnds_.push_back(qsizetype(text_.size()));
    }
    return row;
}

void RowStore::Append(sqlite3_stmt* stmt, int first, bool hasRowid, qint64 rowid)
{
    rows_.push_back(CopyCells(stmt, first, hasRowid, rowid));
}

void RowStore::Replace(qsizetype row, sqlite3_stmt* stmt, int first, qint64 rowid)
{
    // The old cells stay in the buffer unused; a set lives for one query.
    rows_[size_t(row)] = CopyCells(stmt, first, true, rowid);
}

void RowStore::Remove(qsizetype row)
{
    rows_.erase(rows_.begin() + row);
}

QString RowStore::Text(qsizetype row, int column) const
{
    const Row& r = rows_[size_t(row)];
    const qsizetype start = column == 0 ? r.textStart : cellEnds_[size_t(r.firstCell + column - 1)];
    const qsizetype end = cellEnds_[size_t(r.firstCell + column)];
    return QString::fromUtf8(text_.data() + start, end - start);
}

} // namespace db::detail
