#pragma once
#include <QString>

#include <memory>

class QLockFile;

// One running program per question bank: two copies would each keep ids and
// names the other changes. The program holds a lock file beside the bank from
// its start to its end; Qt's lock file records the holder's process and takes
// over a lock whose process has gone (a copy killed, a power loss).
namespace shell {

class BankLock {
public:
    // Takes the lock beside the bank at `bankPath` ("ZelD.rsd.lock"), the
    // links to it followed.
    explicit BankLock(const QString& bankPath);
    ~BankLock();
    BankLock(const BankLock&) = delete;
    BankLock& operator=(const BankLock&) = delete;

    // Whether another running program holds the bank. A lock that cannot be
    // made at all (no folder, a read-only one) holds nothing back: the
    // opening tells the user what is wrong with the bank.
    bool HeldElsewhere() const { return heldElsewhere_; }
    // Lets the lock go now (an end from outside runs no destructor).
    void Release();

private:
    std::unique_ptr<QLockFile> lock_;
    bool heldElsewhere_ = false;
};

// What a second start on a held bank tells the user.
QString AlreadyOpenMessage(const QString& bankPath);

} // namespace shell
