#pragma once
#include <QString>

#include <optional>

namespace db {

// New names for the user of an existing question bank; a name left out
// keeps the one stored.
struct UserNameChange {
    std::optional<QString> first;
    std::optional<QString> surname;
};

struct NamingResult {
    bool stored;
    QString message; // one line for the user
    // Not stored because a running program holds the bank.
    bool openElsewhere = false;
};

// Stores the names printed on the test report (Settings1.First and
// Settings1.User) in the question database at path, both in one
// transaction: all or nothing.
NamingResult NameBankUser(const QString& path, const UserNameChange& change);

} // namespace db
