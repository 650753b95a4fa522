#pragma once
#include "db/bank_claim.h"

#include <QString>

#include <optional>
#include <utility>

// The bank file replaced or moved while the program runs (a backup restored,
// a sync tool, the file moved away): the claimed file is no longer at the
// bank's path. Windows already open read the claimed file, SQLite refuses
// their writes, and a new connection is refused: nothing the program does can
// be stored any more, so no window may keep the user in. The same for a bank
// another program wrote in place (a backup copied over it, another tool's
// change or journal mode): no write goes onto it any more.
namespace desktop {

class ReplacedBank {
public:
    // The claim in use found replaced or moved now; none while the file at
    // the bank's path is the one claimed (or no claim is in use).
    static std::optional<ReplacedBank> Found();

    const QString& Path() const { return path_; }
    // Whether nothing lies at the path any more (moved away or deleted),
    // rather than another file.
    bool Gone() const { return where_ == db::BankClaim::Whereabouts::kGone; }
    // Whether the claimed file is still at the path, written by another program.
    bool Changed() const { return where_ == db::BankClaim::Whereabouts::kChanged; }
    // Shows `told` in one box with OK, then ends the program with
    // kStatusBankNotOpened: inside a handler the call does not return.
    void TellAndEnd(const QString& told) const;

private:
    ReplacedBank(QString path, db::BankClaim::Whereabouts where) : path_(std::move(path)), where_(where) {}
    QString path_;
    db::BankClaim::Whereabouts where_;
};

} // namespace desktop
