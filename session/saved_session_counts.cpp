// The reader of a saved session's counts (testwindow/stored_counts.h).
#include "testwindow/stored_counts.h"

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
#include <limits>
#include <utility>
#include <vector>

namespace {

// The columns a question is matched by: its text, answer and options.
constexpr int kTexts = 6;
using TextColumns = std::array<int, kTexts>;

// A cell's text trimmed, as UTF-8, read in place where it can be: a text
// that begins or ends with a character beyond ASCII is trimmed as a QString
// is, so that both sides of a comparison are trimmed alike.
class Cell {
public:
    Cell() = default;
    explicit Cell(QByteArray raw) : raw_(std::move(raw)), view_(QByteArrayView(raw_).trimmed())
    {
        if (!view_.isEmpty() && (uchar(view_.front()) >= 0x80 || uchar(view_.back()) >= 0x80)) {
            raw_ = QString::fromUtf8(raw_).trimmed().toUtf8();
            view_ = raw_;
        }
    }
    Cell(const Cell&) = delete;
    Cell& operator=(const Cell&) = delete;
    Cell& operator=(Cell&& other) noexcept
    {
        // The view points into the data of `raw`, which a move keeps.
        raw_ = std::move(other.raw_);
        view_ = other.view_;
        return *this;
    }

    QByteArrayView View() const { return view_; }

private:
    QByteArray raw_;
    QByteArrayView view_;
};
using Texts = std::array<Cell, kTexts>;

// A row's texts as the save wrote them, trimmed.
void ReadTexts(db::RowsView row, const TextColumns& columns, Texts& texts)
{
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = Cell(columns[i] > 0 ? row.Utf8(columns[i]) : QByteArray());
}

// A hash of the texts: rows are matched by it, and their texts compared
// only where it matches.
size_t HashOf(const Texts& texts)
{
    size_t hash = 0;
    for (const Cell& text : texts)
        hash = qHash(text.View(), hash);
    return hash;
}

// How many of the texts of `row` differ from `texts`.
int Differing(db::RowsView row, const TextColumns& columns, const Texts& texts)
{
    int differing = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        const Cell cell(columns[i] > 0 ? row.Utf8(columns[i]) : QByteArray());
        if (cell.View() != texts[i].View())
            ++differing;
    }
    return differing;
}

QString TextAt(db::RowsView row, int column)
{
    return column > 0 ? row.Text(column) : QString();
}

TextColumns TextColumnsOf(db::RowsView set)
{
    namespace q = questions;
    return {set.FieldPosition(q::Question), set.FieldPosition(q::Answer), set.FieldPosition(q::A),
            set.FieldPosition(q::B),        set.FieldPosition(q::C),      set.FieldPosition(q::D)};
}

// One text for every equal one: a session's and a bank's chapter names
// repeat at every row.
class Names {
public:
    QString Of(const QString& name)
    {
        const auto found = names_.constFind(name);
        if (found != names_.cend())
            return *found;
        names_.insert(name, name);
        return name;
    }

private:
    QHash<QString, QString> names_;
};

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

// A question that holds all the texts of a copy: its key, chapter and number.
struct Holder {
    QString key;
    QString chapter;
    QString number;
};

// The bank's questions are read a batch at a time, so that their texts are
// never all held at once; each batch is walked and let go.
constexpr int kBatch = 2000;
constexpr int kKeyAt = 1;
constexpr int kChapterAt = 2;
constexpr int kNumberAt = 3;
constexpr TextColumns kBankTexts{4, 5, 6, 7, 8, 9};
constexpr int kRowAt = 10; // in a batch

db::Selected SelectBatch(db::Database& database, qint64 after)
{
    const chapters::Statement select =
        chapters::Statement(QStringLiteral("SELECT ID, "))
            .ChapterColumn()
            .Then(QStringLiteral(", QNUM, Question, Answer, A, B, C, D, _rowid_ FROM Questions WHERE _rowid_ > ? "
                                 "ORDER BY _rowid_ LIMIT ?"),
                  {after, kBatch});
    return database.SQLSelect(select.Sql(), select.Values());
}

// The questions of the copy's chapter at its number, with their texts.
db::Selected SelectAtNumber(db::Database& database, const Copy& copy)
{
    const chapters::Statement select =
        chapters::Statement(QStringLiteral("SELECT ID, "))
            .ChapterColumn()
            .Then(QStringLiteral(", QNUM, Question, Answer, A, B, C, D FROM Questions WHERE TRIM(QNUM) = ? AND "),
                  {copy.number})
            .Of(chapters::QuestionsOfRow(copy.chapter))
            .Then(QStringLiteral(" ORDER BY ID"));
    return database.SQLSelect(select.Sql(), select.Values());
}

// What the copies name, worked out after the bank's walk.
class Naming {
public:
    Naming(db::Database& database, const chapters::NamesOfRows& names) : database_(database), names_(names) {}

    // The key the copy (`row` standing on it) names, given the questions that
    // hold all its texts: the one of the copy's chapter at its number; else
    // the only one of its chapter; where its chapter holds none, its
    // chapter's question at its number of which only one text differs
    // (mended since), else the only one that holds them (moved to another
    // chapter). Empty when it names none; `couldBe` then has the questions
    // it could be: those that hold its texts, else its chapter's at its
    // number. The refused read when those cannot be read.
    db::Read<QString> KeyOf(const Copy& copy, db::RowsView row, const TextColumns& textAt,
                            const std::vector<const Holder*>& holding, QStringList& couldBe)
    {
        const Holder* atNumber = nullptr;
        const Holder* ofChapter = nullptr;
        int inChapter = 0, numbered = 0;
        for (const Holder* holder : holding) {
            if (!names_.Holds(copy.chapter, holder->chapter))
                continue;
            ++inChapter;
            ofChapter = holder;
            if (fw::Trim(holder->number) == copy.number) {
                ++numbered;
                atNumber = holder;
            }
        }
        if (numbered == 1)
            return atNumber->key;
        if (inChapter == 1)
            return ofChapter->key;
        for (const Holder* holder : holding)
            couldBe.append(holder->key);
        if (inChapter > 0)
            return QString();
        db::RecordSet sameNumber;
        if (const db::Selected read = SelectAtNumber(database_, copy); !read.Into(sameNumber))
            return read;
        Texts texts;
        ReadTexts(row, textAt, texts);
        QString mended;
        int mendedCount = 0;
        QStringList atItsNumber;
        for (; !sameNumber.AtEOF(); sameNumber.MoveNext()) {
            const QString key = sameNumber.IdxField(kKeyAt).StringValue();
            atItsNumber.append(key);
            if (Differing(sameNumber, kBankTexts, texts) == 1) {
                mended = key;
                ++mendedCount;
            }
        }
        if (mendedCount == 1) {
            couldBe.clear();
            return mended;
        }
        if (holding.size() == 1) {
            couldBe.clear();
            return holding.front()->key;
        }
        if (holding.empty())
            couldBe = atItsNumber;
        return QString();
    }

private:
    db::Database& database_;
    const chapters::NamesOfRows& names_;
};

} // namespace

db::Read<StoredCounts> StoredCounts::SavedSession(db::Database& database, db::RowsView copies)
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
    Names names;
    std::vector<Copy> unkeyed;
    QMultiHash<size_t, int> wanted; // the copies without a key, by the hash of their texts
    db::RowsCopy row = copies.Duplicate();
    Texts texts;
    // The key and the mark read as stored: a text is made only for a key
    // that counts.
    const QByteArray running = kept_marks::kRunning.toUtf8();
    for (; !row.AtEOF(); row.MoveNext()) {
        const db::StoredCell key = row.IdxCell(keyAt);
        const bool answered = row.IdxCell(markAt).Is(running);
        if (key.number ? CopyKeys::IsSavedKey(QString::number(*key.number)) : CopyKeys::IsSavedKey(key.utf8)) {
            if (answered) {
                // Room at the first for every copy left: grown a step at a
                // time, the set hashed its keys again at each step. None for
                // a session without answers, whose set is walked later.
                if (counts.keys.isEmpty())
                    counts.keys.reserve(copies.RecordCount() - row.Position() + 1);
                counts.keys.insert(key.number ? QString::number(*key.number) : QString::fromLatin1(key.utf8));
            }
            continue;
        }
        // A copy is known by its row: the session's rows always have one.
        const std::optional<qint64> id = row.RowId();
        if (!id)
            continue;
        ReadTexts(row, textAt, texts);
        wanted.insert(HashOf(texts), int(unkeyed.size()));
        unkeyed.push_back({*id, row.Position(), answered, names.Of(TextAt(row, chapterAt)),
                           fw::Trim(TextAt(row, numberAt))});
    }
    if (unkeyed.empty())
        return counts;

    // Each copy's questions that hold all its texts: (copy, holder).
    std::vector<Holder> holders;
    std::vector<std::pair<int, size_t>> holding;
    for (qint64 after = std::numeric_limits<qint64>::min();;) {
        db::RecordSet batch;
        if (const db::Selected read = SelectBatch(database, after); !read.Into(batch))
            return read;
        if (batch.AtEOF())
            break;
        for (; !batch.AtEOF(); batch.MoveNext()) {
            after = batch.IdxField(kRowAt).StringValue().toLongLong();
            ReadTexts(batch, kBankTexts, texts);
            const size_t hash = HashOf(texts);
            bool held = false;
            for (auto it = wanted.constFind(hash); it != wanted.cend() && it.key() == hash; ++it) {
                row.MoveTo(unkeyed[size_t(*it)].position);
                if (Differing(row, textAt, texts) != 0)
                    continue;
                if (!held)
                    holders.push_back({batch.IdxField(kKeyAt).StringValue(),
                                       names.Of(batch.IdxField(kChapterAt).StringValue()),
                                       batch.IdxField(kNumberAt).StringValue()});
                held = true;
                holding.emplace_back(*it, holders.size() - 1);
            }
        }
        if (batch.RecordCount() < kBatch)
            break;
    }
    std::stable_sort(holding.begin(), holding.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    chapters::NamesOfRows chapterNames;
    if (const db::Read<chapters::NamesOfRows> read = chapters::NamesOfRows::Read(database); !read.Into(chapterNames))
        return read.Refused();
    Naming naming(database, chapterNames);
    auto next = holding.cbegin();
    std::vector<const Holder*> ofCopy;
    for (int i = 0; i < int(unkeyed.size()); ++i) {
        const Copy& copy = unkeyed[size_t(i)];
        ofCopy.clear();
        for (; next != holding.cend() && next->first == i; ++next)
            ofCopy.push_back(&holders[next->second]);
        row.MoveTo(copy.position);
        QStringList couldBe;
        QString key;
        if (const db::Read<QString> named = naming.KeyOf(copy, row, textAt, ofCopy, couldBe); !named.Into(key))
            return named.Refused();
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

