#pragma once
// Question database files gone wrong the way they do on a user's machine: a
// damaged page, a file the user may read but not write. For the tests.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace test_support {

// Overwrites the first page of `table` (its root page) with noise, as a
// failing disk would; the schema on the first page stays readable. False
// when the table or the file could not be found.
inline bool DamageTablePage(const QString& path, const char* table)
{
    sqlite3* handle = nullptr;
    qint64 pageSize = 0;
    qint64 rootPage = 0;
    if (sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        const char* sql = "SELECT (SELECT page_size FROM pragma_page_size()), rootpage FROM sqlite_master "
                          "WHERE type = 'table' AND name = ?";
        if (sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(stmt, 1, table, -1, SQLITE_STATIC);
            if (sqlite3_step(stmt) == SQLITE_ROW) {
                pageSize = sqlite3_column_int64(stmt, 0);
                rootPage = sqlite3_column_int64(stmt, 1);
            }
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(handle);
    if (pageSize <= 0 || rootPage <= 1)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || !file.seek((rootPage - 1) * pageSize))
        return false;
    return file.write(QByteArray(pageSize, char(0xA5))) == pageSize;
}

// Runs `sql` on the file as another program does, through a connection of
// its own: the program's own connections refuse to change the marks, which
// only its test's session writes. Several statements run one after another;
// `numbers`, when given, are bound to the one statement `sql` holds. False
// when a statement fails.
inline bool AsAnotherProgram(const QString& path, const QString& sql, const QList<qint64>& numbers = {})
{
    sqlite3* handle = nullptr;
    bool done = sqlite3_open_v2(path.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    sqlite3_busy_timeout(handle, 5000);
    const QByteArray text = sql.toUtf8();
    if (done && numbers.isEmpty()) {
        done = sqlite3_exec(handle, text.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    } else if (done) {
        sqlite3_stmt* stmt = nullptr;
        done = sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &stmt, nullptr) == SQLITE_OK;
        for (int i = 0; done && i < numbers.size(); ++i)
            done = sqlite3_bind_int64(stmt, i + 1, numbers[i]) == SQLITE_OK;
        done = done && sqlite3_step(stmt) == SQLITE_DONE;
        sqlite3_finalize(stmt);
    }
    sqlite3_close(handle);
    return done;
}

// Runs the check as a user who may read the file but not write it. Root may
// write any file, so as root the check runs in a child process that gives up
// its rights first. Returns the check's result.
inline bool AsUserWhoCannotWrite(const QString& folder, const QString& path, const std::function<bool()>& check)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (geteuid() != 0)
        return check();
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                              QFileDevice::ReadOther | QFileDevice::ExeOther);
    const pid_t child = fork();
    if (child == 0) {
        const uid_t nobody = 65534;
        if (setgid(nobody) != 0 || setuid(nobody) != 0)
            _exit(2);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Another program holding the whole file for itself (BEGIN EXCLUSIVE on a
// connection of its own) until Release or the end of the scope. With
// `writesOnly`, it holds only the right to write (BEGIN IMMEDIATE), as a
// program in the middle of its own change does: others still read.
class ExclusiveLock {
public:
    explicit ExclusiveLock(const QString& path, bool writesOnly = false)
    {
        if (sqlite3_open_v2(path.toUtf8().constData(), &handle_, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
            held_ = sqlite3_exec(handle_, writesOnly ? "BEGIN IMMEDIATE" : "BEGIN EXCLUSIVE", nullptr, nullptr,
                                 nullptr) == SQLITE_OK;
    }
    ~ExclusiveLock()
    {
        Release();
        sqlite3_close(handle_);
    }
    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;

    bool Held() const { return held_; }
    void Release()
    {
        if (held_)
            sqlite3_exec(handle_, "ROLLBACK", nullptr, nullptr, nullptr);
        held_ = false;
    }

private:
    sqlite3* handle_ = nullptr;
    bool held_ = false;
};

// Another program holding the whole file (BEGIN EXCLUSIVE), writing to it
// (BEGIN IMMEDIATE: others read, none writes), or reading it (a transaction
// that has read, so its SHARED lock lets others read but not write), in a
// process of its own, from construction until Release or the end of the
// scope.
class LockingProcess {
public:
    enum class Hold { kWholeFile, kWriting, kReading };

    explicit LockingProcess(const QString& path, Hold hold = Hold::kWholeFile)
    {
        const char* begin = hold == Hold::kWholeFile ? "BEGIN EXCLUSIVE"
            : hold == Hold::kWriting                 ? "BEGIN IMMEDIATE"
                                                     : "BEGIN; SELECT count(*) FROM sqlite_master";
        int held[2];
        int release[2];
        if (pipe(held) != 0 || pipe(release) != 0)
            return;
        const QByteArray file = path.toUtf8();
        child_ = fork();
        if (child_ == 0) {
            ::close(held[0]);
            ::close(release[1]);
            sqlite3* handle = nullptr;
            const char ok = sqlite3_open_v2(file.constData(), &handle, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                    sqlite3_exec(handle, begin, nullptr, nullptr, nullptr) == SQLITE_OK
                ? 'y'
                : 'n';
            (void)!::write(held[1], &ok, 1);
            char gone;
            while (::read(release[0], &gone, 1) > 0) {
            }
            sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(handle);
            _exit(0);
        }
        ::close(held[1]);
        ::close(release[0]);
        release_ = release[1];
        char answer = 'n';
        held_ = child_ > 0 && ::read(held[0], &answer, 1) == 1 && answer == 'y';
        ::close(held[0]);
    }
    ~LockingProcess() { Release(); }
    LockingProcess(const LockingProcess&) = delete;
    LockingProcess& operator=(const LockingProcess&) = delete;

    bool Held() const { return held_; }
    // The other program ends, and its lock with it.
    void Release()
    {
        if (release_ >= 0)
            ::close(release_);
        release_ = -1;
        if (child_ > 0)
            waitpid(child_, nullptr, 0);
        child_ = -1;
        held_ = false;
    }

private:
    pid_t child_ = -1;
    int release_ = -1;
    bool held_ = false;
};

} // namespace test_support
