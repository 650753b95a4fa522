#include "session/copy_naming.h"

#include "chapters/chapter_queries.h"
#include "chapters/chapter_statement.h"
#include "db/question_columns.h"
#include "db/session_copy_columns.h"
#include "testwindow/copy_keys.h"

#include <QByteArrayView>

#include <algorithm>
#include <limits>
#include <utility>

namespace copy_naming {

namespace {

constexpr int kTexts = 6;

// A cell's text trimmed and hashed, read in place where it can be: a text
// that begins or ends with a character beyond ASCII is trimmed as a QString
// is, so that both sides of a comparison are trimmed alike.
size_t HashOfCell(const QByteArray& raw)
{
    QByteArrayView view = QByteArrayView(raw).trimmed();
    if (!view.isEmpty() && (uchar(view.front()) >= 0x80 || uchar(view.back()) >= 0x80)) {
        const QByteArray trimmed = QString::fromUtf8(raw).trimmed().toUtf8();
        return qHash(QByteArrayView(trimmed), 0);
    }
    return qHash(view, 0);
}

size_t Whole(const TextHashes& texts)
{
    size_t whole = 0;
    for (const size_t text : texts)
        whole = whole * 1000003u ^ text;
    return whole;
}

int Differing(const TextHashes& a, const TextHashes& b)
{
    int differing = 0;
    for (int i = 0; i < kTexts; ++i)
        differing += a[size_t(i)] != b[size_t(i)];
    return differing;
}

// A number as SQLite's TRIM leaves it: blanks off both ends.
QByteArray TrimmedNumber(QByteArrayView number)
{
    while (!number.isEmpty() && number.front() == ' ')
        number = number.sliced(1);
    while (!number.isEmpty() && number.back() == ' ')
        number.chop(1);
    return number.toByteArray();
}

QByteArray NumberOf(const db::StoredCell& cell)
{
    if (cell.number)
        return QByteArray::number(*cell.number);
    return TrimmedNumber(cell.utf8);
}

std::vector<int> Matching(const std::vector<std::pair<size_t, int>>& sorted, size_t hash)
{
    std::vector<int> found;
    auto it = std::lower_bound(sorted.cbegin(), sorted.cend(), std::pair<size_t, int>(hash, std::numeric_limits<int>::min()));
    for (; it != sorted.cend() && it->first == hash; ++it)
        found.push_back(it->second);
    return found;
}

// Keys compared as numbers where both are, before any that is not.
bool KeyBefore(const QString& a, const QString& b)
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

constexpr int kBatch = 2000;
constexpr int kKeyAt = 1;
constexpr int kChapterAt = 2;
constexpr int kNumberAt = 3;
constexpr int kFirstTextAt = 4;
constexpr int kRowAt = 10;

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

} // namespace

struct Bank::Names {
    chapters::NamesOfRows rows;
};

db::Read<std::shared_ptr<const Bank>> Bank::Read(db::Database& database, const std::function<bool(qint64)>& goOn)
{
    std::shared_ptr<Bank> bank(new Bank);
    auto names = std::make_shared<Names>();
    if (const auto read = chapters::NamesOfRows::Read(database); !read.Into(names->rows))
        return read.Refused();
    bank->names_ = std::move(names);
    QHash<QString, int> chapterIndex;
    for (qint64 after = std::numeric_limits<qint64>::min();;) {
        if (goOn && !goOn(qint64(bank->questions_.size()))) {
            bank->stopped_ = true;
            return std::shared_ptr<const Bank>(std::move(bank));
        }
        db::RecordSet batch;
        if (const db::Selected read = SelectBatch(database, after); !read.Into(batch))
            return read;
        for (db::RowsCopy row = db::RowsView(batch).Duplicate(); !row.AtEOF(); row.MoveNext()) {
            after = row.IdxCell(kRowAt).number.value_or(after);
            Question question;
            question.key = row.IdxField(kKeyAt).StringValue();
            const QString chapter = row.IdxField(kChapterAt).StringValue();
            auto found = chapterIndex.constFind(chapter);
            if (found == chapterIndex.cend()) {
                found = chapterIndex.insert(chapter, int(bank->chapters_.size()));
                bank->chapters_.push_back(chapter);
            }
            question.chapter = *found;
            question.number = NumberOf(row.IdxCell(kNumberAt));
            for (int i = 0; i < kTexts; ++i)
                question.texts[size_t(i)] = HashOfCell(row.IdxField(kFirstTextAt + i).Utf8Value());
            const int at = int(bank->questions_.size());
            bank->byTexts_.emplace_back(Whole(question.texts), at);
            bank->byNumber_.emplace_back(qHash(question.number), at);
            bank->questions_.push_back(std::move(question));
        }
        if (batch.RecordCount() < kBatch)
            break;
    }
    std::sort(bank->byTexts_.begin(), bank->byTexts_.end());
    std::sort(bank->byNumber_.begin(), bank->byNumber_.end());
    return std::shared_ptr<const Bank>(std::move(bank));
}

bool Bank::Holds(const QString& copyChapter, int chapter) const
{
    return names_->rows.Holds(copyChapter, chapters_[size_t(chapter)]);
}

std::vector<int> Bank::WithTexts(size_t whole) const
{
    return Matching(byTexts_, whole);
}

std::vector<int> Bank::AtNumber(const QByteArray& number) const
{
    std::vector<int> found = Matching(byNumber_, qHash(number));
    std::erase_if(found, [&](int at) { return questions_[size_t(at)].number != number; });
    return found;
}

CopyReader::CopyReader(db::RowsView copies)
    : keyAt_(copies.FieldPosition(session_copy::Clone)),
      chapterAt_(copies.FieldPosition(questions::Chapter)),
      numberAt_(copies.FieldPosition(questions::QNUM)),
      textAt_{copies.FieldPosition(questions::Question), copies.FieldPosition(questions::Answer),
              copies.FieldPosition(questions::A),        copies.FieldPosition(questions::B),
              copies.FieldPosition(questions::C),        copies.FieldPosition(questions::D)}
{}

std::optional<KeylessCopy> CopyReader::Keyless(const db::RowsCopy& at)
{
    if (keyAt_ > 0) {
        const db::StoredCell key = at.IdxCell(keyAt_);
        if (key.number ? CopyKeys::IsSavedKey(QString::number(*key.number)) : CopyKeys::IsSavedKey(key.utf8))
            return std::nullopt;
    }
    const std::optional<qint64> id = at.RowId();
    if (!id)
        return std::nullopt;
    KeylessCopy copy;
    copy.row = *id;
    const QString chapter = chapterAt_ > 0 ? at.IdxField(chapterAt_).StringValue() : QString();
    copy.chapter = *chapters_.insert(chapter, chapters_.value(chapter, chapter));
    copy.number = numberAt_ > 0 ? NumberOf(at.IdxCell(numberAt_)) : QByteArray();
    for (size_t i = 0; i < copy.texts.size(); ++i)
        copy.texts[i] = HashOfCell(textAt_[i] > 0 ? at.IdxField(textAt_[i]).Utf8Value() : QByteArray());
    return copy;
}

std::vector<QString> Name(const Bank& bank, const std::vector<KeylessCopy>& session)
{
    const std::vector<Bank::Question>& questions = bank.Questions();
    const size_t copies = session.size();

    // Whether each of the copies' chapters can be each of the bank's: asked
    // once a pair.
    QHash<QString, std::vector<signed char>> holds;
    auto inChapter = [&](const KeylessCopy& copy, int question) {
        std::vector<signed char>& of = holds[copy.chapter];
        if (of.empty())
            of.assign(bank.Chapters().size(), -1);
        signed char& known = of[size_t(questions[size_t(question)].chapter)];
        if (known < 0)
            known = bank.Holds(copy.chapter, questions[size_t(question)].chapter) ? 1 : 0;
        return known == 1;
    };

    // What each copy could be: the questions of its chapter holding all its
    // texts (`exact`), and those at its number differing in one (`mended`).
    std::vector<std::vector<int>> exact(copies);
    std::vector<std::vector<int>> mended(copies);
    for (int c = 0; c < int(copies); ++c) {
        const KeylessCopy& copy = session[size_t(c)];
        for (const int q : bank.WithTexts(Whole(copy.texts)))
            if (questions[size_t(q)].texts == copy.texts && inChapter(copy, q))
                exact[size_t(c)].push_back(q);
        for (const int q : bank.AtNumber(copy.number))
            if (Differing(questions[size_t(q)].texts, copy.texts) == 1 && inChapter(copy, q))
                mended[size_t(c)].push_back(q);
    }

    // Copies and questions holding the same texts at the same number, where
    // no question at that number mended since could be the copy too: paired
    // in order.
    std::vector<QString> named(copies);
    std::vector<bool> paired(copies, false);
    std::vector<bool> taken(questions.size(), false);
    std::vector<int> atOwnNumber;
    for (int c = 0; c < int(copies); ++c)
        if (mended[size_t(c)].empty())
            for (const int q : exact[size_t(c)])
                if (questions[size_t(q)].number == session[size_t(c)].number) {
                    atOwnNumber.push_back(c);
                    break;
                }
    // Grouped by chapter, number and texts; in each group the copies stay in
    // their order in the session.
    auto groupBefore = [&](int a, int b) {
        const KeylessCopy& x = session[size_t(a)];
        const KeylessCopy& y = session[size_t(b)];
        if (x.chapter != y.chapter)
            return x.chapter < y.chapter;
        if (x.number != y.number)
            return x.number < y.number;
        if (x.texts != y.texts)
            return x.texts < y.texts;
        return a < b;
    };
    std::sort(atOwnNumber.begin(), atOwnNumber.end(), groupBefore);
    for (size_t first = 0; first < atOwnNumber.size();) {
        size_t end = first + 1;
        auto sameGroup = [&](int a, int b) {
            const KeylessCopy& x = session[size_t(a)];
            const KeylessCopy& y = session[size_t(b)];
            return x.chapter == y.chapter && x.number == y.number && x.texts == y.texts;
        };
        while (end < atOwnNumber.size() && sameGroup(atOwnNumber[first], atOwnNumber[end]))
            ++end;
        const KeylessCopy& copy = session[size_t(atOwnNumber[first])];
        std::vector<int> holders;
        for (const int q : exact[size_t(atOwnNumber[first])])
            if (questions[size_t(q)].number == copy.number)
                holders.push_back(q);
        std::sort(holders.begin(), holders.end(),
                  [&](int a, int b) { return KeyBefore(questions[size_t(a)].key, questions[size_t(b)].key); });
        for (size_t i = 0; first + i < end && i < holders.size(); ++i) {
            const int c = atOwnNumber[first + i];
            named[size_t(c)] = questions[size_t(holders[i])].key;
            paired[size_t(c)] = true;
            taken[size_t(holders[i])] = true;
        }
        first = end;
    }

    // The rest: a copy whose only question left no other copy could be.
    std::vector<int> wantedBy(questions.size(), 0);
    auto left = [&](int c) {
        std::vector<int> could;
        for (const auto* list : {&exact[size_t(c)], &mended[size_t(c)]})
            for (const int q : *list)
                if (!taken[size_t(q)])
                    could.push_back(q);
        return could;
    };
    for (int c = 0; c < int(copies); ++c)
        for (const int q : left(c))
            ++wantedBy[size_t(q)];
    for (int c = 0; c < int(copies); ++c) {
        if (paired[size_t(c)])
            continue;
        const std::vector<int> could = left(c);
        if (could.size() == 1 && wantedBy[size_t(could.front())] == 1)
            named[size_t(c)] = questions[size_t(could.front())].key;
    }
    return named;
}

db::Read<QHash<qint64, QString>> KeylessCopies(db::Database& database, db::RowsView copies)
{
    QHash<qint64, QString> named;
    std::vector<KeylessCopy> session;
    CopyReader reader(copies);
    for (db::RowsCopy row = copies.Duplicate(); !row.AtEOF(); row.MoveNext())
        if (std::optional<KeylessCopy> copy = reader.Keyless(row))
            session.push_back(std::move(*copy));
    if (session.empty())
        return named;
    std::shared_ptr<const Bank> bank;
    if (const auto read = Bank::Read(database); !read.Into(bank))
        return read.Refused();
    const std::vector<QString> keys = Name(*bank, session);
    for (size_t i = 0; i < session.size(); ++i)
        named.insert(session[i].row, keys[i]);
    return named;
}

} // namespace copy_naming
