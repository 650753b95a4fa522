#pragma once
// Question banks for tests and benchmarks, described in a few words and
// written through the program's own writer.
#include "db/bank_claim.h"
#include "db/bank_content.h"

#include <QList>
#include <QString>
#include <utility>

namespace test_support {

// A question whose other texts are made from its own: options "<text> A" to
// "<text> D", memo "<text> memo", teach "<text> teach", level "1".
db::BankQuestion MadeQuestion(const QString& chapter, const QString& text, const QString& answer = "B");

// Builds a bank step by step:
//     BankBuilder().Chapter("Anatomy", 3).Question("Beta", "Beta question 1", "C").Teach("").Marks(2)
// A new builder has no questions, 50 Mark rows and the user Ada Lovelace.
class BankBuilder {
public:
    BankBuilder();
    // Starts from content made elsewhere (a generated bank, a hand-made list).
    BankBuilder(db::BankContent content);

    // `count` made questions "<chapter> question <n>" (n from 1), answered B.
    BankBuilder& Chapter(const QString& chapter, int count);
    // One made question.
    BankBuilder& Question(const QString& chapter, const QString& text, const QString& answer = "B");
    // One question exactly as given.
    BankBuilder& Question(const db::BankQuestion& question);

    // Change the question added last.
    BankBuilder& Option(char letter, const QString& text);
    BankBuilder& Teach(const QString& text);

    BankBuilder& Term(const QString& term, const QString& definition, const QString& chapter);
    BankBuilder& Review(const QString& title, const QString& text);
    BankBuilder& Marks(int rows);
    BankBuilder& User(const QString& first, const QString& surname);
    // A column of the single Settings1 row, stored once the bank is written.
    BankBuilder& Setting(const QString& column, const QString& value);
    // The file keeps its texts in this encoding, as PRAGMA encoding names it
    // ("UTF-16le", "UTF-16be"), as other tools may make a bank.
    BankBuilder& TextEncoding(const QString& encoding);

    const db::BankContent& Content() const { return content_; }

    // Writes a new database at path, making its folder first. On failure
    // returns false and says why in *error.
    bool Write(const QString& path, QString* error) const;
    // The same at the claimed bank's path, written through that claim.
    bool Write(const db::BankClaim& claim, QString* error) const;

private:
    db::BankQuestion& Last();
    // The file with its questions, before the settings are stored.
    bool WriteFile(const QString& path, QString* error) const;

    db::BankContent content_;
    QList<std::pair<QString, QString>> settings_;
    QString encoding_ = QStringLiteral("UTF-8");
};

// A test's own claim of a bank file outside the sandbox's Documents, as the
// program's start makes one, its connections naming an earlier version's
// sessions with `naming` (db/earlier_sessions.h). Nobody holds a test's own
// files: a refusal stops the test program.
db::BankClaim ClaimOf(const QString& path, db::SessionNaming naming = {});

// A bank of the given chapters, each with that many made questions.
BankBuilder Bank(const QList<std::pair<QString, int>>& chapters);

} // namespace test_support
