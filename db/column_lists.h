#pragma once
// The tables' own column lists: the only types a row's column is named by
// (db::ColumnName). The set is closed: a type of one's own that answers a
// name and a table, or a list of one's own (db::TableColumn<MyList>), names
// no column, so "Questoin" does not build however it is dressed.
//
// A table that gains a list (db/<table>_columns.h) adds its header below and
// its column type to ColumnName; nothing else names the set.
#include "db/chapter_columns.h"
#include "db/kept_mark_columns.h"
#include "db/mark_columns.h"
#include "db/question_columns.h"
#include "db/question_key_columns.h"
#include "db/recall_columns.h"
#include "db/session_copy_columns.h"
#include "db/settings_columns.h"

#include <concepts>
#include <type_traits>

namespace db {

namespace detail {
template <class C, class... Lists> constexpr bool kOneOf = (std::same_as<std::remove_cvref_t<C>, Lists> || ...);
} // namespace detail

// A column of one of the tables' lists, and nothing else: one list a line.
// clang-format off
template <class C>
concept ColumnName = detail::kOneOf<C,
    questions::Column,
    settings1::Column,
    chapter_table::Column,
    mark_table::Column,
    session_copy::Column,
    recall_table::Column,
    kept_mark_table::Column,
    question_key_table::Column>;
// clang-format on

} // namespace db
