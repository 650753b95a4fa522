// The first opening of a bank an earlier version wrote, which brings that
// version's saved sessions up to date, as the user sees it: the real program
// (held_naming_child, the program with its naming held at a copy of the
// test's choosing, so that no step waits for the machine's speed) on this
// test's X server, in a home of the test's with the sample bank and twelve
// sessions an earlier version saved. Its window is drawn before the naming
// reads anything, alone on the screen, its bar moving with the copies named.
// An end from outside (SIGTERM, SIGINT, SIGHUP, a lost display, a window
// destroyed by another program) at several moments of the naming, and the
// window's close box: the program ends, the naming undone (the file byte
// for byte as it was, no journal left), a line in its log; and the next
// opening names the sessions as an opening left alone names them.
#include "program_on_x.h"
#include "tests/support/program_home.h"
#include "tests/support/close_request.h"

#include "db/bank_claim.h"
#include "db/database.h"
#include "selection/earlier_sessions.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <xcb/xcb.h>

#include <optional>
#include <ostream>
#include <utility>

#if defined(HELD_NAMING_CHILD) && defined(ZELTMARK_PROGRAM) && defined(ZELTMARK_SETUP_PROGRAM)

namespace {

using namespace program_on_x;

const QString kNamingTitle = "Zeltmark - Saved Sessions";
// The window's bar, as its design places it: a row of pixels across it.
const QRect kBarRow(20, 68 + 9, 440, 1);

// Twelve sessions of the whole sample bank (178 questions), saved as an
// earlier version saved them: no key in any copy, every third answered, no
// record of what the sessions counted.
constexpr int kSessions = 12;
const char* const kEarlierSessions =
    "INSERT INTO Clone (Question, Answer, QNUM, Call, A, B, C, D, Chapter, Clone, Bookmark, XX, \"Right\", Wrong, "
    "Score, MarkLast) SELECT Question, Answer, QNUM, Call, A, B, C, D, Chapter, '', s.n, CASE WHEN ID % 3 = 0 THEN "
    "'X' ELSE '' END, '1', '1', '50', '' FROM Questions, (WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 "
    "FROM s WHERE n < 12) SELECT n FROM s) s ORDER BY s.n, Questions.ID; DROP TABLE CloneCounted;";

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Exec(const QString& bank, const char* sql)
{
    sqlite3* handle = nullptr;
    const bool done =
        sqlite3_open_v2(QFile::encodeName(bank).constData(), &handle, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(handle);
    return done;
}

// What a bank holds of its saved sessions' naming: each copy's key in table
// order, then each session's record.
QString Named(const QString& bank)
{
    sqlite3* handle = nullptr;
    QString named;
    if (sqlite3_open_v2(QFile::encodeName(bank).constData(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        const char* sql = "SELECT (SELECT group_concat(Clone, ' ') FROM (SELECT Clone FROM Clone ORDER BY rowid)) || "
                          "' / ' || (SELECT group_concat(Bookmark || ':' || Keys, ' | ') FROM (SELECT Bookmark, Keys "
                          "FROM CloneCounted ORDER BY CAST(Bookmark AS INTEGER)))";
        if (sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW &&
            sqlite3_column_text(stmt, 0))
            named = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(handle);
    return named;
}

// How many pixels of a row of the bar differ from the empty bar's.
int Filled(const QByteArray& row, const QByteArray& empty)
{
    int filled = 0;
    for (qsizetype at = 0; at + 4 <= std::min(row.size(), empty.size()); at += 4)
        filled += row.mid(at, 4) != empty.mid(at, 4) ? 1 : 0;
    return filled;
}

struct Held {
    qint64 done = -1;
    qint64 all = -1;
};

class EarlierBankOnX : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        ASSERT_TRUE(QDir(home_.path()).mkdir(QStringLiteral("Documents")));
        ASSERT_TRUE(x_.Usable()) << "the X server has no XTEST extension";
        ASSERT_EQ(test_support::InstallInto(Environment(), QStringLiteral(ZELTMARK_SETUP_PROGRAM)), "");
        ASSERT_TRUE(Exec(Bank(), kEarlierSessions));
        before_ = ReadAll(Bank());
        ASSERT_FALSE(before_.isEmpty());
    }

    void TearDown() override { Kill(program_); }

    QProcessEnvironment Environment() const
    {
        // The end's own measure of how long it took.
        return test_support::ProgramEnvironment(Home(), QStringLiteral("zeltmark.end.info=true"));
    }

    QString Home() const { return QFileInfo(home_.path()).canonicalFilePath(); }
    QString Bank() const { return Home() + QStringLiteral("/Documents/Brindleway Data/ZelD.rsd"); }
    qint64 Pid() const { return program_.processId(); }

    // The program started as the user starts it, its naming held at `holds`.
    void Start(const QStringList& holds)
    {
        log_.clear();
        output_.clear();
        program_.setProcessEnvironment(Environment());
        started_.start();
        program_.start(QStringLiteral(HELD_NAMING_CHILD),
                       QStringList{QFileInfo(QStringLiteral(ZELTMARK_PROGRAM)).path()} + holds);
        ASSERT_TRUE(program_.waitForStarted(-1));
    }

    // Where the naming is held next, once it is.
    Held HeldAt()
    {
        static const QRegularExpression held(QStringLiteral("held at (\\d+) of (\\d+)\n"));
        QRegularExpressionMatch match;
        test_support::WaitForOutput(program_, output_, [&](const QByteArray& output) {
            match = held.match(QString::fromUtf8(output));
            return match.hasMatch();
        });
        if (!match.hasMatch())
            return {};
        output_ = output_.mid(match.capturedEnd());
        return {match.captured(1).toLongLong(), match.captured(2).toLongLong()};
    }

    // The naming goes on from its hold.
    void GoOn()
    {
        program_.write("go\n");
        program_.waitForBytesWritten(-1);
    }

    std::optional<ShownWindow> NamingWindow()
    {
        return x_.WaitForWindow(Pid(), [](const ShownWindow& w) { return w.title == kNamingTitle; });
    }

    QByteArray BarRow(const ShownWindow& window) { return x_.Pixels(window.id, kBarRow); }

    // The bar's fill once it has settled where `done` of `all` puts it.
    int FillFor(const ShownWindow& window, const QByteArray& empty, Held held)
    {
        const int expected = int(kBarRow.width() * held.done / std::max<qint64>(1, held.all));
        int filled = -1;
        WaitForState(program_, [&] {
            filled = Filled(BarRow(window), empty);
            return std::abs(filled - expected) <= kBarRow.width() / 10;
        });
        return filled;
    }

    QString Log()
    {
        log_ += program_.readAllStandardError();
        return QString::fromLocal8Bit(log_);
    }

    // The end from outside's own measure, from its first signal to its
    // exit; -1 without one.
    qint64 EndTookMs()
    {
        static const QRegularExpression over(QStringLiteral("over (\\d+) ms after it began\n"));
        const QRegularExpressionMatch match = over.match(Log());
        return match.hasMatch() ? match.captured(1).toLongLong() : -1;
    }

    // The bank's file as the earlier version left it, byte for byte, and no
    // journal of an undone write beside it.
    void ExpectAsBefore()
    {
        EXPECT_TRUE(ReadAll(Bank()) == before_) << "the bank's file changed";
        EXPECT_FALSE(QFileInfo::exists(Bank() + QStringLiteral("-journal")));
    }

    // The sessions as an opening left alone names them: the bank as the
    // earlier version left it, named once by the program's own naming.
    const QString& NamedAlone()
    {
        if (namedAlone_.isEmpty()) {
            QTemporaryDir aside;
            const QString copy = aside.filePath(QStringLiteral("ZelD.rsd"));
            QFile file(copy);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(before_) == before_.size());
            file.close();
            db::ClaimAttempt claimed =
                db::ClaimBank(copy, db::TakeOver::kNo, {&selection::NameEarlierSessions, nullptr});
            EXPECT_TRUE(claimed.claim.has_value());
            if (claimed.claim) {
                db::Database bank;
                EXPECT_TRUE(bank.Connect(*claimed.claim)) << bank.ErrorMessage().toStdString();
            }
            namedAlone_ = Named(copy);
            // Every session recorded, and copies named.
            EXPECT_TRUE(namedAlone_.contains(QStringLiteral(" | %1:").arg(kSessions))) << namedAlone_.toStdString();
        }
        return namedAlone_;
    }

    // The next opening, left alone: it names the sessions, and the splash
    // window follows.
    void OpensAndNamesAgain()
    {
        ASSERT_NO_FATAL_FAILURE(Start({}));
        const std::optional<ShownWindow> splash =
            x_.WaitForWindow(Pid(), [](const ShownWindow& w) { return w.frame.width() == kSplash.width(); });
        ASSERT_TRUE(splash) << Log().toStdString();
        Kill(program_);
        EXPECT_EQ(Named(Bank()), NamedAlone());
    }

    QTemporaryDir home_;
    XServer x_;
    QProcess program_;
    QElapsedTimer started_;
    QByteArray before_;
    QByteArray output_;
    QByteArray log_;
    QString namedAlone_;
};

TEST_F(EarlierBankOnX, ItsWindowIsDrawnBeforeTheNamingAloneAndItsBarMovesWithTheCopiesNamed)
{
    ASSERT_NO_FATAL_FAILURE(Start({"0", "1000", "end"}));
    const Held first = HeldAt();
    EXPECT_EQ(first.done, 0);
    ASSERT_EQ(first.all, 178 * kSessions);
    const std::optional<ShownWindow> window = NamingWindow();
    ASSERT_TRUE(window) << Log().toStdString();
    RecordProperty("window_found_after_start_ms", std::to_string(started_.elapsed()));
    ASSERT_TRUE(x_.WaitPainted(*window));
    // Nothing else of the program: no splash, no box.
    EXPECT_EQ(x_.WindowsOf(Pid()).size(), 1u);
    const QByteArray empty = BarRow(*window);

    GoOn();
    const Held middle = HeldAt();
    EXPECT_GE(middle.done, 1000);
    EXPECT_LT(middle.done, middle.all);
    const int halfway = FillFor(*window, empty, middle);
    EXPECT_NEAR(halfway, kBarRow.width() * middle.done / middle.all, kBarRow.width() / 10);
    EXPECT_EQ(x_.WindowsOf(Pid()).size(), 1u);

    GoOn();
    const Held named = HeldAt();
    EXPECT_EQ(named.done, named.all);
    EXPECT_GT(FillFor(*window, empty, named), halfway);

    GoOn();
    const std::optional<ShownWindow> splash =
        x_.WaitForWindow(Pid(), [](const ShownWindow& w) { return w.frame.width() == kSplash.width(); });
    ASSERT_TRUE(splash) << Log().toStdString();
    EXPECT_FALSE(x_.Showing(Pid(), window->id)) << "the naming's window closed";
    Kill(program_);
    EXPECT_EQ(Named(Bank()), NamedAlone());
}

// Another program destroys the window (xdotool's windowclose, a window
// manager's forced close).
void Destroy(const ShownWindow& window)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    xcb_destroy_window(connection, window.id);
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    xcb_disconnect(connection);
}

struct OutsideEnd {
    const char* name;
    QStringList holds; // where the naming is held as the end comes
    void (*end)(XServer& x, const ShownWindow& window, qint64 pid);
    int status;
};

void PrintTo(const OutsideEnd& end, std::ostream* os)
{
    *os << end.name;
}

void Term(XServer&, const ShownWindow&, qint64 pid)
{
    ::kill(pid_t(pid), SIGTERM);
}

const OutsideEnd kOutsideEnds[] = {
    {"SIGTERMBeforeTheFirstRead", {"0"}, &Term, 128 + SIGTERM},
    {"SIGTERMInTheMiddle", {"1000"}, &Term, 128 + SIGTERM},
    {"SIGTERMWithEveryCopyNamed", {"end"}, &Term, 128 + SIGTERM},
    {"SIGINTInTheMiddle",
     {"1000"},
     [](XServer&, const ShownWindow&, qint64 pid) { ::kill(pid_t(pid), SIGINT); },
     128 + SIGINT},
    {"SIGHUPInTheMiddle",
     {"1000"},
     [](XServer&, const ShownWindow&, qint64 pid) { ::kill(pid_t(pid), SIGHUP); },
     128 + SIGHUP},
    {"LostDisplayInTheMiddle", {"1000"}, [](XServer& x, const ShownWindow& w, qint64) { x.CutTheConnectionOf(w); }, 1},
    {"WindowDestroyedInTheMiddle", {"1000"}, [](XServer&, const ShownWindow& w, qint64) { Destroy(w); }, 1},
};

class OutsideEndDuringTheNaming : public EarlierBankOnX, public ::testing::WithParamInterface<OutsideEnd> {};

TEST_P(OutsideEndDuringTheNaming, EndsTheProgramWithTheNamingUndoneAndLogged)
{
    const OutsideEnd& end = GetParam();
    ASSERT_NO_FATAL_FAILURE(Start(end.holds));
    ASSERT_GE(HeldAt().done, 0) << Log().toStdString();
    const std::optional<ShownWindow> window = NamingWindow();
    ASSERT_TRUE(window) << Log().toStdString();
    ASSERT_TRUE(x_.WaitPainted(*window));

    QElapsedTimer clock;
    clock.start();
    end.end(x_, *window, Pid());
    EXPECT_EQ(EndStatus(program_), end.status) << Log().toStdString();
    RecordProperty("end_to_exit_ms", std::to_string(clock.elapsed()));
    EXPECT_TRUE(Log().contains(QStringLiteral("The program was ended from outside while the saved sessions of an "
                                              "earlier version were being brought up to date: that was undone, and "
                                              "the question database was left as it was.")))
        << Log().toStdString();
    // Within five seconds of its beginning, by the program's own clock.
    const qint64 took = EndTookMs();
    RecordProperty("end_took_ms", std::to_string(took));
    EXPECT_GE(took, 0) << Log().toStdString();
    EXPECT_LE(took, 5000);
    ExpectAsBefore();
    OpensAndNamesAgain();
}

INSTANTIATE_TEST_SUITE_P(Ends, OutsideEndDuringTheNaming, testing::ValuesIn(kOutsideEnds),
                         [](const testing::TestParamInfo<OutsideEnd>& info) { return info.param.name; });

TEST_F(EarlierBankOnX, TheWindowsCloseBoxStopsTheNamingAsksNothingAndUndoesIt)
{
    ASSERT_NO_FATAL_FAILURE(Start({"1000"}));
    ASSERT_GE(HeldAt().done, 1000) << Log().toStdString();
    const std::optional<ShownWindow> window = NamingWindow();
    ASSERT_TRUE(window) << Log().toStdString();
    ASSERT_TRUE(x_.WaitPainted(*window));

    ASSERT_TRUE(test_support::RequestClose(window->id));
    bool anotherShown = false;
    WaitForState(program_, [&] {
        for (const ShownWindow& shown : x_.WindowsOf(Pid()))
            anotherShown = anotherShown || shown.id != window->id;
        return false;
    });
    EXPECT_FALSE(anotherShown) << "a window or a box came after the close";
    EXPECT_EQ(EndStatus(program_), 0) << Log().toStdString();
    EXPECT_TRUE(Log().contains(QStringLiteral("The window bringing the saved sessions of an earlier version up to "
                                              "date was closed: that was undone, and the question database was left "
                                              "as it was.")))
        << Log().toStdString();
    ExpectAsBefore();
    OpensAndNamesAgain();
}

} // namespace

#endif
