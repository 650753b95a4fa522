#include "session/session_owner.h"

#include "session/counted_record.h"

#include "chapters/chapter_statement.h"
#include "db/mark_columns.h"
#include "db/mark_writes.h"
#include "db/transaction.h"
#include "framework/event_loop_yield.h"
#include "framework/outside_end.h"
#include "session/card.h"
#include "session/kept_marks.h"
#include "session/marks_cursor.h"
#include "session/score.h"
#include "testwindow/percentage.h"
#include "testwindow/settings_row.h"

#include <QStringList>

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

namespace {

// The number a key names when it is a plain number as the program gives
// them (no sign, no leading zero, a key's length), which is written back
// digit for digit; none for any other text.
std::optional<qint64> PlainNumber(const QString& key)
{
    if (key.isEmpty() || key.size() > 18 || key.front() == u'0')
        return std::nullopt;
    qint64 number = 0;
    for (const QChar c : key) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        number = number * 10 + (c.unicode() - u'0');
    }
    return number;
}

// A plain number in the text order of its digits, as the index on the kept
// keys orders them ("10" before "9"): its digits padded with zeros to a
// key's length, then the shorter first ("1" before "10").
struct TextOrder {
    qint64 padded;
    int digits;
    qint64 number;
    bool operator<(const TextOrder& other) const
    {
        return padded != other.padded ? padded < other.padded : digits < other.digits;
    }
};

TextOrder InTextOrder(qint64 number)
{
    int digits = 1;
    for (qint64 rest = number; rest >= 10; rest /= 10)
        ++digits;
    qint64 padded = number;
    for (int i = digits; i < 18; ++i)
        padded *= 10;
    return {padded, digits, number};
}

// `keys` as a JSON array of strings, in one order whatever the set's: the
// plain numbers in the order of their text, then any other text in its own
// order, so that a bank holds the same rows for the same session. The order
// is the index's (KeptMarkByKey, on the text): each row's entry then goes
// at the index's end, where the numbers' own order ("9" before "10") sent
// each to a page of its own. Written by hand: Qt's JSON classes, or a text
// built a character at a time, cost more than the insert they feed.
QString KeysAsJsonArray(const QSet<QString>& keys)
{
    std::vector<TextOrder> numbers;
    numbers.reserve(size_t(keys.size()));
    QStringList others;
    for (const QString& key : keys) {
        if (const std::optional<qint64> number = PlainNumber(key))
            numbers.push_back(InTextOrder(*number));
        else
            others.append(key);
    }
    std::sort(numbers.begin(), numbers.end());
    std::sort(others.begin(), others.end());
    // A number takes at most 18 digits, two quotes and a comma.
    QByteArray json(qsizetype(numbers.size()) * 21 + 2, Qt::Uninitialized);
    char* out = json.data();
    *out++ = '[';
    for (const TextOrder& key : numbers) {
        if (out - json.data() > 1)
            *out++ = ',';
        *out++ = '"';
        out = std::to_chars(out, out + 18, key.number).ptr;
        *out++ = '"';
    }
    json.truncate(out - json.data());
    for (const QString& text : others) {
        QString quoted = QStringLiteral(",\"");
        for (const QChar c : text) {
            if (c == u'"' || c == u'\\')
                quoted.append(QLatin1Char('\\')).append(c);
            else if (c.unicode() < 0x20)
                quoted.append(QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0')));
            else
                quoted.append(c);
        }
        quoted.append(QLatin1Char('"'));
        json.append(quoted.toUtf8().sliced(json.size() > 1 ? 0 : 1));
    }
    json.append(']');
    return QString::fromUtf8(json);
}

// The questions `keys` become the last session's counted ones, in place of
// those kept before. The keys go to SQLite as one array bound to one
// statement: a statement run per key cost about as much again as the row's
// insert. The rows follow the array's order, which json_each walks; an
// ORDER BY on it cost a sort of every key more.
bool Keep(db::Database& database, const QSet<QString>& keys)
{
    if (!database.SQLExecute(QStringLiteral("DELETE FROM KeptMark")))
        return false;
    if (keys.isEmpty())
        return true;
    return database.SQLExecute(QStringLiteral("INSERT INTO KeptMark (\"Key\") SELECT value FROM json_each(?)"),
                               {KeysAsJsonArray(keys)});
}

// Whether KeptMark holds exactly the questions `keys`, a text row each, as
// Keep writes them; false when it differs or cannot be read.
bool Holds(db::Database& database, const QSet<QString>& keys)
{
    db::RecordSet rows;
    if (!database.SQLSelect(QStringLiteral("SELECT \"Key\", typeof(\"Key\") = 'text' FROM KeptMark")).Into(rows) ||
        rows.RecordCount() != keys.size())
        return false;
    QSet<QString> seen;
    seen.reserve(keys.size());
    for (; !rows.AtEOF(); rows.MoveNext()) {
        const QString key = rows.IdxField(1).StringValue();
        if (rows.IdxField(2).StringValue() != QLatin1String("1") || !keys.contains(key) || seen.contains(key))
            return false;
        seen.insert(key);
    }
    return true;
}

// The marks of the rows `markIds`, one statement for all of them as Keep.
bool ClearRunning(db::Database& database, const QList<qlonglong>& markIds)
{
    if (markIds.isEmpty())
        return true;
    QStringList ids;
    ids.reserve(markIds.size());
    for (const qlonglong id : markIds)
        ids.append(QString::number(id));
    return database.SQLExecute(
        QStringLiteral("UPDATE Mark SET XX = '' WHERE ID IN (SELECT value FROM json_each(?))"),
        {QLatin1Char('[') + ids.join(QLatin1Char(',')) + QLatin1Char(']')});
}

bool DropRunning(db::Database& database)
{
    // Also a mark another tool left as NULL or a blank.
    return database.SQLExecute(QStringLiteral("UPDATE Mark SET XX = '' WHERE XX IS NOT ''"));
}

// The chapters of the counted questions and the card's, as rows: the window's
// while all are of it, the one that holds them all, or, at a second, the
// whole bank. Their chapters are read by key, a batch at a time, the first
// ones small: the cost follows what was counted, not the bank.
class ChapterOfCounted {
public:
    ChapterOfCounted(db::Database& database, const chapters::ChapterRow& window)
        : database_(database), window_(window)
    {
    }

    // False once the chapter is settled (a second chapter, or a read refused).
    bool TakeKeys(const QSet<QString>& keys)
    {
        QStringList batch;
        qsizetype size = kFirstBatch;
        for (const QString& key : keys) {
            batch.append(key);
            if (batch.size() == size) {
                if (!TakeBatch(batch))
                    return false;
                batch.clear();
                size = std::min(size * 4, kBatch);
            }
        }
        return batch.isEmpty() || TakeBatch(batch);
    }

    chapters::ChapterRow Chapter() const
    {
        if (settled_)
            return *settled_;
        return holding_ ? *holding_ : window_;
    }

private:
    static constexpr qsizetype kFirstBatch = 8;
    static constexpr qsizetype kBatch = 500;

    bool TakeName(const QString& name)
    {
        if (settled_ || names_.contains(name))
            return !settled_;
        names_.insert(name);
        chapters::ChapterRow row;
        if (!chapters::RowNamed(database_, name).Into(row)) {
            settled_ = window_;
            return false;
        }
        if (holding_ && !(*holding_ == row)) {
            settled_ = chapters::ChapterRow::WholeBank();
            return false;
        }
        holding_ = row;
        return true;
    }

    bool TakeBatch(const QStringList& keys)
    {
        db::Values values;
        values.reserve(keys.size());
        for (const QString& key : keys)
            values.push_back(key.toLongLong());
        const chapters::Statement select =
            chapters::Statement(QStringLiteral("SELECT DISTINCT "))
                .ChapterColumn()
                .Then(QStringLiteral(" FROM Questions WHERE ID IN (") +
                          QStringList(keys.size(), QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')'),
                      values);
        db::RecordSet chapters;
        if (!database_.SQLSelect(select.Sql(), select.Values()).Into(chapters)) {
            settled_ = window_;
            return false;
        }
        for (; !chapters.AtEOF(); chapters.MoveNext())
            if (!TakeName(chapters.IdxField(1).StringValue()))
                return false;
        return true;
    }

    db::Database& database_;
    const chapters::ChapterRow window_;
    QSet<QString> names_; // the stored names seen, each read once
    std::optional<chapters::ChapterRow> holding_;
    std::optional<chapters::ChapterRow> settled_;
};

} // namespace

question_queries::RowName TestSession::NameOf(db::RowsView row) const
{
    return question_queries::RowNames(row, copies_).Of(row);
}

QString TestSession::KeyOf(db::RowsView row) const
{
    return NameOf(row).key;
}

bool TestSession::Counted(db::RowsView row) const
{
    return Counted(NameOf(row));
}

bool TestSession::Counted(const question_queries::RowName& name) const
{
    if (!name.key.isEmpty())
        return counted_.contains(name.key);
    if (!name.row)
        return false;
    return keyless_.contains(*name.row);
}

bool TestSession::RecordSaved(db::Database& database, const QString& bookmark) const
{
    return counted_record::Write(database, bookmark, CountedStored());
}

QSet<QString> TestSession::CountedStored() const
{
    if (!answer_ || answer_->keys.isEmpty())
        return counted_;
    QSet<QString> stored = counted_;
    for (const QString& key : std::as_const(answer_->keys))
        stored.remove(key);
    return stored;
}

QString TestSession::Tally::ScoreText() const
{
    return storedScore.value_or(QString::number(score));
}

int TestSession::Tally::Score() const
{
    return storedScore ? Percentage::Read(*storedScore).Value().value_or(0) : score;
}

namespace {

// The answers counted in `now` since `before`.
TestSession::Tally CountedSince(const TestSession::Tally& now, const TestSession::Tally& before)
{
    TestSession::Tally since;
    since.right = now.right.Since(before.right);
    since.wrong = now.wrong.Since(before.wrong);
    since.answered = now.answered.Since(before.answered);
    return since;
}

} // namespace

TestSession::Tally TestSession::NotStored() const
{
    Tally lost = CountedSince(tally_, stored_);
    lost.right = lost.right.Plus(cut_.right);
    lost.wrong = lost.wrong.Plus(cut_.wrong);
    lost.answered = lost.answered.Plus(cut_.answered);
    return lost;
}

std::optional<TestSession::SavedCopyHolding> TestSession::SavedCopyHolds() const
{
    if (!savedCopy_)
        return std::nullopt;
    // Saved before the bank last held the counts: nothing the bank lacks.
    const Tally holds = CountedSince(savedCopy_->counts, stored_);
    if (holds.answered.Value() == 0 && holds.right.Value() == 0 && holds.wrong.Value() == 0)
        return std::nullopt;
    return SavedCopyHolding{savedCopy_->bookmark, holds};
}

SessionFiling TestSession::FilingOf(db::Database& database, const SessionScreen& screen) const
{
    // Under the name its row has now: it may have been renamed on the hub.
    chapters::ChapterRow chapter = chapters::Refreshed(database, screen.window);
    if (!chapter.IsWholeBank()) {
        // The card's question by its key too: its loaded row may name a
        // chapter renamed or merged away since.
        ChapterOfCounted of(database, chapter);
        const bool cardKeyed = screen.cardHoldsQuestion && !screen.cardKey.isEmpty();
        if (!cardKeyed || of.TakeKeys(QSet<QString>{screen.cardKey}))
            of.TakeKeys(CountedStored());
        chapter = of.Chapter();
    }
    SessionRecord record = screen.shown;
    // The counts are the session's own, whatever the screen shows, but for
    // what an answer still open added.
    const Tally& counts = answer_ ? answer_->before : tally_;
    record.correct = counts.right.Text();
    record.incorrect = counts.wrong.Text();
    record.score = counts.ScoreText();
    record.count = counts.answered.Text();
    record.chapter = chapter.Name();
    record.total = chapter.IsWholeBank() ? screen.numberInBank : screen.numberInChapter;
    record.key = screen.cardHoldsQuestion ? screen.cardKey : QString();
    return {chapter, record};
}

bool TestSession::AlreadyFiled(db::Database& database, const SessionFiling& filing) const
{
    if (!markIds_.isEmpty())
        return false;
    db::RecordSet row;
    return settings_row::Select(database).Into(row) && !row.AtEOF() && HoldsSession(row, filing.record) &&
        Holds(database, CountedStored());
}

void TestSession::Open(db::Database& database)
{
    {
        const db::MarkWrites writes(database, db::MarkWritesKey());
        DropRunning(database);
    }
    Begin();
    markIds_.clear();
}

void TestSession::Begin()
{
    counted_.clear();
    tally_ = Tally{};
    stored_ = Tally{};
    savedCopy_.reset();
    NewSet(nullptr);
}

void TestSession::NewSet(const StoredCounts* counts)
{
    keyless_.clear();
    copies_ = CopyKeys();
    answer_.reset();
    if (!counts)
        return;
    counted_ = counts->keys;
    copies_ = counts->copies;
    keyless_ = counts->keylessRows;
    if (const std::optional<test_window::ScoreBoxText>& shown = counts->shown) {
        tally_ = Tally{.right = AnswerCount::Read(shown->right),
                       .wrong = AnswerCount::Read(shown->wrong),
                       .answered = AnswerCount::Read(shown->answered),
                       .storedScore = shown->score};
        // Read from the bank, which holds them so; a save of the counts
        // before is not of these.
        stored_ = tally_;
        savedCopy_.reset();
    }
}

void TestSession::CountVerdict(bool right)
{
    AnswerCount& count = right ? tally_.right : tally_.wrong;
    count = count.Next();
}

void TestSession::CountAnswered()
{
    tally_.answered = tally_.answered.Next();
    tally_.score = score::Percent(tally_.right.Value(), tally_.wrong.Value());
    tally_.storedScore.reset();
}

bool TestSession::Count(db::Database& database, db::RecordSet& marks, db::RowsView row, const QString& standOn)
{
    const question_queries::RowName name = NameOf(row);
    if (!Counted(name)) {
        if (!name.key.isEmpty()) {
            counted_.insert(name.key);
            if (answer_)
                answer_->keys.append(name.key);
        } else if (name.row) {
            keyless_.insert(*name.row);
            if (answer_)
                answer_->keyless = *name.row;
        }
    }
    // A test longer than Mark: the count lives in memory alone.
    if (!card::HasCurrentRow(marks))
        return true;

    const qlonglong markId = marks.Field(mark_table::ID).StringValue().toLongLong();
    marks.Edit();
    marks.Field(mark_table::XX).SetStringValue(kept_marks::kRunning);
    // Update reads the row back as stored. Nothing else changes Mark while a
    // test runs, so when the cursor stands on the position's row that row is
    // all there is to read again.
    {
        const db::MarkWrites writes(database, db::MarkWritesKey());
        if (!marks.Update())
            return false;
    }
    database.Commit();
    if (!markIds_.contains(markId)) {
        markIds_.insert(markId);
        if (answer_)
            answer_->markId = markId;
    }
    if (marks.Field(mark_table::ID).StringValue() != standOn) {
        // Not read: the answer is not stored, and is told as not saved.
        if (!database.SQLSelect(marks_cursor::kSelectMarks).Into(marks))
            return false;
        for (int step = 1; !marks.AtEOF() && marks.Field(mark_table::ID).StringValue() != standOn; ++step) {
            marks.MoveNext();
            // The window stays responsive without paying for the event loop at
            // every row; never inside an answer's transaction.
            if (step % marks_cursor::kRowsPerYield == 0 && !database.InTransaction())
                fw::YieldToEventLoop();
        }
    }
    return true;
}

void TestSession::BeginAnswer()
{
    answer_.emplace();
    answer_->before = tally_;
}

void TestSession::AnswerStored()
{
    answer_.reset();
}

void TestSession::AnswerRolledBack()
{
    if (!answer_)
        return;
    for (const QString& key : std::as_const(answer_->keys))
        counted_.remove(key);
    if (answer_->keyless)
        keyless_.remove(*answer_->keyless);
    if (answer_->markId)
        markIds_.remove(*answer_->markId);
    // Cut short by an end from outside (its wait for a lock ended, the bank
    // left): lost with what the end cannot store. An answer counts before
    // it writes, so this is all it counted.
    if (fw::OutsideEndBegun())
        cut_ = CountedSince(tally_, answer_->before);
    tally_ = answer_->before;
    answer_.reset();
}

void TestSession::SavedAs(const QString& bookmark)
{
    savedCopy_ = SavedCopy{bookmark, answer_ ? answer_->before : tally_};
}

bool TestSession::ClearMarks(db::Database& database, db::RecordSet& marks, int position)
{
    if (markIds_.isEmpty())
        return true;
    const db::MarkWrites writes(database, db::MarkWritesKey());
    const bool cleared = db::AllOrNothing(database, {&marks}, [&] {
        // Each marked row found by its ID, the walk ending at the last.
        const int idAt = marks.FieldPosition(mark_table::ID);
        qsizetype left = markIds_.size();
        for (marks.MoveFirst(); left > 0 && card::HasCurrentRow(marks); marks.MoveNext()) {
            if (!markIds_.contains(marks.IdxField(idAt).StringValue().toLongLong()))
                continue;
            --left;
            marks.Edit();
            marks.Field(mark_table::XX).SetStringValue(QString());
            if (!marks.Update())
                return false;
        }
        return true;
    });
    // Not cleared: the rows still marked in the file are cleared with the
    // next set's. What counts is the session's questions, not these rows.
    if (cleared)
        markIds_.clear();
    marks.MoveFirst();
    marks_cursor::Step(marks, 1, position);
    return cleared;
}

bool TestSession::Store(db::Database& database, const SessionFiling& filing, RunningMarks marks) const
{
    {
        const db::MarkWrites writes(database, db::MarkWritesKey());
        if (!Keep(database, CountedStored()))
            return false;
        switch (marks) {
        case RunningMarks::kThisSessions:
            if (!ClearRunning(database, QList<qlonglong>(markIds_.cbegin(), markIds_.cend())))
                return false;
            break;
        case RunningMarks::kEvery:
            if (!DropRunning(database))
                return false;
            break;
        case RunningMarks::kNone: break;
        }
    }
    db::RecordSet row;
    // A refused read leaves its failure on the connection, told as a change
    // not saved.
    if (!settings_row::Select(database).Into(row))
        return false;
    settings_row::Write write(row, settings_row::Writer::LeavingTest);
    SetSessionColumns(write, filing.record);
    return write.Update();
}

void TestSession::Filed(RunningMarks marks)
{
    if (marks != RunningMarks::kNone)
        markIds_.clear();
    stored_ = answer_ ? answer_->before : tally_;
}
