#pragma once
// The columns of the answered marks' table, Mark, in table order: the one list
// db/schema.cpp creates and checks the table by, and that code names a mark's
// column by (mark_table::XX).
#include "db/table_columns.h"

namespace mark_table {

#define ZELTMARK_MARK_TABLE_COLUMNS(COLUMN) COLUMN(ID) COLUMN(Key) COLUMN(XX)

struct List;
using Column = db::TableColumn<List>;

struct List {
    static constexpr std::string_view kName = "Mark";
    ZELTMARK_MARK_TABLE_COLUMNS(ZELTMARK_TABLE_COLUMN)
};

inline constexpr Column kColumns[] = {ZELTMARK_MARK_TABLE_COLUMNS(ZELTMARK_TABLE_COLUMN_IN_ORDER)};
ZELTMARK_MARK_TABLE_COLUMNS(ZELTMARK_TABLE_COLUMN_NAME)

} // namespace mark_table
