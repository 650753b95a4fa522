/*
 * Gives each session copy saved without a key its key, and writes for each session the set of keys
 * its answered copies name. Sessions lists the sessions from one grouped read, and
 * NameEarlierSessions reads the question bank once. It then runs a fresh SessionNaming per
 * session, so only one session's keyless copies and counted keys are held at a time.
 * SessionNaming::Name reads the session's copies in rowid batches, names them, updates each named
 * row and writes the record. The shared done/all tally is passed to progress between batches,
 * every kAskEvery copies and after each session; a false answer ends the run as kStopped.
 */
#include "selection/earlier_sessions.h"

#include "db/question_columns.h"
#include "db/rows_view.h"
#include "db/session_copy_columns.h"
#include "session/copy_naming.h"
#include "session/counted_record.h"
#include "session/kept_marks.h"
#include "testwindow/copy_keys.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

namespace selection {

namespace {

using db::NamingOutcome;

// The copies are read a batch at a time, so that one session's are all that
// is held, and the progress is asked at least this often.
constexpr int kBatch = 1000;
constexpr int kAskEvery = 256;

struct Session {
    QString bookmark;
    qint64 first; // its copies' rows lie between these
    qint64 last;
    qint64 copies;
};

// Every session, in the order its first copy was saved: one read, a row a
// session.
db::Read<std::vector<Session>> Sessions(db::Database& database)
{
    // A null Bookmark groups with the empty one, since IFNULL turns it into ''.
    db::RecordSet list;
    if (const db::Selected read = database.SQLSelect(
            QStringLiteral("SELECT CAST(IFNULL(Bookmark, '') AS TEXT) AS Session, MIN(_rowid_), MAX(_rowid_), "
                           "COUNT(*) FROM Clone GROUP BY Session ORDER BY MIN(_rowid_)"));
        !read.Into(list))
        return read;
    std::vector<Session> sessions;
    // Fields are taken in the select list's order: the bookmark, the first and last rowid, then
    // the count.
    for (db::RowsCopy row = db::RowsView(list).Duplicate(); !row.AtEOF(); row.MoveNext())
        sessions.push_back({row.IdxField(1).StringValue(), row.IdxField(2).StringValue().toLongLong(),
                            row.IdxField(3).StringValue().toLongLong(), row.IdxField(4).StringValue().toLongLong()});
    return sessions;
}

// Names one session's copies and writes its record.
class SessionNaming {
public:
    SessionNaming(db::Database& database, const copy_naming::Bank& bank, db::NamingProgress& progress, qint64& done,
                  qint64 all)
        : database_(database), bank_(bank), progress_(progress), done_(done), all_(all)
    {}

    NamingOutcome Name(const Session& session)
    {
        if (const NamingOutcome read = ReadCopies(session); read != NamingOutcome::kNamed)
            return read;
        const std::vector<QString> keys = copy_naming::Name(bank_, keyless_);
        for (size_t i = 0; i < keyless_.size(); ++i) {
            // Every kAskEvery-th copy asks progress with the copies counted so far: with done_ at
            // 1000, i = 255 asks with 1255 of all.
            if ((i + 1) % kAskEvery == 0 && !progress_.Went(done_ + qint64(i), all_))
                return NamingOutcome::kStopped;
            // A copy the naming gives no key keeps its row unchanged and, even when answered, adds
            // nothing to counted_.
            if (keys[i].isEmpty())
                continue;
            if (!database_.SQLExecute(QStringLiteral("UPDATE Clone SET Clone = ? WHERE _rowid_ = ?"),
                                      {keys[i], keyless_[i].row}))
                return NamingOutcome::kFailed;
            if (answered_[i])
                counted_.insert(keys[i]);
        }
        // done_ grows by every row of the session, keyed or not, so after the last session it
        // equals all.
        done_ += session.copies;
        if (!counted_record::Write(database_, session.bookmark, counted_))
            return NamingOutcome::kFailed;
        return progress_.Went(done_, all_) ? NamingOutcome::kNamed : NamingOutcome::kStopped;
    }

private:
    NamingOutcome ReadCopies(const Session& session)
    {
        const QByteArray running = kept_marks::kRunning.toUtf8();
        // after is the last rowid read: with first = 10, the first batch takes rowids from 10 up,
        // at most kBatch of them, and the next one starts after the last rowid returned.
        for (qint64 after = session.first - 1; after < session.last;) {
            if (!progress_.Went(done_, all_))
                return NamingOutcome::kStopped;
            db::RecordSet batch;
            if (!database_
                     .SQLSelect(QStringLiteral("SELECT * FROM Clone WHERE _rowid_ > ? AND _rowid_ <= ? ORDER BY _rowid_ "
                                               "LIMIT ?"),
                                {after, session.last, kBatch})
                     .Into(batch))
                return NamingOutcome::kFailed;
            // An empty batch ends the range before session.last is reached.
            if (batch.AtEOF())
                break;
            batch.MoveLast();
            // A batch whose last rowid cannot be read sets after to session.last, which ends the
            // loop.
            after = batch.RowId().value_or(session.last);
            batch.MoveFirst();
            // The reader is built once, from the first batch, and kept for the later batches.
            if (!reader_)
                reader_.emplace(batch);
            const int keyAt = batch.FieldPosition(session_copy::Clone);
            const int markAt = batch.FieldPosition(questions::XX);
            const int sessionAt = batch.FieldPosition(session_copy::Bookmark);
            for (db::RowsCopy row = db::RowsView(batch).Duplicate(); !row.AtEOF(); row.MoveNext()) {
                // Another session's copies saved in between.
                if (row.IdxField(sessionAt).StringValue() != session.bookmark)
                    continue;
                const bool answered = row.IdxCell(markAt).Is(running);
                // When Keyless gives nothing for an answered copy, the key already stored in its
                // Clone column goes straight into counted_.
                if (std::optional<copy_naming::KeylessCopy> copy = reader_->Keyless(row)) {
                    keyless_.push_back(std::move(*copy));
                    answered_.push_back(answered);
                } else if (answered) {
                    counted_.insert(row.IdxField(keyAt).StringValue());
                }
            }
        }
        return NamingOutcome::kNamed;
    }

    db::Database& database_;
    const copy_naming::Bank& bank_;
    db::NamingProgress& progress_;
    qint64& done_;
    const qint64 all_;
    std::optional<copy_naming::CopyReader> reader_;
    std::vector<copy_naming::KeylessCopy> keyless_;
    std::vector<bool> answered_;
    QSet<QString> counted_;
};

} // namespace

NamingOutcome NameEarlierSessions(db::Database& database, db::NamingProgress& progress)
{
    std::vector<Session> sessions;
    if (!Sessions(database).Into(sessions))
        return NamingOutcome::kFailed;
    // With no sessions there is nothing to name, which counts as named.
    if (sessions.empty())
        return NamingOutcome::kNamed;
    qint64 all = 0;
    for (const Session& session : sessions)
        all += session.copies;
    qint64 done = 0;
    std::shared_ptr<const copy_naming::Bank> bank;
    // The bank's read asks progress with done still 0; the callback ignores the value the read
    // passes.
    if (!copy_naming::Bank::Read(database, [&](qint64) { return progress.Went(done, all); }).Into(bank))
        return NamingOutcome::kFailed;
    if (bank->Stopped())
        return NamingOutcome::kStopped;
    // A new SessionNaming per session starts with empty lists. The first outcome other than kNamed
    // ends the loop, and the sessions after it are not named.
    for (const Session& session : sessions)
        if (const NamingOutcome outcome = SessionNaming(database, *bank, progress, done, all).Name(session);
            outcome != NamingOutcome::kNamed)
            return outcome;
    return NamingOutcome::kNamed;
}

} // namespace selection
