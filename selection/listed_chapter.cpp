#include "selection/listed_chapter.h"

#include "chapters/chapter_queries.h"
#include "db/not_saved.h"

namespace listed_chapter {

QString Gone(db::Database& database, const QString& name, const QVariant& rowTag)
{
    if (!rowTag.isValid())
        return QString();
    const db::Selected found = chapters::FindRow(database, chapters::ChapterRow::Listed(rowTag.toLongLong(), name));
    db::RecordSet now;
    if (!found.Into(now))
        return db::NotReadMessage(QStringLiteral("Chapter ") + name, found);
    // The exact name: a rowid is reused, and a rename is another name.
    if (now.AtEOF() || now.Field(QStringLiteral("Chapter")).StringValue() != name)
        return QStringLiteral("Chapter ") + name + QStringLiteral(" no longer exists.");
    return QString();
}

} // namespace listed_chapter
