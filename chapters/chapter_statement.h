#pragma once
// SQL that names a chapter column is written here and in chapter_queries.cpp
// only: the rest of the program builds such statements from pieces that name
// no chapter, a chapter's condition (chapters::QuestionsOf ...) and the
// column's own pieces below, so that no other text compares or sets a
// chapter by hand (the chapter_conditions test).
#include "chapters/chapter_queries.h"
#include "db/value.h"

#include <QString>

namespace chapters {

class Statement {
public:
    Statement() = default;
    // SQL text that names no chapter column, with the values it binds.
    explicit Statement(const QString& sql, const db::Values& values = {});

    Statement& Then(const QString& sql, const db::Values& values = {});
    // The chapter's questions: its condition on the rows of Questions (or
    // of a table of the same chapter column, Clone), with its values.
    Statement& Of(const Condition& chapter);
    // The chapter column by its name, as a select or insert list names it.
    Statement& ChapterColumn();
    // Setting the chapter column to `name`: Chapter = ?.
    Statement& SetChapter(const QString& name);

    const QString& Sql() const { return sql_; }
    const db::Values& Values() const { return values_; }

private:
    QString sql_;
    db::Values values_;
};

} // namespace chapters
