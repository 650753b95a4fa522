#include "db/bank_claim.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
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

enum class BankLock { kTaken, kHeld, kNone };

// Locks the bank file itself, through whatever name it is reached. kNone
// when there is nothing to lock (no file, one that cannot be written: the
// opening tells) or the file system keeps no such locks.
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
    ::close(descriptor);
    descriptor = -1;
    return why == EAGAIN || why == EACCES ? BankLock::kHeld : BankLock::kNone;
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

// Whether a program holds the lock file itself: QLockFile keeps a lock on
// the file it made (flock) for as long as it holds it. A copy of the file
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
// removed again: 0 when it could be made. QLockFile keeps its reasons to
// itself, and says "no permission" for a read-only mount too.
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
                          std::unique_ptr<QLockFile>& taken)
{
    auto lockFile = std::make_unique<QLockFile>(lockPath);
    // Only a holder that has gone makes a lock stale, never its age: a
    // program stays open for hours. The holder is judged here.
    lockFile->setStaleLockTime(0);
    int removeError = 0;
    if (!QFileInfo(lockPath).isDir() && !bankPath.isEmpty() && !lockFile->tryLock(0) &&
        lockFile->error() == QLockFile::LockFailedError) {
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
            lockFile->tryLock(0);
        else
            removeError = errno;
    }
    if (lockFile->isLocked())
        taken = std::move(lockFile);
    else if (!bankPath.isEmpty() && QFileInfo::exists(bankPath))
        return CannotLock(bankPath, lockPath, removeError);
    return {};
}

} // namespace

ClaimAttempt ClaimBank(const QString& bankPath, TakeOver takeOver)
{
    const QString lockPath = LockPathOf(bankPath);
    int descriptor = -1;
    const BankLock bankLock = LockBankFile(bankPath, descriptor);
    if (bankLock == BankLock::kHeld)
        return {std::nullopt, Refusal(ClaimRefusal::Why::kOpenHere, bankPath, lockPath)};
    std::unique_ptr<QLockFile> lockFile;
    const ClaimRefusal refusal = TakeLockFile(bankPath, lockPath, bankLock, takeOver, lockFile);
    if (refusal.why != ClaimRefusal::Why::kNone) {
        if (descriptor >= 0)
            ::close(descriptor);
        return {std::nullopt, refusal};
    }
    ClaimAttempt attempt;
    attempt.claim = BankClaim(bankPath, std::move(lockFile), descriptor);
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
        if (bankLock != BankLock::kTaken)
            return {};
        if (!lockFile_) {
            // Nor was its folder there: the lock file is made now.
            const ClaimRefusal refusal = TakeLockFile(path_, LockPathOf(path_), bankLock, TakeOver::kNo, lockFile_);
            if (refusal.why != ClaimRefusal::Why::kNone) {
                ::close(descriptor);
                return refusal;
            }
        }
        bankDescriptor_ = descriptor;
        return {};
    }
    struct stat claimed = {};
    struct stat there = {};
    // A file gone is told missing by the opening.
    if (::fstat(bankDescriptor_, &claimed) != 0 || ::stat(QFile::encodeName(path_).constData(), &there) != 0)
        return {};
    if (claimed.st_dev == there.st_dev && claimed.st_ino == there.st_ino)
        return {};
    return Refusal(ClaimRefusal::Why::kReplaced, path_, LockPathOf(path_));
}

bool BankClaim::FileReplacedOrMoved() const
{
    if (released_ || path_.isEmpty() || bankDescriptor_ < 0)
        return false;
    struct stat claimed = {};
    struct stat there = {};
    if (::fstat(bankDescriptor_, &claimed) != 0)
        return false;
    if (::stat(QFile::encodeName(path_).constData(), &there) != 0)
        return errno == ENOENT || errno == ENOTDIR;
    return claimed.st_dev != there.st_dev || claimed.st_ino != there.st_ino;
}

BankClaim::BankClaim(QString path, std::unique_ptr<QLockFile> lockFile, int bankDescriptor)
    : path_(std::move(path)), lockFile_(std::move(lockFile)), bankDescriptor_(bankDescriptor)
{}

BankClaim::BankClaim(BankClaim&& other) noexcept
    : path_(std::move(other.path_)), lockFile_(std::move(other.lockFile_)),
      bankDescriptor_(std::exchange(other.bankDescriptor_, -1)), released_(std::exchange(other.released_, true)),
      laterVersionAccepted_(std::exchange(other.laterVersionAccepted_, false))
{}

BankClaim& BankClaim::operator=(BankClaim&& other) noexcept
{
    if (this != &other) {
        Release();
        path_ = std::move(other.path_);
        lockFile_ = std::move(other.lockFile_);
        bankDescriptor_ = std::exchange(other.bankDescriptor_, -1);
        released_ = std::exchange(other.released_, true);
        laterVersionAccepted_ = std::exchange(other.laterVersionAccepted_, false);
    }
    return *this;
}

BankClaim::~BankClaim()
{
    Release();
}

void BankClaim::Release()
{
    if (lockFile_)
        lockFile_->unlock();
    lockFile_.reset();
    if (bankDescriptor_ >= 0)
        ::close(bankDescriptor_);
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
    case ClaimRefusal::Why::kNone: break;
    }
    return {};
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
