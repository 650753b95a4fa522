/*
 * Builds a statement piece by piece: each piece appends its SQL text and then its bound values, so
 * the values stay in the order of the text's placeholders.
 */
#include "chapters/chapter_statement.h"

namespace chapters {

Statement::Statement(const QString& sql, const db::Values& values) : sql_(sql), values_(values) {}

Statement& Statement::Then(const QString& sql, const db::Values& values)
{
    sql_ += sql;
    // Values go after those already held, matching the new text's placeholders that follow the
    // earlier ones.
    values_.insert(values_.end(), values.begin(), values.end());
    return *this;
}

Statement& Statement::Of(const Condition& chapter)
{
    return Then(chapter.sql_, chapter.values_);
}

Statement& Statement::ChapterColumn()
{
    return Then(QStringLiteral("Chapter"));
}

Statement& Statement::SetChapter(const QString& name)
{
    return Then(QStringLiteral("Chapter = ?"), {name});
}

} // namespace chapters
