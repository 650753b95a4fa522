#pragma once
// The columns of the last stored session's answered questions, KeptMark, in
// table order: one row per question the session answered, its key in Key.
// Apart from Mark, whose rows are the running test's positions, so that no
// running mark and no new set's clearing ever reaches a session's marks,
// whatever the size of the test or of Mark.
#include "db/table_columns.h"

namespace kept_mark_table {

#define ZELTMARK_KEPT_MARK_TABLE_COLUMNS(COLUMN) COLUMN(ID) COLUMN(Key)

struct List;
using Column = db::TableColumn<List>;

struct List {
    static constexpr std::string_view kName = "KeptMark";
    ZELTMARK_KEPT_MARK_TABLE_COLUMNS(ZELTMARK_TABLE_COLUMN)
};

inline constexpr Column kColumns[] = {ZELTMARK_KEPT_MARK_TABLE_COLUMNS(ZELTMARK_TABLE_COLUMN_IN_ORDER)};
ZELTMARK_KEPT_MARK_TABLE_COLUMNS(ZELTMARK_TABLE_COLUMN_NAME)

} // namespace kept_mark_table
