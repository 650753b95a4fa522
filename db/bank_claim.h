#pragma once
#include "db/earlier_sessions.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <optional>

// One running program per question bank: two copies would each keep ids and
// names the other changes. A program claims its bank once, at its start, and
// every connection to the bank is opened from that claim (Database::Connect).
//
// The claim is two locks. The lock file beside the bank ("ZelD.rsd.lock",
// Qt's QLockFile format: process, program, host) is what other users and
// other computers see; a bank path that is a symbolic link has a second one
// beside the link, so that whatever is put at the path later (another link,
// a file) finds the running program there. On this computer the bank file itself is locked too,
// so a hard link to it, or any other path, is the same bank: an open file
// description lock on one byte far past anything SQLite reads or locks, on a
// descriptor held for the claim's life. SQLite's own locks (POSIX locks,
// dropped whenever any descriptor of the file closes in the process) neither
// touch it nor release it.
namespace db {

class LockFile;

// Which file a descriptor or a path reaches (stat's st_dev and st_ino).
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// Whether a lock file naming another computer is taken over (the user has
// been warned and agreed).
enum class TakeOver { kNo, kAnotherComputersLock };

// Why a bank was not claimed.
struct ClaimRefusal {
    enum class Why {
        kNone,
        kOpenHere,              // a running program on this computer holds it
        kOpenOnAnotherComputer, // its lock file names another computer
        kCannotLock,            // the lock file cannot be made
        kReplaced,              // another file lies at the bank's path than the one claimed
        kMoved,                 // no file lies at the bank's path where one was claimed
        kChanged,               // the claimed file was written by another program
    };
    // kCannotLock: what stands in the lock file's way, as the system told it.
    enum class Obstacle {
        kNone,
        kFolder,             // a folder of the lock file's name
        kNoPermission,       // the folder may not be written in
        kReadOnlyFileSystem, // the folder lies on a read-only mount
        kNoRoom,             // its disk (or the user's quota) is full
        kLeftOverStays,      // a left-over lock file cannot be removed
        kOther,              // anything else; `reason` has the system's words
    };
    Why why = Why::kNone;
    QString bank;     // the path as given
    QString lockFile; // beside the bank, the links to it followed
    QString host;     // kOpenOnAnotherComputer: the computer the lock names
    Obstacle obstacle = Obstacle::kNone;
    QString reason; // kLeftOverStays, kOther: the system's own words, when it gave any
};

struct ClaimAttempt;

// The one door to a connection: only ClaimBank makes one.
class BankClaim {
public:
    BankClaim(BankClaim&& other) noexcept;
    BankClaim& operator=(BankClaim&& other) noexcept;
    ~BankClaim();

    // The bank's path as it was given to ClaimBank.
    const QString& BankPath() const { return path_; }
    // Before each connection: whether the file at the bank's path is the one
    // claimed. A bank that was not there at the claim (installed after the
    // start) is locked now, and refused when another program holds it; a
    // file put in the claimed one's place (a restore, a sync tool) is
    // refused as kReplaced, a claimed file gone from the path (moved
    // away, deleted) as kMoved, and one written by another program since
    // this one's last write (kChanged) as kChanged. Why kNone when the
    // connection may go ahead (a file missing since the start too: the
    // opening tells it).
    ClaimRefusal CheckBeforeConnecting() const;
    // The file the claim holds, the only one a connection may open for
    // writing; nothing when there was no file at the claim or at the last
    // check, or none that could be opened for writing.
    std::optional<FileIdentity> ClaimedFile() const;
    // Where the file claimed is now: still at the bank's path, another file
    // put in its place, or none there (moved away, deleted, its folder
    // renamed). A connection already open still reads the claimed file, and
    // SQLite refuses its writes (SQLITE_READONLY_DBMOVED). kChanged: in
    // place, but written by another program since this one's last write (a
    // backup copied over it, another tool's change, another journal mode):
    // nothing more is written into it (NoteOwnWrites). kInPlace while no
    // file has been claimed yet, or when the path cannot be looked at (the
    // opening tells why).
    enum class Whereabouts { kInPlace, kReplaced, kGone, kChanged };
    Whereabouts ClaimedFileWhereabouts() const;
    // The first connection has opened the bank (and brought it back to the
    // rollback journal): from now on the file must stay as this program's own
    // writes leave it. Each write's journal is let open only onto that file,
    // each of this program's commits is noted as it ends, a log file of
    // write-ahead logging is never opened again, and the first change found
    // that this program did not make refuses every write for the rest of the
    // run (db/own_writes.h).
    void NoteOwnWrites() const;
    // Lets both locks go now (an end from outside runs no destructor). The
    // connections must be closed first: the lock on the bank file goes with
    // a descriptor of it, and closing one drops SQLite's locks too.
    void Release();
    // The user has been told that the bank was written by a later version of
    // the program and chose to open it: the claim's connections open it
    // (Database::Connect refuses it with OpenFailure::kLaterVersion before).
    void AcceptLaterVersion() const { laterVersionAccepted_ = true; }
    bool LaterVersionAccepted() const { return laterVersionAccepted_; }
    // How the claim's connections name the sessions an earlier version saved
    // (db/earlier_sessions.h), as ClaimBank was given it.
    const SessionNaming& Naming() const { return naming_; }

private:
    friend ClaimAttempt ClaimBank(const QString& bankPath, TakeOver takeOver, SessionNaming naming);
    BankClaim(QString path, std::unique_ptr<LockFile> lockFile, std::unique_ptr<LockFile> linkLockFile,
              int bankDescriptor, SessionNaming naming);

    QString path_;
    // Both taken at the first connection when they could not be at the claim.
    mutable std::unique_ptr<LockFile> lockFile_;
    // Beside the bank's path when that is a symbolic link.
    mutable std::unique_ptr<LockFile> linkLockFile_;
    mutable int bankDescriptor_ = -1;
    bool released_ = false;
    // Asked once for the claim's life; the claim in use is handed around
    // read-only.
    mutable bool laterVersionAccepted_ = false;
    SessionNaming naming_;
};

struct ClaimAttempt {
    std::optional<BankClaim> claim; // empty when refused
    ClaimRefusal refusal;
};

// Claims the bank at `bankPath`. A lock file that a running program of this
// computer holds refuses the claim, whatever it names, also while there is no
// bank file yet. One that no program holds (its process gone, an empty or
// unreadable file, or one copied with the bank's folder, naming the program
// that holds the original) is taken over; a lock of another computer is
// taken over only when asked. A bank that is not there yet is claimed even
// where no lock file can be made: nothing can be opened there, and the
// opening tells the user so. The claim's connections name an earlier
// version's saved sessions with `naming`; without one they refuse such a
// bank (db/earlier_sessions.h).
ClaimAttempt ClaimBank(const QString& bankPath, TakeOver takeOver = TakeOver::kNo, SessionNaming naming = {});

// The claim the program's windows connect through, for as long as a
// BankInUse lives (the program's run, a test's sandbox).
class BankInUse {
public:
    explicit BankInUse(const BankClaim& claim);
    ~BankInUse();
    BankInUse(const BankInUse&) = delete;
    BankInUse& operator=(const BankInUse&) = delete;

private:
    const BankClaim* previous_;
};
// The claim in use, or nullptr when none is.
const BankClaim* ClaimInUse();

// What the user is told of a refusal, line by line: what happened, then what
// the user can do.
QStringList RefusalLines(const ClaimRefusal& refusal);
// The words for a bank another program wrote while this one ran, without
// the full stop: what happened.
QString ChangedBankWords(const QString& bank);
// What the user does about a bank moved or deleted from its path while the
// program ran, one sentence without its full stop: put it back, or install a
// new one there, before the next start.
QString MovedBankRemedy(const QString& bank);

// The question before a lock of another computer is taken over.
QStringList TakeOverQuestionLines(const ClaimRefusal& refusal);

} // namespace db
