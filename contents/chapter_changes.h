#pragma once
#include "db/database.h"

#include <QString>

// The hub's changes of a whole chapter, each one statement over every row it
// touches. A chapter's questions are those of chapters::QuestionsOfRow: a
// twin in other capitals keeps its own. The hub runs each operation's
// statements in one db::Transaction; each returns false on a failure, which
// the connection keeps.
namespace chapters {

// A new Chapters row with the name and no high score.
bool AddChapter(db::Database& database, const QString& name);
// The Chapters row (by its rowid), its questions, the last session and the
// saved sessions' copies filed under it get the new name; the row keeps its
// high score.
bool RenameChapter(db::Database& database, qint64 row, const QString& from, const QString& to);
// The chapter's questions move to another chapter; its row stays.
bool MoveQuestions(db::Database& database, const QString& from, const QString& to);
// Each question of the chapter is added once more under the other chapter,
// in table order, with its texts, numbers, level and memory mark; pictures,
// videos and answer marks are not copied. The copies take keys no question
// of the bank ever had (db/question_keys.h).
bool CopyQuestions(db::Database& database, const QString& from, const QString& to);
// One Chapters row, by its rowid, and its questions.
bool DeleteChapter(db::Database& database, qint64 row, const QString& chapter);

} // namespace chapters
