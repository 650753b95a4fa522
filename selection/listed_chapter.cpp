#include "selection/listed_chapter.h"

#include "chapters/chapter_queries.h"
#include "db/chapter_columns.h"
#include "db/not_saved.h"

namespace listed_chapter {

Verdict Gone(db::Database& database, const QString& name, const QVariant& rowTag)
{
    if (!rowTag.isValid())
        return {};
    const db::Selected found = chapters::FindRow(database, chapters::ChapterRow::Listed(rowTag.toLongLong(), name));
    db::RecordSet now;
    if (!found.Into(now))
        return {db::NotReadMessage(QStringLiteral("Chapter ") + name, found), false};
    // The exact name: a rowid is reused, and a rename is another name.
    if (!now.AtEOF() && now.Field(chapter_table::Chapter).StringValue() == name)
        return {};
    // Deleted and added again, or another chapter renamed to it: the name is
    // there, but not as the chapter the list read.
    const db::Read<chapters::ChapterRow> read = chapters::RowNamed(database, name);
    chapters::ChapterRow named;
    if (!read.Into(named))
        return {db::NotReadMessage(QStringLiteral("Chapter ") + name, read.Refused()), false};
    if (named.IsListed() && named.Name() == name)
        return {
            QStringLiteral("Chapter ") + name +
            QStringLiteral(" was deleted or renamed on the table of contents, and another chapter now has that name. "
                           "The chapters have been listed again: choose ") +
            name + QStringLiteral(" once more to open the chapter of that name now.")};
    return {QStringLiteral("Chapter ") + name + QStringLiteral(" no longer exists.")};
}

} // namespace listed_chapter
