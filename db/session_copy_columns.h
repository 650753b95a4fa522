#pragma once
// The columns a saved session's copy (table Clone) keeps beside the question
// table's (db/question_columns.h): the one list db/schema.cpp lays them out
// by, and that code names them by (session_copy::Bookmark). Answered, the
// questions the session had answered when it was saved, and LastKey, the key
// of the question on the card when it was saved, came after the others: a
// bank of an older layout gains them as it opens.
#include "db/table_columns.h"

namespace session_copy {

// clang-format off
#define ZELTMARK_SESSION_COPY_COLUMNS(COLUMN) \
    COLUMN(Date) COLUMN(Time) COLUMN(Page) COLUMN(Clone) COLUMN(Right) COLUMN(Wrong) COLUMN(Bookmark) \
    COLUMN(Total) COLUMN(Score) COLUMN(MarkLast) COLUMN(Answered) COLUMN(LastKey)
// clang-format on

struct List;
using Column = db::TableColumn<List>;

struct List {
    static constexpr std::string_view kName = "Clone";
    ZELTMARK_SESSION_COPY_COLUMNS(ZELTMARK_TABLE_COLUMN)
};

ZELTMARK_SESSION_COPY_COLUMNS(ZELTMARK_TABLE_COLUMN_NAME)

} // namespace session_copy
