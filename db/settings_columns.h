#pragma once
// The columns of the settings row's table, Settings1, in table order: the one
// list that db/schema.cpp creates and checks the table by, and that code names
// a setting's column by (settings1::fontmain).
#include "db/table_columns.h"

namespace settings1 {

// clang-format off
#define ZELTMARK_SETTINGS1_COLUMNS(COLUMN) \
    COLUMN(ID) COLUMN(fontmain) COLUMN(fontbold) COLUMN(fontItal) COLUMN(fontColor) COLUMN(backcolor) \
    COLUMN(balloon) COLUMN(skin) COLUMN(Images) COLUMN(state) COLUMN(Call) COLUMN(Correct) COLUMN(Incorrect) \
    COLUMN(Score) COLUMN(Count) COLUMN(Total) COLUMN(Chapter) COLUMN(Date1) COLUMN(Time1) COLUMN(First) COLUMN(User)
// clang-format on

struct List;
using Column = db::TableColumn<List>;

struct List {
    static constexpr std::string_view kName = "Settings1";
    ZELTMARK_SETTINGS1_COLUMNS(ZELTMARK_TABLE_COLUMN)
};

inline constexpr Column kColumns[] = {ZELTMARK_SETTINGS1_COLUMNS(ZELTMARK_TABLE_COLUMN_IN_ORDER)};
ZELTMARK_SETTINGS1_COLUMNS(ZELTMARK_TABLE_COLUMN_NAME)

} // namespace settings1
