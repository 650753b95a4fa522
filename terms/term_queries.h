#pragma once
#include "db/database.h"
#include "db/record_set.h"

#include <QString>

// The statements on the glossary (Terms) and the custom vocabulary test
// (Vocab). Every value is bound; terms are compared upper-cased on both sides
// by the database's UPPER, which folds letters beyond A to Z too.
namespace term_queries {

// Every term, in the order the database keeps them.
db::Selected AllTerms(db::Database& connection);
// The rows whose term equals `term`, letter case ignored.
db::Selected TermsNamed(db::Database& connection, const QString& term);
// The rows whose term matches `pattern` as the database's LIKE reads it: the
// user's % and _ are wildcards, every other character (a quote too) is itself.
// A pattern too long for LIKE (db::FitsLikePattern) is matched as it stands,
// letter case ignored.
db::Selected TermsLike(db::Database& connection, const QString& pattern);
// The row inserted last on this connection.
db::Selected LastInsertedTerm(db::Database& connection);
// How many rows the glossary holds, and how many hold `term`.
db::Read<int> TermCount(db::Database& connection);
db::Read<int> TermCountNamed(db::Database& connection, const QString& term);
// Every term, ordered by the term, for the glossary printout.
db::Selected TermsInOrder(db::Database& connection);
// `count` terms drawn at random; a negative count draws every term.
db::Selected RandomTerms(db::Database& connection, qint64 count);
bool InsertTerm(db::Database& connection, const QString& term, const QString& definition);
bool DeleteTerm(db::Database& connection, qint64 id);

// Every word of the custom test, in the order they were added.
db::Selected AllVocab(db::Database& connection);
// The words of the test equal to `term`, letter case ignored.
db::Selected VocabNamed(db::Database& connection, const QString& term);
bool InsertVocab(db::Database& connection, const QString& term, const QString& definition);
bool DeleteVocab(db::Database& connection, qint64 id);
bool DeleteAllVocab(db::Database& connection);

} // namespace term_queries
