// The session owns its counts: a stored session's counts come with its set,
// within range, its score kept as stored until the test works out its own;
// the score box only shows them; an answer not stored takes its count back;
// and a set that takes stored counts files the session the window held first.
#include "tests/support/session_fixture.h"
#include "tests/support/database_files.h"
#include "tests/support/db_failure_guard.h"
#include "tests/support/test_steps.h"

#include "chapters/chapter_queries.h"
#include "session/session_owner.h"
#include "testwindow/settings_row.h"
#include "tests/support/selected_rows.h"

#include <optional>

namespace session_test {
namespace {

class SessionCounts : public SessionTest {
protected:
    // The last session as the bank stored it: the settings row read, and its
    // counts taken as the resume takes them.
    std::optional<StoredCounts> LastSession(frmMain& w)
    {
        const db::RecordSet settings = test_support::Rows(settings_row::Select(w.ZelD));
        std::optional<StoredCounts> counts;
        EXPECT_TRUE(StoredCounts::LastSession(w.ZelD, settings).Into(counts));
        return counts;
    }

    // Alpha's questions as a stored session's, with the score box it stored:
    // an older session's, read from its Recall row, as the panel reads it.
    bool StartStored(frmMain& w, const test_window::ScoreBoxText& shown)
    {
        if (!Db().SQLExecute("DELETE FROM Recall") ||
            !Db().SQLExecute("INSERT INTO Recall (Chapter, Correct, Incorrect, Score, Count) VALUES ('Alpha', ?, ?, ?, ?)",
                             {shown.right, shown.wrong, shown.score, shown.answered}))
            return false;
        const db::RecordSet recall = test_support::Rows(Db().SQLSelect("SELECT * FROM Recall"));
        return w.StartQuestions(chapters::SelectQuestions(w.ZelD, w.Chapter()),
                                frmMain::QuestionSet::StoredSession(StoredCounts::OlderSession(recall)));
    }
};

struct StoredCount {
    const char* text;
    const char* count; // as the session reads it
    const char* next;  // after one more
};
const StoredCount kCounts[] = {
    {"3", "3", "4"},
    {" 41", "41", "42"},
    {"7 of 9", "7", "8"},
    {"", "0", "1"},
    {"abc", "0", "1"},
    {"-5", "0", "1"},
    {"2147483647", "2147483647", "2147483647"},
    {"99999999999999999999", "2147483647", "2147483647"},
};

// Whatever text another program stored, the session counts within 0 and the
// largest int, shows what it counts and files it.
TEST_F(SessionCounts, AStoredSessionsCountsAreTakenWithinRangeAndCountOnWithoutWrapping)
{
    SetSetting("state", "Bypass Answer Button");
    frmMain& w = OpenTest("Alpha");
    for (const StoredCount& c : kCounts) {
        SCOPED_TRACE(c.text);
        const QString stored = QString::fromLatin1(c.text);
        const QString count = QString::fromLatin1(c.count);
        ASSERT_TRUE(StartStored(w, {stored, stored, QStringLiteral("75"), stored}));
        EXPECT_EQ(ScoreBox(w), count + "/" + count + "/" + count + "/75");
        const frmMain::ScoreBoxText box = w.ScoreBox();
        EXPECT_EQ(box.right, count);
        EXPECT_EQ(box.answered, count);
        EXPECT_EQ(box.score, "75");
        // Question 1's answer is A: right, and answered.
        Pick(w, 'A');
        EXPECT_EQ(w.Right().Text(), c.next);
        EXPECT_EQ(w.Wrong().Text(), count);
        EXPECT_EQ(w.Answered().Text(), c.next);
        EXPECT_EQ(w.txtCorrect->Text(), c.next);
        EXPECT_EQ(w.txtCount1->Text(), c.next);
    }
}

struct StoredScore {
    const char* stored;
    const char* figure; // shown
};
const StoredScore kScores[] = {
    {"80", "80"}, {" 80 ", "80"}, {"100.0", "100"}, {"", ""}, {"-5", "--"}, {"eighty", "--"},
};

// A stored score is shown as a percentage or a dash and filed as stored,
// until an answer works out the test's own.
TEST_F(SessionCounts, AStoredScoreIsShownAsAPercentageAndFiledAsStoredUntilAnAnswer)
{
    SetSetting("state", "Bypass Answer Button");
    frmMain& w = OpenTest("Alpha");
    for (const StoredScore& c : kScores) {
        SCOPED_TRACE(c.stored);
        const QString stored = QString::fromLatin1(c.stored);
        ASSERT_TRUE(StartStored(w, {QStringLiteral("3"), QStringLiteral("1"), stored, QStringLiteral("4")}));
        EXPECT_EQ(w.txtScore->Text(), c.figure);
        EXPECT_EQ(w.ScoreBox().score, stored);
        Pick(w, 'A'); // right: 4 of 5
        EXPECT_EQ(ScoreBox(w), "4/1/5/80");
        EXPECT_EQ(w.ScoreBox().score, "80");
    }
}

// An answer that cannot be stored takes back what it counted: the session's
// counts, and so the box, are as before.
TEST_F(SessionCounts, AnAnswerNotStoredTakesItsCountBack)
{
    SetSetting("state", "Bypass Answer Button");
    frmMain& w = OpenTest("Alpha");
    Pick(w, 'A');
    ASSERT_EQ(ScoreBox(w), "1/0/1/100");
    w.cmdNext->Push();
    Wait(1);
    {
        test_support::ExclusiveLock lock(DatabasePath());
        ASSERT_TRUE(lock.Held());
        w.ZelD.SetBusyTimeout(0);
        test_support::ExpectedDbFailures expected;
        Pick(w, 'A'); // question 2's answer is B
    }
    EXPECT_EQ(ScoreBox(w), "1/0/1/100");
    EXPECT_EQ(w.Wrong().Value(), 0);
    EXPECT_EQ(w.Answered().Value(), 1);
}

// The last session's printout takes that session's counts: the session the
// window held is filed first, never forgotten.
TEST_F(SessionCounts, ASetTakingStoredCountsFilesTheSessionHeldFirst)
{
    SetSetting("state", "Bypass Answer Button");
    frmMain& w = OpenTest("Alpha");
    Pick(w, 'B'); // question 1's answer is A: wrong
    ASSERT_EQ(ScoreBox(w), "0/1/1/0");
    std::optional<StoredCounts> last = LastSession(w);
    ASSERT_TRUE(last);
    ASSERT_TRUE(w.StartQuestions(chapters::SelectQuestions(w.ZelD, w.Chapter()),
                                 frmMain::QuestionSet::Printout(*std::move(last))));
    EXPECT_EQ(Setting("Chapter"), "Alpha");
    EXPECT_EQ(Setting("Correct"), "0");
    EXPECT_EQ(Setting("Incorrect"), "1");
    EXPECT_EQ(Setting("Count"), "1");
}

} // namespace
} // namespace session_test
