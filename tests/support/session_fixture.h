#pragma once
// A running test on a real question database in a sandbox whose handlers
// must not fail, both menu bars handed over as the shell hands them over, and
// the tests' own connection to arrange and check rows.
#include "contents/frm_contents.h"
#include "db/bank_content.h"
#include "db/database.h"
#include "framework/dispatch.h"
#include "tests/support/bank_builder.h"
#include "tests/support/sandbox_test.h"
#include "testwindow/frm_main.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace session_test {

// The fixture chapter "Alpha": four questions whose answers are A, B, C and
// D, in that order; option D of the fourth reads "All the above.". Chapter
// "Beta" has two questions answered B. Mark has `markRows` rows.
db::BankContent FixtureBank(int markRows = 50);

class SessionTest : public test_support::SandboxTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the bank the test runs on (FixtureBank unless one was written).
    void WriteBank(const test_support::BankBuilder& bank);
    db::Database& Db();

    frmContents& Hub();
    // The hub's chosen chapter set as a click in its list sets it, then the
    // test window opened on it.
    frmMain& OpenTest(const QString& chapter);
    // On a real X server, as a user does it: the hub shown and active, the
    // chapter's row clicked, "Load Chapter" clicked; the test window active.
    frmMain& LoadChapterByHand(const QString& chapter);
    frmMain& Test();

    // Rows of the database, read through the tests' own connection.
    QString Column(const QString& question, const QString& column);
    void SetColumn(const QString& question, const QString& column, const QString& value);
    QString Setting(const QString& column);
    void SetSetting(const QString& column, const QString& value);
    QString MarkOf(int position);
    int MarkedCount();

    // Timers and the clock move on together, by whole milliseconds.
    void Wait(int milliseconds);

private:
    std::unique_ptr<db::Database> db_;
    bool bankWritten_ = false;
};

} // namespace session_test
