#include "shell/bank_lock.h"

#include "framework/text.h"

#include <QLockFile>

namespace shell {

BankLock::BankLock(const QString& bankPath) : lock_(std::make_unique<QLockFile>(bankPath + QStringLiteral(".lock")))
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
