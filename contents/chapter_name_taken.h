#pragma once
#include <QString>

namespace chapters {

// The refusal of a new chapter name that a chapter already has, in any
// capitals; storedName is that chapter's name as stored.
QString NameTakenMessage(const QString& storedName);

} // namespace chapters
