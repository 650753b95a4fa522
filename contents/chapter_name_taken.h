#pragma once
#include "db/database.h"

#include <QString>
#include <QStringList>

namespace chapters {

// The refusal of a new chapter name that a chapter already has, in any
// capitals; storedName is that chapter's name as stored.
QString NameTakenMessage(const QString& storedName);

// The chapter a typed destination lands in, as its row spells it: the row of
// exactly that name, else the one row of the name in other capitals; so the
// questions never take a spelling no row's questions are counted by. A name
// no row has stays as typed. Empty, with the user told, when twins have the
// name and the typing matches neither, or when the rows cannot be read.
QString LandingChapter(db::Database& database, const QString& destination);
// The same from the spellings the rows have (chapters::SpellingsOf), read already.
QString LandingChapter(const QStringList& spellings, const QString& destination);

} // namespace chapters
