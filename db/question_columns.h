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
class Column {
public:
    static constexpr std::string_view kTable = "Questions";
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

// The names code writes: questions::Question, questions::QNUM ...
#define ZELTMARK_QUESTION_COLUMN(name) inline constexpr Column name = Table::name;
ZELTMARK_QUESTION_COLUMNS(ZELTMARK_QUESTION_COLUMN)
#undef ZELTMARK_QUESTION_COLUMN

} // namespace questions
