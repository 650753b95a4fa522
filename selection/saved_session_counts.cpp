#include "selection/saved_session_counts.h"

#include "chapters/chapter_queries.h"
#include "chapters/chapter_statement.h"
#include "db/question_columns.h"
#include "db/rows_view.h"
#include "db/session_copy_columns.h"
#include "framework/text.h"
#include "session/kept_marks.h"

#include <QHash>
#include <QMultiHash>
#include <QStringList>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace selection {

namespace {

// The columns a question is matched by: its text, answer and options.
constexpr int kTexts = 6;
using TextColumns = std::array<int, kTexts>;

QString TextAt(db::RowsView row, int column)
{
    return column > 0 ? fw::Trim(row.Text(column)) : QString();
}

// A hash of a row's texts, trimmed as the save wrote them: rows are matched
// by it, and their texts compared only where it matches.
size_t HashOfTexts(db::RowsView row, const TextColumns& columns)
{
    size_t hash = 0;
    for (const int column : columns)
        hash = qHash(TextAt(row, column), hash);
    return hash;
}

// How many of the texts of `a` and `b` differ.
int DifferingTexts(db::RowsView a, const TextColumns& aColumns, db::RowsView b, const TextColumns& bColumns)
{
    int differing = 0;
    for (int i = 0; i < kTexts; ++i)
        if (TextAt(a, aColumns[size_t(i)]) != TextAt(b, bColumns[size_t(i)]))
            ++differing;
    return differing;
}

TextColumns TextColumnsOf(db::RowsView set)
{
    namespace q = questions;
    return {set.FieldPosition(q::Question), set.FieldPosition(q::Answer), set.FieldPosition(q::A),
            set.FieldPosition(q::B),        set.FieldPosition(q::C),      set.FieldPosition(q::D)};
}

// A copy without a key as the save writes it: its row and place in the
// session, whether it was answered, and the chapter and number its question
// had.
struct Copy {
    qint64 row;
    int position;
    bool answered;
    QString chapter;
    QString number;
};

// The bank's questions as the copies are matched against them.
constexpr int kKeyAt = 1;
constexpr int kChapterAt = 2;
constexpr int kNumberAt = 3;
constexpr TextColumns kBankTexts{4, 5, 6, 7, 8, 9};

db::Selected SelectBank(db::Database& database)
{
    const chapters::Statement select = chapters::Statement(QStringLiteral("SELECT ID, "))
                                           .ChapterColumn()
                                           .Then(QStringLiteral(", QNUM, Question, Answer, A, B, C, D FROM Questions "
                                                                "ORDER BY ID"));
    return database.SQLSelect(select.Sql(), select.Values());
}

// A chapter's question by its number, as the copies look it up.
QString NumberInChapter(const QString& chapter, const QString& number)
{
    return chapters::NameInAnyCapitals(chapter) + QChar(0x1f) + number;
}

// The bank read once, with what the copies are matched by: the questions
// that hold each copy's texts, a chapter's questions by their number.
class Bank {
public:
    Bank(db::RecordSet rows, const chapters::NamesOfRows& names) : rows_(std::move(rows)), names_(names) {}

    db::RecordSet& Rows() { return rows_; }

    QString KeyAt(int position)
    {
        rows_.MoveTo(position);
        return rows_.IdxField(kKeyAt).StringValue();
    }

    bool OfChapter(int position, const QString& chapter)
    {
        rows_.MoveTo(position);
        return names_.Holds(chapter, rows_.IdxField(kChapterAt).StringValue());
    }

    // The questions of the copy's chapter at its number.
    std::vector<int> AtNumber(const Copy& copy)
    {
        if (byNumber_.isEmpty())
            for (rows_.MoveFirst(); !rows_.AtEOF(); rows_.MoveNext())
                byNumber_[NumberInChapter(rows_.IdxField(kChapterAt).StringValue(),
                                          fw::Trim(rows_.IdxField(kNumberAt).StringValue()))]
                    .push_back(rows_.Position());
        std::vector<int> found;
        for (const int position : byNumber_.value(NumberInChapter(copy.chapter, copy.number)))
            if (OfChapter(position, copy.chapter))
                found.push_back(position);
        return found;
    }

private:
    db::RecordSet rows_;
    const chapters::NamesOfRows& names_;
    QHash<QString, std::vector<int>> byNumber_; // made once a copy asks
};

// The key the copy (its row `copy` stands on) names, given `holding`, the
// questions (positions in the bank) that hold all its texts: the one of the
// copy's chapter at its number; else the only one of its chapter; where its
// chapter holds none, its chapter's question at its number of which only one
// text differs (mended since), else the only one that holds them (moved to
// another chapter). Empty when it names none; `couldBe` then has the
// questions it could be: those that hold its texts, else its chapter's at
// its number.
QString KeyOfCopy(const Copy& copy, db::RowsView row, const TextColumns& textAt, const std::vector<int>& holding,
                  Bank& bank, QStringList& couldBe)
{
    std::vector<int> ofChapter, atNumber;
    for (const int position : holding) {
        if (!bank.OfChapter(position, copy.chapter))
            continue;
        ofChapter.push_back(position);
        if (fw::Trim(bank.Rows().IdxField(kNumberAt).StringValue()) == copy.number)
            atNumber.push_back(position);
    }
    if (atNumber.size() == 1)
        return bank.KeyAt(atNumber.front());
    if (ofChapter.size() == 1)
        return bank.KeyAt(ofChapter.front());
    std::vector<int> sameNumber;
    if (ofChapter.empty()) {
        sameNumber = bank.AtNumber(copy);
        std::vector<int> mended;
        for (const int position : sameNumber) {
            bank.Rows().MoveTo(position);
            if (DifferingTexts(row, textAt, bank.Rows(), kBankTexts) == 1)
                mended.push_back(position);
        }
        if (mended.size() == 1)
            return bank.KeyAt(mended.front());
        if (holding.size() == 1)
            return bank.KeyAt(holding.front());
    }
    for (const int position : holding.empty() ? sameNumber : holding)
        couldBe.append(bank.KeyAt(position));
    return QString();
}

} // namespace

db::Read<StoredCounts> SavedSessionCounts(db::Database& database, db::RowsView copies)
{
    // The keys of the answered copies, from the rows just read: no second
    // read of the session and no look-up per copy. A key names its question
    // for life: the copy of a question deleted since counts by its key, which
    // is never given again, and names no question in the bank.
    StoredCounts counts;
    const int keyAt = copies.FieldPosition(session_copy::Clone);
    const int markAt = copies.FieldPosition(questions::XX);
    const int chapterAt = copies.FieldPosition(questions::Chapter);
    const int numberAt = copies.FieldPosition(questions::QNUM);
    const TextColumns textAt = TextColumnsOf(copies);
    std::vector<Copy> unkeyed;
    QMultiHash<size_t, int> wanted; // the copies without a key, by the hash of their texts
    db::RowsCopy row = copies.Duplicate();
    for (; !row.AtEOF(); row.MoveNext()) {
        const QString key = row.IdxField(keyAt).StringValue();
        const bool answered = row.IdxField(markAt).StringValue() == kept_marks::kRunning;
        if (CopyKeys::IsSavedKey(key)) {
            if (answered)
                counts.keys.insert(key);
            continue;
        }
        // A copy is known by its row: the session's rows always have one.
        const std::optional<qint64> id = row.RowId();
        if (!id)
            continue;
        const size_t hash = HashOfTexts(row, textAt);
        wanted.insert(hash, int(unkeyed.size()));
        unkeyed.push_back({*id, row.Position(), answered, TextAt(row, chapterAt), TextAt(row, numberAt)});
    }
    if (unkeyed.empty())
        return counts;

    db::RecordSet rows;
    if (const db::Selected read = SelectBank(database); !read.Into(rows))
        return read;
    chapters::NamesOfRows names;
    if (const db::Read<chapters::NamesOfRows> read = chapters::NamesOfRows::Read(database); !read.Into(names))
        return read.Refused();
    Bank bank(std::move(rows), names);

    // Each copy's questions that hold all its texts: (copy, bank position).
    std::vector<std::pair<int, int>> holding;
    for (db::RecordSet& question = bank.Rows(); !question.AtEOF(); question.MoveNext()) {
        const size_t hash = HashOfTexts(question, kBankTexts);
        for (auto it = wanted.constFind(hash); it != wanted.cend() && it.key() == hash; ++it) {
            row.MoveTo(unkeyed[size_t(*it)].position);
            if (DifferingTexts(row, textAt, question, kBankTexts) == 0)
                holding.emplace_back(*it, question.Position());
        }
    }
    std::stable_sort(holding.begin(), holding.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    auto next = holding.cbegin();
    std::vector<int> ofCopy;
    for (int i = 0; i < int(unkeyed.size()); ++i) {
        const Copy& copy = unkeyed[size_t(i)];
        ofCopy.clear();
        for (; next != holding.cend() && next->first == i; ++next)
            ofCopy.push_back(next->second);
        row.MoveTo(copy.position);
        QStringList couldBe;
        const QString key = KeyOfCopy(copy, row, textAt, ofCopy, bank, couldBe);
        if (key.isEmpty())
            counts.copies.SettleNone(copy.row, couldBe);
        else
            counts.copies.Settle(copy.row, key);
        if (!copy.answered)
            continue;
        if (key.isEmpty()) {
            counts.keylessRows.insert(copy.row);
            for (const QString& could : std::as_const(couldBe))
                counts.keys.insert(could);
        } else {
            counts.keys.insert(key);
        }
    }
    return counts;
}

} // namespace selection
