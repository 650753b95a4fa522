#pragma once
#include "db/bank_content.h"

#include <QString>

namespace db {

// Writes a new question database at path: every table, the single
// Settings1 row, the Mark rows 1..markRows, the first Recall row, and the
// content's chapters, questions and terms. The file is built under a
// temporary name beside path and renamed into place when complete, so a
// crash never leaves half a database; an existing file at path is never
// replaced. On failure returns false and says why in *error.
bool WriteNewDatabase(const QString& path, const BankContent& content, QString* error);

} // namespace db
