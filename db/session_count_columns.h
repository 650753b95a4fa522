#pragma once
// The columns of a saved session's record of what it counted, CloneCounted,
// in table order: one row per saved session (its number in Bookmark), the
// keys of every question its test had counted when it was saved in Keys,
// separated by single spaces. Apart from the copies (Clone), so that a copy
// deleted, edited or named again later takes nothing from what the session
// counted: only the save and the deletion of the whole session write it.
#include "db/table_columns.h"

namespace session_count_table {

#define ZELTMARK_SESSION_COUNT_TABLE_COLUMNS(COLUMN) COLUMN(ID) COLUMN(Bookmark) COLUMN(Keys)

struct List;
using Column = db::TableColumn<List>;

struct List {
    static constexpr std::string_view kName = "CloneCounted";
    ZELTMARK_SESSION_COUNT_TABLE_COLUMNS(ZELTMARK_TABLE_COLUMN)
};

inline constexpr Column kColumns[] = {ZELTMARK_SESSION_COUNT_TABLE_COLUMNS(ZELTMARK_TABLE_COLUMN_IN_ORDER)};
ZELTMARK_SESSION_COUNT_TABLE_COLUMNS(ZELTMARK_TABLE_COLUMN_NAME)

} // namespace session_count_table
