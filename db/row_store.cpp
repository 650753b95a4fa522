#include "db/row_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace db::detail {

namespace {

// Below the size from which the C library maps memory of its own for an
// allocation (and unmaps it on release, so the next load faults it in anew).
constexpr size_t kBlockBytes = 64 * 1024;

using Length = qint32;

Length LengthAt(const char* p)
{
    Length length;
    std::memcpy(&length, p, sizeof length);
    return length;
}

} // namespace

RowStore::RowStore(const RowStore& other)
    : columns_(other.columns_), rows_(other.rows_), blocks_(other.blocks_)
{}

RowStore& RowStore::operator=(const RowStore& other)
{
    if (this != &other) {
        columns_ = other.columns_;
        rows_ = other.rows_;
        blocks_ = other.blocks_;
        free_ = nullptr;
        freeBytes_ = 0;
    }
    return *this;
}

void RowStore::Reset(int columnCount)
{
    columns_ = columnCount;
    rows_.clear();
    blocks_.clear();
    free_ = nullptr;
    freeBytes_ = 0;
}

char* RowStore::Room(size_t bytes)
{
    if (bytes > freeBytes_) {
        // A row larger than a block gets a block of its own size.
        const size_t size = std::max(bytes, kBlockBytes);
        blocks_.push_back(std::shared_ptr<char[]>(new char[size]));
        free_ = blocks_.back().get();
        freeBytes_ = size;
    }
    char* room = free_;
    free_ += bytes;
    freeBytes_ -= bytes;
    return room;
}

RowStore::Row RowStore::CopyCells(sqlite3_stmt* stmt, int first, bool hasRowid, qint64 rowid)
{
    // A row is kept in one piece: its cells are measured first. A cell's
    // text stays valid while the other cells of the row are read.
    current_.clear();
    size_t bytes = 0;
    for (int column = first; column < first + columns_; ++column) {
        // text before bytes, as SQLite asks; NULL comes back as no text at all.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
        const int size = text ? sqlite3_column_bytes(stmt, column) : 0;
        current_.emplace_back(text, size);
        bytes += sizeof(Length) + size_t(size);
    }
    char* out = Room(bytes);
    Row row{rowid, out, hasRowid};
    for (const auto& [text, size] : current_) {
        const Length length = size;
        std::memcpy(out, &length, sizeof length);
        out += sizeof length;
        if (size > 0)
            std::memcpy(out, text, size_t(size));
        out += size;
    }
    return row;
}

void RowStore::Append(sqlite3_stmt* stmt, int first, bool hasRowid, qint64 rowid)
{
    rows_.push_back(CopyCells(stmt, first, hasRowid, rowid));
}

void RowStore::Replace(qsizetype row, sqlite3_stmt* stmt, int first, qint64 rowid)
{
    // The old cells stay in their block unused; a set lives for one query.
    rows_[size_t(row)] = CopyCells(stmt, first, true, rowid);
}

void RowStore::Remove(qsizetype row)
{
    rows_.erase(rows_.begin() + row);
}

QString RowStore::Text(qsizetype row, int column) const
{
    const char* cell = rows_[size_t(row)].cells;
    for (int i = 0; i < column; ++i)
        cell += sizeof(Length) + size_t(LengthAt(cell));
    return QString::fromUtf8(cell + sizeof(Length), LengthAt(cell));
}

} // namespace db::detail
