/*
 * Supports session tests: builds the default question bank, prepares the sandbox and menu bar
 * before each test, and gives lazy access to a database connection, the contents hub and the test
 * window. Db and Hub write FixtureBank on first use unless WriteBank already ran, so a test with
 * its own bank must write it before either. Column, Setting and Mark helpers read and write rows
 * through the fixture's own connection.
 */
#include "tests/support/selected_rows.h"
#include "tests/support/session_fixture.h"
#include "tests/support/user_input.h"

#include "desktop/menu_bars.h"
#include "framework/menu.h"
#include "framework/timer.h"
#include "framework/windows.h"

namespace session_test {

namespace {

// Every item of the bar back to its built state: the bar outlives the windows.
void ShowEveryItem(const fw::MenuItem* parent)
{
    // Recurses to every level, so a sub-menu hidden or disabled by an earlier test comes back too.
    for (const auto& child : parent->Children()) {
        child->SetVisible(true);
        child->SetEnabled(true);
        ShowEveryItem(child.get());
    }
}

} // namespace

db::BankContent FixtureBank(int markRows)
{
    test_support::BankBuilder bank;
    bank.Marks(markRows);
    // answer - 'A' + 1 numbers the questions: 'C' gives "Alpha question 3", whose answer is C.
    for (const char answer : {'A', 'B', 'C', 'D'})
        bank.Question("Alpha", QStringLiteral("Alpha question %1").arg(answer - 'A' + 1), QString(QLatin1Char(answer)))
            .Teach("");
    // Placed after the fourth Alpha question and before any Beta one.
    bank.Option('D', QStringLiteral("All the above."));
    for (int i = 1; i <= 2; ++i)
        bank.Question("Beta", QStringLiteral("Beta question %1").arg(i), "B").Teach("");
    return bank.Content();
}

void SessionTest::SetUp()
{
    SandboxTest::SetUp();
    FailOnHandlerErrors();
    // The drawn option images need their two pictures.
    PutPicture(QStringLiteral("radOn.jpg"), QSize(22, 21), Qt::black);
    PutPicture(QStringLiteral("radOff.jpg"), QSize(22, 21), Qt::white);
    for (const auto& menu : MenuBar2().Menus())
        ShowEveryItem(menu.get());
}

void SessionTest::TearDown()
{
    SandboxTest::TearDown();
    db_.reset();
}

void SessionTest::WriteBank(const test_support::BankBuilder& bank)
{
    // The ASSERT returns at once, so a second bank is neither written nor marked. A call after Db
    // or Hub already wrote FixtureBank fails the same way.
    ASSERT_FALSE(bankWritten_) << "one bank per test";
    SandboxTest::WriteBank(bank);
    bankWritten_ = true;
}

db::Database& SessionTest::Db()
{
    if (!bankWritten_)
        WriteBank(FixtureBank());
    if (!db_) {
        db_ = std::make_unique<db::Database>();
        // A failed connect only records a failure; the unconnected Database is still returned.
        EXPECT_TRUE(db_->Connect(Claim())) << db_->ErrorMessage().toStdString();
    }
    return *db_;
}

frmContents& SessionTest::Hub()
{
    if (!bankWritten_)
        WriteBank(FixtureBank());
    return fw::Win<frmContents>();
}

frmMain& SessionTest::OpenTest(const QString& chapter)
{
    frmContents& hub = Hub();
    hub.ChooseChapter(chapter);
    hub.GetLastScore();
    return *frmMain::OpenOn(hub.RequestFor(frmMain::Request::Set::kTest), frmMain::LeaveOpenTest(frmMain::Road::kAnotherTest));
}

frmMain& SessionTest::LoadChapterByHand(const QString& chapter)
{
    frmContents& hub = Hub();
    EXPECT_TRUE(test_support::user::Activate(hub));
    const int row = test_support::user::RowOf(hub.List1, chapter);
    // A missing chapter leaves row -1 and the test goes on.
    EXPECT_GE(row, 0) << "no chapter " << chapter.toStdString();
    test_support::user::ClickRow(hub.List1, row);
    test_support::user::Click(hub.cmdLoadChapter);
    frmMain& test = Test();
    EXPECT_TRUE(test_support::user::Activate(test));
    EXPECT_EQ(test.txtChapter->Text(), chapter);
    return test;
}

frmMain& SessionTest::Test()
{
    EXPECT_TRUE(fw::IsOpen<frmMain>());
    return fw::Win<frmMain>();
}

QString SessionTest::Column(const QString& question, const QString& column)
{
    // Column names are the tests' own constants.
    db::RecordSet row = test_support::Rows(Db().SQLSelect("SELECT \"" + column + "\" FROM Questions WHERE Question = ?", {question}));
    EXPECT_FALSE(row.AtEOF()) << "no question " << question.toStdString();
    // IdxField counts from 1: this is the selected column of the first matching row.
    return row.IdxField(1).StringValue();
}

void SessionTest::SetColumn(const QString& question, const QString& column, const QString& value)
{
    // The column is quoted as an identifier while the value and question are bound as parameters;
    // every question with that text is updated.
    ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET \"" + column + "\" = ? WHERE Question = ?", {value, question}))
        << Db().ErrorMessage().toStdString();
}

QString SessionTest::Setting(const QString& column)
{
    // Settings1 is read without WHERE, so this is the first row's value.
    return test_support::Rows(Db().SQLSelect("SELECT \"" + column + "\" FROM Settings1")).IdxField(1).StringValue();
}

void SessionTest::SetSetting(const QString& column, const QString& value)
{
    // Without WHERE, every row of Settings1 is set.
    ASSERT_TRUE(Db().SQLExecute("UPDATE Settings1 SET \"" + column + "\" = ?", {value}));
}

QString SessionTest::MarkOf(int position)
{
    return test_support::Rows(Db().SQLSelect(QStringLiteral("SELECT XX FROM Mark WHERE ID = ?"), {position})).IdxField(1).StringValue();
}

int SessionTest::MarkedCount()
{
    // COUNT(*) is read back as text, then turned into an int.
    return test_support::Rows(Db().SQLSelect(QStringLiteral("SELECT COUNT(*) FROM Mark WHERE XX = 'X'"))).IdxField(1).StringValue().toInt();
}

void SessionTest::Wait(int milliseconds)
{
    // Both move by the same span: 1500 gives the clock 1.5 s and the timers 1500 ms.
    Clock().AdvanceSeconds(milliseconds / 1000.0);
    fw::timers::Advance(milliseconds);
}

} // namespace session_test
