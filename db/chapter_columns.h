#pragma once
// The columns of the chapter list's table, Chapters, in table order: the one
// list that db/schema.cpp creates and checks the table by, and that code names
// a chapter row's column by (chapter_table::Line, the chapter's high score).
#include "db/table_columns.h"

namespace chapter_table {

#define ZELTMARK_CHAPTER_TABLE_COLUMNS(COLUMN) COLUMN(ID) COLUMN(Chapter) COLUMN(Line)

struct List;
using Column = db::TableColumn<List>;

struct List {
    static constexpr std::string_view kName = "Chapters";
    ZELTMARK_CHAPTER_TABLE_COLUMNS(ZELTMARK_TABLE_COLUMN)
};

inline constexpr Column kColumns[] = {ZELTMARK_CHAPTER_TABLE_COLUMNS(ZELTMARK_TABLE_COLUMN_IN_ORDER)};
ZELTMARK_CHAPTER_TABLE_COLUMNS(ZELTMARK_TABLE_COLUMN_NAME)

} // namespace chapter_table
