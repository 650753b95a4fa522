#pragma once
#include <QString>

#include <string>
#include <vector>

struct sqlite3_stmt;

namespace db::detail {

// The rows of a record set, kept as the UTF-8 bytes SQLite hands out, all
// cells in one growing buffer: loading a large set costs one copy per cell
// and no allocation per cell. A cell becomes a QString only when it is read.
class RowStore {
public:
    void Reset(int columnCount);
    int ColumnCount() const { return columns_; }
    qsizetype RowCount() const { return qsizetype(rows_.size()); }

    // Appends the statement's current row, columns [first, first + ColumnCount()).
    void Append(sqlite3_stmt* stmt, int first, bool hasRowid, qint64 rowid);
    // Replaces the cells and rowid of a row with the statement's current row.
    void Replace(qsizetype row, sqlite3_stmt* stmt, int first, qint64 rowid);
    void Remove(qsizetype row);

    QString Text(qsizetype row, int column) const;
    bool HasRowid(qsizetype row) const { return rows_[size_t(row)].hasRowid; }
    qint64 Rowid(qsizetype row) const { return rows_[size_t(row)].rowid; }

private:
    struct Row {
        qint64 rowid;
        qsizetype textStart; // where the row's first cell begins in text_
        qsizetype firstCell; // index of the row's first cell end in cellEnds_
        bool hasRowid;
    };
    // Copies the cells into text_ and returns the row's description.
    Row CopyCells(sqlite3_stmt* stmt, int first, bool hasRowid, qint64 rowid);

    int columns_ = 0;
    std::vector<Row> rows_;
    std::vector<qsizetype> cellEnds_;
    std::string text_;
};

} // namespace db::detail
