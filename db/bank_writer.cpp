#include "db/bank_writer.h"

#include "db/connection.h"
#include "db/opening_check.h"
#include "db/question_keys.h"
#include "db/schema.h"
#include "db/statement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryFile>
#include <sqlite3.h>
#include <sys/stat.h>

namespace db {

namespace {

using detail::ErrorState;
using detail::Statement;

// The settings row a new installation starts with. Colours are the decimal
// text of 0xRRGGBB, so black is "0".
Values SettingsRow(const UserName& user)
{
    return {
        1,                   // ID
        "System",            // fontmain
        "0",                 // fontbold
        "10",                // fontItal
        "0",                 // fontColor
        "0",                 // backcolor
        "00:00",             // balloon
        "Apple",             // skin
        "",                  // Images
        "Use Answer Button", // state
        "",                  // Call
        "0",                 // Correct
        "0",                 // Incorrect
        "0",                 // Score
        "0",                 // Count
        "1",                 // Total
        "All",               // Chapter
        "",                  // Date1
        "",                  // Time1
        user.first,          // First
        user.surname,        // User
    };
}

// Runs one INSERT many times with different values.
class Inserter {
public:
    Inserter(sqlite3* handle, const QString& table, const QStringList& columns, ErrorState& error)
        : handle_(handle),
          error_(error)
    {
        QStringList quoted;
        QStringList placeholders;
        for (const QString& column : columns) {
            quoted.append(QLatin1Char('"') + column + QLatin1Char('"'));
            placeholders.append(QStringLiteral("?"));
        }
        const QString sql = QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                                .arg(table, quoted.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")));
        ok_ = stmt_.Prepare(handle, sql.toUtf8(), error);
    }

    bool Row(const Values& values)
    {
        if (!ok_ || !stmt_.Bind(values, error_))
            return ok_ = false;
        ok_ = stmt_.Run(handle_, error_, "insert");
        sqlite3_reset(stmt_.Get());
        return ok_;
    }

private:
    sqlite3* handle_;
    ErrorState& error_;
    Statement stmt_;
    bool ok_ = false;
};

bool Exec(sqlite3* handle, const QString& sql, ErrorState& error)
{
    Statement stmt;
    return stmt.Prepare(handle, sql.toUtf8(), error) && stmt.Run(handle, error);
}

bool WriteQuestionsAndChapters(sqlite3* handle, const QList<BankQuestion>& questions, ErrorState& error)
{
    Inserter question(
        handle, QStringLiteral("Questions"),
        {"Question", "Answer", "QNUM", "A", "B", "C", "D", "Chapter", "Call", "Memo", "FF", "Teach", "Remember"},
        error);
    Inserter chapter(handle, QStringLiteral("Chapters"), {"Chapter", "Line"}, error);
    QStringList chaptersWritten;
    QString currentChapter;
    int qnum = 0;
    int call = 0;
    for (const BankQuestion& q : questions) {
        if (call == 0 || q.chapter != currentChapter) {
            currentChapter = q.chapter;
            qnum = 0;
            if (!chaptersWritten.contains(q.chapter)) {
                chaptersWritten.append(q.chapter);
                if (!chapter.Row({q.chapter, ""}))
                    return false;
            }
        }
        ++qnum;
        ++call;
        if (!question.Row({q.question, q.answer, QString::number(qnum), q.a, q.b, q.c, q.d, q.chapter,
                           QString::number(call), q.memo, q.level, q.teach, "R"}))
            return false;
    }
    return true;
}

// Everything or nothing: an early return leaves the transaction open, and
// closing the connection rolls it back.
bool WriteContent(sqlite3* handle, const BankContent& content, ErrorState& error)
{
    if (!Exec(handle, QStringLiteral("BEGIN"), error))
        return false;
    for (const TableSchema& table : Tables()) {
        if (!Exec(handle, CreateTableStatement(table), error))
            return false;
    }
    if (!Exec(handle, QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion), error))
        return false;

    Inserter settings(handle, QStringLiteral("Settings1"), FindTable(QStringLiteral("Settings1"))->columns, error);
    if (!settings.Row(SettingsRow(content.user)))
        return false;

    Inserter mark(handle, QStringLiteral("Mark"), {"ID", "Key", "XX"}, error);
    for (int id = 1; id <= content.markRows; ++id) {
        if (!mark.Row({id, QString::number(id), ""}))
            return false;
    }

    Inserter recall(handle, QStringLiteral("Recall"), {"ID", "Chapter", "Time", "Count"}, error);
    if (!recall.Row({1, content.review.title, content.review.text, "Normal"}))
        return false;

    if (!WriteQuestionsAndChapters(handle, content.questions, error))
        return false;
    // The keys the questions took are the first the bank gave.
    if (const int rc = detail::KeepLargestKey(handle); rc != SQLITE_OK) {
        error.Set(rc, QString::fromUtf8(sqlite3_errmsg(handle)));
        return false;
    }

    Inserter term(handle, QStringLiteral("Terms"), {"terms", "def", "chapter"}, error);
    for (const GlossaryTerm& t : content.terms) {
        if (!term.Row({t.term, t.definition, t.chapter}))
            return false;
    }
    return Exec(handle, QStringLiteral("COMMIT"), error);
}

} // namespace

bool WriteNewDatabase(const QString& path, const BankContent& content, QString* error)
{
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (QFileInfo::exists(path))
        return fail(QStringLiteral("%1 already exists").arg(path));
    const QFileInfo target(path);
    if (!QDir().mkpath(target.absolutePath()))
        return fail(QStringLiteral("Cannot create the folder %1").arg(target.absolutePath()));

    // Same folder as the target, so the final rename never crosses file systems.
    QTemporaryFile building(target.absoluteFilePath() + QStringLiteral(".building-XXXXXX"));
    if (!building.open())
        return fail(
            QStringLiteral("Cannot create a file in %1: %2").arg(target.absolutePath(), building.errorString()));
    // Only the file made here is written, whatever comes to its name.
    struct stat made = {};
    const bool known = ::fstat(building.handle(), &made) == 0;
    building.close();
    const QString buildingPath = building.fileName();
    if (!known)
        return fail(QStringLiteral("Cannot read back the file %1 just made").arg(buildingPath));

    ErrorState failure;
    {
        sqlite3* opened = nullptr;
        bool otherFile = false;
        const int rc = detail::OpenOnly(buildingPath, FileIdentity{quint64(made.st_dev), quint64(made.st_ino)},
                                        SQLITE_OPEN_READWRITE, &opened, otherFile);
        // Owns the handle from here on, and closes it before the file is moved.
        detail::Connection connection(opened, buildingPath);
        // The bank's tables, the marks' among them, are laid out here.
        connection.LayOut(true);
        if (otherFile)
            failure.Set(SQLITE_CANTOPEN, QStringLiteral("another file was put in its place"));
        else if (rc != SQLITE_OK)
            failure.Set(rc, QString::fromUtf8(opened ? sqlite3_errmsg(opened) : sqlite3_errstr(rc)));
        else
            WriteContent(connection.Handle(), content, failure);
    }
    if (failure.Failed())
        return fail(QStringLiteral("Cannot write %1: %2").arg(buildingPath, failure.message));

    // Readable like any document the user makes (a temporary file starts private).
    QFile::setPermissions(buildingPath,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                              QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    // rename refuses to replace a file that appeared in the meantime.
    if (!QFile::rename(buildingPath, path))
        return fail(QStringLiteral("Cannot move the new database into place at %1").arg(path));
    building.setAutoRemove(false);
    return true;
}

} // namespace db
