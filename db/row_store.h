#pragma once
#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

struct sqlite3_stmt;

namespace db::detail {

// The rows of a record set, kept as the UTF-8 bytes SQLite hands out. A row's
// cells lie one after the other, each behind its length, after a table of
// where each begins (a cell is read without walking the others), in blocks of a fixed
// size: loading a large set copies each cell once, never moves what it has
// copied (a single growing buffer copies everything again at each doubling)
// and asks for memory in pieces the allocator reuses from one load to the
// next. A cell becomes a QString only when it is read; a whole number of an
// INTEGER column is kept as one.
class RowStore {
public:
    RowStore() = default;
    // A copy shares the blocks, whose bytes never change once written, and
    // starts a block of its own for what it adds.
    RowStore(const RowStore& other);
    RowStore& operator=(const RowStore& other);

    // `integerColumns` marks the columns declared INTEGER: their whole
    // numbers are kept as numbers and become text only when read, which
    // spares SQLite turning every one into text on loading.
    void Reset(int columnCount, std::vector<char> integerColumns = {});
    int ColumnCount() const { return columns_; }
    qsizetype RowCount() const { return qsizetype(rows_.size()); }

    // An empty store of the same columns, with blocks of its own.
    RowStore Emptied() const;

    // Appends the statement's current row, columns [first, first + ColumnCount()).
    void Append(sqlite3_stmt* stmt, int first, bool hasRowid, qint64 rowid);
    // Appends the cells and rowid of `row` again, without copying them.
    void Repeat(qsizetype row);
    // Puts the rows in the order of `ranks`, one a row, all different.
    void OrderBy(const std::vector<qsizetype>& ranks);
    // Replaces the cells and rowid of a row with the statement's current row.
    void Replace(qsizetype row, sqlite3_stmt* stmt, int first, qint64 rowid);
    void Remove(qsizetype row);

    QString Text(qsizetype row, int column) const;
    // The cell as kept, without making its text: its UTF-8 bytes (none for
    // NULL), or a whole number of an INTEGER column. Valid while the store's
    // blocks live.
    struct Kept {
        const char* utf8 = nullptr;
        qsizetype size = 0;
        std::optional<qint64> number;
    };
    Kept Stored(qsizetype row, int column) const;
    // The same cell's UTF-8 bytes, read in place (the blocks never move or
    // change) while the store lives; a whole number as its digits.
    QByteArray Utf8(qsizetype row, int column) const;
    bool HasRowid(qsizetype row) const { return rows_[size_t(row)].hasRowid; }
    qint64 Rowid(qsizetype row) const { return rows_[size_t(row)].rowid; }

private:
    struct Row {
        qint64 rowid;
        const char* cells; // the row's table of cell offsets, in one of the blocks
        bool hasRowid;
    };
    const char* CellAt(qsizetype row, int column) const;
    // Copies the cells into the blocks and returns the row's description.
    Row CopyCells(sqlite3_stmt* stmt, int first, bool hasRowid, qint64 rowid);
    // Room for `bytes` more in one piece, in the last block or a new one.
    char* Room(size_t bytes);

    int columns_ = 0;
    std::vector<char> integerColumns_; // a flag a column (not vector<bool>: read at every cell)
    std::vector<Row> rows_;
    std::vector<std::shared_ptr<char[]>> blocks_;
    char* free_ = nullptr; // where the last block's unused room begins
    size_t freeBytes_ = 0;
    // Per load, the cells of the statement's current row, read before copying.
    struct Cell {
        const char* text = nullptr;
        qint32 length = 0;
        qint64 number = 0;
    };
    std::vector<Cell> current_;
};

} // namespace db::detail
