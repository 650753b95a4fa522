/*
 * Reads and writes the reviews of table Recall through the given connection: all rows in table
 * order, one row by bound ID, an insert read back from the table, a change of title and text, and
 * a delete. Delete first looks up the first row's ID; for that row it calls Change with empty
 * texts instead of removing it. Each write commits only after it has succeeded.
 */
#include "studyaids/recall_reviews.h"

#include "db/database.h"

namespace recall_reviews {
namespace {

const QString kTitle = QStringLiteral("Chapter");
const QString kText = QStringLiteral("Time");

} // namespace

db::Selected SelectAll(db::Database& connection)
{
    return connection.SQLSelect(QStringLiteral("select * from Recall"));
}

db::Selected SelectById(db::Database& connection, const QString& id)
{
    return connection.SQLSelect(QStringLiteral("select * from Recall where ID = ?"), {id});
}

db::Read<QString> FirstRowId(db::Database& connection)
{
    const db::Selected selected = connection.SQLSelect(QStringLiteral("select ID from Recall"));
    db::RecordSet rows;
    if (!selected.Into(rows))
        return selected;
    return rows.Field(QStringLiteral("ID")).StringValue();
}

db::RecordSet Insert(db::Database& connection, const QString& title, const QString& text)
{
    if (!connection.InsertRecord(QStringLiteral("Recall"), {{kTitle, title}, {kText, text}}))
        return db::RecordSet();
    connection.Commit();
    db::RecordSet inserted;
    // The new row is found again by the ID SQLite gave it on this connection, so the caller gets
    // its stored values.
    if (!connection.SQLSelect(QStringLiteral("select * from Recall where ID = last_insert_rowid()")).Into(inserted))
        return db::RecordSet();
    return inserted;
}

bool Change(db::Database& connection, db::RecordSet& review, const QString& title, const QString& text)
{
    review.Edit();
    review.Field(kTitle).SetStringValue(title);
    review.Field(kText).SetStringValue(text);
    if (!review.Update())
        return false;
    connection.Commit();
    return true;
}

bool Delete(db::Database& connection, db::RecordSet& review)
{
    QString first;
    // When the first row cannot be read, the delete stops before anything is written.
    if (!FirstRowId(connection).Into(first))
        return false;
    // IDs are compared as text; a match keeps the row in place, emptied.
    if (review.Field(QStringLiteral("ID")).StringValue() == first)
        return Change(connection, review, QString(), QString());
    if (!review.DeleteRecord())
        return false;
    connection.Commit();
    return true;
}

} // namespace recall_reviews
