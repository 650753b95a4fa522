/*
 * Builds question banks in memory and a gtest fixture that gives each test its own temporary app
 * and documents folders, a virtual clock, a database file in the documents folder, and a second
 * connection on that file for arranging and checking rows. SetUp points the framework at the
 * temporary folders before any window is touched. A test then writes a bank with InstallSample or
 * WriteBank, and only afterwards calls Hub or Db, because both read the file at DatabasePath.
 * TearDown closes every window, drops the connection and restores the process-wide settings, so
 * the next test starts from the same state. The query helpers all go through Db and read the first
 * field of the first row.
 */
#include "hub_fixture.h"

#include "db/bank_writer.h"
#include "db/installer.h"
#include "framework/dispatch.h"
#include "framework/folders.h"
#include "framework/menu.h"
#include "framework/timer.h"
#include "framework/windows.h"
#include "desktop/menu_bars.h"

#include <QDir>
#include <QFileInfo>

namespace hub_test {

// Every text field is built from the given text, so questions with different texts never share a
// value; the answer is always "B" and the level always "1". For example, "Anatomy question 1"
// gives "Anatomy question 1 A" through "Anatomy question 1 D" and "Anatomy question 1 memo".
db::BankQuestion Question(const QString& chapter, const QString& text)
{
    db::BankQuestion q;
    q.chapter = chapter;
    q.question = text;
    q.a = text + " A";
    q.b = text + " B";
    q.c = text + " C";
    q.d = text + " D";
    q.answer = "B";
    q.level = "1";
    q.memo = text + " memo";
    q.teach = text + " teach";
    return q;
}

// Pairs are used in order, so questions are appended chapter by chapter: {{"Anatomy", 2}} gives
// "Anatomy question 1" and then "Anatomy question 2". A count of zero or less adds nothing for
// that chapter, and an empty list gives a bank with no questions. The user is the same name
// InstallSample passes to the installer.
db::BankContent Bank(const QList<std::pair<QString, int>>& chapters)
{
    db::BankContent content;
    content.markRows = 50;
    content.user = {"Ada", "Lovelace"};
    for (const auto& [chapter, count] : chapters)
        for (int i = 1; i <= count; ++i)
            content.questions.append(Question(chapter, chapter + " question " + QString::number(i)));
    return content;
}

void HubTest::SetUp()
{
    // Stops SetUp before any process-wide setting changes if either temporary folder could not be
    // made.
    ASSERT_TRUE(app_.isValid() && documents_.isValid());
    // Clears a quit request left by an earlier test, since several tests assert on QuitRequested.
    fw::ResetQuit();
    fw::timers::UseVirtualTime(true);
    fw::SetAppFolder(app_.path());
    fw::SetDocumentsFolder(documents_.path());
    // The bar outlives every hub: start each test with its items as built.
    for (const char* item : {"mnuMax", "mnuNormal"})
        MenuBar1().Find(QString::fromLatin1(item))->SetAutoEnable(true);
}

void HubTest::TearDown()
{
    // Windows are closed and flushed first, while the folders they were opened with are still set.
    fw::registry::CloseAll();
    fw::registry::FlushClosed();
    // Dropping the tests' connection here releases the file before the temporary folders are
    // removed as the fixture is destroyed.
    db_.reset();
    fw::timers::UseVirtualTime(false);
    fw::ResetQuit();
    fw::SetAppFolder(QString());
    fw::SetDocumentsFolder(QString());
}

QString HubTest::DatabasePath() const
{
    // The path is derived from the temporary documents folder, so each test gets its own file.
    return db::QuestionDatabasePath(documents_.path());
}

void HubTest::InstallSample()
{
    // Any status other than Created fails the test and prints the installer's message.
    const db::InstallResult result = db::InstallQuestionDatabase(DatabasePath(), {"Ada", "Lovelace"});
    ASSERT_EQ(result.status, db::InstallStatus::Created) << result.message.toStdString();
}

void HubTest::WriteBank(const db::BankContent& content)
{
    // The writer is given only the file path, so the folder holding it is made first; mkpath also
    // succeeds when the folder already exists.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(DatabasePath()).path()));
    QString error;
    ASSERT_TRUE(db::WriteNewDatabase(DatabasePath(), content, &error)) << error.toStdString();
}

db::Database& HubTest::Db()
{
    // The connection is made lazily so a test can write the bank before first use. EXPECT is used
    // because ASSERT cannot appear in a function that returns a reference. A failed connect keeps
    // the object, and later calls reuse it without retrying.
    if (!db_) {
        db_ = std::make_unique<db::Database>();
        EXPECT_TRUE(db_->Connect(DatabasePath())) << db_->ErrorMessage().toStdString();
    }
    return *db_;
}

frmContents& HubTest::Hub()
{
    return fw::Win<frmContents>();
}

frmMain& HubTest::TestWindow()
{
    // A call to this alone is enough to have the test window open, which the launcher tests rely
    // on.
    return fw::Win<frmMain>();
}

void HubTest::Choose(const QString& chapter)
{
    // Scans from the top and stops at the first match, so with duplicate names only the first row
    // is chosen. A missing name adds a non-fatal failure and leaves the selection as it was.
    fw::Listbox* list = Hub().List1;
    for (int row = 0; row < list->ListCount(); ++row) {
        if (list->List(row) == chapter) {
            list->SetListIndex(row);
            return;
        }
    }
    ADD_FAILURE() << "no list row " << chapter.toStdString();
}

// Rows come back in list order, with empty spacer rows included.
QStringList HubTest::ListRows(const fw::Listbox* list) const
{
    QStringList rows;
    for (int row = 0; row < list->ListCount(); ++row)
        rows << list->List(row);
    return rows;
}

// The column name is spliced into the SQL in double quotes while both values are bound. A text
// matching no row updates nothing and still passes; a text matching several rows updates them all.
void HubTest::SetQuestion(const QString& question, const QString& column, const QString& value)
{
    // Column names are the tests' own constants.
    ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET \"" + column + "\" = ? WHERE Question = ?", {value, question}))
        << Db().ErrorMessage().toStdString();
}

QString HubTest::Scalar(const QString& sql, const db::Values& values)
{
    // Only the first field of the first row is read (IdxField counts from 1). A query error is
    // reported without stopping the test.
    db::RecordSet set = Db().SQLSelect(sql, values);
    EXPECT_FALSE(set.Error()) << set.ErrorMessage().toStdString();
    return set.IdxField(1).StringValue();
}

int HubTest::CountWhere(const QString& sql, const db::Values& values)
{
    // toInt gives 0 for text that is not a whole number, so such a result counts as zero.
    return Scalar(sql, values).toInt();
}

int HubTest::QuestionsOf(const QString& chapter)
{
    return CountWhere("SELECT COUNT(*) FROM Questions WHERE Chapter = ?", {chapter});
}

int HubTest::ChapterRows(const QString& chapter)
{
    return CountWhere("SELECT COUNT(*) FROM Chapters WHERE Chapter = ?", {chapter});
}

QStringList HubTest::StoredChapters()
{
    QStringList names;
    // There is no ORDER BY, so rows come in the order the table returns them; the opening test
    // compares this order with the hub's list.
    db::RecordSet set = Db().SQLSelect("SELECT Chapter FROM Chapters");
    for (; !set.AtEOF(); set.MoveNext())
        names << set.Field("Chapter").StringValue();
    return names;
}

} // namespace hub_test
