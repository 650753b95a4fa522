#include "db/database.h"

#include "db/bank_claim.h"
#include "db/connection.h"
#include "db/earlier_sessions.h"
#include "db/opening_check.h"
#include "db/statement.h"

#include <sqlite3.h>

#include <utility>

namespace db {

namespace {

using detail::Connection;
using detail::ErrorState;
using detail::Statement;

QByteArray QuotedIdentifier(const QString& identifier)
{
    QByteArray quoted = identifier.toUtf8();
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

} // namespace

Database::Database() : connection_(std::make_shared<Connection>()) {}

Database::~Database() = default;

Database::Database(Database&& other) noexcept
    : connection_(std::exchange(other.connection_, std::make_shared<Connection>())),
      busyTimeoutMs_(other.busyTimeoutMs_),
      openFailure_(std::exchange(other.openFailure_, OpenFailure::kNone))
{}

Database& Database::operator=(Database&& other) noexcept
{
    if (this != &other) {
        connection_ = std::exchange(other.connection_, std::make_shared<Connection>());
        busyTimeoutMs_ = other.busyTimeoutMs_;
        openFailure_ = std::exchange(other.openFailure_, OpenFailure::kNone);
    }
    return *this;
}

bool Database::Connect(const BankClaim& claim, OpeningCheck check)
{
    const QString& path = claim.BankPath();
    const SessionNaming& naming = claim.Naming();
    // A fresh connection object: record sets of the old one keep theirs.
    ErrorState error;
    sqlite3* handle = nullptr;
    bool leftOpen = false;
    // Only the file claimed is ever opened: the path is checked first, the
    // file SQLite opened then by its descriptor. A file that came to the
    // path after a check that found none is claimed at a second check.
    for (int tried = 0; tried < 2; ++tried) {
        if (const ClaimRefusal refusal = claim.CheckBeforeConnecting(); refusal.why != ClaimRefusal::Why::kNone) {
            error.Set(SQLITE_CANTOPEN, RefusalLines(refusal).join(u' '));
            openFailure_ = OpenFailure::kNotClaimed;
            break;
        }
        const std::optional<FileIdentity> claimed = claim.ClaimedFile();
        handle = detail::OpenAndCheck(path, claimed, check, claim.LaterVersionAccepted(), busyTimeoutMs_, error,
                                      openFailure_, naming.naming ? &leftOpen : nullptr);
        if (handle || claimed || openFailure_ != OpenFailure::kNotClaimed)
            break;
    }
    // From the first opening on, the file is written only as this program
    // leaves it.
    if (handle)
        claim.NoteOwnWrites();
    connection_ = std::make_shared<Connection>(handle, path);
    connection_->SetBusyTimeout(busyTimeoutMs_);
    connection_->Error() = error;
    if (handle && leftOpen)
        return NameEarlierSessions(naming);
    return handle != nullptr;
}

bool Database::NameEarlierSessions(const SessionNaming& naming)
{
    // Inside the upgrade's transaction: the record is made with the sessions
    // named, or neither. A bank without saved copies has nothing to name,
    // and nobody is told of it.
    struct Untold final : NamingProgress {
        bool Went(qint64, qint64) override { return true; }
    } untold;
    RecordSet anyCopy;
    bool copies = false;
    NamingOutcome outcome = NamingOutcome::kFailed;
    // The naming reads each session's copies once: SQLite's small default
    // cache keeps its memory that of one batch however many sessions there
    // are, where the connection's large one would keep every page it read.
    sqlite3* const namingHandle = connection_->Handle();
    sqlite3_exec(namingHandle, "PRAGMA cache_size = -2000", nullptr, nullptr, nullptr);
    if (SQLSelect(QStringLiteral("SELECT 1 FROM Clone LIMIT 1")).Into(anyCopy)) {
        copies = !anyCopy.AtEOF();
        NamingProgress& progress = copies && naming.progress ? *naming.progress : untold;
        outcome = progress.Begins() ? naming.naming(*this, progress) : NamingOutcome::kStopped;
        if (outcome == NamingOutcome::kNamed && !progress.Commits())
            outcome = NamingOutcome::kStopped;
    }
    anyCopy = RecordSet();
    const bool named = outcome == NamingOutcome::kNamed && Commit();
    sqlite3_exec(namingHandle, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
    if (!named) {
        const int code = outcome == NamingOutcome::kStopped ? SQLITE_INTERRUPT
            : RefusalCode() != 0                            ? RefusalCode()
                                                            : SQLITE_ERROR;
        const QString why = RefusalMessage();
        sqlite3* handle = connection_->Handle();
        // Explicitly, before the connection closes: the file is left as it was.
        if (handle && !sqlite3_get_autocommit(handle))
            sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
        connection_->Close();
        if (outcome == NamingOutcome::kStopped) {
            openFailure_ = OpenFailure::kNamingStopped;
            connection_->Error().Set(code, QStringLiteral("Bringing the saved sessions of an earlier version up to "
                                                          "date was stopped: nothing was written"));
        } else {
            openFailure_ = FailureOfCode(code);
            connection_->Error().Set(
                code, QStringLiteral("The saved sessions of an earlier version could not be read: %1").arg(why));
        }
    }
    if (copies && naming.progress)
        naming.progress->Over();
    return named;
}

OpenFailure Database::ConnectFailure() const
{
    return openFailure_;
}

bool Database::IsConnected() const
{
    return connection_->Handle() != nullptr;
}

QString Database::DatabaseFile() const
{
    return connection_->Path();
}

void Database::SetBusyTimeout(int milliseconds)
{
    busyTimeoutMs_ = milliseconds;
    connection_->SetBusyTimeout(milliseconds);
}

bool FitsLikePattern(const QString& pattern)
{
    constexpr qsizetype kLikePatternLimitBytes = 50000;
    return pattern.toUtf8().size() <= kLikePatternLimitBytes;
}

Selected Database::SQLSelect(const QString& sql, const Values& values)
{
    return Selected(RecordSet::Select(connection_, sql, values));
}

bool Database::SQLExecute(const QString& sql, const Values& values)
{
    ErrorState& error = connection_->Error();
    error.Clear();
    Statement stmt;
    // Kept for reuse: a save of many rows runs one text over and over.
    if (!stmt.PrepareReusable(*connection_, sql.toUtf8(), error) || !stmt.Bind(values, error))
        return false;
    return stmt.Run(connection_->Handle(), error);
}

bool Database::InsertRecord(const QString& table, const ColumnValues& columns)
{
    ErrorState& error = connection_->Error();
    error.Clear();
    sqlite3* handle = connection_->Handle();
    if (!handle) {
        error.Set(SQLITE_MISUSE, QStringLiteral("The database is not connected"));
        detail::ReportFailure("insert", table.toUtf8(), error);
        return false;
    }
    QByteArray sql = "INSERT INTO \"main\"." + QuotedIdentifier(table);
    Values values;
    if (columns.empty()) {
        sql += " DEFAULT VALUES";
    } else {
        QByteArray names;
        QByteArray placeholders;
        for (const auto& [name, value] : columns) {
            if (!values.empty()) {
                names += ", ";
                placeholders += ", ";
            }
            names += QuotedIdentifier(name);
            placeholders += '?';
            values.push_back(value);
        }
        sql += " (" + names + ") VALUES (" + placeholders + ')';
    }
    // A statement kept from an earlier insert of the same text had its names
    // checked then (a save of many rows repeats one text); otherwise names
    // are checked against the live schema before they reach the statement.
    Statement stmt;
    if (sqlite3_stmt* kept = connection_->TakePrepared(sql, connection_->MarkWritesOpen())) {
        connection_->GiveBackPrepared(sql, kept, connection_->MarkWritesOpen());
    } else {
        const QByteArray tableUtf8 = table.toUtf8();
        if (table.isEmpty() ||
            sqlite3_table_column_metadata(handle, "main", tableUtf8.constData(), nullptr, nullptr, nullptr,
                                          nullptr, nullptr, nullptr) != SQLITE_OK) {
            error.Set(SQLITE_ERROR, QStringLiteral("InsertRecord: there is no table %1").arg(table));
            detail::ReportFailure("insert", tableUtf8, error);
            return false;
        }
        for (const auto& column : columns) {
            if (column.first.isEmpty() ||
                sqlite3_table_column_metadata(handle, "main", tableUtf8.constData(),
                                              column.first.toUtf8().constData(), nullptr, nullptr, nullptr,
                                              nullptr, nullptr) != SQLITE_OK) {
                error.Set(SQLITE_ERROR,
                          QStringLiteral("InsertRecord: table %1 has no column %2").arg(table, column.first));
                detail::ReportFailure("insert", tableUtf8, error);
                return false;
            }
        }
    }
    if (!stmt.PrepareReusable(*connection_, sql, error) || !stmt.Bind(values, error))
        return false;
    return stmt.Run(handle, error, "insert");
}

bool Database::Commit()
{
    // Inside a db::Transaction the commit is the transaction's: this one does
    // nothing, and leaves the failure of a write before it for the rollback.
    if (connection_->transactions > 0)
        return true;
    ErrorState& error = connection_->Error();
    error.Clear();
    sqlite3* handle = connection_->Handle();
    if (!handle) {
        error.Set(SQLITE_MISUSE, QStringLiteral("The database is not connected"));
        detail::ReportFailure("commit", "COMMIT", error);
        return false;
    }
    // In autocommit mode every statement is already committed.
    if (sqlite3_get_autocommit(handle))
        return true;
    const int rc = sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        error.Set(rc, QString::fromUtf8(sqlite3_errmsg(handle)));
        detail::ReportFailure("commit", "COMMIT", error);
        return false;
    }
    return true;
}

bool Database::InTransaction() const
{
    sqlite3* handle = connection_ ? connection_->Handle() : nullptr;
    return handle && !sqlite3_get_autocommit(handle);
}

void Database::RestoreError(int code, const QString& message)
{
    if (code == 0)
        connection_->Error().Clear();
    else
        connection_->Error().Set(code, message);
}

bool Database::Error() const
{
    return connection_->Error().Failed();
}

int Database::ErrorCode() const
{
    return connection_->Error().code;
}

QString Database::ErrorMessage() const
{
    return connection_->Error().message;
}

int Database::RefusalCode() const
{
    return connection_->Error().Refusal().code;
}

QString Database::RefusalMessage() const
{
    return connection_->Error().Refusal().message;
}

} // namespace db
