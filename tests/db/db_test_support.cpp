/*
 * Gives the database tests a second, plain sqlite3 view of a bank file, so they can check the
 * layer's work without using it. Each raw helper opens its own connection, runs one statement or
 * query, and closes it again; query results come back as text rows with columns joined by "|".
 * RawDump builds on RawRows to snapshot every table, and RunInAnotherProcess writes from a forked
 * child. AwkwardBank and WriteBank produce the fixture bank that most tests open.
 */
#include "db_test_support.h"

#include "tests/support/child_end.h"
#include "tests/support/bank_builder.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace db_test {

namespace {

// Opens without the layer (and without its Unicode UPPER).
sqlite3* OpenRaw(const QString& path)
{
    // This connection skips the layer, so the layer's Unicode UPPER is not registered on it.
    sqlite3* handle = nullptr;
    // sqlite3_open_v2 can hand back a handle even when it fails, so the handle is closed before
    // returning nullptr and the failure is recorded against the running test.
    if (sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "raw open failed: " << path.toStdString();
        sqlite3_close(handle);
        return nullptr;
    }
    // A busy timeout of 2000 ms makes a raw read wait out a lock held by the connection under test
    // instead of failing at once with SQLITE_BUSY.
    sqlite3_busy_timeout(handle, 2000);
    return handle;
}

QString ColumnText(sqlite3_stmt* stmt, int column)
{
    // NULL is shown as "<null>" so that it cannot be mistaken for empty text, which shows as
    // nothing between two "|".
    if (sqlite3_column_type(stmt, column) == SQLITE_NULL)
        return QStringLiteral("<null>");
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)),
                             sqlite3_column_bytes(stmt, column));
}

} // namespace

bool RunInAnotherProcess(const QString& path, const char* sql)
{
    // Output still in stdio buffers is flushed before the fork; otherwise the parent and the child
    // would each write it.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    // The child opens a connection of its own and reports success only if the open, the statements
    // and the close all succeed; _exit leaves without running the copied parent's exit handlers or
    // flushing its buffers.
    if (child == 0) {
        sqlite3* handle = nullptr;
        const bool written =
            sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
            sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK && sqlite3_close(handle) == SQLITE_OK;
        ::_exit(written ? 0 : 1);
    }
    // A failed fork (child -1) never waits and counts as false, as does any exit other than a
    // normal exit with status 0.
    const std::optional<int> status = child > 0 ? test_support::WaitForExit(child) : std::nullopt;
    return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
}

void RawExec(const QString& path, const QString& sql)
{
    sqlite3* handle = OpenRaw(path);
    char* message = nullptr;
    if (sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK)
        ADD_FAILURE() << "raw exec failed: " << sql.toStdString() << ": " << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(handle);
}

QStringList RawRows(const QString& path, const QString& sql)
{
    QStringList rows;
    sqlite3* handle = OpenRaw(path);
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "raw prepare failed: " << sql.toStdString() << ": " << sqlite3_errmsg(handle);
    } else {
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            QStringList columns;
            for (int i = 0; i < sqlite3_column_count(stmt); ++i)
                columns.append(ColumnText(stmt, i));
            rows.append(columns.join(QLatin1Char('|')));
        }
    }
    // sqlite3_finalize accepts the null statement left by a failed prepare, so this runs on both
    // paths.
    sqlite3_finalize(stmt);
    sqlite3_close(handle);
    return rows;
}

QString RawValue(const QString& path, const QString& sql)
{
    const QStringList rows = RawRows(path, sql);
    // section takes the text before the first "|": a row "3|x" gives "3".
    return rows.isEmpty() ? QStringLiteral("<none>") : rows.first().section(QLatin1Char('|'), 0, 0);
}

QStringList RawDump(const QString& path)
{
    QStringList dump;
    // Tables come in name order and each row begins with its rowid, prefixed by "table:", so two
    // dumps differ whenever a row, a rowid or a whole table changes.
    for (const QString& table : RawRows(path, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        for (const QString& row : RawRows(path, QStringLiteral("SELECT rowid, * FROM \"%1\"").arg(table)))
            dump.append(table + QLatin1Char(':') + row);
    }
    return dump;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList AwkwardChapters()
{
    // These names contain quotes, SQL fragments and the LIKE wildcards % and _; as a LIKE pattern
    // "100%_done" would also match "100XYdone".
    return {"O'Brien", "x' OR '1'='1", "100%_done", "100XYdone", "été", "'; DROP TABLE Questions; --"};
}

db::BankContent AwkwardBank()
{
    // Questions are added in this order: three "Alpha", one for each of the six awkward chapters,
    // then two "Beta". That makes 11 questions in 8 chapters, the counts the Database tests
    // expect.
    test_support::BankBuilder bank;
    auto add = [&](const QString& chapter, const QString& question) {
        bank.Question({chapter, question, "opt A", "opt B", "opt C", "opt D", "A", "1", "", ""});
    };
    add("Alpha", "a1");
    add("Alpha", "a2");
    add("Alpha", "a3");
    for (const QString& chapter : AwkwardChapters())
        add(chapter, "q of " + chapter);
    add("Beta", "b1");
    add("Beta", "b2");
    return bank.Term("term", "definition", "Alpha").Review("Alpha", "A review.").Marks(10).Content();
}

QString WriteBank(const QTemporaryDir& dir, const db::BankContent& content, const QString& name)
{
    const QString path = dir.filePath(name);
    QString error;
    // A write that fails is recorded as a test failure, but the path is returned anyway.
    EXPECT_TRUE(test_support::BankBuilder(content).Write(path, &error)) << error.toStdString();
    return path;
}

} // namespace db_test
