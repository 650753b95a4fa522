/*
 * Builds question banks for tests by gathering questions, terms, a review, mark rows and a user
 * into a db::BankContent, then handing it to the program's own writer. Option and Teach change the
 * question added last, so a question must be added before them. Write with no settings only writes
 * the file. With settings it claims the bank, writes the file at the claim's path, then connects
 * through the claim and updates each Settings1 column. An encoding other than UTF-8 is made by
 * writing a UTF-8 file beside the target and copying its tables and rows, over two SQLite
 * connections, into a new file whose encoding is set first.
 */
#include "tests/support/bank_builder.h"

#include "db/bank_claim.h"
#include "db/bank_writer.h"
#include "db/database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cassert>
#include <sqlite3.h>

namespace test_support {

db::BankQuestion MadeQuestion(const QString& chapter, const QString& text, const QString& answer)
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
    q.teach = text + " teach";
    return q;
}

BankBuilder::BankBuilder()
{
    // The defaults are set here rather than in the content, so BankBuilder(content) keeps the
    // given content's mark rows and user.
    content_.markRows = 50;
    content_.user = {"Ada", "Lovelace"};
}

BankBuilder::BankBuilder(db::BankContent content) : content_(std::move(content)) {}

BankBuilder& BankBuilder::Chapter(const QString& chapter, int count)
{
    // Numbering starts at 1: Chapter("Anatomy", 2) adds "Anatomy question 1" and "Anatomy question
    // 2". A count of 0 or less adds nothing.
    for (int i = 1; i <= count; ++i)
        Question(chapter, chapter + " question " + QString::number(i));
    return *this;
}

BankBuilder& BankBuilder::Question(const QString& chapter, const QString& text, const QString& answer)
{
    return Question(MadeQuestion(chapter, text, answer));
}

BankBuilder& BankBuilder::Question(const db::BankQuestion& question)
{
    content_.questions.append(question);
    return *this;
}

BankBuilder& BankBuilder::Option(char letter, const QString& text)
{
    // The letter indexes these pointers into the last question: 'C' - 'A' = 2 picks c.
    QString* options[] = {&Last().a, &Last().b, &Last().c, &Last().d};
    assert(letter >= 'A' && letter <= 'D');
    *options[letter - 'A'] = text;
    return *this;
}

BankBuilder& BankBuilder::Teach(const QString& text)
{
    Last().teach = text;
    return *this;
}

namespace {

bool Run(sqlite3* handle, const QString& sql, QString* error)
{
    // No callback is given, since only whether the statement ran matters. The error carries
    // SQLite's message followed by the statement.
    if (sqlite3_exec(handle, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    *error = QString::fromUtf8(sqlite3_errmsg(handle)) + " in " + sql;
    return false;
}

// Copies every row of one table, value by value with its type.
bool CopyRows(sqlite3* source, sqlite3* target, const QString& table, QString* error)
{
    // Double quotes keep a table name whole as one identifier, even if it has spaces or is a
    // keyword.
    const QByteArray quoted = "\"" + table.toUtf8() + "\"";
    sqlite3_stmt* read = nullptr;
    sqlite3_stmt* write = nullptr;
    bool done = sqlite3_prepare_v2(source, "SELECT * FROM " + quoted, -1, &read, nullptr) == SQLITE_OK;
    const int columns = done ? sqlite3_column_count(read) : 0;
    // One placeholder per source column: three columns give INSERT INTO "T" VALUES (?, ?, ?).
    QByteArray insert = "INSERT INTO " + quoted + " VALUES (?";
    for (int i = 1; i < columns; ++i)
        insert += ", ?";
    insert += ")";
    done = done && sqlite3_prepare_v2(target, insert.constData(), -1, &write, nullptr) == SQLITE_OK;
    while (done && sqlite3_step(read) == SQLITE_ROW) {
        for (int i = 0; i < columns; ++i)
            sqlite3_bind_value(write, i + 1, sqlite3_column_value(read, i));
        // The insert is reset after each row so it can be bound and stepped again. The first
        // failed step stops the loop.
        done = sqlite3_step(write) == SQLITE_DONE && sqlite3_reset(write) == SQLITE_OK;
    }
    if (!done)
        *error = "cannot copy the rows of " + table + ": " + QString::fromUtf8(sqlite3_errmsg(target));
    // Finalizing a null statement does nothing, so both are finalized whichever step failed.
    sqlite3_finalize(read);
    sqlite3_finalize(write);
    return done;
}

// A copy of the bank at `from`, its texts kept in `encoding`. SQLite cannot
// attach files of two encodings to one connection: two connections, then.
bool CopyInEncoding(const QString& from, const QString& to, const QString& encoding, QString* error)
{
    sqlite3* source = nullptr;
    sqlite3* target = nullptr;
    // The source opens read-only, while sqlite3_open makes the target file.
    bool done = sqlite3_open_v2(from.toUtf8().constData(), &source, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_open(to.toUtf8().constData(), &target) == SQLITE_OK;
    if (!done)
        *error = "cannot open " + from + " or make " + to;
    done = done && Run(target, "PRAGMA encoding = '" + encoding + "'", error) && Run(target, "BEGIN", error);
    // The tables as the writer made them, then their rows.
    sqlite3_stmt* schema = nullptr;
    // Only tables are copied. Each is recreated from its CREATE statement in sqlite_master and
    // then filled with its rows.
    done = done &&
        sqlite3_prepare_v2(source, "SELECT name, sql FROM sqlite_master WHERE type = 'table'", -1, &schema,
                           nullptr) == SQLITE_OK;
    while (done && sqlite3_step(schema) == SQLITE_ROW) {
        const QString table = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(schema, 0)));
        done = Run(target, QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(schema, 1))), error) &&
            CopyRows(source, target, table, error);
    }
    sqlite3_finalize(schema);
    // COMMIT runs only if every step succeeded. Otherwise the target is closed with its
    // transaction uncommitted.
    done = done && Run(target, "COMMIT", error);
    sqlite3_close(source);
    sqlite3_close(target);
    // A failure that left no message, such as a failed schema prepare, gets a general one.
    if (!done && error->isEmpty())
        *error = "cannot copy " + from + " into " + to;
    return done;
}

} // namespace

BankBuilder& BankBuilder::Term(const QString& term, const QString& definition, const QString& chapter)
{
    content_.terms.append({term, definition, chapter});
    return *this;
}

BankBuilder& BankBuilder::Review(const QString& title, const QString& text)
{
    content_.review = {title, text};
    return *this;
}

BankBuilder& BankBuilder::Marks(int rows)
{
    content_.markRows = rows;
    return *this;
}

BankBuilder& BankBuilder::User(const QString& first, const QString& surname)
{
    content_.user = {first, surname};
    return *this;
}

BankBuilder& BankBuilder::Setting(const QString& column, const QString& value)
{
    settings_.append({column, value});
    return *this;
}

BankBuilder& BankBuilder::TextEncoding(const QString& encoding)
{
    encoding_ = encoding;
    return *this;
}

bool BankBuilder::Write(const QString& path, QString* error) const
{
    // With no settings the bank is written without a claim.
    if (settings_.isEmpty())
        return WriteFile(path, error);
    // Storing settings needs a connection, and a connection needs a claim. A refusal's lines
    // joined by spaces become the error.
    const db::ClaimAttempt claimed = db::ClaimBank(path);
    if (!claimed.claim) {
        *error = db::RefusalLines(claimed.refusal).join(' ');
        return false;
    }
    return Write(*claimed.claim, error);
}

bool BankBuilder::Write(const db::BankClaim& claim, QString* error) const
{
    // The file is written first, then a connection through the claim stores the settings. The
    // first failed update stops the rest.
    if (!WriteFile(claim.BankPath(), error))
        return false;
    db::Database bank;
    bool stored = bank.Connect(claim);
    // Column names are the tests' own constants.
    for (auto it = settings_.begin(); stored && it != settings_.end(); ++it)
        stored = bank.SQLExecute("UPDATE Settings1 SET \"" + it->first + "\" = ?", {it->second});
    if (!stored)
        *error = bank.ErrorMessage();
    return stored;
}

bool BankBuilder::WriteFile(const QString& path, QString* error) const
{
    // The folder is made first, so a bank under a path whose folders do not yet exist can still be
    // written.
    if (!QDir().mkpath(QFileInfo(path).path())) {
        *error = "cannot make the folder of " + path;
        return false;
    }
    if (encoding_ == "UTF-8") {
        if (!db::WriteNewDatabase(path, content_, error))
            return false;
    } else {
        // The writer makes UTF-8 files; the encoding is set before a file's
        // first table, so the bank is copied into a new file.
        const QString written = path + ".utf8";
        // The UTF-8 bank is written as "<path>.utf8" and removed whether or not the copy
        // succeeded.
        const bool copied = db::WriteNewDatabase(written, content_, error) && CopyInEncoding(written, path, encoding_, error);
        QFile::remove(written);
        if (!copied)
            return false;
    }
    return true;
}

db::BankQuestion& BankBuilder::Last()
{
    // Option and Teach need a question already added.
    assert(!content_.questions.isEmpty());
    return content_.questions.last();
}

db::BankClaim ClaimOf(const QString& path, db::SessionNaming naming)
{
    // TakeOver::kNo refuses a bank someone else holds. For a test's own file that ends the run
    // through qFatal.
    db::ClaimAttempt attempt = db::ClaimBank(path, db::TakeOver::kNo, naming);
    if (!attempt.claim)
        qFatal("%s", qPrintable(db::RefusalLines(attempt.refusal).join(' ')));
    // The claim is moved out of the attempt's optional.
    return std::move(*attempt.claim);
}

BankBuilder Bank(const QList<std::pair<QString, int>>& chapters)
{
    BankBuilder bank;
    // Chapters are added in list order, each with its count of made questions.
    for (const auto& [chapter, count] : chapters)
        bank.Chapter(chapter, count);
    return bank;
}

} // namespace test_support
