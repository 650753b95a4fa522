#pragma once
#include "chapters/chapter_queries.h"
#include "db/database.h"
#include "db/record_set.h"
#include "session/question_queries.h"
#include "session/session_record.h"
#include "testwindow/answer_count.h"
#include "testwindow/stored_counts.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

class frmMain;
namespace test_support {
struct ArrangedCounts;
}
namespace end_from_outside {
bool StoreNoted(bool clearMarks);
}

// The test's session: the questions it counted, over every set the window
// held since it began; the Mark rows it marked; and its filing. A question
// counts once in a session, by its key, wherever it stands; a saved
// session's copy that names no question counts by its own row alone. The
// window makes it as it opens and hands it what happens (a count, a new set,
// a stored session's counts, an answer rolled back); everyone else reads it.
// Only it writes Mark and KeptMark.
class TestSession {
public:
    TestSession() = default;
    // One session per window: none is copied over another.
    TestSession(const TestSession&) = delete;
    TestSession& operator=(const TestSession&) = delete;

    // What the current row of `row` (a view of a row of the loaded set, or
    // of a copy of it) names (question_queries::RowNames): a question's key,
    // or a copy's as it was settled when its session was loaded, empty for a
    // copy that names none; and the copy's own row.
    question_queries::RowName NameOf(db::RowsView row) const;
    // The key of that question; empty for a copy that names none.
    QString KeyOf(db::RowsView row) const;
    // Whether that question (a copy that names none: that row) has been
    // counted in this session.
    bool Counted(db::RowsView row) const;
    bool Counted(const question_queries::RowName& name) const;
    // The keys the loaded saved session's copies name, each by its row.
    const CopyKeys& Copies() const { return copies_; }
    // Saved session `bookmark` records the keys of every question this
    // session counted, over every set it held (session/counted_record.h).
    // Part of the save's transaction.
    bool RecordSaved(db::Database& database, const QString& bookmark) const;

    // The session's counts: right and wrong picks, questions answered, and a
    // stored session's score as it stored it, until this test works out its
    // own. The score box shows them; every filing stores them.
    struct Tally {
        AnswerCount right;
        AnswerCount wrong;
        AnswerCount answered;
        // The percent right as the last answer worked it out.
        int score = 0;
        std::optional<QString> storedScore;
        // The score as it is stored: the stored one, or the test's own.
        QString ScoreText() const;
        // ... as a whole percentage (a stored one that is none reads 0).
        int Score() const;
    };
    const Tally& Counts() const { return tally_; }
    // What an end that cannot store loses: the right, wrong and answered
    // counts added since the bank last held this session's counts (a filing
    // that committed, or the stored session it goes on from as it was
    // read), with an answer an end from outside cut short as it waited to
    // be stored. The score is none of it.
    Tally NotStored() const;
    // Of those, the answers an end from outside cut short as they waited to
    // be stored: lost also when the end then stores the session.
    const Tally& CutShort() const { return cut_; }
    // A saved session ("CL") that holds answers the bank's last session
    // lacks: its number, and the answers of NotStored it holds (counted
    // since the bank last held the session's counts, up to the save).
    struct SavedCopyHolding {
        QString bookmark;
        Tally holds;
    };
    std::optional<SavedCopyHolding> SavedCopyHolds() const;

    // The one rule of where a session is filed, for every end: the window's
    // chapter when every counted question and the card's are of it; else the
    // one chapter that holds them all; else the whole bank. Each question's
    // chapter is read on `database` by its key, as the bank has it now (the
    // hub may have renamed or merged it); a question that is gone, or a copy
    // that names none, has no chapter. What cannot be read files the session
    // as the window shows it.
    SessionFiling FilingOf(db::Database& database, const SessionScreen& screen) const;
    // Whether the file already holds this filing: no running mark to clear,
    // the settings row and KeptMark as it would write them.
    bool AlreadyFiled(db::Database& database, const SessionFiling& filing) const;

    // The tests' door: `window`'s session made to have counted so much
    // without answering, as the window shows it. Defined only in a library
    // only tests link (tests/support/session_counts_door.cpp): the program
    // has no such road, and the link check refuses a definition or a call
    // of it in the program.
    static void ArrangeForTests(frmMain& window, const test_support::ArrangedCounts& counts);

private:
    friend class frmMain;
    friend bool end_from_outside::StoreNoted(bool clearMarks);

    // The window opens on `database`: marks left by a test that was never
    // left are dropped, and nothing is counted.
    void Open(db::Database& database);
    // A session of its own begins: nothing counted.
    void Begin();
    // Another set: the copies it held, and those of them counted, are gone
    // with it. `counts`, when given, are a stored session's, which this one
    // takes in place of its own, with the keys its copies name.
    void NewSet(const StoredCounts* counts);
    // The question the current row of `row` names counted (a copy that names
    // none: that row), and the Mark row `marks` stands on marked; `marks`
    // then stands on the Mark row of ID `standOn`, read again when it is
    // another. Inside an answer; false when the mark could not be written.
    bool Count(db::Database& database, db::RecordSet& marks, db::RowsView row, const QString& standOn);
    // A pick judged right or wrong, counted. Inside an answer.
    void CountVerdict(bool right);
    // The answer counted: one more answered, and the score worked out afresh.
    // Inside an answer.
    void CountAnswered();
    // An answer's writes begin, and end stored or rolled back: a rolled-back
    // answer takes out only what it added.
    void BeginAnswer();
    void AnswerStored();
    void AnswerRolledBack();
    // The session was saved as saved session `bookmark` ("CL"), with its
    // counts as they are now.
    void SavedAs(const QString& bookmark);
    // The Mark rows this session marked, cleared; false when not written
    // (they are cleared with the next set's then). `marks` is left on the
    // row of `position`.
    bool ClearMarks(db::Database& database, db::RecordSet& marks, int position);
    // Which running marks a filing clears: this session's (the test is left),
    // every mark in Mark (the end from outside: the test is over), or none
    // (the desktop saves while the test goes on).
    enum class RunningMarks { kThisSessions, kEvery, kNone };
    // Stores the filing: part of the caller's transaction.
    bool Store(db::Database& database, const SessionFiling& filing, RunningMarks marks) const;
    // The filing was committed: the bank holds the session's counts as they
    // are now, and the running marks `marks` names are gone.
    void Filed(RunningMarks marks = RunningMarks::kThisSessions);

    // The keys counted, but for one an answer still open added.
    QSet<QString> CountedStored() const;

    Tally tally_;
    // The counts as the bank last held them for this session, and what an
    // answer cut short by an end from outside had counted.
    Tally stored_;
    Tally cut_;
    // The last save of this session as a saved session, and its counts then.
    struct SavedCopy {
        QString bookmark;
        Tally counts;
    };
    std::optional<SavedCopy> savedCopy_;
    QSet<QString> counted_;
    CopyKeys copies_;         // the loaded saved session's copies: the key each names, by its row
    QSet<qint64> keyless_;    // those counted that name no question: their rows
    QSet<qlonglong> markIds_; // the Mark rows marked: their IDs

    // What the open answer added, to take out when it rolls back.
    struct Added {
        QStringList keys; // the questions it counted
        std::optional<qint64> keyless;
        std::optional<qlonglong> markId;
        Tally before;
    };
    std::optional<Added> answer_;
};
