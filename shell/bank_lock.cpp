#include "shell/bank_lock.h"

#include "framework/text.h"

#include <QFileInfo>
#include <QLockFile>

namespace shell {

namespace {

// Beside the file itself: a link to the bank, or a folder reached another
// way, is the same bank.
QString LockPathOf(const QString& bankPath)
{
    const QString resolved = QFileInfo(bankPath).canonicalFilePath();
    return (resolved.isEmpty() ? bankPath : resolved) + QStringLiteral(".lock");
}

} // namespace

BankLock::BankLock(const QString& bankPath) : lock_(std::make_unique<QLockFile>(LockPathOf(bankPath)))
{
    // Only a holder that has gone makes a lock stale, never its age: a
    // program stays open for hours.
    lock_->setStaleLockTime(0);
    heldElsewhere_ = !lock_->tryLock(0) && lock_->error() == QLockFile::LockFailedError;
}

BankLock::~BankLock() = default;

void BankLock::Release()
{
    if (lock_->isLocked())
        lock_->unlock();
}

QString AlreadyOpenMessage(const QString& bankPath)
{
    return QStringLiteral("The question database %1 is already open in another Zeltmark window.").arg(bankPath) +
        fw::CR() + QStringLiteral("Use that window, or exit it and start the program again.");
}

} // namespace shell
