#pragma once
// A column of one of the program's tables, named through the table's list
// (db/settings_columns.h, db/chapter_columns.h): only the list makes one, so a
// misspelt column does not build. The question table has its own list,
// db/question_columns.h. Rows are read only by the lists db/column_lists.h
// names: a new list is added there.
#include <QLatin1StringView>

#include <string_view>

namespace db {

// A column of the table `List` describes (List::kName). The copy is written
// out so that a column is not trivially copyable: std::bit_cast makes none
// from a written name's address.
template <class List> class TableColumn {
public:
    static constexpr std::string_view kTable = List::kName;
    constexpr TableColumn(const TableColumn& other) : name_(other.name_) {}
    constexpr TableColumn& operator=(const TableColumn& other)
    {
        name_ = other.name_;
        return *this;
    }
    constexpr QLatin1StringView Name() const { return QLatin1StringView(name_); }
    constexpr bool operator==(const TableColumn& other) const { return std::string_view(name_) == other.name_; }

private:
    friend List;
    constexpr explicit TableColumn(const char* name) : name_(name) {}
    const char* name_;
};

} // namespace db

// Inside a table's list (a struct with kName): one column constant.
#define ZELTMARK_TABLE_COLUMN(name) static constexpr Column name{#name};
// After the list: every column in table order, and the names code writes.
#define ZELTMARK_TABLE_COLUMN_IN_ORDER(name) List::name,
#define ZELTMARK_TABLE_COLUMN_NAME(name) inline constexpr Column name = List::name;
