/*
 * Builds each glossary and custom-test statement by handing SQL text with bound values to the
 * caller's connection. Selects come back as db::Selected for the caller to read, counts pass
 * through FirstNumber into db::Read<int>, and inserts and deletes report success as bool.
 */
#include "terms/term_queries.h"

namespace term_queries {

namespace {

// Reads the first column of the select's first row as an int, and passes on unchanged a select
// that cannot be read. For COUNT(*) over 42 rows the column reads "42" and gives 42; text that is
// not a number gives 0, as QString::toInt does.
db::Read<int> FirstNumber(const db::Selected& selected)
{
    db::RecordSet set;
    if (!selected.Into(set))
        return selected;
    // IdxField counts from 1, so this is the only column a COUNT(*) returns.
    return set.IdxField(1).StringValue().toInt();
}

} // namespace

db::Selected AllTerms(db::Database& connection)
{
    return connection.SQLSelect(QStringLiteral("select * from Terms"));
}

db::Selected TermsNamed(db::Database& connection, const QString& term)
{
    return connection.SQLSelect(QStringLiteral("SELECT * FROM Terms WHERE UPPER(terms) = UPPER(?)"), {term});
}

db::Selected TermsLike(db::Database& connection, const QString& pattern)
{
    // Too long for LIKE: the text is looked for as it stands.
    if (!db::FitsLikePattern(pattern))
        return connection.SQLSelect(QStringLiteral("SELECT * FROM Terms WHERE UPPER(terms) = UPPER(?)"), {pattern});
    return connection.SQLSelect(QStringLiteral("SELECT * FROM Terms WHERE UPPER(terms) LIKE UPPER(?)"), {pattern});
}

db::Selected LastInsertedTerm(db::Database& connection)
{
    // Must run after InsertTerm on the same connection, with no other insert between, or it finds
    // another row or none.
    return connection.SQLSelect(QStringLiteral("SELECT * FROM Terms WHERE ID = last_insert_rowid()"));
}

db::Read<int> TermCount(db::Database& connection)
{
    return FirstNumber(connection.SQLSelect(QStringLiteral("SELECT COUNT(*) FROM Terms")));
}

db::Read<int> TermCountNamed(db::Database& connection, const QString& term)
{
    return FirstNumber(
        connection.SQLSelect(QStringLiteral("SELECT COUNT(*) FROM Terms WHERE UPPER(terms) = UPPER(?)"), {term}));
}

db::Selected TermsInOrder(db::Database& connection)
{
    return connection.SQLSelect(QStringLiteral("select * from Terms order by terms"));
}

db::Selected RandomTerms(db::Database& connection, qint64 count)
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

db::Selected AllVocab(db::Database& connection)
{
    // Names its four columns instead of *, so callers always get ID, Terms, Def and Extra.
    return connection.SQLSelect(QStringLiteral("select ID, Terms, Def, Extra from Vocab"));
}

db::Selected VocabNamed(db::Database& connection, const QString& term)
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
