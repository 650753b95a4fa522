#pragma once
// The columns of the question table, in table order: the one list that
// db/schema.cpp creates and checks the table by, and that code names a
// question's column by (questions::Chapter). Only the list makes a column,
// so a misspelt one does not build.
#include <QLatin1StringView>

#include <string_view>

namespace questions {

// clang-format off
#define ZELTMARK_QUESTION_COLUMNS(COLUMN) \
    COLUMN(ID) COLUMN(Question) COLUMN(Answer) COLUMN(QNUM) COLUMN(A) COLUMN(B) COLUMN(C) COLUMN(D) \
    COLUMN(Chapter) COLUMN(Picture) COLUMN(Call) COLUMN(E) COLUMN(picbox) COLUMN(X) COLUMN(Memo) COLUMN(FF) \
    COLUMN(Elephant) COLUMN(Snoop) COLUMN(Photo) COLUMN(D_Strip1) COLUMN(Video) COLUMN(Teach) COLUMN(Remember) \
    COLUMN(XX)
// clang-format on

struct Table;

// A column of the question table, as record sets take it (db::RecordSet::Field).
// The copy is written out so that a column is not trivially copyable:
// std::bit_cast makes none from a written name's address.
class Column {
public:
    static constexpr std::string_view kTable = "Questions";
    constexpr Column(const Column& other) : name_(other.name_) {}
    constexpr Column& operator=(const Column& other)
    {
        name_ = other.name_;
        return *this;
    }
    constexpr QLatin1StringView Name() const { return QLatin1StringView(name_); }
    constexpr bool operator==(const Column& other) const { return std::string_view(name_) == other.name_; }

private:
    friend struct Table;
    constexpr explicit Column(const char* name) : name_(name) {}
    const char* name_;
};

struct Table {
#define ZELTMARK_QUESTION_COLUMN(name) static constexpr Column name{#name};
    ZELTMARK_QUESTION_COLUMNS(ZELTMARK_QUESTION_COLUMN)
#undef ZELTMARK_QUESTION_COLUMN
};

// Every column, in table order.
#define ZELTMARK_QUESTION_COLUMN(name) Table::name,
inline constexpr Column kColumns[] = {ZELTMARK_QUESTION_COLUMNS(ZELTMARK_QUESTION_COLUMN)};
#undef ZELTMARK_QUESTION_COLUMN

// Every column's name, in table order, as a select list: "ID, Question, ..., XX".
#define ZELTMARK_QUESTION_COLUMN(name) ", " #name
inline constexpr std::string_view kSelectList =
    std::string_view(ZELTMARK_QUESTION_COLUMNS(ZELTMARK_QUESTION_COLUMN)).substr(2);
#undef ZELTMARK_QUESTION_COLUMN
constexpr QLatin1StringView SelectList()
{
    return QLatin1StringView(kSelectList.data(), qsizetype(kSelectList.size()));
}

// The names code writes: questions::Question, questions::QNUM ...
#define ZELTMARK_QUESTION_COLUMN(name) inline constexpr Column name = Table::name;
ZELTMARK_QUESTION_COLUMNS(ZELTMARK_QUESTION_COLUMN)
#undef ZELTMARK_QUESTION_COLUMN

} // namespace questions
