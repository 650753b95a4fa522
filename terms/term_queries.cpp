#include "terms/term_queries.h"

namespace term_queries {

namespace {

int FirstNumber(db::RecordSet set)
{
    return set.IdxField(1).StringValue().toInt();
}

} // namespace

db::RecordSet AllTerms(db::Database& connection)
{
    return connection.SQLSelect(QStringLiteral("select ID, terms, def, chapter from Terms"));
}

db::RecordSet TermsNamed(db::Database& connection, const QString& term)
{
    return connection.SQLSelect(QStringLiteral("SELECT * FROM Terms WHERE UPPER(terms) = UPPER(?)"), {term});
}

db::RecordSet TermsLike(db::Database& connection, const QString& pattern)
{
    return connection.SQLSelect(QStringLiteral("SELECT * FROM Terms WHERE UPPER(terms) LIKE UPPER(?)"), {pattern});
}

db::RecordSet LastInsertedTerm(db::Database& connection)
{
    return connection.SQLSelect(QStringLiteral("SELECT * FROM Terms WHERE ID = last_insert_rowid()"));
}

int TermCount(db::Database& connection)
{
    return FirstNumber(connection.SQLSelect(QStringLiteral("SELECT COUNT(*) FROM Terms")));
}

int TermCountNamed(db::Database& connection, const QString& term)
{
    return FirstNumber(
        connection.SQLSelect(QStringLiteral("SELECT COUNT(*) FROM Terms WHERE UPPER(terms) = UPPER(?)"), {term}));
}

db::RecordSet TermsInOrder(db::Database& connection)
{
    return connection.SQLSelect(QStringLiteral("select ID, terms, def, chapter from Terms order by terms"));
}

db::RecordSet RandomTerms(db::Database& connection, qint64 count)
{
    return connection.SQLSelect(QStringLiteral("select * from Terms order by random() limit ?"), {count});
}

bool InsertTerm(db::Database& connection, const QString& term, const QString& definition)
{
    return connection.InsertRecord(QStringLiteral("Terms"),
                                   {{QStringLiteral("Terms"), term}, {QStringLiteral("Def"), definition}});
}

bool DeleteTerm(db::Database& connection, qint64 id)
{
    return connection.SQLExecute(QStringLiteral("DELETE FROM Terms WHERE ID = ?"), {id});
}

db::RecordSet AllVocab(db::Database& connection)
{
    return connection.SQLSelect(QStringLiteral("select ID, Terms, Def, Extra from Vocab"));
}

db::RecordSet VocabNamed(db::Database& connection, const QString& term)
{
    return connection.SQLSelect(QStringLiteral("SELECT * FROM Vocab WHERE UPPER(Terms) = UPPER(?)"), {term});
}

bool InsertVocab(db::Database& connection, const QString& term, const QString& definition)
{
    return connection.InsertRecord(QStringLiteral("Vocab"),
                                   {{QStringLiteral("Terms"), term}, {QStringLiteral("Def"), definition}});
}

bool DeleteVocab(db::Database& connection, qint64 id)
{
    return connection.SQLExecute(QStringLiteral("DELETE FROM Vocab WHERE ID = ?"), {id});
}

bool DeleteAllVocab(db::Database& connection)
{
    return connection.SQLExecute(QStringLiteral("DELETE FROM Vocab"));
}

} // namespace term_queries
