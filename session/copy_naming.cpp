/*
 * Matches saved copies that carry no saved key to the bank's questions by hashed texts, chapter
 * and number. Bank::Read walks the Questions table in rowid batches, hashing each question's six
 * texts and keeping two indexes sorted for binary search: one by the hash of all six texts
 * together, one by chapter and number. CopyReader turns each Clone row without a saved key into a
 * KeylessCopy hashed the same way. Name finds each copy's candidates, pairs groups of identical
 * copies with their questions in key order, and then names any copy left with a single candidate
 * that no other copy wants. KeylessCopies runs these in that order and maps each copy's row to the
 * key found.
 */
#include "session/copy_naming.h"

#include "chapters/chapter_queries.h"
#include "chapters/chapter_statement.h"
#include "db/answer_letter.h"
#include "db/question_columns.h"
#include "db/session_copy_columns.h"
#include "testwindow/copy_keys.h"

#include <QByteArrayView>

#include <algorithm>
#include <limits>
#include <utility>

namespace copy_naming {

namespace {

// The six texts in the order of SelectBatch's columns and textAt_: question, answer, A, B, C, D;
// index 1 is the answer.
constexpr int kTexts = 6;

// A cell's text trimmed and hashed, read in place: a text that begins or
// ends with a character beyond ASCII is trimmed as a QString is, so that
// both sides of a comparison are trimmed alike.
size_t HashOfCell(const db::StoredCell& cell)
{
    // A numeric cell hashes its decimal digits, so the number 12 and the stored text " 12 " hash
    // alike.
    if (cell.number)
        return qHash(QByteArrayView(QByteArray::number(*cell.number)), 0);
    QByteArrayView view = cell.utf8.trimmed();
    // The byte trim only removes ASCII blanks, so a multibyte character at either end may be one
    // that QString::trimmed removes; such a text is decoded, trimmed and re-encoded before
    // hashing.
    if (!view.isEmpty() && (uchar(view.front()) >= 0x80 || uchar(view.back()) >= 0x80)) {
        const QByteArray trimmed = QString::fromUtf8(cell.utf8).trimmed().toUtf8();
        return qHash(QByteArrayView(trimmed), 0);
    }
    return qHash(view, 0);
}

// The answer as the letter it names: "c" and "C" are one answer.
size_t HashOfAnswer(const db::StoredCell& cell)
{
    // A single-character answer that OptionOf maps to an option hashes as that option's letter
    // from "ABCD", so every spelling OptionOf accepts for one option hashes alike; a number or any
    // other text falls back to the plain cell hash.
    if (const QByteArrayView letter = cell.utf8.trimmed(); !cell.number && letter.size() == 1) {
        const int option = questions::OptionOf(QString(QLatin1Char(letter.front())));
        if (option >= 0)
            return qHash(QByteArrayView("ABCD").sliced(option, 1), 0);
    }
    return HashOfCell(cell);
}

// Each of the six texts, the answer by the letter it names.
size_t HashOfText(int text, const db::StoredCell& cell)
{
    return text == 1 ? HashOfAnswer(cell) : HashOfCell(cell);
}

// The chapter index seeds the hash, so one number in two chapters gives two keys; a collision can
// still happen, and AtNumber filters it out.
size_t ChapterNumberHash(int chapter, const QByteArray& number)
{
    return qHash(number, size_t(chapter) * 0x9E3779B97F4A7C15ull);
}

// 0 means all six hashes agree; exactly 1 marks a question at the copy's number as mended.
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
    // Only spaces are removed, so a tab or newline around a number stays part of it.
    while (!number.isEmpty() && number.front() == ' ')
        number = number.sliced(1);
    while (!number.isEmpty() && number.back() == ' ')
        number.chop(1);
    return number.toByteArray();
}

// A numeric cell becomes its decimal text and a text cell is trimmed of spaces, so 7 and " 7 "
// give the same number.
QByteArray NumberOf(const db::StoredCell& cell)
{
    if (cell.number)
        return QByteArray::number(*cell.number);
    return TrimmedNumber(cell.utf8);
}

std::vector<int> Matching(const std::vector<std::pair<size_t, int>>& sorted, size_t hash)
{
    std::vector<int> found;
    // Pairs are sorted by hash and then index, so pairing the hash with the smallest int finds the
    // first entry of that hash; indexes come back ascending and may include hash collisions.
    auto it = std::lower_bound(sorted.cbegin(), sorted.cend(), std::pair<size_t, int>(hash, std::numeric_limits<int>::min()));
    for (; it != sorted.cend() && it->first == hash; ++it)
        found.push_back(it->second);
    return found;
}

// Keys compared as numbers where both are, before any that is not.
bool KeyBefore(const Bank::Question& a, const Bank::Question& b)
{
    // Example: keys 10, 9 and "a" sort as 9, 10, "a"; numeric keys compare as numbers and text
    // keys by text.
    if (a.key.has_value() != b.key.has_value())
        return a.key.has_value();
    if (a.key)
        return *a.key < *b.key;
    return a.keyText < b.keyText;
}

// Positions follow SelectBatch's select list, counting its first column (ID) as 1.
constexpr int kBatch = 2000;
constexpr int kKeyAt = 1;
constexpr int kChapterAt = 2;
constexpr int kNumberAt = 3;
constexpr int kFirstTextAt = 4;
constexpr int kRowAt = 10;

// Pages by rowid: each call returns at most kBatch rows after the last rowid seen, and the first
// call uses the lowest qint64, so every row qualifies.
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
    // The constructor is private, so make_shared cannot be used here.
    std::shared_ptr<Bank> bank(new Bank);
    auto names = std::make_shared<Names>();
    // Chapter names are read before any question; if they cannot be read, that refusal is returned
    // and no bank is built.
    if (const auto read = chapters::NamesOfRows::Read(database); !read.Into(names->rows))
        return read.Refused();
    bank->names_ = std::move(names);
    QHash<QString, int> chapterIndex;
    QByteArray lastChapterUtf8;
    int lastChapter = -1;
    for (qint64 after = std::numeric_limits<qint64>::min();;) {
        // goOn is asked before every batch, the first included; false ends the read and returns
        // the bank as read so far, marked stopped.
        if (goOn && !goOn(qint64(bank->questions_.size()))) {
            bank->stopped_ = true;
            return std::shared_ptr<const Bank>(std::move(bank));
        }
        db::RecordSet batch;
        if (const db::Selected read = SelectBatch(database, after); !read.Into(batch))
            return read;
        for (db::RowsCopy row = db::RowsView(batch).Duplicate(); !row.AtEOF(); row.MoveNext()) {
            // The last rowid seen starts the next batch; a row whose rowid is not a number leaves
            // the previous value in place.
            after = row.IdxCell(kRowAt).number.value_or(after);
            Question question;
            if (const db::StoredCell key = row.IdxCell(kKeyAt); key.number)
                question.key = key.number;
            else
                question.keyText = row.IdxField(kKeyAt).StringValue();
            // The questions of a chapter mostly come together: its name is
            // made once a run of them.
            const db::StoredCell chapterCell = row.IdxCell(kChapterAt);
            // A numeric chapter cell has no bytes to compare, so it is always read again.
            if (lastChapter < 0 || chapterCell.number || chapterCell.utf8 != QByteArrayView(lastChapterUtf8)) {
                const QString chapter = row.IdxField(kChapterAt).StringValue();
                auto found = chapterIndex.constFind(chapter);
                // Each distinct chapter name gets one index into chapters_, in the order first
                // seen.
                if (found == chapterIndex.cend()) {
                    found = chapterIndex.insert(chapter, int(bank->chapters_.size()));
                    bank->chapters_.push_back(chapter);
                }
                lastChapter = *found;
                lastChapterUtf8 = chapterCell.number ? QByteArray() : chapterCell.utf8.toByteArray();
            }
            question.chapter = lastChapter;
            question.number = NumberOf(row.IdxCell(kNumberAt));
            for (int i = 0; i < kTexts; ++i)
                question.texts[size_t(i)] = HashOfText(i, row.IdxCell(kFirstTextAt + i));
            const int at = int(bank->questions_.size());
            bank->byTexts_.emplace_back(Bank::Whole(question.texts), at);
            bank->byNumber_.emplace_back(ChapterNumberHash(question.chapter, question.number), at);
            bank->questions_.push_back(std::move(question));
        }
        // Only a short batch ends the loop; a full batch of 2000 leads to one more select, which
        // may come back empty.
        if (batch.RecordCount() < kBatch)
            break;
    }
    // Both indexes are sorted once, after the last batch, so Matching can binary-search them.
    std::sort(bank->byTexts_.begin(), bank->byTexts_.end());
    std::sort(bank->byNumber_.begin(), bank->byNumber_.end());
    return std::shared_ptr<const Bank>(std::move(bank));
}

std::vector<int> Bank::ChaptersHolding(const QString& copyChapter) const
{
    std::vector<int> holding;
    // Asks the chapter names about every bank chapter; Name caches the result for each copy
    // chapter.
    for (int chapter = 0; chapter < int(chapters_.size()); ++chapter)
        if (names_->rows.Holds(copyChapter, chapters_[size_t(chapter)]))
            holding.push_back(chapter);
    return holding;
}

std::vector<int> Bank::WithTexts(size_t whole) const
{
    return Matching(byTexts_, whole);
}

std::vector<int> Bank::AtNumber(int chapter, const QByteArray& number) const
{
    // The hash only narrows the search; comparing chapter and number drops collisions.
    std::vector<int> found = Matching(byNumber_, ChapterNumberHash(chapter, number));
    std::erase_if(found, [&](int at) {
        const Question& question = questions_[size_t(at)];
        return question.chapter != chapter || question.number != number;
    });
    return found;
}

size_t Bank::Whole(const TextHashes& texts)
{
    size_t whole = 0;
    for (const size_t text : texts)
        whole = whole * 1000003u ^ text;
    return whole;
}

// Positions are looked up by name once; Keyless treats a position not above 0 as a missing column.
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
        // A numeric key is turned into text before the saved-key test; a copy that keeps a saved
        // key is skipped.
        if (key.number ? CopyKeys::IsSavedKey(QString::number(*key.number)) : CopyKeys::IsSavedKey(key.utf8))
            return std::nullopt;
    }
    const std::optional<qint64> id = at.RowId();
    // A copy without a rowid cannot be named by row, so it is skipped.
    if (!id)
        return std::nullopt;
    KeylessCopy copy;
    copy.row = *id;
    if (chapterAt_ > 0) {
        const db::StoredCell chapter = at.IdxCell(chapterAt_);
        // A null lastChapter_ forces the first read; after that, the name is read again only when
        // the cell's bytes change.
        if (lastChapter_.isNull() || chapter.number || chapter.utf8 != QByteArrayView(lastChapterUtf8_)) {
            lastChapter_ = at.IdxField(chapterAt_).StringValue();
            lastChapterUtf8_ = chapter.number ? QByteArray() : chapter.utf8.toByteArray();
        }
        copy.chapter = lastChapter_;
    }
    copy.number = numberAt_ > 0 ? NumberOf(at.IdxCell(numberAt_)) : QByteArray();
    for (size_t i = 0; i < copy.texts.size(); ++i)
        copy.texts[i] = HashOfText(int(i), textAt_[i] > 0 ? at.IdxCell(textAt_[i]) : db::StoredCell{});
    return copy;
}

std::vector<QString> Name(const Bank& bank, const std::vector<KeylessCopy>& session)
{
    const std::vector<Bank::Question>& questions = bank.Questions();
    const size_t copies = session.size();

    // The bank's chapters each of the copies' chapters can be: asked once a
    // chapter (the copies of one chapter come together).
    QHash<QString, std::vector<int>> holding;
    // Caches the chapter list for the most recent copy chapter; it is reset from the hash after
    // each insert, so it never outlives a rehash.
    const std::vector<int>* chaptersOf = nullptr;
    const QString* chaptersOfName = nullptr;

    // What each copy could be: the questions of its chapter holding all its
    // texts (`exact`), and those at its number differing in one (`mended`).
    std::vector<std::vector<int>> exact(copies);
    std::vector<std::vector<int>> mended(copies);
    for (size_t c = 0; c < copies; ++c) {
        const KeylessCopy& copy = session[c];
        if (!chaptersOfName || *chaptersOfName != copy.chapter) {
            auto found = holding.find(copy.chapter);
            if (found == holding.end())
                found = holding.insert(copy.chapter, bank.ChaptersHolding(copy.chapter));
            chaptersOf = &*found;
            chaptersOfName = &copy.chapter;
        }
        // A copy whose chapter matches no bank chapter gets no candidates and names none.
        if (chaptersOf->empty())
            continue;
        for (const int q : bank.WithTexts(Bank::Whole(copy.texts))) {
            const Bank::Question& question = questions[size_t(q)];
            // Compares all six hashes and checks chapter membership, so a hit on the whole hash
            // alone never counts.
            if (question.texts == copy.texts &&
                std::find(chaptersOf->cbegin(), chaptersOf->cend(), question.chapter) != chaptersOf->cend())
                exact[c].push_back(q);
        }
        // The mended candidates are those in the copy's chapters, at its number, with exactly one
        // text different; they can never overlap the exact ones.
        for (const int chapter : *chaptersOf)
            for (const int q : bank.AtNumber(chapter, copy.number))
                if (Differing(questions[size_t(q)].texts, copy.texts) == 1)
                    mended[c].push_back(q);
    }

    // Copies and questions holding the same texts at the same number, where
    // no question at that number mended since could be the copy too: paired
    // in order, the copies as the session holds them, the questions by key.
    std::vector<QString> named(copies);
    std::vector<bool> paired(copies, false);
    std::vector<bool> taken(questions.size(), false);
    // The questions holding a copy's texts at its own number, by key.
    std::vector<std::vector<int>> own(copies);
    for (size_t c = 0; c < copies; ++c) {
        for (const int q : exact[c])
            if (questions[size_t(q)].number == session[c].number)
                own[c].push_back(q);
        std::sort(own[c].begin(), own[c].end(),
                  [&](int a, int b) { return KeyBefore(questions[size_t(a)], questions[size_t(b)]); });
    }
    // A group: the copies of one number and texts that the same questions
    // could be (a chapter's name spelt in other capitals is the same
    // chapter), found by a hash and then compared.
    std::vector<std::pair<size_t, size_t>> atOwnNumber;
    // A copy with any mended candidate is left out of the groups, as the rule requires; the key
    // with chapter 0 gathers copies of one number and texts, and the group loop compares them
    // again.
    for (size_t c = 0; c < copies; ++c)
        if (mended[c].empty() && !own[c].empty())
            atOwnNumber.emplace_back(ChapterNumberHash(0, session[c].number) ^ Bank::Whole(session[c].texts), c);
    std::sort(atOwnNumber.begin(), atOwnNumber.end());
    std::vector<bool> grouped(copies, false);
    for (size_t first = 0; first < atOwnNumber.size(); ++first) {
        const size_t lead = atOwnNumber[first].second;
        if (grouped[lead])
            continue;
        std::vector<size_t> group;
        for (size_t i = first; i < atOwnNumber.size() && atOwnNumber[i].first == atOwnNumber[first].first; ++i) {
            const size_t c = atOwnNumber[i].second;
            // A copy joins the lead's group only if its number, texts and sorted own list match
            // the lead's exactly; grouped stops it from joining another group.
            if (!grouped[c] && session[c].number == session[lead].number && session[c].texts == session[lead].texts &&
                own[c] == own[lead]) {
                group.push_back(c);
                grouped[c] = true;
            }
        }
        size_t next = 0;
        // Copies in a group follow session order (the sort breaks ties by index), and questions
        // follow key order, skipping those taken by earlier groups. Example: two copies and own
        // keys 4, 7, 9 give 4 and 7; a copy left over goes to the final step.
        for (const int q : own[lead]) {
            if (next == group.size())
                break;
            if (taken[size_t(q)])
                continue;
            named[group[next]] = questions[size_t(q)].Key();
            paired[group[next]] = true;
            taken[size_t(q)] = true;
            ++next;
        }
    }

    // The rest: a copy whose only question left no other copy could be.
    std::vector<int> wantedBy(questions.size(), 0);
    auto left = [&](size_t c) {
        std::vector<int> could;
        for (const auto* list : {&exact[c], &mended[c]})
            for (const int q : *list)
                if (!taken[size_t(q)])
                    could.push_back(q);
        return could;
    };
    for (size_t c = 0; c < copies; ++c)
        for (const int q : left(c))
            ++wantedBy[size_t(q)];
    for (size_t c = 0; c < copies; ++c) {
        if (paired[c])
            continue;
        const std::vector<int> could = left(c);
        // Example: a copy whose only free candidate is q5, which no other copy lists, names q5; if
        // another copy also lists q5, neither names it.
        if (could.size() == 1 && wantedBy[size_t(could.front())] == 1)
            named[c] = questions[size_t(could.front())].Key();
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
    // With no keyless copy, the bank is never read.
    if (session.empty())
        return named;
    std::shared_ptr<const Bank> bank;
    if (const auto read = Bank::Read(database); !read.Into(bank))
        return read.Refused();
    const std::vector<QString> keys = Name(*bank, session);
    // Each row maps to its key, or to an empty string where the copy names none.
    for (size_t i = 0; i < session.size(); ++i)
        named.insert(session[i].row, keys[i]);
    return named;
}

} // namespace copy_naming
