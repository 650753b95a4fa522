// The installed question database: its tables, seed rows and sample bank,
// and that an existing file is never touched.
#include "tests/support/child_end.h"
#include "tests/support/selected_rows.h"
#include "db/database.h"
#include "db/installer.h"
#include "db/schema.h"
#include "db_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <gtest/gtest.h>

namespace db {
namespace {

using namespace db_test;

// The installer runs once for the whole suite, and every test here only reads the database it
// made; a test that wrote to path_ would change what the later tests see.
class InstalledDatabaseTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Held by pointer so the folder lives until TearDownTestSuite, whose delete removes the
        // folder and the database in it.
        dir_ = new QTemporaryDir;
        // The "Documents" folder does not exist yet, so a successful install has had to make the
        // folders on the way.
        path_ = QuestionDatabasePath(dir_->filePath("Documents"));
        // The surname holds an apostrophe, so the Settings1 test below also checks that the names
        // are stored as values.
        result_ = new InstallResult(InstallQuestionDatabase(path_, {"Grace", "O'Hara"}));
    }
    static void TearDownTestSuite()
    {
        delete result_;
        delete dir_;
    }

    static QTemporaryDir* dir_;
    static QString path_;
    static InstallResult* result_;
};

// Static members are defined here and stay null or empty until SetUpTestSuite runs.
QTemporaryDir* InstalledDatabaseTest::dir_ = nullptr;
QString InstalledDatabaseTest::path_;
InstallResult* InstalledDatabaseTest::result_ = nullptr;

TEST_F(InstalledDatabaseTest, IsCreatedInBrindlewayDataAndConnects)
{
    // Every later check depends on a fresh install, so a status other than Created stops this test
    // and shows the installer's message.
    ASSERT_EQ(result_->status, InstallStatus::Created) << result_->message.toStdString();
    EXPECT_TRUE(path_.endsWith("/Documents/Brindleway Data/ZelD.rsd"));
    EXPECT_TRUE(result_->message.contains(path_));
    // Only the database is left in the folder: the file it was built in was renamed.
    EXPECT_EQ(QDir(QFileInfo(path_).path()).entryList(QDir::Files), QStringList{"ZelD.rsd"});
    // Connecting through a claim shows the installed file opens the way the program opens it.
    const BankClaim claim = test_support::ClaimOf(path_);
    Database db;
    EXPECT_TRUE(db.Connect(claim)) << db.ErrorMessage().toStdString();
}

// The expected tables come from Tables(), so a table added to the schema but not made by the
// installer fails here.
TEST_F(InstalledDatabaseTest, HasExactlyTheDescribedTables)
{
    QStringList expected;
    for (const TableSchema& table : Tables())
        expected.append(table.name);
    // Sorted to match the ORDER BY name of the query.
    expected.sort();
    EXPECT_EQ(RawRows(path_, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"), expected);
    // Only the indexes of the keys the last session and the saved copies name.
    EXPECT_EQ(RawRows(path_, "SELECT name || '|' || tbl_name FROM sqlite_master WHERE type = 'index' ORDER BY name"),
              (QStringList{"CloneByKey|Clone", "KeptMarkByKey|KeptMark"}));

    for (const TableSchema& table : Tables()) {
        QStringList columns;
        for (const QString& column : table.columns) {
            // Only a table whose ID is its rowid has an INTEGER primary-key ID; every other column
            // is TEXT with an empty-string default.
            const bool key = table.idIsRowid && column == "ID";
            // Each row reads name|type|default|pk: "<null>" stands for the NULL default of the
            // key, and '' is the default's text with its quotes.
            columns.append(column + (key ? "|INTEGER|<null>|1" : "|TEXT|''|0"));
        }
        // The whole list is compared in order, so the columns must be declared in the schema's
        // order.
        EXPECT_EQ(
            RawRows(path_,
                    QStringLiteral("SELECT name, type, dflt_value, pk FROM pragma_table_info('%1')").arg(table.name)),
            columns)
            << table.name.toStdString();
    }
}

TEST_F(InstalledDatabaseTest, SettingsRowHoldsTheStartingValues)
{
    ASSERT_EQ(RawValue(path_, "SELECT count(*) FROM Settings1"), "1");
    // First and User are the names given to the installer in SetUpTestSuite, the apostrophe in
    // "O'Hara" kept.
    const QMap<QString, QString> expected = {
        {"ID", "1"},          {"fontmain", "System"},
        {"fontbold", "0"},    {"fontItal", "10"},
        {"fontColor", "0"},   {"backcolor", "0"},
        {"balloon", "00:00"}, {"skin", "Apple"},
        {"Images", ""},       {"state", "Use Answer Button"},
        {"Call", ""},         {"Correct", "0"},
        {"Incorrect", "0"},   {"Score", "0"},
        {"Count", "0"},       {"Total", "1"},
        {"Chapter", "All"},   {"Date1", ""},
        {"Time1", ""},        {"First", "Grace"},
        {"User", "O'Hara"},
    };
    const BankClaim claim = test_support::ClaimOf(path_);
    Database db;
    ASSERT_TRUE(db.Connect(claim));
    // Read through Database rather than raw SQL, so the values are checked as the program sees
    // them.
    RecordSet rs = test_support::Rows(db.SQLSelect("SELECT * FROM Settings1"));
    // Comparing the field count first means no column escapes the loop below.
    ASSERT_EQ(rs.FieldCount(), expected.size());
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(rs.Field(it.key()).StringValue(), it.value()) << it.key().toStdString();
}

TEST_F(InstalledDatabaseTest, MarkHasRowsOneToFiveThousand)
{
    // A single row "count|min|max": 5000 rows whose IDs run from 1 to 5000.
    EXPECT_EQ(RawRows(path_, "SELECT count(*), min(ID), max(ID) FROM Mark"), QStringList{"5000|1|5000"});
    // Each row's Key is its ID written as text, and XX is empty in every row.
    EXPECT_EQ(RawValue(path_, "SELECT count(*) FROM Mark WHERE Key <> CAST(ID AS TEXT) OR XX <> ''"), "0");
}

TEST_F(InstalledDatabaseTest, RecallHoldsTheWindowModeAndAReview)
{
    // The comparisons come back as 1 or 0: a non-empty Chapter and a Time longer than 200
    // characters, with Count holding the word "Normal".
    const QStringList rows = RawRows(path_, "SELECT ID, Count, Chapter <> '', length(Time) > 200 FROM Recall");
    EXPECT_EQ(rows, QStringList{"1|Normal|1|1"});
    // The review's title is a chapter of the bank.
    EXPECT_EQ(RawValue(path_, "SELECT count(*) FROM Chapters WHERE Chapter = (SELECT Chapter FROM Recall)"), "1");
}

// Questions are walked in rowid order: QNUM restarts at 1 with each chapter, while Call counts
// across the whole bank.
TEST_F(InstalledDatabaseTest, QuestionsAreNumberedPerChapterAndAcrossTheBank)
{
    const QStringList rows = RawRows(path_, "SELECT Chapter, QNUM, Call FROM Questions ORDER BY rowid");
    ASSERT_FALSE(rows.isEmpty());
    QString chapter;
    int qnum = 0;
    QSet<QString> finished;
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList row = rows[i].split('|');
        // On a change of chapter the old one is recorded as finished, so meeting it again means
        // its questions were split apart.
        if (row[0] != chapter) {
            // A chapter's questions sit together.
            EXPECT_FALSE(finished.contains(row[0])) << row[0].toStdString();
            // On the first row this records the empty starting value.
            finished.insert(chapter);
            chapter = row[0];
            qnum = 0;
        }
        // For example, rows Alpha, Alpha, Beta must give QNUM 1, 2, 1 and Call 1, 2, 3.
        EXPECT_EQ(row[1], QString::number(++qnum)) << rows[i].toStdString();
        EXPECT_EQ(row[2], QString::number(i + 1)) << rows[i].toStdString();
    }
}

TEST_F(InstalledDatabaseTest, EveryChapterHasItsChaptersRow)
{
    // Chapters in the order of their first question must equal the Chapters rows in rowid order:
    // one row each, same order, none extra.
    EXPECT_EQ(RawRows(path_, "SELECT Chapter FROM Questions GROUP BY Chapter ORDER BY min(rowid)"),
              RawRows(path_, "SELECT Chapter FROM Chapters ORDER BY rowid"));
    // Line is empty in every Chapters row of a fresh install.
    EXPECT_EQ(RawValue(path_, "SELECT count(*) FROM Chapters WHERE Line <> ''"), "0");
}

TEST_F(InstalledDatabaseTest, SampleBankHasTheRequiredShape)
{
    // Chapters not starting with "NR - " are the general ones, each giving one count through GROUP
    // BY.
    const QStringList general =
        RawRows(path_, "SELECT count(*) FROM Questions WHERE Chapter NOT LIKE 'NR - %' GROUP BY Chapter");
    // At least eight general chapters, each with 15 to 25 questions.
    EXPECT_GE(general.size(), 8);
    for (const QString& count : general) {
        EXPECT_GE(count.toInt(), 15);
        EXPECT_LE(count.toInt(), 25);
    }
    // Each of these registry chapters must hold at least one question.
    for (const char* registry :
         {"NR - Airway, Respiration, And Ventilation", "NR - Cardiology And Resuscitation", "NR - Trauma",
          "NR - Medical And OB-Gyn", "NR - EMS Operations", "NR - All Categories"}) {
        EXPECT_GT(RawValue(path_, QStringLiteral("SELECT count(*) FROM Questions WHERE Chapter = '%1'").arg(registry))
                      .toInt(),
                  0)
            << registry;
    }
    // Every answer is one of the letters A to D.
    EXPECT_EQ(RawValue(path_, "SELECT count(*) FROM Questions WHERE Answer NOT IN ('A','B','C','D')"), "0");
    // FF is "1" or "2" in every question, and both values occur.
    EXPECT_EQ(RawValue(path_, "SELECT count(*) FROM Questions WHERE FF NOT IN ('1','2')"), "0");
    EXPECT_GT(RawValue(path_, "SELECT count(*) FROM Questions WHERE FF = '1'").toInt(), 0);
    EXPECT_GT(RawValue(path_, "SELECT count(*) FROM Questions WHERE FF = '2'").toInt(), 0);
    // sum(FF = '1') counts a chapter's rows with FF "1", since the comparison yields 1 or 0; at
    // least one chapter has none.
    EXPECT_GE(RawValue(path_,
                       "SELECT count(*) FROM (SELECT Chapter FROM Questions GROUP BY Chapter "
                       "HAVING sum(FF = '1') = 0)")
                  .toInt(),
              1);
    // Remember is "R" and the marking fields are empty in every question.
    EXPECT_EQ(RawValue(path_,
                       "SELECT count(*) FROM Questions WHERE Remember <> 'R' OR X <> '' OR Elephant <> '' "
                       "OR E <> '' OR Snoop <> '' OR XX <> ''"),
              "0");
    // Every question has its text and all four choices.
    EXPECT_EQ(RawValue(path_,
                       "SELECT count(*) FROM Questions WHERE Question = '' OR A = '' OR B = '' OR C = '' "
                       "OR D = ''"),
              "0");
    EXPECT_GT(RawValue(path_, "SELECT count(*) FROM Questions WHERE Memo <> ''").toInt(), 0);
    EXPECT_GT(RawValue(path_, "SELECT count(*) FROM Questions WHERE Teach <> ''").toInt(), 0);
    EXPECT_GT(RawValue(path_, "SELECT count(*) FROM Questions WHERE D = 'All of the above'").toInt(), 0);
    // The sample bank holds no pictures or videos.
    EXPECT_EQ(RawValue(path_, "SELECT count(*) FROM Questions WHERE Picture <> '' OR Video <> ''"), "0");
}

TEST_F(InstalledDatabaseTest, GlossaryIsFilledAndTheRestEmpty)
{
    // At least 40 glossary terms, none with an empty term or definition.
    EXPECT_GE(RawValue(path_, "SELECT count(*) FROM Terms").toInt(), 40);
    EXPECT_EQ(RawValue(path_, "SELECT count(*) FROM Terms WHERE terms = '' OR def = ''"), "0");
    // count(DISTINCT) equals count(*), giving "1", only when no term repeats.
    EXPECT_EQ(RawValue(path_, "SELECT count(DISTINCT terms) = count(*) FROM Terms"), "1");
    // Clone and Vocab start empty.
    EXPECT_EQ(RawValue(path_, "SELECT count(*) FROM Clone"), "0");
    EXPECT_EQ(RawValue(path_, "SELECT count(*) FROM Vocab"), "0");
}

// ---------------------------------------------------------------- an existing file

TEST(InstallerTest, LeavesAnExistingDatabaseUntouched)
{
    QTemporaryDir dir;
    const QString path = QuestionDatabasePath(dir.path());
    ASSERT_EQ(InstallQuestionDatabase(path, {}).status, InstallStatus::Created);
    // A setting is changed and all but the first three questions deleted, so a reinstall that
    // rewrote the file would show in its bytes.
    RawExec(path, "UPDATE Settings1 SET First = 'Changed'; DELETE FROM Questions WHERE rowid > 3");
    // The whole file is kept byte for byte to compare after the second install.
    const QByteArray before = ReadAll(path);

    // Different names are passed, and they must not reach the file.
    const InstallResult again = InstallQuestionDatabase(path, {"Other", "Name"});
    EXPECT_EQ(again.status, InstallStatus::AlreadyPresent);
    EXPECT_TRUE(again.message.contains("left untouched"));
    EXPECT_EQ(ReadAll(path), before);
}

TEST(InstallerTest, LeavesAnyExistingFileUntouched)
{
    QTemporaryDir dir;
    // Any file at the path, even one that is not a database, counts as already present.
    const QString path = QuestionDatabasePath(dir.path());
    // The folders are made first so the file can be written at the path.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a database");
    file.close();
    EXPECT_EQ(InstallQuestionDatabase(path, {}).status, InstallStatus::AlreadyPresent);
    // The foreign content survives unchanged.
    EXPECT_EQ(ReadAll(path), QByteArray("not a database"));
}

TEST(InstallerTest, FailsCleanlyWhereNoFileCanBeMade)
{
    QTemporaryDir dir;
    // The Documents "folder" is a file, so no folder can be made in it.
    QFile blocker(dir.filePath("Documents"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The path lies under the blocking file, so its folders cannot be made.
    const InstallResult result = InstallQuestionDatabase(QuestionDatabasePath(dir.filePath("Documents")), {});
    EXPECT_EQ(result.status, InstallStatus::Failed);
    // A failure still carries a message for the user.
    EXPECT_FALSE(result.message.isEmpty());

    // A folder standing where the file should be is reported, not replaced.
    const QString path = QuestionDatabasePath(dir.filePath("Other"));
    // mkpath on the database path itself puts a folder where the file should be.
    QDir().mkpath(path);
    EXPECT_EQ(InstallQuestionDatabase(path, {}).status, InstallStatus::Failed);
    // The folder is still a folder after the failed install.
    EXPECT_TRUE(QFileInfo(path).isDir());
}

#ifdef ZELTMARK_SETUP_PROGRAM
// The installer program as a user runs it, with HOME an empty folder.
TEST(SetupProgramTest, CreatesTheDatabaseOnceAndThenLeavesItAlone)
{
    QTemporaryDir home;
    // HOME points at an empty folder and both XDG variables are removed, so the inherited settings
    // do not steer where the program looks.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.remove("XDG_CONFIG_HOME");
    environment.remove("XDG_DOCUMENTS_DIR");
    // run starts the program, waits for it, expects a normal exit with code 0 (standard error
    // shown otherwise) and returns standard output.
    auto run = [&](const QStringList& arguments) {
        QProcess setup;
        setup.setProcessEnvironment(environment);
        setup.start(ZELTMARK_SETUP_PROGRAM, arguments);
        EXPECT_TRUE(test_support::WaitForEnd(setup));
        EXPECT_EQ(setup.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(setup.exitCode(), 0) << setup.readAllStandardError().toStdString();
        return QString::fromLocal8Bit(setup.readAllStandardOutput());
    };
    const QString path = home.filePath("Documents/Brindleway Data/ZelD.rsd");

    // Asking for help lists the --surname option and installs nothing.
    EXPECT_TRUE(run({"--help"}).contains("--surname"));
    EXPECT_FALSE(QFileInfo::exists(path));

    // The first real run prints the path it created and stores the given names in Settings1.
    EXPECT_TRUE(run({"--first", "Ada", "--surname", "Byron"}).contains(path));
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(RawRows(path, "SELECT First, User FROM Settings1"), QStringList{"Ada|Byron"});

    const QByteArray before = ReadAll(path);
    // A second run with other names reports the file left untouched and the names not stored, and
    // the file's bytes stay the same.
    const QString second = run({"--first", "Someone", "--surname", "Else"});
    EXPECT_TRUE(second.contains("left untouched"));
    EXPECT_TRUE(second.contains("not stored"));
    EXPECT_EQ(ReadAll(path), before);
}
#endif

#ifdef ZELTMARK_SETUP_PROGRAM
// A journal or a write-ahead log left where the bank was (moved away while
// another tool had it in that mode): the installer names what lies there and
// what to do, and installs nothing; every file in the folder stays as it was.
TEST(SetupProgramTest, InstallsNothingBesideAJournalOrLogLeftAtThePath)
{
    // Each set of leftovers is tried in its own empty home; the two-file set checks the plural
    // wording.
    const QStringList leftOvers[] = {{"-wal"}, {"-shm"}, {"-journal"}, {"-wal", "-shm"}};
    for (const QStringList& suffixes : leftOvers) {
        SCOPED_TRACE(suffixes.join(' ').toStdString());
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        environment.remove("XDG_CONFIG_HOME");
        environment.remove("XDG_DOCUMENTS_DIR");
        const QString path = home.filePath("Documents/Brindleway Data/ZelD.rsd");
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QStringList lying;
        for (const QString& suffix : suffixes) {
            QFile left(path + suffix);
            ASSERT_TRUE(left.open(QIODevice::WriteOnly));
            // The QFile closes as it leaves scope at the end of each pass, so its bytes are on
            // disk before the folder is read.
            left.write("left by another program " + suffix.toUtf8());
            lying.append(path + suffix);
        }
        const QDir folder(QFileInfo(path).path());
        QMap<QString, QByteArray> before;
        // QDir::Hidden is included so no leftover in the folder is missed.
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
            before.insert(name, ReadAll(folder.filePath(name)));

        QProcess setup;
        setup.setProcessEnvironment(environment);
        setup.start(ZELTMARK_SETUP_PROGRAM, QStringList{});
        ASSERT_TRUE(test_support::WaitForEnd(setup));
        // Exit code 1 marks the refusal, and the exact message goes to standard error.
        EXPECT_EQ(setup.exitCode(), 1);
        const QString told = QString::fromLocal8Bit(setup.readAllStandardError());
        // The wording follows the count: "-wal" and "-shm" together give "lie", "those files" and
        // "them", a single file gives "lies", "that file" and "it".
        EXPECT_EQ(told,
                  QStringLiteral("zeltmark-setup: %1 %2 at the path of the question database: a journal or log of a "
                                 "database that was there. Put that database back at %3, or move %4 away if you no "
                                 "longer need %5, then run zeltmark-setup again; nothing was installed.\n")
                      .arg(lying.join(", "), lying.size() == 1 ? "lies" : "lie", path,
                           lying.size() == 1 ? "that file" : "those files", lying.size() == 1 ? "it" : "them"));
        QMap<QString, QByteArray> after;
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
            after.insert(name, ReadAll(folder.filePath(name)));
        // Every file in the folder, leftovers included, has the same name and bytes as before.
        EXPECT_EQ(after, before) << "nothing installed, nothing changed";
    }
}
#endif

} // namespace
} // namespace db
