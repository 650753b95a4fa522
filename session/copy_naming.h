#pragma once
#include "db/database.h"
#include "db/record_set.h"
#include "db/rows_view.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Which question a saved copy names when the save kept no key in it (an
// earlier version saved it; another tool wrote other text): one rule, for the
// opening that names an earlier version's sessions and for the load of one
// that came later. Strict, so that a copy never counts with a question that
// was not its own, nor with two. Within one session:
// - a question of the copy's chapter (compared by the rule of
//   chapters::QuestionsOfRow; a rename keeps the copy's chapter) could be
//   the copy when it holds all six of its texts (question, answer, options A
//   to D, trimmed), or stands at the copy's number and differs from it in
//   exactly one of them (mended since);
// - copies and questions that hold the same six texts at the same number
//   pair in order (the copies by their place in the session, the questions
//   by key), unless a question at that number that differs in one text
//   could be the copy too; a question so paired is no other copy's;
// - a copy left with exactly one question that could be it, which no other
//   copy could be, names it; every other copy names none.
namespace copy_naming {

// Texts are compared by a 64-bit hash of each: one pass over the bank keeps
// no question's text.
using TextHashes = std::array<size_t, 6>;

// The bank's questions as the rule reads them, by texts and by number: read
// in one pass, a batch at a time, whatever the copies are.
class Bank {
public:
    struct Question {
        std::optional<qint64> key; // else keyText
        QString keyText;
        int chapter; // into Chapters()
        QByteArray number; // trimmed
        TextHashes texts;

        QString Key() const { return key ? QString::number(*key) : keyText; }
    };

    // The bank as it stands. `goOn` is asked between batches with the
    // questions read so far; when it answers false the read ends there and
    // Stopped() is true. The refused read when the questions or the
    // chapters cannot be read.
    static db::Read<std::shared_ptr<const Bank>> Read(db::Database& database,
                                                     const std::function<bool(qint64 read)>& goOn = {});

    bool Stopped() const { return stopped_; }
    const std::vector<Question>& Questions() const { return questions_; }
    const std::vector<QString>& Chapters() const { return chapters_; }
    // The bank's chapters a copy of chapter `copyChapter` can be a question
    // of (indexes into Chapters()).
    std::vector<int> ChaptersHolding(const QString& copyChapter) const;
    // The questions holding exactly these texts (their Whole hash), and those
    // of a chapter at a number.
    std::vector<int> WithTexts(size_t whole) const;
    std::vector<int> AtNumber(int chapter, const QByteArray& number) const;
    static size_t Whole(const TextHashes& texts);

private:
    Bank() = default;
    struct Names;

    bool stopped_ = false;
    std::vector<Question> questions_;
    std::vector<QString> chapters_;
    std::shared_ptr<const Names> names_;
    std::vector<std::pair<size_t, int>> byTexts_;  // sorted
    std::vector<std::pair<size_t, int>> byNumber_; // by chapter and number, sorted
};

// A copy saved without a key, as the rule reads it.
struct KeylessCopy {
    qint64 row;
    QString chapter;
    QByteArray number; // trimmed
    TextHashes texts;
};

// Reads copies of a session (rows of Clone with every column) as the rule
// needs them.
class CopyReader {
public:
    explicit CopyReader(db::RowsView copies);
    // The copy at `row`, or nothing when it keeps a key as the save writes
    // it (or has no row).
    std::optional<KeylessCopy> Keyless(const db::RowsCopy& row);

private:
    int keyAt_;
    int chapterAt_;
    QByteArray lastChapterUtf8_; // copies of one chapter come together
    QString lastChapter_;
    int numberAt_;
    std::array<int, 6> textAt_;
};

// The key each copy of one session names, in the order given; empty where it
// names none.
std::vector<QString> Name(const Bank& bank, const std::vector<KeylessCopy>& session);

// For each copy of `copies` (rows of Clone of one session, each with every
// column) whose column Clone holds no key as the save writes it: the key it
// names, by its row; empty where it names none. The refused read when the
// bank's questions or chapters cannot be read.
db::Read<QHash<qint64, QString>> KeylessCopies(db::Database& database, db::RowsView copies);

} // namespace copy_naming
