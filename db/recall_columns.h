#pragma once
// The columns of table Recall, in table order: its first row keeps the table
// of contents' window mode (Count), the others chapter reviews and sessions
// of the older form. The one list db/schema.cpp creates and checks the table
// by, and that code names a Recall row's column by (recall_table::Correct).
#include "db/table_columns.h"

namespace recall_table {

// clang-format off
#define ZELTMARK_RECALL_TABLE_COLUMNS(COLUMN) \
    COLUMN(ID) COLUMN(Chapter) COLUMN(Time) COLUMN(Count) COLUMN(Correct) COLUMN(Incorrect) COLUMN(Score) \
    COLUMN(Call) COLUMN(QNUM)
// clang-format on

struct List;
using Column = db::TableColumn<List>;

struct List {
    static constexpr std::string_view kName = "Recall";
    ZELTMARK_RECALL_TABLE_COLUMNS(ZELTMARK_TABLE_COLUMN)
};

inline constexpr Column kColumns[] = {ZELTMARK_RECALL_TABLE_COLUMNS(ZELTMARK_TABLE_COLUMN_IN_ORDER)};
ZELTMARK_RECALL_TABLE_COLUMNS(ZELTMARK_TABLE_COLUMN_NAME)

} // namespace recall_table
