#include "db/opening_check.h"

#include "db/bank_upgrade.h"
#include "db/lock_wait.h"
#include "db/own_writes.h"
#include "db/schema.h"
#include "db/unicode_upper.h"

#include <QFileInfo>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

OpenFailure FailureOfCode(int code)
{
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return OpenFailure::kLocked;
    case SQLITE_NOTADB: return OpenFailure::kNotADatabase;
    case SQLITE_CORRUPT: return OpenFailure::kDamaged;
    case SQLITE_READONLY: return OpenFailure::kReadOnly;
    case SQLITE_FULL: return OpenFailure::kFull;
    default: return OpenFailure::kUnreadable;
    }
}

namespace detail {

namespace {

// The opening this thread is making (OpenOnly), while sqlite3_open_v2 runs.
struct Opening {
    const std::optional<FileIdentity>* expected;
    bool otherFile = false;
};
thread_local Opening* opening = nullptr;

using SystemOpen = int (*)(const char*, int, int);
SystemOpen systemOpen = nullptr;
using SystemUnlink = int (*)(const char*);
SystemUnlink systemUnlink = nullptr;

// SQLite's unix file system layer opens every file through this. A path is
// only a name: between any check of it and the opening another file can be
// put there (a restore, a sync tool renaming files), so the file is judged
// by the descriptor SQLite will use. During an opening, the one regular file
// opened is the database (a journal or the folder come later, /dev/urandom
// is none). A refusal refuses SQLite's second try, read-only, too. A file
// beside the bank (a write's journal, a log) is opened only onto the bank as
// this program left it (db/own_writes.h).
int OpenWatched(const char* path, int flags, int mode)
{
    if (!MayOpenBeside(path)) {
        errno = EACCES;
        return -1;
    }
    const int descriptor = systemOpen(path, flags, mode);
    if (descriptor < 0 || !opening)
        return descriptor;
    struct stat opened = {};
    if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode))
        return descriptor;
    const std::optional<FileIdentity>& expected = *opening->expected;
    const bool allowed = expected ? *expected == FileIdentity{quint64(opened.st_dev), quint64(opened.st_ino)}
                                  : (flags & O_ACCMODE) == O_RDONLY;
    if (allowed && !opening->otherFile) {
        if (expected)
            NoteBankPath(QByteArray(path), *expected);
        return descriptor;
    }
    opening->otherFile = true;
    ::close(descriptor);
    errno = EACCES;
    return -1;
}

// A journal removed ends a commit (or a rollback) of this program's.
int UnlinkWatched(const char* path)
{
    const int removed = systemUnlink(path);
    if (removed == 0)
        NoteRemoved(path);
    return removed;
}

// Puts OpenWatched and UnlinkWatched in SQLite's way once: false when this SQLite has no unix
// file system layer whose calls can be replaced.
bool WatchOpenings()
{
    static const bool watching = [] {
        sqlite3_vfs* vfs = sqlite3_vfs_find("unix");
        if (!vfs || vfs != sqlite3_vfs_find(nullptr) || vfs->iVersion < 3 || !vfs->xGetSystemCall ||
            !vfs->xSetSystemCall)
            return false;
        systemOpen = reinterpret_cast<SystemOpen>(vfs->xGetSystemCall(vfs, "open"));
        systemUnlink = reinterpret_cast<SystemUnlink>(vfs->xGetSystemCall(vfs, "unlink"));
        return systemOpen && systemUnlink &&
            vfs->xSetSystemCall(vfs, "open", reinterpret_cast<sqlite3_syscall_ptr>(&OpenWatched)) == SQLITE_OK &&
            vfs->xSetSystemCall(vfs, "unlink", reinterpret_cast<sqlite3_syscall_ptr>(&UnlinkWatched)) == SQLITE_OK;
    }();
    return watching;
}

// Runs a statement that gives one row; its first column as text, or the
// failing result code.
int FirstValue(sqlite3* handle, const char* sql, QString& value)
{
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    return rc == SQLITE_ROW ? SQLITE_OK : rc;
}

bool HasColumn(sqlite3* handle, const QByteArray& table, const char* column)
{
    return sqlite3_table_column_metadata(handle, "main", table.constData(), column, nullptr, nullptr, nullptr, nullptr,
                                         nullptr) == SQLITE_OK;
}

// Whether the schema entry of that name (in any letter case) is a view.
bool IsView(sqlite3* handle, const QByteArray& name)
{
    sqlite3_stmt* stmt = nullptr;
    bool view = false;
    if (sqlite3_prepare_v2(handle, "SELECT 1 FROM sqlite_master WHERE type = 'view' AND name = ?1 COLLATE NOCASE", -1,
                           &stmt, nullptr) == SQLITE_OK &&
        sqlite3_bind_text(stmt, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT) == SQLITE_OK)
        view = sqlite3_step(stmt) == SQLITE_ROW;
    sqlite3_finalize(stmt);
    return view;
}

// Every table and column the program uses that the file lacks, in the
// user's words; empty when it has them all (a table an older layout lacks
// is no missing part: the upgrade adds it). A name matches in any letter
// case. A view in a table's place is no missing part but a table this
// program cannot write (TablesItCannotWrite). Read from the schema SQLite
// has already loaded: no page is read.
QStringList MissingParts(sqlite3* handle)
{
    QStringList missing;
    for (const TableSchema& table : Tables()) {
        const QByteArray name = table.name.toUtf8();
        if (!HasColumn(handle, name, nullptr)) {
            // The upgrade that follows the checks makes it, whole.
            if (!IsView(handle, name) && !MadeByUpgrade(table.name))
                missing.append(QStringLiteral("it has no table %1").arg(table.name));
            continue;
        }
        for (const QString& column : table.columns) {
            if (!HasColumn(handle, name, column.toUtf8().constData()) && !MadeByUpgrade(table.name, column))
                missing.append(QStringLiteral("its table %1 has no column %2").arg(table.name, column));
        }
    }
    return missing;
}

// Tables that are there, but in a form whose rows this program cannot
// change: a view in a table's place (another program may have made one
// over a table of its own), and a table made WITHOUT ROWID, since record
// sets write a row back by its rowid. The file is sound: it is not damaged.
QStringList TablesItCannotWrite(sqlite3* handle)
{
    QStringList found;
    for (const TableSchema& table : Tables()) {
        const QByteArray name = table.name.toUtf8();
        if (IsView(handle, name))
            found.append(QStringLiteral("its %1 is a view, not a table, so its rows cannot be changed").arg(table.name));
        else if (HasColumn(handle, name, nullptr) && !HasColumn(handle, name, "_rowid_"))
            found.append(
                QStringLiteral("its table %1 has no row ids, by which this program changes its rows").arg(table.name));
    }
    return found;
}

// The affinity SQLite gives a column of that declared type.
enum class Affinity { kText, kNumeric, kNone };
Affinity AffinityOf(const QString& declared)
{
    const QString type = declared.toUpper();
    if (type.contains(QLatin1String("INT")))
        return Affinity::kNumeric;
    if (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("CLOB")) ||
        type.contains(QLatin1String("TEXT")))
        return Affinity::kText;
    if (type.isEmpty() || type.contains(QLatin1String("BLOB")))
        return Affinity::kNone;
    return Affinity::kNumeric;
}

// Chapter columns whose declaration would bend a comparison of names: a
// collation other than BINARY matches twins in other capitals, a numeric
// affinity turns "1.50" into 1.5 and compares it as a number. Every query
// compares chapters as they are stored, as exact text.
QStringList BentChapterColumns(sqlite3* handle)
{
    QStringList bent;
    for (const TableSchema& table : Tables()) {
        for (const QString& column : table.columns) {
            if (column.compare(QLatin1String("Chapter"), Qt::CaseInsensitive) != 0)
                continue;
            const char* declared = nullptr;
            const char* collation = nullptr;
            if (sqlite3_table_column_metadata(handle, "main", table.name.toUtf8().constData(),
                                              column.toUtf8().constData(), &declared, &collation, nullptr, nullptr,
                                              nullptr) != SQLITE_OK)
                continue;
            const QString type = QString::fromUtf8(declared ? declared : "");
            const QString collate = QString::fromUtf8(collation ? collation : "BINARY");
            const bool numeric = AffinityOf(type) == Affinity::kNumeric;
            const bool caseless = collate.compare(QLatin1String("BINARY"), Qt::CaseInsensitive) != 0;
            if (numeric || caseless)
                bent.append(QStringLiteral("its table %1 declares its column %2 as %3, which does not compare "
                                           "chapter names as exact text")
                                .arg(table.name, column,
                                     (type.isEmpty() ? QStringLiteral("untyped") : type) +
                                         (caseless ? QStringLiteral(" COLLATE ") + collate : QString())));
        }
    }
    return bent;
}

// Whether an SQL text calls UPPER: the name, bare or quoted, then "(", with
// string literals and comments skipped.
bool CallsUpper(const QString& sql)
{
    const qsizetype size = sql.size();
    bool afterUpper = false;
    for (qsizetype i = 0; i < size;) {
        const QChar c = sql[i];
        const QChar next = i + 1 < size ? sql[i + 1] : QChar();
        if (c.isSpace()) {
            ++i;
        } else if (c == u'-' && next == u'-') {
            i = sql.indexOf(u'\n', i);
            i = i < 0 ? size : i;
        } else if (c == u'/' && next == u'*') {
            i = sql.indexOf(QLatin1String("*/"), i + 2);
            i = i < 0 ? size : i + 2;
        } else if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            // A quoted text; its closing quote doubled stands for itself.
            const QChar close = c == u'[' ? QChar(u']') : c;
            QString text;
            for (++i; i < size; ++i) {
                if (sql[i] == close) {
                    if (close == u']' || i + 1 >= size || sql[i + 1] != close)
                        break;
                    ++i;
                }
                text += sql[i];
            }
            ++i;
            // A quoted name is a name ("upper"(x) calls UPPER); a literal is none.
            afterUpper = c != u'\'' && text.compare(QLatin1String("upper"), Qt::CaseInsensitive) == 0;
        } else if (c.isLetterOrNumber() || c == u'_' || c == u'$' || c.unicode() >= 0x80) {
            const qsizetype start = i;
            while (i < size &&
                   (sql[i].isLetterOrNumber() || sql[i] == u'_' || sql[i] == u'$' || sql[i].unicode() >= 0x80))
                ++i;
            afterUpper =
                QStringView(sql).mid(start, i - start).compare(QLatin1String("upper"), Qt::CaseInsensitive) == 0;
        } else {
            if (c == u'(' && afterUpper)
                return true;
            afterUpper = false;
            ++i;
        }
    }
    return false;
}

// Indexes whose keys or condition go through UPPER, directly or through a
// virtual generated column. This program's UPPER upper-cases every alphabet,
// SQLite's only A to Z: an index another program built would not match the
// keys this program computes for the same rows, and deleting or changing such
// a row would fail as if the file were damaged.
QStringList IndexesOnUpper(sqlite3* handle)
{
    QStringList found;
    sqlite3_stmt* stmt = nullptr;
    // Each index with its own text, and with the text of its table when it
    // keys on a virtual generated column.
    const char* sql = "SELECT i.name, i.sql, (SELECT t.sql FROM sqlite_master AS t WHERE t.type = 'table' AND "
                      "t.name = i.tbl_name AND EXISTS (SELECT 1 FROM pragma_table_xinfo(t.name) AS c JOIN "
                      "pragma_index_xinfo(i.name) AS k ON k.name = c.name WHERE c.hidden = 2)) "
                      "FROM sqlite_master AS i WHERE i.type = 'index' ORDER BY i.name";
    if (sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return found;
    }
    auto text = [&stmt](int column) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)));
    };
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        if (CallsUpper(text(1)) || CallsUpper(text(2)))
            found.append(QStringLiteral("its index %1 is built on UPPER, which this program computes differently "
                                        "from other programs for letters beyond A to Z")
                             .arg(text(0)));
    }
    sqlite3_finalize(stmt);
    return found;
}

// Rows the program reads and writes but never inserts: without the settings
// row no session, type or skin could ever be stored.
QStringList MissingRows(sqlite3* handle)
{
    QString settingsRows;
    if (FirstValue(handle, "SELECT count(*) FROM (SELECT 1 FROM Settings1 LIMIT 1)", settingsRows) == SQLITE_OK &&
        settingsRows.toLongLong() == 0)
        return {QStringLiteral("its table Settings1 has no row")};
    return {};
}

} // namespace

int OpenOnly(const QString& path, const std::optional<FileIdentity>& expected, int flags, sqlite3** handle,
             bool& otherFile)
{
    otherFile = false;
    if (!WatchOpenings()) {
        *handle = nullptr;
        return SQLITE_CANTOPEN;
    }
    Opening watched{&expected};
    opening = &watched;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), handle, flags, nullptr);
    opening = nullptr;
    otherFile = watched.otherFile;
    return rc;
}

sqlite3* OpenAndCheck(const QString& path, const std::optional<FileIdentity>& claimed, OpeningCheck check,
                      bool laterVersionAccepted, int busyTimeoutMs, ErrorState& error, OpenFailure& failure,
                      bool* leftOpenForNaming)
{
    failure = OpenFailure::kNone;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        error.Set(SQLITE_CANTOPEN, QStringLiteral("There is no database file at %1").arg(path));
        failure = OpenFailure::kMissing;
        return nullptr;
    }
    if (!info.isFile()) {
        error.Set(SQLITE_CANTOPEN, QStringLiteral("%1 is not a file").arg(path));
        failure = OpenFailure::kNotADatabase;
        return nullptr;
    }

    sqlite3* handle = nullptr;
    auto fail = [&](int code, OpenFailure why, const QString& text) -> sqlite3* {
        error.Set(code, QStringLiteral("Cannot open %1: %2").arg(path, text));
        failure = why;
        sqlite3_close_v2(handle);
        return nullptr;
    };
    auto failFromHandle = [&](int code) {
        const char* text = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(code);
        return fail(code, FailureOfCode(code), QString::fromUtf8(text));
    };
    // A bank in write-ahead logging needs room for its shared-memory file
    // and for the log taken back into it: SQLite tells a full disk there as
    // an I/O error of the shared memory.
    auto failBringingBack = [&](int code) {
        const bool full = code == SQLITE_IOERR_SHMSIZE || (code & 0xff) == SQLITE_FULL;
        if (full && QFileInfo::exists(path + QStringLiteral("-wal")))
            return fail(SQLITE_FULL, OpenFailure::kFullForLog, QString::fromUtf8(sqlite3_errstr(SQLITE_FULL)));
        return failFromHandle(code);
    };

    // READWRITE without CREATE: the file must already be there. A connection
    // is used on the one event thread only, so SQLite need not lock it at
    // every call (a large select reads each cell through two calls).
    if (!WatchOpenings())
        return fail(SQLITE_CANTOPEN, OpenFailure::kUnreadable,
                    QStringLiteral("this program's SQLite cannot tell which file it opens"));
    bool otherFile = false;
    int rc = OpenOnly(path, claimed, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, &handle, otherFile);
    if (otherFile) {
        // Closed before a byte was read: whatever lay at the path is as it was.
        sqlite3_close_v2(handle);
        error.Set(SQLITE_CANTOPEN,
                  claimed ? QStringLiteral("The question database %1 was replaced by another file as it was being "
                                           "opened: nothing was stored in that file. Start the program again to use "
                                           "the new file.")
                                .arg(path)
                          : QStringLiteral("%1 appeared while it was being opened").arg(path));
        failure = OpenFailure::kNotClaimed;
        return nullptr;
    }
    if (rc != SQLITE_OK)
        return failFromHandle(rc);
    sqlite3_extended_result_codes(handle, 1);
    // SQLite quietly falls back to reading only when the file is write-protected.
    if (sqlite3_db_readonly(handle, "main") == 1)
        return fail(SQLITE_READONLY, OpenFailure::kReadOnly, QStringLiteral("the file is read-only"));
    rc = RegisterUnicodeUpper(handle);
    if (rc != SQLITE_OK)
        return failFromHandle(rc);

    // No second wait in an operation that has already waited one out.
    sqlite3_busy_timeout(handle, LockWaitedOut() ? 0 : std::min(busyTimeoutMs, kOpeningLockWaitMs));
    // Opening is lazy: reading the schema is what proves the file is a
    // database (and not locked away by another connection).
    QString schemaEntries;
    rc = FirstValue(handle, "SELECT count(*) FROM sqlite_master", schemaEntries);
    if (rc != SQLITE_OK)
        return failBringingBack(rc);
    // An empty file opens as an empty database; it is not the question database.
    if (schemaEntries.toLongLong() == 0)
        return fail(SQLITE_NOTADB, OpenFailure::kNotADatabase, QStringLiteral("the file holds no tables"));
    // A later version's bank is told before anything is written to it.
    int version = 0;
    rc = LayoutVersion(handle, version);
    if (rc != SQLITE_OK)
        return failFromHandle(rc);
    if (version > kSchemaVersion && !laterVersionAccepted)
        return fail(SQLITE_ERROR, OpenFailure::kLaterVersion,
                    QStringLiteral("the file was written by a later version of this program"));
    // Every check that can refuse the file runs before anything is written
    // to it: a refused bank is left byte for byte as it was. A table or
    // column that another program dropped would otherwise fail only the
    // statements that need it, some after others of the same change had
    // been written.
    auto refuse = [&](const QStringList& parts, OpenFailure why, int code) -> sqlite3* {
        sqlite3_close_v2(handle);
        error.Set(code, parts.join(QStringLiteral("; ")));
        failure = why;
        return nullptr;
    };
    if (const QStringList missing = MissingParts(handle); !missing.isEmpty())
        return refuse(missing, OpenFailure::kIncomplete, SQLITE_CORRUPT);
    // A sound file this program cannot work with is no damaged one.
    if (const QStringList unusable =
            TablesItCannotWrite(handle) + BentChapterColumns(handle) + IndexesOnUpper(handle);
        !unusable.isEmpty())
        return refuse(unusable, OpenFailure::kUnusable, SQLITE_ERROR);
    if (const QStringList missing = MissingRows(handle); !missing.isEmpty())
        return refuse(missing, OpenFailure::kIncomplete, SQLITE_CORRUPT);
    // A damaged page would otherwise read as missing rows: an empty chapter
    // that offers to add questions. The first problem found is enough.
    if (check == OpeningCheck::kEveryPage) {
        QString verdict;
        rc = FirstValue(handle, "PRAGMA quick_check(1)", verdict);
        if (rc != SQLITE_OK)
            return failFromHandle(rc);
        if (verdict != QLatin1String("ok"))
            return fail(SQLITE_CORRUPT, OpenFailure::kDamaged, QStringLiteral("the file is damaged (%1)").arg(verdict));
    }
    // An earlier version's saved sessions are named as the bank gains their
    // record; a claim that cannot name them leaves the bank as it is.
    if (!leftOpenForNaming && LacksSessionRecord(handle))
        return fail(SQLITE_ERROR, OpenFailure::kEarlierSessionsUnnamed,
                    QStringLiteral("it was written by an earlier version, whose saved sessions this program cannot "
                                   "bring up to date"));
    // The bank is written only in SQLite's rollback journal: there SQLite
    // refuses a write to a file no longer at its path (replaced or moved,
    // SQLITE_READONLY_DBMOVED), where in write-ahead-log mode the write would
    // go into a log lying beside whatever file is at the path now. A bank
    // another tool left in that mode is brought back here, its log taken
    // into the file first; a lock that keeps it from that is told as busy.
    QString journalMode;
    rc = FirstValue(handle, "PRAGMA journal_mode = DELETE", journalMode);
    if (rc != SQLITE_OK)
        return failBringingBack(rc);
    if (journalMode.compare(QLatin1String("delete"), Qt::CaseInsensitive) != 0)
        return fail(SQLITE_ERROR, OpenFailure::kUnreadable,
                    QStringLiteral("the file could not be set to the journal this program writes with (it stays "
                                   "in %1 mode)")
                        .arg(journalMode));
    // A bank of an earlier layout gains what this program needs. The keys
    // every keeper names are read at the bank's first opening of the run;
    // later ones read the questions' alone (db/question_keys.h).
    const KeysRead keys =
        claimed && NotingOwnWritesTo(*claimed) ? KeysRead::kQuestionsAlone : KeysRead::kEveryKeeper;
    QString why;
    rc = UpgradeLayout(handle, keys, why, leftOpenForNaming);
    if (rc != SQLITE_OK)
        return fail(rc, FailureOfCode(rc), why);
    // The connection's own lock wait (Connection::SetBusyTimeout) takes over.
    sqlite3_busy_timeout(handle, 0);
    // The statistics and the saved sessions scan a whole large bank several
    // times in a row: with SQLite's small default cache each scan reads
    // every page from the file again.
    sqlite3_exec(handle, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
    return handle;
}

} // namespace detail
} // namespace db
