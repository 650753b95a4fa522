/*
 * Builds the common ground of the session tests. SetUp points the framework at temporary app and
 * documents folders, records its services and runs timers on virtual time. It also turns any error
 * a handler reports into a test failure, draws the two option pictures and makes every menu item
 * visible and enabled again. TearDown undoes each of these. The question bank is written on the
 * first call to Db or Hub, using FixtureBank unless the test has already called WriteBank. The
 * column and setting helpers all work through the one connection Db keeps in db_.
 */
#include "session_fixture.h"

#include "appearance/picture_resources.h"
#include "db/bank_writer.h"
#include "db/installer.h"
#include "framework/dispatch.h"
#include "framework/event_loop_yield.h"
#include "framework/folders.h"
#include "framework/menu.h"
#include "framework/pictures.h"
#include "framework/timer.h"
#include "framework/windows.h"
#include "desktop/menu_bars.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace session_test {

namespace {

// Every text is derived from the question text, so a test can find a question by its text and know
// its options. For example, "Alpha question 2" gets option B "Alpha question 2 B" and memo "Alpha
// question 2 memo".
db::BankQuestion Question(const QString& chapter, const QString& text, const QString& answer)
{
    db::BankQuestion q;
    q.chapter = chapter;
    q.question = text;
    q.a = text + " A";
    q.b = text + " B";
    q.c = text + " C";
    q.d = text + " D";
    q.answer = answer;
    q.level = "1";
    q.memo = text + " memo";
    return q;
}

// Every item of the bar back to its built state: the bar outlives the windows.
void ShowEveryItem(const fw::MenuItem* parent)
{
    for (const auto& child : parent->Children()) {
        child->SetVisible(true);
        child->SetEnabled(true);
        ShowEveryItem(child.get());
    }
}

} // namespace

// Alpha's four questions have answers A to D in turn, and Beta's two both have answer B: six rows
// in all.
db::BankContent FixtureBank(int markRows)
{
    db::BankContent content;
    content.markRows = markRows;
    content.user = {"Ada", "Lovelace"};
    const char* answers[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i)
        content.questions.append(
            Question("Alpha", QStringLiteral("Alpha question %1").arg(i + 1), QString::fromLatin1(answers[i])));
    content.questions[3].d = QStringLiteral("All the above.");
    for (int i = 1; i <= 2; ++i)
        content.questions.append(Question("Beta", QStringLiteral("Beta question %1").arg(i), "B"));
    return content;
}

void SessionTest::SetUp()
{
    // Both temporary folders must exist before anything is written into them.
    ASSERT_TRUE(app_.isValid() && documents_.isValid());
    services_ = fw::UseRecordingServices();
    fw::ResetQuit();
    fw::timers::UseVirtualTime(true);
    previousReporter_ = fw::SetErrorReporter(
        [](const QString& message) { ADD_FAILURE() << "handler failed: " << message.toStdString(); });

    // The drawn option images need their two pictures.
    const QDir app(app_.path());
    ASSERT_TRUE(app.mkpath(QStringLiteral("resources")));
    // The pictures are 22 by 21, black for radOn and white for radOff. They are saved in PNG
    // format under .jpg names.
    for (const auto& [name, colour] : {std::pair{"radOn", Qt::black}, std::pair{"radOff", Qt::white}}) {
        QImage picture(22, 21, QImage::Format_RGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(app.filePath(QStringLiteral("resources/%1.jpg").arg(QLatin1String(name))), "PNG"));
    }
    fw::SetAppFolder(app_.path());
    fw::SetDocumentsFolder(documents_.path());
    // The folder has just changed, so the picture caches are cleared and no picture from an
    // earlier test is reused.
    appearance::ForgetPictures();
    fw::ClearPictureCache();

    for (const auto& menu : MenuBar2().Menus())
        ShowEveryItem(menu.get());
}

void SessionTest::TearDown()
{
    // Windows are closed and flushed first, while the connection, timers and folders are still
    // set. Then the rest of SetUp is undone.
    fw::registry::CloseAll();
    fw::registry::FlushClosed();
    db_.reset();
    fw::timers::UseVirtualTime(false);
    fw::SetErrorReporter(previousReporter_);
    fw::ResetQuit();
    appearance::ForgetPictures();
    fw::ClearPictureCache();
    fw::SetAppFolder(QString());
    fw::SetDocumentsFolder(QString());
    services_.reset();
}

void SessionTest::WriteBank(const db::BankContent& content)
{
    // A second write fails the test. Because Db and Hub write FixtureBank when no bank exists yet,
    // a test that wants its own content must call WriteBank before either of them.
    ASSERT_FALSE(bankWritten_) << "one bank per test";
    ASSERT_TRUE(QDir().mkpath(QFileInfo(DatabasePath()).path()));
    QString error;
    ASSERT_TRUE(db::WriteNewDatabase(DatabasePath(), content, &error)) << error.toStdString();
    bankWritten_ = true;
}

QString SessionTest::DatabasePath() const
{
    return db::QuestionDatabasePath(documents_.path());
}

db::Database& SessionTest::Db()
{
    if (!bankWritten_)
        WriteBank(FixtureBank());
    if (!db_) {
        db_ = std::make_unique<db::Database>();
        // A failed connect is only recorded, with the database's message; db_ is kept and returned
        // anyway.
        EXPECT_TRUE(db_->Connect(DatabasePath())) << db_->ErrorMessage().toStdString();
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
    // Both chapter fields are set before GetLastScore, which the tests rely on to open the test
    // window on that chapter.
    hub.txtK->SetText(chapter);
    hub.txtChapter->SetText(chapter);
    hub.GetLastScore();
    return fw::Win<frmMain>();
}

frmMain& SessionTest::Test()
{
    // A missing test window is recorded as a failure, but fw::Win's window is still returned.
    EXPECT_TRUE(fw::IsOpen<frmMain>());
    return fw::Win<frmMain>();
}

QString SessionTest::Column(const QString& question, const QString& column)
{
    // Column names are the tests' own constants.
    db::RecordSet row = Db().SQLSelect("SELECT \"" + column + "\" FROM Questions WHERE Question = ?", {question});
    // A missing question is recorded, but the field is still read. The one selected column is
    // field 1.
    EXPECT_FALSE(row.AtEOF()) << "no question " << question.toStdString();
    return row.IdxField(1).StringValue();
}

void SessionTest::SetColumn(const QString& question, const QString& column, const QString& value)
{
    ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET \"" + column + "\" = ? WHERE Question = ?", {value, question}))
        << Db().ErrorMessage().toStdString();
}

QString SessionTest::Setting(const QString& column)
{
    // Settings1 is read without a WHERE clause, and SetSetting updates every row in it.
    return Db().SQLSelect("SELECT \"" + column + "\" FROM Settings1").IdxField(1).StringValue();
}

void SessionTest::SetSetting(const QString& column, const QString& value)
{
    ASSERT_TRUE(Db().SQLExecute("UPDATE Settings1 SET \"" + column + "\" = ?", {value}));
}

QString SessionTest::MarkOf(int position)
{
    return Db().SQLSelect(QStringLiteral("SELECT XX FROM Mark WHERE ID = ?"), {position}).IdxField(1).StringValue();
}

int SessionTest::MarkedCount()
{
    // Counts only the Mark rows whose XX is exactly "X".
    return Db().SQLSelect(QStringLiteral("SELECT COUNT(*) FROM Mark WHERE XX = 'X'")).IdxField(1).StringValue().toInt();
}

void SessionTest::Wait(int milliseconds)
{
    // The clock and the virtual timers move by the same span: 1500 ms moves the clock 1.5 seconds
    // and the timers 1500.
    Clock().AdvanceSeconds(milliseconds / 1000.0);
    fw::timers::Advance(milliseconds);
}

} // namespace session_test
