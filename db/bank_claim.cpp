#include "db/bank_claim.h"

#include "db/own_writes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace db {

// A lock file in the format Qt's QLockFile writes and reads (process,
// program, host, machine, boot), made here so that it is removed only while
// it is still the file this program made: QLockFile removes whatever lies at
// its path by then, another program's lock file too.
class LockFile {
public:
    // Makes the file, or says why not in `error` (EEXIST: one is there).
    static std::unique_ptr<LockFile> Make(const QString& path, int& error)
    {
        const QByteArray name = QFile::encodeName(path);
        const int descriptor = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0) {
            error = errno;
            return nullptr;
        }
        std::unique_ptr<LockFile> made(new LockFile(name, descriptor));
        const QByteArray content = Content();
        const ssize_t written = ::write(descriptor, content.constData(), size_t(content.size()));
        if (written != content.size()) {
            error = written < 0 ? errno : ENOSPC;
            return nullptr;
        }
        // What tells a running holder from a left-over file (IsLockFileLocked).
        ::flock(descriptor, LOCK_EX | LOCK_NB);
        return made;
    }
    ~LockFile()
    {
        // The descriptor, still open, keeps the inode from being given to
        // another file: the same device and inode at the path are this file.
        struct stat made = {};
        struct stat there = {};
        if (::fstat(descriptor_, &made) == 0 && ::stat(path_.constData(), &there) == 0 &&
            made.st_dev == there.st_dev && made.st_ino == there.st_ino)
            ::unlink(path_.constData());
        ::close(descriptor_);
    }
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

private:
    LockFile(QByteArray path, int descriptor) : path_(std::move(path)), descriptor_(descriptor) {}

    static QByteArray Content()
    {
        const QString program = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).fileName();
        return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
            (program.isEmpty() ? QCoreApplication::applicationName() : program).toUtf8() + '\n' +
            QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
            QSysInfo::bootUniqueId() + '\n';
    }

    QByteArray path_;
    int descriptor_;
};

namespace {

// Far past the largest SQLite file and its lock bytes (at 1 GiB): a lock
// here never meets SQLite's, and a file system that enforces byte locks
// never blocks a read of the bank with it.
constexpr off_t kClaimByte = off_t(1) << 62;

const BankClaim* claimInUse = nullptr;

// Beside the file itself: a symbolic link to the bank, or a folder reached
// another way, is the same bank. A bank not there yet: beside where it will
// lie, its folder reached the same way.
QString LockPathOf(const QString& bankPath)
{
    const QFileInfo bank(bankPath);
    QString resolved = bank.canonicalFilePath();
    if (resolved.isEmpty() && !bankPath.isEmpty() && !bank.isSymLink()) {
        const QString folder = QFileInfo(bank.absolutePath()).canonicalFilePath();
        if (!folder.isEmpty())
            resolved = QDir(folder).filePath(bank.fileName());
    }
    return (resolved.isEmpty() ? bankPath : resolved) + QStringLiteral(".lock");
}

// Beside the bank's path itself when that is a symbolic link to a file (its
// folder reached the same way as above), empty otherwise: the lock file the
// same home finds whatever is put at the path later, another link or a file.
QString LinkLockPathOf(const QString& bankPath)
{
    const QFileInfo bank(bankPath);
    if (!bank.isSymLink() || bank.canonicalFilePath().isEmpty())
        return {};
    const QString folder = QFileInfo(bank.absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        return {};
    const QString lockPath = QDir(folder).filePath(bank.fileName()) + QStringLiteral(".lock");
    return lockPath == LockPathOf(bankPath) ? QString() : lockPath;
}

// kUnlockable: the descriptor is kept, the file held by it alone.
enum class BankLock { kTaken, kHeld, kNone, kUnlockable };

// Locks the bank file itself, through whatever name it is reached. kNone
// when there is nothing to lock (no file, one that cannot be written: the
// opening tells), kUnlockable when the file system keeps no such locks.
BankLock LockBankFile(const QString& bankPath, int& descriptor)
{
    descriptor = ::open(QFile::encodeName(bankPath).constData(), O_RDWR | O_CLOEXEC);
    if (descriptor < 0)
        return BankLock::kNone;
    struct flock claim = {};
    claim.l_type = F_WRLCK;
    claim.l_whence = SEEK_SET;
    claim.l_start = kClaimByte;
    claim.l_len = 1;
    if (::fcntl(descriptor, F_OFD_SETLK, &claim) == 0)
        return BankLock::kTaken;
    const int why = errno;
    if (why != EAGAIN && why != EACCES)
        return BankLock::kUnlockable;
    ::close(descriptor);
    descriptor = -1;
    return BankLock::kHeld;
}

// The same at a connection, waiting a moment: a program starting on the
// bank, or the installer's check, holds the file's lock only until it has
// read the lock file that refuses it.
BankLock LockBankFileWaiting(const QString& bankPath, int& descriptor)
{
    constexpr int kTries = 100;
    BankLock lock = LockBankFile(bankPath, descriptor);
    for (int tried = 1; lock == BankLock::kHeld && tried < kTries; ++tried) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        lock = LockBankFile(bankPath, descriptor);
    }
    return lock;
}

struct LockHolder {
    qint64 pid = 0;
    QString program;
    QString host;
};

// The holder a lock file names (Qt's format: process, program, host, one a
// line), or nothing when it names none.
std::optional<LockHolder> HolderOf(const QString& lockPath)
{
    QFile file(lockPath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> lines = file.read(4096).split('\n');
    bool isNumber = false;
    LockHolder holder;
    holder.pid = lines.value(0).toLongLong(&isNumber);
    if (!isNumber || holder.pid <= 0)
        return std::nullopt;
    holder.program = QString::fromUtf8(lines.value(1));
    holder.host = QString::fromUtf8(lines.value(2));
    return holder;
}

bool OfThisComputer(const LockHolder& holder)
{
    return holder.host.isEmpty() || holder.host == QSysInfo::machineHostName();
}

// Whether the process a lock of this computer names still runs the program
// that wrote it (a process number is given again once its process is gone).
bool StillRuns(const LockHolder& holder)
{
    if (::kill(pid_t(holder.pid), 0) != 0 && errno != EPERM)
        return false;
    const QString running = QFileInfo(QStringLiteral("/proc/%1/exe").arg(holder.pid)).symLinkTarget();
    return running.isEmpty() || QFileInfo(running).fileName() == QFileInfo(holder.program).fileName();
}

enum class LockFileLocked { kYes, kNo, kUnknown };

// Whether a program holds the lock file itself: its maker keeps a lock on
// it (flock, as QLockFile does) for as long as it holds it. A copy of the file
// (cp -a of the folder) names the same program, and nobody locks it.
// kUnknown where the file system keeps no such locks.
LockFileLocked IsLockFileLocked(const QString& lockPath)
{
    const int descriptor = ::open(QFile::encodeName(lockPath).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return errno == ENOENT ? LockFileLocked::kNo : LockFileLocked::kUnknown;
    // Shared, and let go at once: only a holder's own lock stands in its way.
    const bool taken = ::flock(descriptor, LOCK_SH | LOCK_NB) == 0;
    const int why = errno;
    ::close(descriptor);
    if (taken)
        return LockFileLocked::kNo;
    return why == EWOULDBLOCK ? LockFileLocked::kYes : LockFileLocked::kUnknown;
}

ClaimRefusal Refusal(ClaimRefusal::Why why, const QString& bankPath, const QString& lockPath)
{
    ClaimRefusal refusal;
    refusal.why = why;
    refusal.bank = bankPath;
    refusal.lockFile = lockPath;
    return refusal;
}

// The system's answer to making a file beside the lock file, written as the
// lock file is (a full disk may give the name and refuse the content), and
// removed again: 0 when it could be made. The lock file's own making may
// have failed at its left-over instead.
int ErrorMakingAFileBeside(const QString& lockPath)
{
    const QByteArray probe = QFile::encodeName(lockPath + QStringLiteral(".%1").arg(::getpid()));
    const int descriptor = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return errno;
    const QByteArray content(256, '\n');
    const ssize_t written = ::write(descriptor, content.constData(), size_t(content.size()));
    int error = written < 0 ? errno : written < content.size() ? ENOSPC : 0;
    if (::close(descriptor) != 0 && error == 0)
        error = errno;
    ::unlink(probe.constData());
    return error;
}

QString SystemWords(int error)
{
    return QString::fromLocal8Bit(::strerror(error));
}

// What kept the lock file from being made: the folder's own answer first,
// then the left-over lock's. `removeError` is why a left-over lock file
// could not be removed, 0 when none had to be.
ClaimRefusal CannotLock(const QString& bankPath, const QString& lockPath, int removeError)
{
    using Obstacle = ClaimRefusal::Obstacle;
    ClaimRefusal refusal = Refusal(ClaimRefusal::Why::kCannotLock, bankPath, lockPath);
    if (QFileInfo(lockPath).isDir()) {
        refusal.obstacle = Obstacle::kFolder;
        return refusal;
    }
    const int error = ErrorMakingAFileBeside(lockPath);
    switch (error) {
    case 0:
        refusal.obstacle = removeError != 0 ? Obstacle::kLeftOverStays : Obstacle::kOther;
        if (removeError != 0)
            refusal.reason = SystemWords(removeError);
        return refusal;
    case EROFS: refusal.obstacle = Obstacle::kReadOnlyFileSystem; return refusal;
    case EACCES:
    case EPERM: refusal.obstacle = Obstacle::kNoPermission; return refusal;
    case ENOSPC:
    case EDQUOT: refusal.obstacle = Obstacle::kNoRoom; return refusal;
    default: break;
    }
    refusal.obstacle = Obstacle::kOther;
    refusal.reason = SystemWords(error);
    return refusal;
}

// Whether the lock file that another program made holds the bank for a
// program of this computer. `bankLock` is what became of the bank file's own
// lock just before.
bool HeldHere(const QString& lockPath, const std::optional<LockHolder>& holder, BankLock bankLock)
{
    switch (IsLockFileLocked(lockPath)) {
    case LockFileLocked::kYes: return true;
    case LockFileLocked::kNo: return false;
    case LockFileLocked::kUnknown: break;
    }
    // Without locks on the lock file, a live holder that held this bank
    // would hold its file's lock too: with that lock just taken here, it
    // holds another file (a copied folder).
    return holder && StillRuns(*holder) && bankLock != BankLock::kTaken;
}

// Takes the lock file beside the bank into `taken`, or says why not.
ClaimRefusal TakeLockFile(const QString& bankPath, const QString& lockPath, BankLock bankLock, TakeOver takeOver,
                          std::unique_ptr<LockFile>& taken)
{
    std::unique_ptr<LockFile> lockFile;
    int makeError = 0;
    int removeError = 0;
    if (!QFileInfo(lockPath).isDir() && !bankPath.isEmpty())
        lockFile = LockFile::Make(lockPath, makeError);
    if (!lockFile && makeError == EEXIST) {
        // Only a holder that has gone makes a lock stale, never its age: a
        // program stays open for hours.
        const std::optional<LockHolder> holder = HolderOf(lockPath);
        if (holder && !OfThisComputer(*holder)) {
            if (takeOver == TakeOver::kNo) {
                ClaimRefusal refusal = Refusal(ClaimRefusal::Why::kOpenOnAnotherComputer, bankPath, lockPath);
                refusal.host = holder->host;
                return refusal;
            }
        } else if (HeldHere(lockPath, holder, bankLock)) {
            // Also a program started while there was no bank file yet, which
            // holds no lock on it.
            return Refusal(ClaimRefusal::Why::kOpenHere, bankPath, lockPath);
        }
        // Its process gone, the lock unreadable or empty (a crash while it
        // was written), a copy's, or another computer's lock the user lets
        // go. Racing starts met at the bank file's lock before here.
        if (::unlink(QFile::encodeName(lockPath).constData()) == 0 || errno == ENOENT)
            lockFile = LockFile::Make(lockPath, makeError);
        else
            removeError = errno;
    }
    if (lockFile)
        taken = std::move(lockFile);
    else if (!bankPath.isEmpty() && QFileInfo::exists(bankPath))
        return CannotLock(bankPath, lockPath, removeError);
    return {};
}

// The lock file beside the bank, and the one beside its path when that is a
// symbolic link. The second judges its holder without the bank file's lock:
// a file put at the path is not the file its holder claimed.
ClaimRefusal TakeLockFiles(const QString& bankPath, BankLock bankLock, TakeOver takeOver,
                           std::unique_ptr<LockFile>& lockFile, std::unique_ptr<LockFile>& linkLockFile)
{
    std::unique_ptr<LockFile> taken;
    ClaimRefusal refusal = TakeLockFile(bankPath, LockPathOf(bankPath), bankLock, takeOver, taken);
    if (refusal.why != ClaimRefusal::Why::kNone)
        return refusal;
    std::unique_ptr<LockFile> linkTaken;
    if (const QString linkLockPath = LinkLockPathOf(bankPath); !linkLockPath.isEmpty()) {
        refusal = TakeLockFile(bankPath, linkLockPath, BankLock::kNone, takeOver, linkTaken);
        if (refusal.why != ClaimRefusal::Why::kNone)
            return refusal;
    }
    lockFile = std::move(taken);
    linkLockFile = std::move(linkTaken);
    return {};
}

} // namespace

ClaimAttempt ClaimBank(const QString& bankPath, TakeOver takeOver, SessionNaming naming)
{
    const QString lockPath = LockPathOf(bankPath);
    int descriptor = -1;
    const BankLock bankLock = LockBankFile(bankPath, descriptor);
    if (bankLock == BankLock::kHeld)
        return {std::nullopt, Refusal(ClaimRefusal::Why::kOpenHere, bankPath, lockPath)};
    std::unique_ptr<LockFile> lockFile;
    std::unique_ptr<LockFile> linkLockFile;
    const ClaimRefusal refusal = TakeLockFiles(bankPath, bankLock, takeOver, lockFile, linkLockFile);
    if (refusal.why != ClaimRefusal::Why::kNone) {
        if (descriptor >= 0)
            ::close(descriptor);
        return {std::nullopt, refusal};
    }
    ClaimAttempt attempt;
    attempt.claim = BankClaim(bankPath, std::move(lockFile), std::move(linkLockFile), descriptor, naming);
    return attempt;
}

ClaimRefusal BankClaim::CheckBeforeConnecting() const
{
    if (released_ || path_.isEmpty())
        return {};
    if (bankDescriptor_ < 0) {
        // No file at the claim: the one there now is locked as the claim's.
        int descriptor = -1;
        const BankLock bankLock = LockBankFileWaiting(path_, descriptor);
        if (bankLock == BankLock::kHeld)
            return Refusal(ClaimRefusal::Why::kOpenHere, path_, LockPathOf(path_));
        if (descriptor < 0)
            return {};
        if (!lockFile_) {
            // Nor was its folder there: the lock files are made now.
            const ClaimRefusal refusal =
                TakeLockFiles(path_, bankLock, TakeOver::kNo, lockFile_, linkLockFile_);
            if (refusal.why != ClaimRefusal::Why::kNone) {
                ::close(descriptor);
                return refusal;
            }
        }
        bankDescriptor_ = descriptor;
        return {};
    }
    switch (ClaimedFileWhereabouts()) {
    case Whereabouts::kInPlace: return {};
    case Whereabouts::kReplaced: return Refusal(ClaimRefusal::Why::kReplaced, path_, LockPathOf(path_));
    case Whereabouts::kGone: return Refusal(ClaimRefusal::Why::kMoved, path_, LockPathOf(path_));
    case Whereabouts::kChanged: return Refusal(ClaimRefusal::Why::kChanged, path_, LockPathOf(path_));
    }
    return {};
}

BankClaim::Whereabouts BankClaim::ClaimedFileWhereabouts() const
{
    if (released_ || path_.isEmpty() || bankDescriptor_ < 0)
        return Whereabouts::kInPlace;
    struct stat claimed = {};
    struct stat there = {};
    if (::fstat(bankDescriptor_, &claimed) != 0)
        return Whereabouts::kInPlace;
    if (::stat(QFile::encodeName(path_).constData(), &there) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Whereabouts::kGone : Whereabouts::kInPlace;
    if (claimed.st_dev != there.st_dev || claimed.st_ino != there.st_ino)
        return Whereabouts::kReplaced;
    return detail::WrittenByAnother(bankDescriptor_) ? Whereabouts::kChanged : Whereabouts::kInPlace;
}

void BankClaim::NoteOwnWrites() const
{
    if (!released_ && bankDescriptor_ >= 0)
        detail::NoteOwnWrites(bankDescriptor_);
}

std::optional<FileIdentity> BankClaim::ClaimedFile() const
{
    struct stat claimed = {};
    if (released_ || bankDescriptor_ < 0 || ::fstat(bankDescriptor_, &claimed) != 0)
        return std::nullopt;
    return FileIdentity{quint64(claimed.st_dev), quint64(claimed.st_ino)};
}

BankClaim::BankClaim(QString path, std::unique_ptr<LockFile> lockFile, std::unique_ptr<LockFile> linkLockFile,
                     int bankDescriptor, SessionNaming naming)
    : path_(std::move(path)), lockFile_(std::move(lockFile)), linkLockFile_(std::move(linkLockFile)),
      bankDescriptor_(bankDescriptor), naming_(naming)
{}

BankClaim::BankClaim(BankClaim&& other) noexcept
    : path_(std::move(other.path_)), lockFile_(std::move(other.lockFile_)),
      linkLockFile_(std::move(other.linkLockFile_)), bankDescriptor_(std::exchange(other.bankDescriptor_, -1)), released_(std::exchange(other.released_, true)),
      laterVersionAccepted_(std::exchange(other.laterVersionAccepted_, false)),
      naming_(std::exchange(other.naming_, {}))
{}

BankClaim& BankClaim::operator=(BankClaim&& other) noexcept
{
    if (this != &other) {
        Release();
        path_ = std::move(other.path_);
        lockFile_ = std::move(other.lockFile_);
        linkLockFile_ = std::move(other.linkLockFile_);
        bankDescriptor_ = std::exchange(other.bankDescriptor_, -1);
        released_ = std::exchange(other.released_, true);
        laterVersionAccepted_ = std::exchange(other.laterVersionAccepted_, false);
        naming_ = std::exchange(other.naming_, {});
    }
    return *this;
}

BankClaim::~BankClaim()
{
    Release();
}

void BankClaim::Release()
{
    // Each removed only while it is still the one made here.
    linkLockFile_.reset();
    lockFile_.reset();
    if (bankDescriptor_ >= 0) {
        detail::StopNotingOwnWrites(bankDescriptor_);
        ::close(bankDescriptor_);
    }
    bankDescriptor_ = -1;
    released_ = true;
}

BankInUse::BankInUse(const BankClaim& claim) : previous_(std::exchange(claimInUse, &claim)) {}

BankInUse::~BankInUse()
{
    claimInUse = previous_;
}

const BankClaim* ClaimInUse()
{
    return claimInUse;
}

namespace {

// What stands in the lock file's way, and what the user can do about it.
std::pair<QString, QString> ObstacleLines(const ClaimRefusal& refusal)
{
    using Obstacle = ClaimRefusal::Obstacle;
    switch (refusal.obstacle) {
    case Obstacle::kFolder:
        return {QStringLiteral("there is a folder of that name"), QStringLiteral("Move that folder away")};
    case Obstacle::kNoPermission:
        return {QStringLiteral("there is no permission to write in its folder"),
                QStringLiteral("Let your user account write in that folder")};
    case Obstacle::kReadOnlyFileSystem:
        return {QStringLiteral("its folder is on a disk or share mounted read-only"),
                QStringLiteral("Mount it for writing")};
    case Obstacle::kNoRoom:
        return {QStringLiteral("there is no room left on its disk"), QStringLiteral("Make room on that disk")};
    case Obstacle::kLeftOverStays:
        return {QStringLiteral("a lock file left there cannot be removed: %1")
                    .arg(refusal.reason),
                QStringLiteral("Remove that file")};
    case Obstacle::kNone:
    case Obstacle::kOther: break;
    }
    return {refusal.reason.isEmpty()
                ? QStringLiteral("the system did not let it be written")
                : QStringLiteral("the system did not let it be written: %1").arg(refusal.reason),
            QStringLiteral("Make sure that file can be written in its folder")};
}

} // namespace

QStringList RefusalLines(const ClaimRefusal& refusal)
{
    switch (refusal.why) {
    case ClaimRefusal::Why::kOpenHere:
        return {QStringLiteral("The question database %1 is already open in another Zeltmark window.").arg(refusal.bank),
                QStringLiteral("Use that window, or exit it and start the program again.")};
    case ClaimRefusal::Why::kOpenOnAnotherComputer:
        return {QStringLiteral("The question database %1 is open in Zeltmark on the computer %2.")
                    .arg(refusal.bank, refusal.host),
                QStringLiteral("Exit Zeltmark there, then start the program again.")};
    case ClaimRefusal::Why::kCannotLock: {
        const auto [why, remedy] = ObstacleLines(refusal);
        return {QStringLiteral("The question database %1 cannot be opened: its lock file %2 cannot be made (%3).")
                    .arg(refusal.bank, refusal.lockFile, why),
                remedy + QStringLiteral(", then start the program again.")};
    }
    case ClaimRefusal::Why::kReplaced:
        return {QStringLiteral("The question database %1 was replaced by another file while this program was "
                               "running: nothing was stored in the new file.")
                    .arg(refusal.bank),
                QStringLiteral("Start the program again to use the new file.")};
    case ClaimRefusal::Why::kMoved:
        return {QStringLiteral("The question database %1 was moved or deleted from that path while this program was "
                               "running: nothing can be stored in it from here.")
                    .arg(refusal.bank),
                MovedBankRemedy(refusal.bank) + QStringLiteral(".")};
    case ClaimRefusal::Why::kChanged:
        return {ChangedBankWords(refusal.bank) + QStringLiteral(": nothing more was stored in it."),
                QStringLiteral("Start the program again to use the file as it is now.")};
    case ClaimRefusal::Why::kNone: break;
    }
    return {};
}

QString ChangedBankWords(const QString& bank)
{
    return QStringLiteral("The question database %1 was changed by another program while this program was running")
        .arg(bank);
}

QString MovedBankRemedy(const QString& bank)
{
    return QStringLiteral("Put the file back at %1, or install a new question database there by running "
                          "zeltmark-setup, before you start the program again")
        .arg(bank);
}

QStringList TakeOverQuestionLines(const ClaimRefusal& refusal)
{
    return {QStringLiteral("The question database %1 is marked as open in Zeltmark on the computer %2.")
                .arg(refusal.bank, refusal.host),
            QStringLiteral("If Zeltmark is still open there, both computers would change the questions and "
                           "one would lose the other's work. If it is not, open it here."),
            QStringLiteral("Open the question database here?")};
}

} // namespace db
