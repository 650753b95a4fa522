#include "db/row_store.h"

#include <sqlite3.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace db::detail {

namespace {

// Below the size from which the C library maps memory of its own for an
// allocation (and unmaps it on release, so the next load faults it in anew).
constexpr size_t kBlockBytes = 64 * 1024;

using Length = qint32;

// Before a row's cells, where each begins, from the row's start: a cell is
// reached without walking the cells before it.
using Offset = quint32;

// In place of a length: the cell is a whole number of sizeof(qint64) bytes.
constexpr Length kWholeNumber = -1;

size_t CellBytes(Length length)
{
    return sizeof(Length) + (length == kWholeNumber ? sizeof(qint64) : size_t(length));
}

// Has the system map the whole pages of a new block at once. Fresh memory is
// otherwise mapped one page at a time on its first write, each a trap into
// the kernel: for a large set, more than the copying itself. Pages already
// mapped (a block reused from an earlier load) cost nothing more; where the
// system cannot do it, the pages come in on first write as before.
void MapIn(char* block, size_t size)
{
    static const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(block) + page - 1) & ~(page - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(block) + size) & ~(page - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE);
}

Length LengthAt(const char* p)
{
    Length length;
    std::memcpy(&length, p, sizeof length);
    return length;
}

} // namespace

RowStore::RowStore(const RowStore& other)
    : columns_(other.columns_), integerColumns_(other.integerColumns_), rows_(other.rows_), blocks_(other.blocks_)
{}

RowStore& RowStore::operator=(const RowStore& other)
{
    if (this != &other) {
        columns_ = other.columns_;
        integerColumns_ = other.integerColumns_;
        rows_ = other.rows_;
        blocks_ = other.blocks_;
        free_ = nullptr;
        freeBytes_ = 0;
    }
    return *this;
}

void RowStore::Reset(int columnCount, std::vector<char> integerColumns)
{
    columns_ = columnCount;
    integerColumns_ = std::move(integerColumns);
    integerColumns_.resize(size_t(columnCount), 0);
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
        MapIn(free_, size);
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
    if (current_.size() != size_t(columns_))
        current_.resize(size_t(columns_));
    size_t bytes = size_t(columns_) * sizeof(Offset);
    for (int i = 0; i < columns_; ++i) {
        Cell& cell = current_[size_t(i)];
        // The column's value taken once: each sqlite3_column_* call finds
        // the column and checks the connection again. The statement's
        // connection is used by one thread at a time.
        sqlite3_value* const value = sqlite3_column_value(stmt, first + i);
        if (integerColumns_[size_t(i)] && sqlite3_value_type(value) == SQLITE_INTEGER) {
            cell.length = kWholeNumber;
            cell.number = sqlite3_value_int64(value);
        } else {
            // text before bytes, as SQLite asks; NULL comes back as no text at all.
            cell.text = reinterpret_cast<const char*>(sqlite3_value_text(value));
            cell.length = cell.text ? sqlite3_value_bytes(value) : 0;
        }
        bytes += CellBytes(cell.length);
    }
    char* const start = Room(bytes);
    Row row{rowid, start, hasRowid};
    char* offsets = start;
    char* out = start + size_t(columns_) * sizeof(Offset);
    for (const Cell& cell : current_) {
        const Offset offset = Offset(out - start);
        std::memcpy(offsets, &offset, sizeof offset);
        offsets += sizeof offset;
        std::memcpy(out, &cell.length, sizeof cell.length);
        out += sizeof cell.length;
        if (cell.length == kWholeNumber) {
            std::memcpy(out, &cell.number, sizeof cell.number);
            out += sizeof cell.number;
        } else {
            if (cell.length > 0)
                std::memcpy(out, cell.text, size_t(cell.length));
            out += cell.length;
        }
    }
    return row;
}

void RowStore::Append(sqlite3_stmt* stmt, int first, bool hasRowid, qint64 rowid)
{
    rows_.push_back(CopyCells(stmt, first, hasRowid, rowid));
}

RowStore RowStore::Emptied() const
{
    RowStore empty;
    empty.Reset(columns_, integerColumns_);
    return empty;
}

void RowStore::Repeat(qsizetype row)
{
    rows_.push_back(rows_[size_t(row)]);
}

void RowStore::OrderBy(const std::vector<qsizetype>& ranks)
{
    if (std::is_sorted(ranks.begin(), ranks.end()))
        return;
    std::vector<qsizetype> order(ranks.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = qsizetype(i);
    std::sort(order.begin(), order.end(),
              [&ranks](qsizetype a, qsizetype b) { return ranks[size_t(a)] < ranks[size_t(b)]; });
    std::vector<Row> ordered;
    ordered.reserve(rows_.size());
    for (const qsizetype i : order)
        ordered.push_back(rows_[size_t(i)]);
    rows_ = std::move(ordered);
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

const char* RowStore::CellAt(qsizetype row, int column) const
{
    const char* start = rows_[size_t(row)].cells;
    Offset offset;
    std::memcpy(&offset, start + size_t(column) * sizeof(Offset), sizeof offset);
    return start + offset;
}

RowStore::Kept RowStore::Stored(qsizetype row, int column) const
{
    const char* cell = CellAt(row, column);
    const Length length = LengthAt(cell);
    if (length == kWholeNumber) {
        qint64 number;
        std::memcpy(&number, cell + sizeof(Length), sizeof number);
        return {nullptr, 0, number};
    }
    return {cell + sizeof(Length), length, std::nullopt};
}

QString RowStore::Text(qsizetype row, int column) const
{
    const char* cell = CellAt(row, column);
    const Length length = LengthAt(cell);
    if (length == kWholeNumber) {
        qint64 number;
        std::memcpy(&number, cell + sizeof(Length), sizeof number);
        return QString::number(number);
    }
    return QString::fromUtf8(cell + sizeof(Length), length);
}

QByteArray RowStore::Utf8(qsizetype row, int column) const
{
    const char* cell = CellAt(row, column);
    const Length length = LengthAt(cell);
    if (length == kWholeNumber) {
        qint64 number;
        std::memcpy(&number, cell + sizeof(Length), sizeof number);
        return QByteArray::number(number);
    }
    return QByteArray::fromRawData(cell + sizeof(Length), length);
}

} // namespace db::detail
