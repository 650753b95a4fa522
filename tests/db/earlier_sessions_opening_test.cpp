// An opening of a bank an earlier version wrote (saved copies, no record of
// what its sessions counted) names them as its claim says: refused without a
// naming, nothing written; with one, the record made and the sessions named,
// or, where the naming fails or its progress stops it (before it begins, as
// it goes, before the commit, or the program ending in haste as it goes,
// every connection closed at once), neither: the file byte for byte as it was and no journal
// left, and the next opening names them. The progress is told from before
// the naming's first read to its end, and only where there are copies.
#include "db/close_all.h"
#include "db/database.h"
#include "db/earlier_sessions.h"
#include "db_test_support.h"
#include "tests/support/db_failure_guard.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>

namespace db {
namespace {

using namespace db_test;

// Where the progress answers false.
enum class Stop { kNever, kAtBegin, kAsItGoes, kAtCommit, kInHasteAsItGoes };

struct Opening {
    const char* name;
    bool naming; // the claim names an earlier version's sessions
    int copies;  // saved copies in the bank
    Stop stop;
    bool namingFails; // the naming's last write fails
    OpenFailure failure;
    const char* told; // what the progress was told
};

void PrintTo(const Opening& c, std::ostream* os)
{
    *os << c.name;
}

const Opening* running = nullptr;

// The progress of the opening under test: what it is told, and where it stops.
class Told final : public NamingProgress {
public:
    explicit Told(QString path) : path_(std::move(path)) {}

    bool Begins() override
    {
        told_ << "begins";
        return running->stop != Stop::kAtBegin;
    }
    bool Went(qint64 done, qint64 all) override
    {
        told_ << QStringLiteral("%1/%2").arg(done).arg(all);
        if (done < 2)
            return true;
        if (running->stop == Stop::kInHasteAsItGoes) {
            // As the end from outside leaves: every connection closed at once.
            CloseEveryConnection();
            journalAfterHaste_ = QFileInfo::exists(path_ + "-journal");
            bankAfterHaste_ = ReadAll(path_);
        }
        return running->stop != Stop::kAsItGoes && running->stop != Stop::kInHasteAsItGoes;
    }
    bool Commits() override
    {
        told_ << "commits";
        return running->stop != Stop::kAtCommit;
    }
    void Over() override { told_ << "over"; }

    QString Heard() const { return told_.join(' '); }
    // The bank as every connection's closing in haste left it: no journal.
    std::optional<QByteArray> LeftInHaste() const
    {
        return journalAfterHaste_ ? std::nullopt : std::optional<QByteArray>(bankAfterHaste_);
    }

private:
    QString path_;
    QStringList told_;
    QByteArray bankAfterHaste_;
    bool journalAfterHaste_ = false;
};

// Names each copy by its row, one statement a copy, as the program's naming
// goes, and records session 1.
NamingOutcome NameByRow(Database& database, NamingProgress& progress)
{
    RecordSet copies;
    if (!database.SQLSelect("SELECT rowid FROM Clone ORDER BY rowid").Into(copies))
        return NamingOutcome::kFailed;
    const qint64 all = copies.RecordCount();
    qint64 done = 0;
    for (; !copies.AtEOF(); copies.MoveNext()) {
        if (!database.SQLExecute("UPDATE Clone SET Clone = rowid WHERE rowid = ?", {copies.IdxField(1).StringValue()}))
            return NamingOutcome::kFailed;
        if (!progress.Went(++done, all))
            return NamingOutcome::kStopped;
    }
    const QString table = running && running->namingFails ? "NoSuchTable" : "CloneCounted";
    if (!database.SQLExecute("INSERT INTO " + table +
                             " (Bookmark, Keys) SELECT '1', group_concat(Clone, ' ') FROM "
                             "Clone"))
        return NamingOutcome::kFailed;
    return NamingOutcome::kNamed;
}

const Opening kOpenings[] = {
    {"WithoutANamingRefused", false, 3, Stop::kNever, false, OpenFailure::kEarlierSessionsUnnamed, ""},
    {"NamedAsItGoes", true, 3, Stop::kNever, false, OpenFailure::kNone, "begins 1/3 2/3 3/3 commits over"},
    {"WithoutCopiesNobodyIsTold", true, 0, Stop::kNever, false, OpenFailure::kNone, ""},
    {"StoppedBeforeItBegins", true, 3, Stop::kAtBegin, false, OpenFailure::kNamingStopped, "begins over"},
    {"StoppedAsItGoes", true, 3, Stop::kAsItGoes, false, OpenFailure::kNamingStopped, "begins 1/3 2/3 over"},
    {"StoppedBeforeTheCommit", true, 3, Stop::kAtCommit, false, OpenFailure::kNamingStopped,
     "begins 1/3 2/3 3/3 commits over"},
    {"EndedInHasteAsItGoes", true, 3, Stop::kInHasteAsItGoes, false, OpenFailure::kNamingStopped,
     "begins 1/3 2/3 over"},
    {"TheNamingFails", true, 3, Stop::kNever, true, OpenFailure::kUnreadable, "begins 1/3 2/3 3/3 over"},
};

class EarlierSessionsOpening : public ::testing::TestWithParam<Opening> {
protected:
    void TearDown() override { running = nullptr; }
};

TEST_P(EarlierSessionsOpening, NamesAsTheClaimSaysOrLeavesTheBankAsItWas)
{
    const Opening& c = GetParam();
    running = &c;
    QTemporaryDir dir;
    const QString path = WriteBank(dir, AwkwardBank());
    RawExec(path,
            QStringLiteral("INSERT INTO Clone (Question, Chapter, Bookmark) SELECT Question, Chapter, '1' FROM "
                           "Questions ORDER BY ID LIMIT %1; DROP TABLE CloneCounted")
                .arg(c.copies));
    const QByteArray before = ReadAll(path);

    Told told(path);
    BankClaim claim = test_support::ClaimOf(path, {c.naming ? &NameByRow : nullptr, &told});
    {
        std::unique_ptr<test_support::ExpectedDbFailures> expected;
        if (c.namingFails || c.stop == Stop::kInHasteAsItGoes)
            expected = std::make_unique<test_support::ExpectedDbFailures>();
        Database db;
        EXPECT_EQ(db.Connect(claim), c.failure == OpenFailure::kNone) << db.ErrorMessage().toStdString();
        EXPECT_EQ(db.ConnectFailure(), c.failure) << db.ErrorMessage().toStdString();
    }
    EXPECT_EQ(told.Heard(), c.told);
    EXPECT_FALSE(QFileInfo::exists(path + "-journal")) << "no journal left";
    if (c.stop == Stop::kInHasteAsItGoes) {
        EXPECT_TRUE(told.LeftInHaste() == before) << "rolled back as every connection closed";
    }
    if (c.failure != OpenFailure::kNone) {
        EXPECT_TRUE(ReadAll(path) == before) << "nothing written";
        // The next opening, left alone, names them.
        running = nullptr;
        claim.Release();
        BankClaim again = test_support::ClaimOf(path, {&NameByRow, nullptr});
        Database db;
        EXPECT_TRUE(db.Connect(again)) << db.ErrorMessage().toStdString();
    }
    EXPECT_EQ(RawValue(path,
                       "SELECT coalesce(group_concat(Clone, ' '), '') FROM (SELECT Clone FROM Clone ORDER BY "
                       "rowid)"),
              c.copies == 3 ? "1 2 3" : "");
    EXPECT_EQ(RawValue(path, "SELECT count(*) FROM CloneCounted"), "1");
}

INSTANTIATE_TEST_SUITE_P(Openings, EarlierSessionsOpening, ::testing::ValuesIn(kOpenings),
                         [](const ::testing::TestParamInfo<Opening>& info) { return info.param.name; });

} // namespace
} // namespace db
