// Connecting a window to the question database: why it could not be done,
// in the user's words, and a lock the user may wait out.
#include "tests/support/case_printer.h"
#include "shell_fixture.h"

#include "db/bank_writer.h"
#include "db/generated_bank.h"
#include "db/installer.h"
#include "desktop/database_connection.h"
#include "framework/folders.h"
#include "framework/scripted_modal.h"
#include "framework/text.h"
#include "tests/support/database_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

namespace {

// The first line of every failure message; it contains two spaces before Aborting.
const QString kCannotOpen = QStringLiteral("Cannot open the database.  Aborting.");

// The ASSERT ends only this helper, so the caller goes on after a failed write; the writer's error
// text is printed with the failure.
void WriteBankAt(const QString& path)
{
    QString error;
    ASSERT_TRUE(db::WriteNewDatabase(path, db::GeneratedBank(40, 2), &error)) << error.toStdString();
}

class DatabaseConnection : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        UseEmptyDocuments();
        // The folder is created even where no bank is written, so the Missing case finds the
        // folder but no file.
        path_ = db::QuestionDatabasePath(fw::DocumentsFolder());
        ASSERT_TRUE(QDir().mkpath(Folder()));
    }
    QString Folder() const { return QFileInfo(path_).path(); }
    void WriteBank() { WriteBankAt(path_); }

    // The scripted modal records each message shown and answers with the replies queued in
    // advance.
    fw::ScriptedModal& Modal() { return services_->modal; }

    QString path_;
};

struct FailureCase {
    const char* name;
    // Builds the bad file at the database path before connecting.
    std::function<void(const QString& path)> make;
    const char* reason; // what the second line of the message says
};
using test_support::PrintTo;

class FailureTest : public DatabaseConnection, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailureTest, SaysWhyOnASecondLineAndFails)
{
    GetParam().make(path_);
    db::Database connection;
    EXPECT_EQ(desktop::ConnectToQuestionDatabase(connection, db::OpeningCheck::kEveryPage),
              desktop::Connected::kFailed);
    EXPECT_FALSE(connection.IsConnected());
    // Messages are joined with '|' and split on CR. A single message with one CR therefore gives
    // exactly two lines, which the checks below require.
    const QStringList lines = Modal().MessageTexts().join(u'|').split(fw::CR());
    ASSERT_EQ(Modal().MessageTexts().size(), 1);
    EXPECT_EQ(Modal().Shown().front().buttons, fw::kOkOnly);
    ASSERT_EQ(lines.size(), 2) << Modal().MessageTexts().front().toStdString();
    EXPECT_EQ(lines[0], kCannotOpen);
    // The reason needs only to be part of the second line, which also names the path.
    EXPECT_TRUE(lines[1].contains(QString::fromUtf8(GetParam().reason))) << lines[1].toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Files, FailureTest,
    ::testing::Values(FailureCase{"Missing", [](const QString&) {},
                                  "If you moved it away, put it back at that path; if you have none, install it by "
                                  "running zeltmark-setup, the installer that comes with this program"},
                      FailureCase{"NotADatabase",
                                  [](const QString& path) {
                                      QFile file(path);
                                      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                                      // 30 bytes written 300 times give a 9000-byte text file with
                                      // no database in it.
                                      file.write(QByteArray("a letter, not a question bank\n").repeated(300));
                                  },
                                  "is not a question database."},
                      FailureCase{"Damaged",
                                  [](const QString& path) {
                                      WriteBankAt(path);
                                      // Writes a valid bank first, then damages the page of its
                                      // Questions table.
                                      ASSERT_TRUE(test_support::DamageTablePage(path, "Questions"));
                                  },
                                  "is damaged."}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(DatabaseConnection, AReadOnlyFileIsToldAsReadOnly)
{
    WriteBank();
    // The user may pass through Documents but not write the database.
    QFile::setPermissions(fw::DocumentsFolder(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                              QFileDevice::ReadOther | QFileDevice::ExeOther);
    // Runs the connection as a user without write access and returns whether both the failure and
    // the exact message came about.
    const bool told = test_support::AsUserWhoCannotWrite(Folder(), path_, [this] {
        db::Database connection;
        return desktop::ConnectToQuestionDatabase(connection) == desktop::Connected::kFailed &&
            Modal().MessageTexts() ==
            QStringList{kCannotOpen + fw::CR() + "The question database " + path_ +
                        " is read-only: nothing could be stored in it."};
    });
    EXPECT_TRUE(told);
}

TEST_F(DatabaseConnection, ALockIsToldAsBusyAndRetryConnectsOnceItIsGone)
{
    WriteBank();
    test_support::ExclusiveLock lock(path_);
    ASSERT_TRUE(lock.Held());
    // Releases the lock while the busy message shows, so the queued Retry finds the database free
    // and only one message appears.
    Modal().WhileNextMessageShows([&lock] { lock.Release(); });
    Modal().AnswerRetry();
    db::Database connection;
    EXPECT_EQ(desktop::ConnectToQuestionDatabase(connection), desktop::Connected::kYes);
    EXPECT_TRUE(connection.IsConnected());
    ASSERT_EQ(Modal().Shown().size(), 1u);
    EXPECT_EQ(Modal().Shown().front().buttons, fw::kRetryCancel);
    EXPECT_EQ(Modal().Shown().front().text,
              "The question database is busy: another program is using " + path_ + "." + fw::CR() +
                  "Close that program or wait a moment, then choose Retry.");
}

TEST_F(DatabaseConnection, ALockAsksAgainAfterEachRetryUntilTheUserCancels)
{
    WriteBank();
    test_support::ExclusiveLock lock(path_);
    ASSERT_TRUE(lock.Held());
    // Two answers are queued, Retry and then Cancel, so the busy message shows twice;
    // UnansweredCount confirms that both were used.
    Modal().AnswerRetry();
    Modal().AnswerCancel();
    db::Database connection;
    EXPECT_EQ(desktop::ConnectToQuestionDatabase(connection), desktop::Connected::kCancelled);
    EXPECT_FALSE(connection.IsConnected());
    // After the cancel the failure stays kLocked, and CannotOpenMessage words it as in use by
    // another program.
    EXPECT_EQ(connection.ConnectFailure(), db::OpenFailure::kLocked);
    EXPECT_EQ(Modal().Shown().size(), 2u);
    EXPECT_EQ(Modal().UnansweredCount(), 0);
    EXPECT_EQ(desktop::CannotOpenMessage(connection),
              kCannotOpen + fw::CR() + "The question database " + path_ + " is in use by another program.");
}

} // namespace
