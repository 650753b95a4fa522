#pragma once
// The columns of QuestionKey, in table order: one row whose Largest is the
// largest key a question of the bank was ever given (db/question_keys.h).
#include "db/table_columns.h"

namespace question_key_table {

#define ZELTMARK_QUESTION_KEY_TABLE_COLUMNS(COLUMN) COLUMN(ID) COLUMN(Largest)

struct List;
using Column = db::TableColumn<List>;

struct List {
    static constexpr std::string_view kName = "QuestionKey";
    ZELTMARK_QUESTION_KEY_TABLE_COLUMNS(ZELTMARK_TABLE_COLUMN)
};

inline constexpr Column kColumns[] = {ZELTMARK_QUESTION_KEY_TABLE_COLUMNS(ZELTMARK_TABLE_COLUMN_IN_ORDER)};
ZELTMARK_QUESTION_KEY_TABLE_COLUMNS(ZELTMARK_TABLE_COLUMN_NAME)

} // namespace question_key_table
