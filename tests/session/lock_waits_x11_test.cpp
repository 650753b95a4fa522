// Another program holding the whole file (BEGIN EXCLUSIVE): each user
// operation waits for it at most one busy timeout, however many reads and
// writes it makes, then tells the user; what could not be read is told,
// never shown as an empty bank; once the lock is gone everything reads right.
#include "tests/support/session_fixture.h"

#include "framework/windows.h"
#include "db/lock_wait.h"
#include "tests/support/database_files.h"
#include "tests/support/db_failure_guard.h"
#include "tests/support/user_input.h"

#include <QElapsedTimer>
#include <functional>

namespace session_test {
namespace {

namespace user = test_support::user;

// Long enough to tell one wait from two on a busy machine: the clicks, the
// writes and the messages around the wait may take seconds at a high load.
constexpr int kBusyTimeoutMs = 3000;

struct LockedOperation {
    const char* name;
    // The clicks of the operation, on the test window of "Alpha".
    std::function<void(frmMain& w)> clicks;
    const char* told; // how every message told begins
};

void PrintTo(const LockedOperation& c, std::ostream* os)
{
    *os << c.name;
}

const LockedOperation kOperations[] = {
    {"Pick", [](frmMain& w) { user::Click(w.optA); }, "The change was not saved because another program"},
    // The user changed nothing: what was not done is the session's save.
    {"SaveSession", [](frmMain& w) { user::Click(w.cmdClone); }, "The session was not saved because another program"},
    // The test stays open, its session not stored: nothing of it is lost.
    {"Exit", [](frmMain& w) { user::Click(w.cmdExit); }, "The test could not be stored, so it stays open because "
                                                          "another program"},
};

class LockWaits : public SessionTest, public ::testing::WithParamInterface<LockedOperation> {
protected:
    // The operation run while another program holds the whole file: how long
    // it took, and how many failures the database reported meanwhile.
    void RunLocked(const std::function<void()>& operation, qint64& took, size_t& failures)
    {
        test_support::ExclusiveLock lock(DatabasePath());
        ASSERT_TRUE(lock.Held());
        test_support::ExpectedDbFailures expected;
        QElapsedTimer clock;
        clock.start();
        operation();
        took = clock.elapsed();
        failures = expected.Failures().size();
    }
};

TEST_P(LockWaits, AnOperationWaitsOnceAndTellsTheUser)
{
    const LockedOperation& c = GetParam();
    frmMain& w = LoadChapterByHand("Alpha");
    frmContents& hub = Hub();
    const QString statistics = hub.staCount->Text();
    ASSERT_TRUE(statistics.startsWith("Alpha has 4 questions.")) << statistics.toStdString();
    w.ZelD.SetBusyTimeout(kBusyTimeoutMs);
    hub.ZelD.SetBusyTimeout(kBusyTimeoutMs);
    Modal().ClearRecord();

    qint64 took = 0;
    size_t failures = 0;
    const quint64 waits = db::LockWaitsBegun();
    ASSERT_NO_FATAL_FAILURE(RunLocked([&] { c.clicks(w); }, took, failures));
    EXPECT_GE(failures, 1u);
    EXPECT_GE(took, kBusyTimeoutMs) << "the operation waited for the lock";
    EXPECT_EQ(db::LockWaitsBegun() - waits, 1u) << "but only once";
    ASSERT_FALSE(Modal().MessageTexts().isEmpty()) << "the user is told";
    for (const QString& text : Modal().MessageTexts())
        EXPECT_TRUE(text.startsWith(c.told)) << text.toStdString();

    EXPECT_TRUE(fw::IsOpen<frmMain>()) << "the test stays, nothing of it lost";
}

INSTANTIATE_TEST_SUITE_P(Operations, LockWaits, ::testing::ValuesIn(kOperations),
                         [](const ::testing::TestParamInfo<LockedOperation>& info) {
                             return std::string(info.param.name);
                         });

// On the hub a click on a chapter reads its statistics and its high score:
// one wait, the statistics told in words, the list as it was; the next click
// after the lock has gone reads them right.
TEST_F(LockWaits, AChapterClickOnTheHubWaitsOnceAndTellsWhyNoFiguresShow)
{
    frmContents& hub = Hub();
    ASSERT_TRUE(user::Activate(hub));
    user::ClickRow(hub.List1, user::RowOf(hub.List1, "Alpha"));
    const QString statistics = hub.staCount->Text();
    hub.ZelD.SetBusyTimeout(kBusyTimeoutMs);
    qint64 took = 0;
    size_t failures = 0;
    const quint64 waits = db::LockWaitsBegun();
    ASSERT_NO_FATAL_FAILURE(
        RunLocked([&] { user::ClickRow(hub.List1, user::RowOf(hub.List1, "Beta")); }, took, failures));
    EXPECT_GE(failures, 2u) << "the statistics and the high score";
    EXPECT_GE(took, kBusyTimeoutMs);
    EXPECT_EQ(db::LockWaitsBegun() - waits, 1u) << "one wait";
    EXPECT_EQ(hub.staCount->Text(),
              "The statistics could not be read because another program is using the database; please try again.");
    // The list of wrong answers says it could not be read, never shows none.
    ASSERT_EQ(hub.List2->ListCount(), 1);
    EXPECT_EQ(hub.List2->List(0), "The wrongly answered questions could not be read.");
    EXPECT_EQ(hub.List1->ListCount(), 2);

    user::ClickRow(hub.List1, user::RowOf(hub.List1, "Alpha"));
    EXPECT_EQ(hub.staCount->Text(), statistics);
}

} // namespace
} // namespace session_test
