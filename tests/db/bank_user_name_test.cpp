// Naming the user of an existing question bank: only Settings1's First and
// User change, a name left out is kept, and a refused write changes nothing.
#include "tests/support/child_end.h"

#include "db/bank_user_name.h"
#include "db/installer.h"
#include "db_test_support.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace db {
namespace {

using namespace db_test;

// Each test starts from a freshly installed bank whose Settings1 names are Grace and Hopper.
class BankUserNameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        // The bank's path comes from a Documents folder inside the temporary directory; nothing
        // exists there until the install.
        path_ = QuestionDatabasePath(dir_.filePath("Documents"));
        ASSERT_EQ(InstallQuestionDatabase(path_, {"Grace", "Hopper"}).status, InstallStatus::Created);
    }

    // One "First|User" string for each Settings1 row, so an installed bank with its single row
    // gives a one-entry list.
    QStringList Names() const { return RawRows(path_, "SELECT First, User FROM Settings1"); }
    // The settings row's columns other than the names, and every other table's rows.
    QStringList AllButTheNames() const
    {
        // The remaining columns are read from the table's own schema, so a column added to
        // Settings1 is still compared without editing this test.
        const QStringList columns =
            RawRows(path_, "SELECT name FROM pragma_table_info('Settings1') WHERE name NOT IN ('First', 'User')");
        // Each name is put in double quotes: columns A and B give SELECT "A", "B" FROM Settings1.
        QStringList rows = RawRows(path_, "SELECT \"" + columns.join("\", \"") + "\" FROM Settings1");
        // RawDump prefixes rows with their table name, so Settings1's full rows are left out here;
        // the name-free projection above stands in for them.
        for (const QString& row : RawDump(path_))
            if (!row.startsWith("Settings1"))
                rows << row;
        return rows;
    }

    QTemporaryDir dir_;
    QString path_;
};

TEST_F(BankUserNameTest, StoresTheGivenNamesAndKeepsTheOthers)
{
    struct Case {
        const char* what;
        UserNameChange change;
        QString expected;
    };
    // In each case std::nullopt keeps the stored name and an empty string stores an empty one. The
    // quote and semicolon must come back verbatim, with Questions still in place.
    const Case cases[] = {
        {"both", {QString("Ada"), QString("O'Hara; DROP TABLE Questions")}, "Ada|O'Hara; DROP TABLE Questions"},
        {"only the first name", {QString("Émilie"), std::nullopt}, "Émilie|Hopper"},
        {"only the surname", {std::nullopt, QString("du Châtelet")}, "Grace|du Châtelet"},
        {"an empty surname", {QString("Plato"), QString("")}, "Plato|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The names are reset before every case, since the case before changed them; "only the
        // first name" expects Hopper to survive.
        RawExec(path_, "UPDATE Settings1 SET First = 'Grace', User = 'Hopper'");
        const QStringList before = AllButTheNames();

        const NamingResult result = NameBankUser(path_, c.change);
        // The message is streamed on failure so the cause shows in the test output.
        EXPECT_TRUE(result.stored) << result.message.toStdString();
        EXPECT_TRUE(result.message.contains(path_));
        EXPECT_EQ(Names(), QStringList{c.expected});
        EXPECT_EQ(AllButTheNames(), before);
    }
}

TEST_F(BankUserNameTest, ARefusedWriteChangesNothing)
{
    // Another tool's rule refuses this surname: the first name must not be stored alone.
    RawExec(path_,
            "CREATE TRIGGER refuse BEFORE UPDATE ON Settings1 WHEN NEW.User = 'Refused' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Comparing the file's bytes also catches a change that leaves every row the same.
    const QByteArray before = ReadAll(path_);
    const NamingResult result = NameBankUser(path_, {QString("Ada"), QString("Refused")});
    EXPECT_FALSE(result.stored);
    EXPECT_TRUE(result.message.startsWith("The change was not saved because")) << result.message.toStdString();
    EXPECT_EQ(Names(), QStringList{"Grace|Hopper"});
    EXPECT_EQ(ReadAll(path_), before);
}

TEST_F(BankUserNameTest, ABankWithoutItsSettingsRowIsReported)
{
    // With the only settings row gone, the rename has no row to update; the count check shows it
    // does not insert one either.
    RawExec(path_, "DELETE FROM Settings1");
    const NamingResult result = NameBankUser(path_, {QString("Ada"), QString("Lovelace")});
    EXPECT_FALSE(result.stored);
    EXPECT_TRUE(result.message.contains("Settings1 has no row")) << result.message.toStdString();
    EXPECT_EQ(RawValue(path_, "SELECT COUNT(*) FROM Settings1"), "0");
}

TEST_F(BankUserNameTest, AMissingOrForeignFileIsNotCreatedOrChanged)
{
    // The folder "nowhere" does not exist; neither it nor the file may appear.
    const QString missing = dir_.filePath("nowhere/ZelD.rsd");
    EXPECT_FALSE(NameBankUser(missing, {QString("Ada"), std::nullopt}).stored);
    EXPECT_FALSE(QFile::exists(missing));

    // A plain text file that is not a SQLite database; its bytes must stay as written.
    const QString text = dir_.filePath("notes.txt");
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a question bank");
    file.close();
    EXPECT_FALSE(NameBankUser(text, {QString("Ada"), std::nullopt}).stored);
    EXPECT_EQ(ReadAll(text), QByteArray("not a question bank"));
}

#ifdef ZELTMARK_SETUP_PROGRAM
// zeltmark-setup --rename as a user runs it, with HOME an empty folder.
TEST(SetupProgramRenameTest, NamesTheUserOfAnExistingBank)
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    // With the XDG variables removed, the program's folders are looked for under the temporary
    // HOME, which is where the expected path below lies.
    environment.remove("XDG_CONFIG_HOME");
    environment.remove("XDG_DOCUMENTS_DIR");
    struct Run {
        int exitCode;
        QString out;
        QString err;
    };
    // Each run starts the setup program with that environment, waits for it to end and returns its
    // exit code and both outputs, decoded from the local 8-bit encoding.
    auto run = [&](const QStringList& arguments) {
        QProcess setup;
        setup.setProcessEnvironment(environment);
        setup.start(ZELTMARK_SETUP_PROGRAM, arguments);
        EXPECT_TRUE(test_support::WaitForEnd(setup));
        return Run{setup.exitCode(), QString::fromLocal8Bit(setup.readAllStandardOutput()),
                   QString::fromLocal8Bit(setup.readAllStandardError())};
    };
    const QString path = home.filePath("Documents/Brindleway Data/ZelD.rsd");
    const auto names = [&] { return RawRows(path, "SELECT First, User FROM Settings1"); };

    EXPECT_TRUE(run({"--help"}).out.contains("--rename"));
    // As run.sh installs it: without a name.
    ASSERT_EQ(run({}).exitCode, 0);
    // An install without names leaves both columns empty, so the single row reads "|".
    EXPECT_EQ(names(), QStringList{"|"});

    // The spaces around " Ada " are not stored: the row reads "Ada|Lovelace".
    const Run renamed = run({"--rename", "--first", " Ada ", "--surname", "Lovelace"});
    EXPECT_EQ(renamed.exitCode, 0) << renamed.err.toStdString();
    EXPECT_TRUE(renamed.out.contains("Stored the names")) << renamed.out.toStdString();
    EXPECT_EQ(names(), QStringList{"Ada|Lovelace"});

    // Only --surname is given, so the stored first name Ada is kept.
    EXPECT_EQ(run({"--rename", "--surname", "King"}).exitCode, 0);
    EXPECT_EQ(names(), QStringList{"Ada|King"});

    // Without a name there is nothing to store; with no --rename the bank keeps its names.
    const QByteArray before = ReadAll(path);
    const Run nothing = run({"--rename"});
    // --rename with no name exits with 1 and mentions --first on standard error. Names given
    // without --rename only print a hint, so the file's bytes match those taken before.
    EXPECT_EQ(nothing.exitCode, 1);
    EXPECT_TRUE(nothing.err.contains("--first")) << nothing.err.toStdString();
    EXPECT_TRUE(run({"--first", "Someone"}).out.contains("--rename stores them"));
    EXPECT_EQ(ReadAll(path), before);
}
#endif

} // namespace
} // namespace db
