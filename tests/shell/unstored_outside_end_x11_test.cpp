// An end from outside (SIGTERM, SIGINT, SIGHUP, a lost display) while a test
// is open on a bank that cannot take the session at once: a full disk, or
// another program's lock. The real program runs in a home of the test's on
// this test's X server and is driven there by mouse clicks; then it is ended
// and the bank and its log (stderr) are read back. It waits for a lock as
// long as Exit waits and then stores the test; where it still cannot, its
// log says in one line what it did not store and why, and nothing is stored.
#include "mount_namespace.h"
#include "program_on_x.h"
#include "tests/support/program_home.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

#if defined(ZELTMARK_PROGRAM) && defined(ZELTMARK_SETUP_PROGRAM)

namespace {

using namespace program_on_x;

// What keeps the bank from taking the session when the program is ended.
enum class Obstacle {
    kFullDisk,
    kExclusiveForAWhile, // BEGIN EXCLUSIVE, let go while the program waits
    kExclusiveHeldOn,
    kImmediateHeldOn, // BEGIN IMMEDIATE with a write pending: others read, none writes
};

struct BankState {
    const char* name;
    Obstacle obstacle;
    const char* why; // the log's reason; none when the session is stored after the wait
};

void PrintTo(const BankState& state, std::ostream* os)
{
    *os << state.name;
}

const BankState kBankStates[] = {
    {"AFullDisk", Obstacle::kFullDisk, "the disk is full"},
    {"BeginExclusiveLetGoDuringTheWait", Obstacle::kExclusiveForAWhile, nullptr},
    {"BeginExclusiveHeldOn", Obstacle::kExclusiveHeldOn, "another program held the database locked"},
    {"BeginImmediateHeldOn", Obstacle::kImmediateHeldOn, "another program held the database locked"},
};

struct OutsideEnd {
    const char* name;
    void (*end)(XServer& x, const ShownWindow& test, qint64 pid);
    int status;
};

void PrintTo(const OutsideEnd& end, std::ostream* os)
{
    *os << end.name;
}

bool Sleeps(qint64 pid);

// A second signal once the end is under way: while it waits for the lock
// (its main thread sleeping), or a moment after the first where it has
// nothing to wait for.
void SecondSignal(qint64 pid, int signalNumber)
{
    QElapsedTimer clock;
    clock.start();
    while (!Sleeps(pid) && ::kill(pid_t(pid), 0) == 0 && clock.elapsed() < 1000)
        QTest::qWait(5);
    ::kill(pid_t(pid), signalNumber);
}

const OutsideEnd kOutsideEnds[] = {
    {"SIGTERM", [](XServer&, const ShownWindow&, qint64 pid) { ::kill(pid_t(pid), SIGTERM); }, 128 + SIGTERM},
    {"SIGINT", [](XServer&, const ShownWindow&, qint64 pid) { ::kill(pid_t(pid), SIGINT); }, 128 + SIGINT},
    {"SIGHUP", [](XServer&, const ShownWindow&, qint64 pid) { ::kill(pid_t(pid), SIGHUP); }, 128 + SIGHUP},
    {"LostDisplay", [](XServer& x, const ShownWindow& test, qint64) { x.CutTheConnectionOf(test); }, 1},
    // Ctrl+C pressed twice, or TERM after HUP: the second neither ends the
    // program nor keeps it from storing or logging.
    {"SIGINTTwice",
     [](XServer&, const ShownWindow&, qint64 pid) {
         ::kill(pid_t(pid), SIGINT);
         SecondSignal(pid, SIGINT);
     },
     128 + SIGINT},
    {"SIGHUPThenSIGTERM",
     [](XServer&, const ShownWindow&, qint64 pid) {
         ::kill(pid_t(pid), SIGHUP);
         SecondSignal(pid, SIGTERM);
     },
     128 + SIGHUP},
};

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether the process's main thread sleeps (SQLite waits for a lock in
// short sleeps; the event loop waits in poll), read from /proc.
bool Sleeps(qint64 pid)
{
    bool isNumber = false;
    const long call = ReadAll(QStringLiteral("/proc/%1/syscall").arg(pid)).split(' ').value(0).toLong(&isNumber);
    return isNumber && (call == SYS_nanosleep || call == SYS_clock_nanosleep);
}

// What a bank file holds of the session left: the settings row's session
// columns, the questions kept with it, and the running marks.
QString Session(const QString& bank)
{
    QTemporaryDir aside;
    const QString copy = aside.filePath(QStringLiteral("read.rsd"));
    if (!QFile::copy(bank, copy))
        return QStringLiteral("unreadable: ") + bank;
    sqlite3* handle = nullptr;
    QString held;
    if (sqlite3_open_v2(QFile::encodeName(copy).constData(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        const char* sql = "SELECT ifnull(Correct, '') || '|' || ifnull(Incorrect, '') || '|' || ifnull(Count, '') || "
                          "'|' || ifnull(Total, '') || '|' || ifnull(Chapter, ''), "
                          "(SELECT count(*) FROM KeptMark), (SELECT count(*) FROM Mark WHERE XX <> '') "
                          "FROM Settings1";
        if (sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            held = QStringLiteral("session %1, %2 kept, %3 running")
                       .arg(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))))
                       .arg(sqlite3_column_int(stmt, 1))
                       .arg(sqlite3_column_int(stmt, 2));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(handle);
    return held.isEmpty() ? QStringLiteral("unreadable: ") + bank : held;
}

// The session of the chapter test answered right, wrong, right, left on its
// third question.
const QString kStored = "session 2|1|3|3|Earth Science, 3 kept, 0 running";

// The log's line for a test of Earth Science: the answers not stored, and
// the question it was left at.
QString NotStoredLine(const char* why, const QString& lost = "3 answered, 2 right, 1 wrong",
                      const QString& leftAt = "3")
{
    return QStringLiteral("The program was ended from outside, and the open test on chapter \"Earth Science\" could "
                          "not be stored: its answers since it was last stored (%1) and where it was left (question %2 "
                          "of the chapter) were not saved because %3.")
        .arg(lost, leftAt, QString::fromLatin1(why));
}

// The answer and number of the chapter's question at `position` (from 1)
// of the set the test window loads.
std::pair<QString, QString> QuestionOfEarthScience(const QString& bank, int position)
{
    QTemporaryDir aside;
    const QString copy = aside.filePath(QStringLiteral("read.rsd"));
    std::pair<QString, QString> question;
    if (!QFile::copy(bank, copy))
        return question;
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(copy).constData(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        const char* sql =
            "SELECT Answer, QNUM FROM Questions WHERE Chapter = 'Earth Science' ORDER BY rowid LIMIT 1 OFFSET ?";
        if (sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_bind_int(stmt, 1, position - 1) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
            question = {QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))).trimmed(),
                        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1))).trimmed()};
        sqlite3_finalize(stmt);
    }
    sqlite3_close(handle);
    return question;
}

// The real program on a sample bank of the test's own, answering with a
// click on an option.
class ProgramOnItsBank : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        ASSERT_TRUE(QDir(home_.path()).mkdir(QStringLiteral("Documents")));
        ASSERT_TRUE(x_.Usable()) << "the X server has no XTEST extension";
        ASSERT_EQ(test_support::InstallInto(Environment(), QStringLiteral(ZELTMARK_SETUP_PROGRAM)), "");
        ASSERT_TRUE(QFile::exists(Bank()));
        // The user's choice: a click on an option answers.
        sqlite3* handle = nullptr;
        const bool chosen =
            sqlite3_open_v2(QFile::encodeName(Bank()).constData(), &handle, SQLITE_OPEN_READWRITE, nullptr) ==
                SQLITE_OK &&
            sqlite3_exec(handle, "UPDATE Settings1 SET state = 'Bypass Answer Button'", nullptr, nullptr, nullptr) ==
                SQLITE_OK;
        sqlite3_close(handle);
        ASSERT_TRUE(chosen);
    }

    void TearDown() override
    {
        Kill(program_);
        if (disk_ >= 0)
            ::close(disk_);
    }

    QProcessEnvironment Environment() const
    {
        // The end's steps and its own measure of how long it took.
        return test_support::ProgramEnvironment(Home(), QStringLiteral("zeltmark.end.info=true"));
    }

    QString Home() const { return QFileInfo(home_.path()).canonicalFilePath(); }
    QString Folder() const { return Home() + QStringLiteral("/Documents/Brindleway Data"); }
    QString Bank() const { return Folder() + QStringLiteral("/ZelD.rsd"); }
    // A path in the bank's folder as the program sees it. On a disk of its
    // own, that is the disk itself, reached through this test's hold on its
    // folder, which the program's end and the mounts' going leave readable.
    QString Seen(const QString& path) const
    {
        if (disk_ < 0)
            return path;
        EXPECT_TRUE(path.startsWith(Folder() + '/')) << path.toStdString();
        return QStringLiteral("/proc/self/fd/%1%2").arg(disk_).arg(path.mid(Folder().size()));
    }
    qint64 Pid() const { return program_.processId(); }

    // The program started as the user starts it; on a disk of its own, small
    // and filled later, when `onItsOwnDisk`.
    void Start(bool onItsOwnDisk)
    {
        program_.setProcessEnvironment(Environment());
        if (!onItsOwnDisk) {
            program_.start(QStringLiteral(ZELTMARK_PROGRAM), {});
            ASSERT_TRUE(program_.waitForStarted(-1));
            return;
        }
        if (!MountsCanBeMade())
            GTEST_SKIP() << "no mount can be made here (user namespaces)";
        const QString copy = aside_.filePath(QStringLiteral("ZelD.rsd"));
        const QString mounted = aside_.filePath(QStringLiteral("mounted"));
        ASSERT_TRUE(QFile::copy(Bank(), copy));
        const QStringList wrapper = AfterMounting(
            QStringLiteral("mount -t tmpfs -o size=%1 tmpfs \"$1\"; cp \"$2\" \"$1/ZelD.rsd\"; : > \"$3\"")
                .arg(QFileInfo(copy).size() + (1 << 20)),
            {Folder(), copy, mounted});
        program_.start(wrapper.first(), wrapper.mid(1) + QStringList{QStringLiteral(ZELTMARK_PROGRAM)});
        ASSERT_TRUE(program_.waitForStarted(-1));
        // The wrapper marks the disk mounted before it becomes the program, or ends.
        WaitForState(program_, [&] { return QFileInfo::exists(mounted); });
        ASSERT_TRUE(QFileInfo::exists(mounted)) << program_.readAllStandardError().toStdString();
        // The folder on the disk, held: its mounts go with the program's end,
        // the disk stays while it is held.
        disk_ = ::open(QFile::encodeName(QStringLiteral("/proc/%1/root%2").arg(Pid()).arg(Folder())).constData(),
                       O_PATH | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(disk_, 0) << std::strerror(errno);
    }

    // The splash's Launch Program, the first chapter of the table of
    // contents (Earth Science) loaded, and its first three questions
    // answered right, wrong and right, each stored before the next.
    void LoadAndAnswer()
    {
        ASSERT_NO_FATAL_FAILURE(LoadTheFirstChapter());
        // The answers are B, C and B.
        const QPoint picks[] = {kOptionB, kOptionA, kOptionB};
        for (int question = 0; question < 3; ++question) {
            SCOPED_TRACE(question + 1);
            if (question > 0) {
                ASSERT_NO_FATAL_FAILURE(NextQuestion());
            }
            ASSERT_NO_FATAL_FAILURE(AnswerStored(picks[question]));
        }
    }

    // The splash's Launch Program, then the first chapter of the table of
    // contents (Earth Science) chosen and loaded.
    void LoadTheFirstChapter()
    {
        const std::optional<ShownWindow> splash =
            x_.WaitForWindow(Pid(), [](const ShownWindow& w) { return w.frame.width() == kSplash.width(); });
        ASSERT_TRUE(splash) << program_.readAllStandardError().toStdString();
        ASSERT_TRUE(x_.WaitPainted(*splash));
        x_.Click(OnScreen(*splash, kSplash, Centre(13, 590, 122, 21))); // Launch Program

        const std::optional<ShownWindow> hub =
            x_.WaitForWindow(Pid(), [](const ShownWindow& w) { return w.title.startsWith(kHubTitle); });
        ASSERT_TRUE(hub) << program_.readAllStandardError().toStdString();
        ASSERT_TRUE(x_.WaitPainted(*hub));
        const QByteArray unchosen = x_.Pixels(hub->id, QRect(QPoint(0, 0), hub->frame.size()));
        x_.Click(OnScreen(*hub, kHub, QPoint(20 + 120, 82 + 9))); // List1's first chapter
        WaitForState(program_, [&] { return x_.Pixels(hub->id, QRect(QPoint(0, 0), hub->frame.size())) != unchosen; });
        ASSERT_TRUE(x_.WaitPainted(*hub)) << "the chapter shown chosen";
        hub_ = *hub;
        x_.Click(OnScreen(*hub, kHub, Centre(412, 536, 127, 20))); // Load Chapter
        ASSERT_NO_FATAL_FAILURE(WaitForTheTestWindow());
    }

    void WaitForTheTestWindow()
    {
        const std::optional<ShownWindow> test =
            x_.WaitForWindow(Pid(), [](const ShownWindow& w) { return w.title.startsWith(kTestWindowTitle); });
        ASSERT_TRUE(test) << program_.readAllStandardError().toStdString();
        test_ = *test;
        ASSERT_TRUE(x_.WaitPainted(test_));
    }

    // >Next>, and the next question on the card.
    void NextQuestion()
    {
        const QRect card(QPoint(0, 0), test_.frame.size());
        const QByteArray shown = x_.Pixels(test_.id, card);
        x_.Click(OnScreen(test_, kTestWindow, kNext));
        WaitForState(program_, [&] { return x_.Pixels(test_.id, card) != shown; });
        ASSERT_TRUE(x_.WaitPainted(test_)) << "the next question shown";
    }

    // A click on an option, and the answer stored in the bank.
    void AnswerStored(QPoint option)
    {
        const QByteArray before = ReadAll(Seen(Bank()));
        x_.Click(OnScreen(test_, kTestWindow, option));
        WaitForState(program_, [&] { return ReadAll(Seen(Bank())) != before; });
        ASSERT_NE(ReadAll(Seen(Bank())), before) << "the answer stored in the bank";
    }

    static inline const QPoint kOptionA = Centre(39, 201, 23, 28);
    static inline const QPoint kOptionB = Centre(39, 298, 22, 28);
    static inline const QPoint kOptionC = Centre(39, 397, 21, 28);
    static inline const QPoint kOptionD = Centre(39, 500, 21, 28);
    static inline const QPoint kNext = Centre(170, 686, 69, 20);

    // The test window's Exit: the test stored, the hub shown again.
    void ExitToTheHub()
    {
        x_.Click(OnScreen(test_, kTestWindow, Centre(1205, 686, 55, 20)));
        const auto testShown = [this] {
            for (const ShownWindow& w : x_.WindowsOf(Pid()))
                if (w.title.startsWith(kTestWindowTitle))
                    return true;
            return false;
        };
        WaitForState(program_, [&] { return !testShown(); });
        ASSERT_FALSE(testShown()) << "the test window closed";
        const std::optional<ShownWindow> hub =
            x_.WaitForWindow(Pid(), [](const ShownWindow& w) { return w.title.startsWith(kHubTitle); });
        ASSERT_TRUE(hub) << program_.readAllStandardError().toStdString();
        hub_ = *hub;
        ASSERT_TRUE(x_.WaitPainted(hub_));
    }

    // Whether the program shows window `id` now.
    bool Shows(xcb_window_t id) { return x_.Showing(Pid(), id).has_value(); }

    // The hub's Resume Test, Yes (the box's default button): the last
    // session's test window.
    void ResumeTest()
    {
        x_.Click(OnScreen(hub_, kHub, Centre(1116, 90, 128, 21)));
        const std::optional<ShownWindow> box = x_.WaitForWindow(Pid(), [](const ShownWindow& w) {
            return !w.popup && !w.title.startsWith(kHubTitle) && !w.title.startsWith(kTestWindowTitle);
        });
        ASSERT_TRUE(box) << "no box asks to resume";
        ASSERT_TRUE(x_.WaitPainted(*box));
        ASSERT_TRUE(WaitForState(program_, [&] { return x_.HasKeyboard(*box); })) << "the box has the keyboard";
        x_.Key(kReturn);
        ASSERT_TRUE(WaitForState(program_, [&] { return !Shows(box->id); })) << "the box answered";
        ASSERT_NO_FATAL_FAILURE(WaitForTheTestWindow());
    }

    // The option button of `letter` on the card.
    static QPoint OptionOf(const QString& letter)
    {
        const QPoint options[] = {kOptionA, kOptionB, kOptionC, kOptionD};
        const int index = letter.isEmpty() ? 0 : letter.at(0).toUpper().unicode() - 'A';
        return options[std::clamp(index, 0, 3)];
    }

    // Fills the program's disk to the last byte.
    void FillTheDisk()
    {
        const int fd = ::open(QFile::encodeName(Seen(Folder() + QStringLiteral("/filler"))).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        const QByteArray zeros(1 << 16, '\0');
        qsizetype size = zeros.size();
        while (size > 0) {
            const ssize_t written = ::write(fd, zeros.constData(), size_t(size));
            if (written < 0 && errno != EINTR) {
                EXPECT_EQ(errno, ENOSPC);
                break;
            }
            if (written >= 0 && written < size)
                size = 1; // the last pages, a byte at a time
        }
        ::close(fd);
    }

    int WaitForEnd() { return EndStatus(program_); }

    // Everything the program wrote to its log (stderr) so far.
    QString Log()
    {
        log_ += program_.readAllStandardError();
        return QString::fromLocal8Bit(log_);
    }

    // Once the log holds `line`.
    bool WaitForLogLine(const QString& line)
    {
        QElapsedTimer clock;
        clock.start();
        while (!Log().contains(line) && program_.state() != QProcess::NotRunning && clock.elapsed() < 30000)
            QTest::qWait(5);
        return Log().contains(line);
    }

    // How long the end from outside took by the program's own clock, from
    // its first signal to its exit, as its last line says; -1 without one.
    qint64 EndTookMs()
    {
        static const QRegularExpression over(QStringLiteral("over (\\d+) ms after it began\n"));
        const QRegularExpressionMatch match = over.match(Log());
        return match.hasMatch() ? match.captured(1).toLongLong() : -1;
    }

    // The end, its waits included, over within five seconds of its first
    // signal by the program's own clock (this test's would add the time the
    // signal and the exit take to travel on a loaded machine).
    void ExpectOverInTime()
    {
        const qint64 took = EndTookMs();
        RecordProperty("end_took_ms", std::to_string(took));
        EXPECT_GE(took, 0) << Log().toStdString();
        EXPECT_LE(took, 5000);
    }

    // "CL": the test saved as a session, and its box answered.
    void SaveWithCL()
    {
        const QByteArray before = ReadAll(Seen(Bank()));
        x_.Click(OnScreen(test_, kTestWindow, Centre(1099, 686, 35, 20)));
        const std::optional<ShownWindow> box = x_.WaitForWindow(Pid(), [](const ShownWindow& w) {
            return !w.popup && !w.title.startsWith(kHubTitle) && !w.title.startsWith(kTestWindowTitle);
        });
        ASSERT_TRUE(box) << "no box tells the session saved";
        ASSERT_TRUE(x_.WaitPainted(*box));
        ASSERT_NE(ReadAll(Seen(Bank())), before) << "the session saved in the bank";
        ASSERT_TRUE(WaitForState(program_, [&] { return x_.HasKeyboard(*box); })) << "the box has the keyboard";
        x_.Key(kReturn);
        ASSERT_TRUE(WaitForState(program_, [&] { return !Shows(box->id); })) << "the box answered";
    }

    QTemporaryDir home_;
    QTemporaryDir aside_;
    XServer x_;
    QProcess program_;
    ShownWindow hub_;
    ShownWindow test_;
    int disk_ = -1; // the program's own disk's folder, held by this test
    QByteArray log_;
};

class UnstoredOutsideEnd : public ProgramOnItsBank,
                           public ::testing::WithParamInterface<std::tuple<OutsideEnd, BankState>> {};

// The lock of another program: a connection of this test's on the bank.
class OtherProgramsLock {
public:
    OtherProgramsLock(const QString& bank, bool writesOnly)
    {
        if (sqlite3_open_v2(QFile::encodeName(bank).constData(), &handle_, SQLITE_OPEN_READWRITE, nullptr) !=
            SQLITE_OK)
            return;
        held_ = sqlite3_exec(handle_,
                             writesOnly ? "BEGIN IMMEDIATE; UPDATE Settings1 SET \"User\" = \"User\""
                                        : "BEGIN EXCLUSIVE",
                             nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~OtherProgramsLock()
    {
        LetGo();
        sqlite3_close(handle_);
    }
    OtherProgramsLock(const OtherProgramsLock&) = delete;
    OtherProgramsLock& operator=(const OtherProgramsLock&) = delete;

    bool Held() const { return held_; }
    void LetGo()
    {
        if (held_)
            sqlite3_exec(handle_, "ROLLBACK", nullptr, nullptr, nullptr);
        held_ = false;
    }

private:
    sqlite3* handle_ = nullptr;
    bool held_ = false;
};

TEST_P(UnstoredOutsideEnd, WaitsAsExitWaitsThenStoresOrLogsWhatItCouldNotStore)
{
    const auto& [end, state] = GetParam();
    ASSERT_NO_FATAL_FAILURE(Start(state.obstacle == Obstacle::kFullDisk));
    if (IsSkipped())
        return;
    ASSERT_NO_FATAL_FAILURE(LoadAndAnswer());
    const QString answered = Session(Seen(Bank()));
    ASSERT_TRUE(answered.endsWith(QStringLiteral(", 0 kept, 3 running"))) << answered.toStdString();

    std::unique_ptr<OtherProgramsLock> lock;
    if (state.obstacle == Obstacle::kFullDisk) {
        ASSERT_NO_FATAL_FAILURE(FillTheDisk());
    } else {
        lock = std::make_unique<OtherProgramsLock>(Bank(), state.obstacle == Obstacle::kImmediateHeldOn);
        ASSERT_TRUE(lock->Held());
    }
    if (state.obstacle == Obstacle::kExclusiveForAWhile) {
        ASSERT_FALSE(Sleeps(Pid())) << "the program idles in its event loop";
    }
    end.end(x_, test_, Pid());
    if (state.obstacle == Obstacle::kExclusiveForAWhile) {
        // Let go once the program has waited longer than one opening of the
        // bank waits: its wait is the one Exit's store has.
        // Read once: the lock's wait sleeps between its tries, so a second
        // look may fall between two sleeps.
        const bool waited = WaitForState(program_, [&] { return Sleeps(Pid()); }, 5);
        ASSERT_TRUE(waited) << "the program waited for the lock";
        QTest::qWait(1500);
        lock->LetGo();
    }
    EXPECT_EQ(WaitForEnd(), end.status);
    // The end, its wait included, is over within five seconds of its first
    // signal, by the program's own clock (this test's would add the time the
    // signal and the exit take to travel on a loaded machine).
    ExpectOverInTime();
    if (lock)
        lock->LetGo();
    const QString log = Log();

    if (!state.why) {
        EXPECT_EQ(Session(Seen(Bank())), kStored);
        EXPECT_FALSE(log.contains(QStringLiteral("not be stored"))) << log.toStdString();
        return;
    }
    EXPECT_EQ(Session(Seen(Bank())), answered) << "nothing stored";
    EXPECT_FALSE(QFileInfo::exists(Seen(Bank() + QStringLiteral(".lock")))) << "the lock file let go";
    EXPECT_EQ(log.count(QStringLiteral("not be stored")), 1) << log.toStdString();
    EXPECT_TRUE(log.contains(NotStoredLine(state.why) + '\n')) << log.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ends, UnstoredOutsideEnd,
                         ::testing::Combine(::testing::ValuesIn(kOutsideEnds), ::testing::ValuesIn(kBankStates)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

// The end from outside while the next answer waits for another program's
// lock (BEGIN EXCLUSIVE): each way that lock goes, the end stores what it
// can and names in its log every answer it did not store.
enum class LockGoes {
    kHeldThroughout,       // the end waits in vain: nothing stored
    kDuringTheAnswersWait, // before the signal: the answer stored, then the whole test
    kDuringTheEndsWait,    // the answer cut short by the end, then the test stored without it
};

struct LockRoad {
    const char* name;
    LockGoes goes;
    // The bank's session after the end (%1: the fourth question's number);
    // none: as before it.
    const char* stored;
    // The one line of the log about what was not stored (%1: the same);
    // none: no such line.
    const char* line;
};

void PrintTo(const LockRoad& road, std::ostream* os)
{
    *os << road.name;
}

const LockRoad kLockRoads[] = {
    {"HeldThroughout", LockGoes::kHeldThroughout, nullptr,
     "The program was ended from outside, and the open test on chapter \"Earth Science\" could not be stored: its "
     "answers since it was last stored (2 answered, 2 right, 0 wrong) and where it was left (question %1 of the "
     "chapter) were not saved because another program held the database locked."},
    {"LetGoDuringTheAnswersWait", LockGoes::kDuringTheAnswersWait,
     "session 3|1|4|%1|Earth Science, 4 kept, 0 running", nullptr},
    {"LetGoDuringTheEndsOwnWait", LockGoes::kDuringTheEndsWait, "session 2|1|3|%1|Earth Science, 3 kept, 0 running",
     "The program was ended from outside while an answer in the open test on chapter \"Earth Science\" waited to be "
     "stored: the test was stored without it, and that answer (1 answered, 1 right, 0 wrong) was not saved."},
};

class AnAnswerWaitingAtTheEnd : public ProgramOnItsBank, public ::testing::WithParamInterface<LockRoad> {};

TEST_P(AnAnswerWaitingAtTheEnd, TheEndNamesEveryAnswerItDidNotStore)
{
    const LockRoad& road = GetParam();
    ASSERT_NO_FATAL_FAILURE(Start(false));
    // Question 1 right, question 2 wrong, Exit: 1|1|2 stored. Resumed, and
    // question 3 answered right: the bank holds 1|1|2, the screen 2|1|3.
    ASSERT_NO_FATAL_FAILURE(LoadTheFirstChapter());
    ASSERT_NO_FATAL_FAILURE(AnswerStored(kOptionB));
    ASSERT_NO_FATAL_FAILURE(NextQuestion());
    ASSERT_NO_FATAL_FAILURE(AnswerStored(kOptionA));
    ASSERT_NO_FATAL_FAILURE(ExitToTheHub());
    ASSERT_NO_FATAL_FAILURE(ResumeTest());
    ASSERT_NO_FATAL_FAILURE(NextQuestion());
    ASSERT_NO_FATAL_FAILURE(AnswerStored(kOptionB));
    const QString answered = Session(Bank());
    ASSERT_TRUE(answered.startsWith(QStringLiteral("session 1|1|2|2|Earth Science, "))) << answered.toStdString();
    const auto [fourthAnswer, fourthNumber] = QuestionOfEarthScience(Bank(), 4);
    ASSERT_FALSE(fourthAnswer.isEmpty());

    // Question 4 answered right under another program's lock (others may
    // read, none write): the answer, counted, waits to begin its writes.
    const QByteArray before = ReadAll(Bank());
    OtherProgramsLock lock(Bank(), /*writesOnly=*/true);
    ASSERT_TRUE(lock.Held());
    ASSERT_NO_FATAL_FAILURE(NextQuestion());
    x_.Click(OnScreen(test_, kTestWindow, OptionOf(fourthAnswer)));
    {
        QElapsedTimer clock;
        clock.start();
        bool waits = false;
        while (!(waits = Sleeps(Pid())) && clock.elapsed() < 30000)
            QTest::qWait(5);
        ASSERT_TRUE(waits) << "the answer waits for the lock";
    }
    const QString storing = QStringLiteral("storing the session, waiting at most");
    switch (road.goes) {
    case LockGoes::kHeldThroughout:
        ::kill(pid_t(Pid()), SIGTERM);
        break;
    case LockGoes::kDuringTheAnswersWait: {
        lock.LetGo();
        QElapsedTimer clock;
        clock.start();
        while (ReadAll(Bank()) == before && clock.elapsed() < 60000)
            QTest::qWait(50);
        ASSERT_NE(ReadAll(Bank()), before) << "the answer stored once the lock went";
        ::kill(pid_t(Pid()), SIGTERM);
        break;
    }
    case LockGoes::kDuringTheEndsWait: {
        ::kill(pid_t(Pid()), SIGTERM);
        // The end's own store begins, and waits for the lock (it sleeps).
        ASSERT_TRUE(WaitForLogLine(storing)) << Log().toStdString();
        QElapsedTimer clock;
        clock.start();
        bool waits = false;
        while (!(waits = Sleeps(Pid())) && program_.state() != QProcess::NotRunning && clock.elapsed() < 30000)
            QTest::qWait(5);
        ASSERT_TRUE(waits) << "the end waits for the lock";
        lock.LetGo();
        break;
    }
    }
    EXPECT_EQ(WaitForEnd(), 128 + SIGTERM);
    lock.LetGo();
    const QString log = Log();
    ExpectOverInTime();
    EXPECT_TRUE(log.contains(storing)) << log.toStdString();

    EXPECT_EQ(Session(Bank()), road.stored ? QString::fromLatin1(road.stored).arg(fourthNumber) : answered);
    const int told = log.count(QStringLiteral(" was not saved.")) + log.count(QStringLiteral(" were not saved "));
    if (!road.line) {
        EXPECT_EQ(told, 0) << log.toStdString();
        return;
    }
    const QString line = QString::fromLatin1(road.line).arg(fourthNumber);
    EXPECT_EQ(told, 1) << log.toStdString();
    EXPECT_TRUE(log.contains(line + '\n')) << log.toStdString();
    // Told after the end began its store, as its last word before the exit.
    EXPECT_LT(log.indexOf(storing), log.indexOf(line));
    EXPECT_LT(log.indexOf(line), log.indexOf(QStringLiteral(" ms after it began")));
}

INSTANTIATE_TEST_SUITE_P(LockRoads, AnAnswerWaitingAtTheEnd, ::testing::ValuesIn(kLockRoads),
                         [](const auto& info) { return std::string(info.param.name); });

// A resumed test: the bank holds its counts as they were resumed, so an end
// that cannot store loses what was answered since, and its log line counts
// that alone; also an answer the end cut short as it waited for another
// program's lock, which reached the bank no more than the rest.
struct SinceStored {
    const char* name;
    Obstacle obstacle;
    bool answerWaiting; // the end comes while the fourth question's answer waits for the lock
    const char* why;
    const char* lost;
    // "CL" pressed after the third answer: the saved session holds those of
    // the answers lost that it was saved with, which the line says.
    const char* heldByTheSavedSession = nullptr;
};

void PrintTo(const SinceStored& c, std::ostream* os)
{
    *os << c.name;
}

const SinceStored kSinceStored[] = {
    {"AFullDisk", Obstacle::kFullDisk, false, "the disk is full", "1 answered, 1 right, 0 wrong"},
    {"ALockHeldOn", Obstacle::kExclusiveHeldOn, false, "another program held the database locked",
     "1 answered, 1 right, 0 wrong"},
    {"AnAnswerWaitingForALock", Obstacle::kImmediateHeldOn, true, "another program held the database locked",
     "2 answered, 2 right, 0 wrong"},
    {"SavedWithCLThenAFullDisk", Obstacle::kFullDisk, false, "the disk is full", "1 answered, 1 right, 0 wrong",
     "1 answered, 1 right, 0 wrong"},
    {"SavedWithCLThenAnAnswerWaitingForALock", Obstacle::kImmediateHeldOn, true,
     "another program held the database locked", "2 answered, 2 right, 0 wrong", "1 answered, 1 right, 0 wrong"},
};

// The number of the session saved last ("CL"), as the bank holds it.
QString LastSavedSession(const QString& bank)
{
    QTemporaryDir aside;
    const QString copy = aside.filePath(QStringLiteral("read.rsd"));
    QString number;
    if (!QFile::copy(bank, copy))
        return number;
    sqlite3* handle = nullptr;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(copy).constData(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(handle, "SELECT MAX(CAST(Bookmark AS INTEGER)) FROM Clone", -1, &stmt, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_type(stmt, 0) != SQLITE_NULL)
        number = QString::number(sqlite3_column_int64(stmt, 0));
    sqlite3_finalize(stmt);
    sqlite3_close(handle);
    return number;
}

class UnstoredSinceTheLastStore : public ProgramOnItsBank, public ::testing::WithParamInterface<SinceStored> {};

TEST_P(UnstoredSinceTheLastStore, TheLogCountsTheAnswersSinceTheBankLastHeldTheSession)
{
    const SinceStored& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Start(c.obstacle == Obstacle::kFullDisk));
    if (IsSkipped())
        return;
    // Question 1 right, question 2 wrong, Exit: 1|1|2 stored, left at question 2.
    ASSERT_NO_FATAL_FAILURE(LoadTheFirstChapter());
    ASSERT_NO_FATAL_FAILURE(AnswerStored(kOptionB));
    ASSERT_NO_FATAL_FAILURE(NextQuestion());
    ASSERT_NO_FATAL_FAILURE(AnswerStored(kOptionA));
    ASSERT_NO_FATAL_FAILURE(ExitToTheHub());
    ASSERT_EQ(Session(Seen(Bank())), "session 1|1|2|2|Earth Science, 2 kept, 0 running");
    // Resumed on question 2; question 3 answered right (2|1|3 on screen).
    ASSERT_NO_FATAL_FAILURE(ResumeTest());
    ASSERT_NO_FATAL_FAILURE(NextQuestion());
    ASSERT_NO_FATAL_FAILURE(AnswerStored(kOptionB));
    if (c.heldByTheSavedSession) {
        ASSERT_NO_FATAL_FAILURE(SaveWithCL());
    }
    const QString answered = Session(Seen(Bank()));
    ASSERT_TRUE(answered.startsWith(QStringLiteral("session 1|1|2|2|Earth Science, "))) << answered.toStdString();
    const auto [fourthAnswer, fourthNumber] = QuestionOfEarthScience(Seen(Bank()), 4);
    ASSERT_FALSE(fourthAnswer.isEmpty());

    std::unique_ptr<OtherProgramsLock> lock;
    if (c.obstacle == Obstacle::kFullDisk) {
        ASSERT_NO_FATAL_FAILURE(FillTheDisk());
    } else {
        lock = std::make_unique<OtherProgramsLock>(Bank(), c.obstacle == Obstacle::kImmediateHeldOn);
        ASSERT_TRUE(lock->Held());
    }
    QString leftAt = QStringLiteral("3");
    if (c.answerWaiting) {
        // The next question answered right: its answer waits for the lock.
        ASSERT_NO_FATAL_FAILURE(NextQuestion());
        leftAt = fourthNumber;
        x_.Click(OnScreen(test_, kTestWindow, OptionOf(fourthAnswer)));
        QElapsedTimer clock;
        clock.start();
        bool waits = false;
        while (!(waits = Sleeps(Pid())) && clock.elapsed() < 30000)
            QTest::qWait(5);
        ASSERT_TRUE(waits) << "the answer waits for the lock";
    }
    ::kill(pid_t(Pid()), SIGTERM);
    EXPECT_EQ(WaitForEnd(), 128 + SIGTERM);
    if (lock)
        lock->LetGo();
    const QString log = Log();

    EXPECT_EQ(Session(Seen(Bank())), answered) << "nothing stored";
    EXPECT_EQ(log.count(QStringLiteral("not be stored")), 1) << log.toStdString();
    QString line = NotStoredLine(c.why, QString::fromLatin1(c.lost), leftAt);
    if (c.heldByTheSavedSession) {
        const QString saved = LastSavedSession(Seen(Bank()));
        ASSERT_FALSE(saved.isEmpty()) << "the session saved with CL";
        line += QStringLiteral(" Of them, saved session %1 (saved with \"CL\") holds %2.")
                    .arg(saved, QString::fromLatin1(c.heldByTheSavedSession));
    }
    EXPECT_TRUE(log.contains(line + '\n')) << log.toStdString();
    ExpectOverInTime();
}

INSTANTIATE_TEST_SUITE_P(Resumed, UnstoredSinceTheLastStore, ::testing::ValuesIn(kSinceStored),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

#endif
