#pragma once
#include "db/database.h"
#include "db/record_set.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

// The look-ups by chapter the program makes. Names are matched ignoring
// case, with the same Unicode-aware upper-casing on both sides, and reach SQL
// only as bound values.
namespace chapters {

class ChapterRow;
class Statement;

// A condition on the rows of Questions, with its values in order: it goes
// into a statement only through chapters::Statement.
class Condition {
private:
    friend class Statement;
    friend Condition QuestionsOfRow(const QString& chapter);
    friend Condition QuestionsOfRow(qint64 rowid);
    friend Condition QuestionsOf(const ChapterRow& chapter);
    Condition(QString sql, db::Values values) : sql_(std::move(sql)), values_(std::move(values)) {}

    QString sql_;
    db::Values values_;
};

// The questions that belong to the Chapters row named `chapter`: those whose
// chapter is its name in any capitals; but when a row has exactly this name
// and another row the name in other capitals (a twin left by an older
// program), only those named exactly like it, so that each twin keeps its
// own. A name no row has exactly (typed in other capitals) keeps every
// question of the name. Everything the hub does to or counts of a chapter
// goes by it.
Condition QuestionsOfRow(const QString& chapter);
// The same for the Chapters row of that rowid, by the name it has when the
// statement runs: a test keeps its chapter through a rename. A row that is
// gone has no questions.
Condition QuestionsOfRow(qint64 rowid);

// The chapter a test is of: a Chapters row (known by its rowid, with its
// name as last read), the whole bank ("All"), or a name no row has (questions
// left under a chapter that was never listed).
class ChapterRow {
public:
    ChapterRow() = default; // the whole bank
    static ChapterRow WholeBank() { return {}; }
    static ChapterRow Listed(qint64 rowid, const QString& name) { return ChapterRow(rowid, name); }
    static ChapterRow Unlisted(const QString& name) { return ChapterRow(kNoRow, name); }

    bool IsWholeBank() const { return wholeBank_; }
    bool IsListed() const { return !wholeBank_ && rowid_ != kNoRow; }
    // The rowid of a listed chapter; 0 otherwise.
    qint64 RowId() const { return IsListed() ? rowid_ : 0; }
    // "All" for the whole bank.
    QString Name() const;
    // As a single chapter: the whole bank is then a chapter named "All",
    // which holds no questions unless a chapter is so named (a chapter drill
    // or random test of a window on the whole bank).
    ChapterRow AsChapter() const { return wholeBank_ ? Unlisted(Name()) : *this; }

    // The same row; unlisted names equal ignoring case.
    bool operator==(const ChapterRow& other) const;

private:
    static constexpr qint64 kNoRow = -1;
    ChapterRow(qint64 rowid, const QString& name) : wholeBank_(false), rowid_(rowid), name_(name) {}

    bool wholeBank_ = true;
    qint64 rowid_ = kNoRow;
    QString name_;
};

// What two chapter names that are the same in any capitals share, as SQL's
// UPPER compares them: a name to look chapters up by in memory.
QString NameInAnyCapitals(const QString& name);

// The chapter a name chooses: the whole bank for "All" (any capitals), the
// first row of exactly that name, else the first in other capitals, else the
// name unlisted; the refused read when the rows could not be read.
db::Read<ChapterRow> RowNamed(db::Database& database, const QString& name);
// The chapter a stored name filed: the whole bank for "All" (any capitals),
// the first row of exactly that name (a twin in other capitals is another
// chapter), else the name unlisted when it is empty or questions are filed
// under it exactly; none when that chapter is gone; the refused read when
// that could not be read.
db::Read<std::optional<ChapterRow>> RowSpelled(db::Database& database, const QString& name);
// Every Chapters row in table order, as the lists of chapters show them,
// each known by its rowid (names may have twins); the refused read when they
// cannot be read, never an empty list.
db::Read<std::vector<ChapterRow>> ListedRows(db::Database& database);

// The rule of QuestionsOfRow(name) asked in memory, of many names and
// questions at once: the Chapters rows are read once, and a question's
// chapter is then compared with a chapter's name without a statement.
class NamesOfRows {
public:
    // The rows as the bank holds them now; the refused read when they cannot be read.
    static db::Read<NamesOfRows> Read(db::Database& database);
    // Whether a question whose chapter is `questionChapter` belongs to the
    // chapter named `chapter`, as QuestionsOfRow(chapter) selects it.
    bool Holds(const QString& chapter, const QString& questionChapter) const;

private:
    QSet<QString> twinned_; // names spelt exactly as a row that has a twin in other capitals
};

// The chapter with the name its row has now (after a rename); a row that is
// gone or cannot be read, and anything not listed, stays as it was.
ChapterRow Refreshed(db::Database& database, const ChapterRow& chapter);
// The chapter's questions (every question for the whole bank).
Condition QuestionsOf(const ChapterRow& chapter);

// Every question of the chapter row, all columns, in table order.
db::Selected SelectQuestions(db::Database& database, const QString& chapter);
db::Selected SelectQuestions(db::Database& database, const ChapterRow& chapter);
// The names of the Chapters rows that have `name` in any capitals, as stored.
db::Read<QStringList> SpellingsOf(db::Database& database, const QString& name);
// The chapter's rows of table Chapters, those with its name in any capitals:
// the one spelt exactly first, then the oldest. The first is the one used.
db::Selected FindRow(db::Database& database, const QString& chapter);
// The row of a listed chapter, by its rowid (none for the rest).
db::Selected FindRow(db::Database& database, const ChapterRow& chapter);

} // namespace chapters
