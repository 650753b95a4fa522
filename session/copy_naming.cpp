#include "session/copy_naming.h"

#include "chapters/chapter_queries.h"
#include "chapters/chapter_statement.h"
#include "db/question_columns.h"
#include "db/session_copy_columns.h"
#include "framework/text.h"
#include "testwindow/copy_keys.h"

#include <QMultiHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace copy_naming {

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

void ReadTexts(db::RowsView row, const TextColumns& columns, Texts& texts)
{
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = Cell(columns[i] > 0 ? row.Utf8(columns[i]) : QByteArray());
}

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

// One text for every equal one: chapter names repeat at every row.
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

// Numbers compared as numbers where both are, before any that is not.
bool NumberBefore(const QString& a, const QString& b)
{
    bool aNumber = false, bNumber = false;
    const qlonglong x = a.toLongLong(&aNumber);
    const qlonglong y = b.toLongLong(&bNumber);
    if (aNumber != bNumber)
        return aNumber;
    if (aNumber && x != y)
        return x < y;
    return a < b;
}

// A copy without a key: its row and place in the set, its session, and the
// chapter and number its question had.
struct Copy {
    qint64 row;
    int position;
    QString session;
    QString chapter;
    QString number;
};

// A question that holds all the texts of some copy.
struct Holder {
    QString key;
    QString chapter;
    QString number;
};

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

} // namespace

db::Read<QHash<qint64, QString>> KeylessCopies(db::Database& database, db::RowsView copies)
{
    QHash<qint64, QString> named;
    const int keyAt = copies.FieldPosition(session_copy::Clone);
    const int sessionAt = copies.FieldPosition(session_copy::Bookmark);
    const int chapterAt = copies.FieldPosition(questions::Chapter);
    const int numberAt = copies.FieldPosition(questions::QNUM);
    const TextColumns textAt = TextColumnsOf(copies);
    Names names;
    std::vector<Copy> keyless;
    QMultiHash<size_t, int> wanted; // the copies without a key, by the hash of their texts
    db::RowsCopy row = copies.Duplicate();
    Texts texts;
    for (; !row.AtEOF(); row.MoveNext()) {
        const db::StoredCell key = row.IdxCell(keyAt);
        if (key.number ? CopyKeys::IsSavedKey(QString::number(*key.number)) : CopyKeys::IsSavedKey(key.utf8))
            continue;
        const std::optional<qint64> id = row.RowId();
        if (!id)
            continue;
        ReadTexts(row, textAt, texts);
        wanted.insert(HashOf(texts), int(keyless.size()));
        keyless.push_back({*id, row.Position(), names.Of(TextAt(row, sessionAt)), names.Of(TextAt(row, chapterAt)),
                           fw::Trim(TextAt(row, numberAt))});
    }
    if (keyless.empty())
        return named;

    // Each copy's questions that hold all its texts: (copy, holder).
    std::vector<Holder> holders;
    std::vector<std::pair<int, int>> holding;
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
                row.MoveTo(keyless[size_t(*it)].position);
                if (Differing(row, textAt, texts) != 0)
                    continue;
                if (!held)
                    holders.push_back({batch.IdxField(kKeyAt).StringValue(),
                                       names.Of(batch.IdxField(kChapterAt).StringValue()),
                                       fw::Trim(batch.IdxField(kNumberAt).StringValue())});
                held = true;
                holding.emplace_back(*it, int(holders.size()) - 1);
            }
        }
        if (batch.RecordCount() < kBatch)
            break;
    }
    std::stable_sort(holding.begin(), holding.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    chapters::NamesOfRows chapterNames;
    if (const db::Read<chapters::NamesOfRows> read = chapters::NamesOfRows::Read(database); !read.Into(chapterNames))
        return read.Refused();

    // The copies of one session that hold the same texts in the same
    // chapter share their holders there: twins, paired in order.
    std::map<std::pair<QString, std::vector<int>>, std::vector<int>> twins;
    std::vector<int> unpaired;
    auto next = holding.cbegin();
    for (int i = 0; i < int(keyless.size()); ++i) {
        const Copy& copy = keyless[size_t(i)];
        std::vector<int> ofChapter;
        for (; next != holding.cend() && next->first == i; ++next)
            if (chapterNames.Holds(copy.chapter, holders[size_t(next->second)].chapter))
                ofChapter.push_back(next->second);
        if (ofChapter.empty())
            unpaired.push_back(i);
        else
            twins[{copy.session, std::move(ofChapter)}].push_back(i);
    }
    QHash<QString, QSet<QString>> taken; // by session: the questions paired
    for (auto& [group, members] : twins) {
        std::vector<int> questions = group.second;
        std::stable_sort(members.begin(), members.end(), [&](int a, int b) {
            return NumberBefore(keyless[size_t(a)].number, keyless[size_t(b)].number);
        });
        std::stable_sort(questions.begin(), questions.end(), [&](int a, int b) {
            const Holder& x = holders[size_t(a)];
            const Holder& y = holders[size_t(b)];
            if (x.number != y.number)
                return NumberBefore(x.number, y.number);
            return NumberBefore(x.key, y.key);
        });
        for (size_t i = 0; i < members.size(); ++i) {
            if (i < questions.size()) {
                const QString& key = holders[size_t(questions[i])].key;
                named.insert(keyless[size_t(members[i])].row, key);
                taken[group.first].insert(key);
            } else {
                unpaired.push_back(members[i]);
            }
        }
    }
    std::sort(unpaired.begin(), unpaired.end());

    // The rest: the chapter's one question at the copy's number with one
    // text mended since.
    for (const int i : unpaired) {
        const Copy& copy = keyless[size_t(i)];
        QString mended;
        int mendedCount = 0;
        db::RecordSet sameNumber;
        if (const db::Selected read = SelectAtNumber(database, copy); !read.Into(sameNumber))
            return read;
        if (!sameNumber.AtEOF()) {
            row.MoveTo(copy.position);
            ReadTexts(row, textAt, texts);
        }
        for (; !sameNumber.AtEOF(); sameNumber.MoveNext()) {
            const QString key = sameNumber.IdxField(kKeyAt).StringValue();
            if (Differing(sameNumber, kBankTexts, texts) == 1 && !taken.value(copy.session).contains(key)) {
                mended = key;
                ++mendedCount;
            }
        }
        if (mendedCount == 1) {
            named.insert(copy.row, mended);
            taken[copy.session].insert(mended);
        } else {
            named.insert(copy.row, QString());
        }
    }
    return named;
}

} // namespace copy_naming
