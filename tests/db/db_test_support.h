#pragma once
// Helpers shared by the database tests. They reach the file through a
// second, plain sqlite3 connection, so what the layer under test did is
// checked independently of it.
#include "db/bank_content.h"
#include "db/database.h"
#include "tests/support/bank_builder.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace db_test {

// Runs statements on the file through a connection of its own.
void RawExec(const QString& path, const QString& sql);
// The first column of the first row as text; "<none>" without a row,
// "<null>" for NULL.
QString RawValue(const QString& path, const QString& sql);
// Every row of the query, its columns joined with "|".
QStringList RawRows(const QString& path, const QString& sql);
// Every row of every table: compared before and after, it shows that
// nothing changed that nobody asked to change.
QStringList RawDump(const QString& path);

// Another program, a process of its own, runs the statements on the file:
// this program's watch over the file sees its write (an in-process
// connection's commit is taken for the program's own). False when they fail.
bool RunInAnotherProcess(const QString& path, const char* sql);

// The file's bytes, to show it was left as it was; empty when unreadable.
QByteArray ReadAll(const QString& path);

// A small question bank with awkward chapter names.
// Chapter "Alpha" holds questions "a1".."a3", then one question for each
// of the other chapters, then two "Beta" questions.
db::BankContent AwkwardBank();
QStringList AwkwardChapters();

// Writes content as a new database file inside the folder; returns its path.
QString WriteBank(const QTemporaryDir& dir, const db::BankContent& content, const QString& name = "bank.rsd");

// A connection to a fresh AwkwardBank in a folder of its own.
template <class Base = ::testing::Test> class AwkwardBankTest : public Base {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        path_ = WriteBank(dir_, AwkwardBank());
        PrepareFile();
        claim_ = test_support::ClaimOf(path_);
        ASSERT_TRUE(db_.Connect(*claim_)) << db_.ErrorMessage().toStdString();
    }
    // Changes the file the way another tool would, before the connection is made.
    virtual void PrepareFile() {}

    QTemporaryDir dir_;
    QString path_;
    std::optional<db::BankClaim> claim_;
    db::Database db_;
};

} // namespace db_test
