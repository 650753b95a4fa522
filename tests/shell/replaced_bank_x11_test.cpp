// The bank file replaced under the running program (a restore or a sync
// tool: `cp -a` of the bank, then `mv` of the copy over it), with the real
// program and the real installer as processes of their own in a home of
// the test's, on this test's X server. The program is driven by mouse and
// keys given to the X server (its XTEST extension), as a user gives them; a
// message box is read off the screen (compared with a box of the words
// expected, shown by the test) and answered by a click on its OK. After
// each step the test reads from /proc which processes hold which bank file
// open for writing.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QAbstractButton>
#include <QLabel>
#include <QMap>
#include <QMessageBox>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>

#include "program_on_x.h"
#include "tests/support/program_home.h"
#include "tests/support/close_request.h"
#include <memory>
#include <set>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <iterator>
#include <optional>
#include <tuple>
#include <vector>

#if defined(ZELTMARK_PROGRAM) && defined(ZELTMARK_SETUP_PROGRAM)

namespace {

using namespace program_on_x;

// A window the program shows besides the splash, the hub and the test window,
// and not a popup (a menu, also one still closing): a message box.
bool IsBox(const ShownWindow& w)
{
    return !w.popup && !w.title.startsWith(kHubTitle) && !w.title.startsWith(kTestWindowTitle) &&
        w.frame.width() != kSplash.width() && w.frame.width() > 3;
}

// ---- the files' side.

// A file by its device and inode. It holds the file open for reading (no
// writer) while any copy of it lives, so that once the file is unlinked its
// inode is not given to a file another test makes meanwhile.
struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    std::shared_ptr<const int> pin;
};

std::optional<FileId> IdOf(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    struct stat info = {};
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        if (fd >= 0)
            ::close(fd);
        return std::nullopt;
    }
    auto pin = std::shared_ptr<const int>(new int(fd), [](const int* held) {
        ::close(*held);
        delete held;
    });
    return FileId{info.st_dev, info.st_ino, std::move(pin)};
}

// Every process holding the file open for writing, by any name, read from
// /proc/<pid>/fd and the access mode in /proc/<pid>/fdinfo.
std::set<qint64> WritersOf(const FileId& file)
{
    std::set<qint64> writers;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isNumber = false;
        const qint64 number = pid.toLongLong(&isNumber);
        if (!isNumber)
            continue;
        const QByteArray fdFolder = QFile::encodeName(QStringLiteral("/proc/%1/fd").arg(pid));
        DIR* folder = ::opendir(fdFolder.constData());
        if (!folder)
            continue;
        while (const dirent* entry = ::readdir(folder)) {
            struct stat info = {};
            if (entry->d_name[0] == '.' || ::stat((fdFolder + '/' + entry->d_name).constData(), &info) != 0 ||
                info.st_dev != file.device || info.st_ino != file.inode)
                continue;
            QFile fdInfo(QStringLiteral("/proc/%1/fdinfo/%2").arg(pid, QString::fromLatin1(entry->d_name)));
            if (!fdInfo.open(QIODevice::ReadOnly))
                continue;
            for (const QByteArray& line : fdInfo.readAll().split('\n'))
                if (line.startsWith("flags:") && (line.mid(6).trimmed().toLongLong(nullptr, 8) & O_ACCMODE) != O_RDONLY)
                    writers.insert(number);
        }
        ::closedir(folder);
    }
    return writers;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QString kNotSaved = "The change was not saved because the question database file was replaced or moved while "
                          "the program was running; start the program again to use the file now in its place.";

// The open test's loss as a box tells it, and as the log of an end from
// outside tells it: with the answers lost (StartAndAnswer's pick, option A
// on Earth Science's first question: wrong, and no Answer pressed) and the
// question it was left at.
QString TestLost(bool fromOutside)
{
    return fromOutside ? QStringLiteral("so the open test on chapter \"Earth Science\" could not be stored: its "
                                        "answers since it was last stored (0 answered, 0 right, 1 wrong) and where it "
                                        "was left (question 1 of the chapter) were not saved.")
                       : QStringLiteral("so the open test could not be stored: the answers given since then were not "
                                        "saved, nor where the test was left.");
}

QString LostMessage(const QString& bank, bool fromOutside = false)
{
    return "The question database " + bank + " was replaced or moved while the program was running, " +
        TestLost(fromOutside) +
        " Nothing was written in the file now in its place. The program ends now; start it again to use that file.";
}

class ReplacedBank : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home_.isValid());
        ASSERT_TRUE(QDir(home_.path()).mkdir(QStringLiteral("Documents")));
        ASSERT_TRUE(x_.Usable()) << "the X server has no XTEST extension";
        ASSERT_EQ(test_support::InstallInto(Environment(), QStringLiteral(ZELTMARK_SETUP_PROGRAM)), "");
        ASSERT_TRUE(QFile::exists(Bank()));
    }

    void TearDown() override { Kill(program_); }

    QProcessEnvironment Environment() const { return test_support::ProgramEnvironment(Home()); }

    QString Home() const { return QFileInfo(home_.path()).canonicalFilePath(); }
    QString Bank() const { return Home() + QStringLiteral("/Documents/Brindleway Data/ZelD.rsd"); }

    qint64 Pid() const { return program_.processId(); }

    void ExpectWriters(const FileId& file, std::set<qint64> expected, const char* step) const
    {
        EXPECT_EQ(WritersOf(file), expected) << step << ": the processes that hold the file open for writing";
    }

    // The program started as the user starts it and its splash window's
    // Launch Program pressed; `hub` the table of contents shown then.
    void StartToHub(std::optional<ShownWindow>& hub)
    {
        program_.setProcessEnvironment(Environment());
        program_.start(QStringLiteral(ZELTMARK_PROGRAM), {});
        ASSERT_TRUE(program_.waitForStarted(-1));
        const std::optional<ShownWindow> splash =
            x_.WaitForWindow(Pid(), [](const ShownWindow& w) { return w.frame.width() == kSplash.width(); });
        ASSERT_TRUE(splash) << program_.readAllStandardError().toStdString();
        ASSERT_TRUE(x_.WaitPainted(*splash));
        x_.Click(OnScreen(*splash, kSplash, Centre(13, 590, 122, 21))); // Launch Program

        hub = x_.WaitForWindow(Pid(), [](const ShownWindow& w) { return w.title.startsWith(kHubTitle); });
        ASSERT_TRUE(hub) << program_.readAllStandardError().toStdString();
        ASSERT_TRUE(x_.WaitPainted(*hub));
    }

    // The program started to its table of contents, the first chapter
    // loaded and the first question answered with option A.
    void StartAndAnswer()
    {
        std::optional<ShownWindow> hub;
        ASSERT_NO_FATAL_FAILURE(StartToHub(hub));
        const QByteArray unchosen = x_.Pixels(hub->id, QRect(QPoint(0, 0), hub->frame.size()));
        x_.Click(OnScreen(*hub, kHub, QPoint(20 + 120, 82 + 9))); // List1's first chapter
        WaitForState(program_, [&] { return x_.Pixels(hub->id, QRect(QPoint(0, 0), hub->frame.size())) != unchosen; });
        ASSERT_TRUE(x_.WaitPainted(*hub)) << "the chapter shown chosen";
        x_.Click(OnScreen(*hub, kHub, Centre(412, 536, 127, 20))); // Load Chapter

        const std::optional<ShownWindow> test =
            x_.WaitForWindow(Pid(), [](const ShownWindow& w) { return w.title.startsWith(kTestWindowTitle); });
        ASSERT_TRUE(test) << program_.readAllStandardError().toStdString();
        testWindow_ = *test;
        ASSERT_TRUE(x_.WaitPainted(testWindow_));
        const FileId claimed = *IdOf(Bank());
        ExpectWriters(claimed, {Pid()}, "the test open");
        const QByteArray unanswered = ReadAll(Bank());
        x_.Click(OnScreen(testWindow_, kTestWindow, Centre(39, 201, 23, 28))); // option A
        WaitForState(program_, [&] { return ReadAll(Bank()) != unanswered; });
        ASSERT_NE(ReadAll(Bank()), unanswered) << "the answer stored in the bank";
        ExpectWriters(claimed, {Pid()}, "answered");
    }

    // cp -a ZelD.rsd x; mv x ZelD.rsd.
    void ReplaceTheBank()
    {
        const QString copy = QFileInfo(Bank()).path() + QStringLiteral("/x");
        ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), Bank(), copy}), 0);
        ASSERT_EQ(QProcess::execute(QStringLiteral("mv"), {copy, Bank()}), 0);
    }

    // The message box the program shows now, compared with one this test
    // shows with the words expected, as the program's boxes are made: the
    // same size, and the same pixels where the words lie. Then its default
    // button pressed (Return), and the box gone. Says what differed, or
    // nothing when the box shows those words. A window that goes before it
    // settles was not the box (a menu closing); the wait goes on for one.
    QString CompareAndAnswerBox(const QString& expected)
    {
        std::optional<ShownWindow> box;
        QString differs;
        QPoint ok;
        while (ok.isNull() && program_.state() != QProcess::NotRunning) {
            box = x_.WaitForWindow(Pid(), IsBox);
            if (!box)
                break;
            QMessageBox mine(QMessageBox::NoIcon, box->title, expected, QMessageBox::Ok);
            mine.setDefaultButton(QMessageBox::Ok);
            mine.setAttribute(Qt::WA_ShowWithoutActivating);
            mine.move(0, 0);
            mine.show();
            if (!QTest::qWaitForWindowExposed(&mine))
                return QStringLiteral("the test's own box was never shown");
            const QLabel* words = mine.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (!words)
                return QStringLiteral("the test's box has no words");
            const QRect area(words->mapTo(&mine, QPoint(0, 0)), words->size());
            // Compared until both boxes show the same, or a while has shown
            // that they never will.
            QElapsedTimer comparing;
            comparing.start();
            for (;;) {
                const std::optional<ShownWindow> current = Shown(box->id);
                if (!current) {
                    differs = QStringLiteral("the box went before it was read");
                    break;
                }
                if (current->frame.size() != mine.size())
                    differs = QStringLiteral("a box of %1x%2 where one of %3x%4 shows those words")
                                  .arg(current->frame.width())
                                  .arg(current->frame.height())
                                  .arg(mine.width())
                                  .arg(mine.height());
                else if (x_.Pixels(box->id, area) != x_.Pixels(xcb_window_t(mine.winId()), area))
                    differs = QStringLiteral("other words in a box of the same size");
                else if (const QAbstractButton* button = mine.button(QMessageBox::Ok)) {
                    differs.clear();
                    ok = current->frame.topLeft() + button->mapTo(&mine, button->rect().center());
                    break;
                }
                if (comparing.elapsed() > 20000)
                    break;
                QTest::qWait(100);
            }
            if (!differs.isEmpty() && Shown(box->id))
                break; // a box of other words: answered below
        }
        if (!box) {
            QString seen;
            for (const ShownWindow& w : x_.WindowsOf(Pid()))
                seen += QStringLiteral("[%1 %2x%3] ").arg(w.title).arg(w.frame.width()).arg(w.frame.height());
            return QStringLiteral("no box; windows: ") + seen;
        }
        // OK clicked, or (a box of other words) its default button pressed.
        if (!ok.isNull()) {
            x_.Click(ok);
        } else {
            WaitForState(program_, [&] { return x_.HasKeyboard(*box); });
            x_.Key(kReturn);
        }
        // Gone once answered.
        WaitForState(program_, [&] { return !Shown(box->id); });
        return differs;
    }

    // The program's window `id` as it is shown now; nothing once it is gone.
    std::optional<ShownWindow> Shown(xcb_window_t id) { return x_.Showing(Pid(), id); }

    // Whether no message box is up within a short while.
    bool NoBox()
    {
        QTest::qWait(1500);
        for (const ShownWindow& w : x_.WindowsOf(Pid()))
            if (IsBox(w))
                return false;
        return true;
    }

    int WaitForEnd() { return EndStatus(program_); }

    // Whether a message box is up or the program has ended.
    bool BoxOrEnd()
    {
        if (program_.state() == QProcess::NotRunning)
            return true;
        for (const ShownWindow& w : x_.WindowsOf(Pid()))
            if (IsBox(w))
                return true;
        return false;
    }

    QTemporaryDir home_;
    XServer x_;
    QProcess program_;
    ShownWindow testWindow_;
};

struct Road {
    const char* name;
    // The way out, given on the test window (of the program `pid`) as the user gives it.
    void (*leave)(XServer& x, const ShownWindow& test, qint64 pid);
};

void PrintTo(const Road& road, std::ostream* os)
{
    *os << road.name;
}

const Road kRoads[] = {
    {"ExitButton",
     [](XServer& x, const ShownWindow& test, qint64) {
         x.Click(OnScreen(test, kTestWindow, Centre(1205, 686, 55, 20)));
     }},
    {"FileExit",
     [](XServer& x, const ShownWindow& test, qint64 pid) {
         // "File" on the menu bar, then its one item, Exit, in the menu that opens.
         const int menuBar = test.frame.height() - kTestWindow.height();
         x.Click(test.frame.topLeft() + QPoint(18, menuBar / 2));
         const std::optional<ShownWindow> menu =
             x.WaitForWindow(pid, [](const ShownWindow& w) { return w.popup && w.frame.width() > 3; });
         ASSERT_TRUE(menu) << "the File menu opened";
         ASSERT_TRUE(x.WaitPainted(*menu)) << "the File menu drawn";
         x.Click(menu->frame.center());
         // The menu closes before the box it leads to is looked for.
         for (bool open = true; open && Alive(pid); QTest::qWait(50)) {
             open = false;
             for (const ShownWindow& w : x.WindowsOf(pid))
                 open = open || w.id == menu->id;
         }
     }},
};

class ReplacedBankRoad : public ReplacedBank, public ::testing::WithParamInterface<Road> {};

// Each refused answer is told, and the way out tells what is lost and ends
// the program with status 5, never writing the file now at the bank's path.
TEST_P(ReplacedBankRoad, TellsWhatIsLostAndEndsWritingNothingInTheNewFile)
{
    ASSERT_NO_FATAL_FAILURE(StartAndAnswer());
    const FileId claimed = *IdOf(Bank());
    ASSERT_NO_FATAL_FAILURE(ReplaceTheBank());
    const FileId replacing = *IdOf(Bank());
    ASSERT_NE(replacing.inode, claimed.inode);
    const QByteArray replacement = ReadAll(Bank());
    ExpectWriters(claimed, {Pid()}, "replaced: the program holds the file it claimed");
    ExpectWriters(replacing, {}, "replaced: the new file");

    // Every pick is refused, and each is told.
    for (const int pick : {1, 2}) {
        SCOPED_TRACE(pick);
        x_.Click(OnScreen(testWindow_, kTestWindow, Centre(39, 298, 22, 28))); // option B
        EXPECT_EQ(CompareAndAnswerBox(kNotSaved).toStdString(), "") << "each refused pick told";
        ExpectWriters(replacing, {}, "a pick refused");
    }

    ASSERT_TRUE(NoBox()) << "no box left over";
    ASSERT_NO_FATAL_FAILURE(GetParam().leave(x_, testWindow_, Pid()));
    EXPECT_EQ(CompareAndAnswerBox(LostMessage(Bank())).toStdString(), "") << "what is lost told in one box";
    EXPECT_EQ(WaitForEnd(), 5) << program_.readAllStandardError().toStdString();
    EXPECT_TRUE(ReadAll(Bank()) == replacement) << "the new file is as it was put there";
    ExpectWriters(replacing, {}, "ended");
}

INSTANTIATE_TEST_SUITE_P(Roads, ReplacedBankRoad, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

// Ended from outside (SIGTERM) on the replaced bank: the same words go to the
// log, nothing is written into the new file, and the status is the signal's.
TEST_F(ReplacedBank, AnEndFromOutsideWritesWhatIsLostIntoTheLog)
{
    ASSERT_NO_FATAL_FAILURE(StartAndAnswer());
    ASSERT_NO_FATAL_FAILURE(ReplaceTheBank());
    const FileId replacing = *IdOf(Bank());
    const QByteArray replacement = ReadAll(Bank());
    x_.Click(OnScreen(testWindow_, kTestWindow, Centre(39, 298, 22, 28))); // option B
    EXPECT_EQ(CompareAndAnswerBox(kNotSaved).toStdString(), "");
    ASSERT_TRUE(NoBox());

    ::kill(pid_t(Pid()), SIGTERM);
    EXPECT_EQ(WaitForEnd(), 128 + SIGTERM);
    const QString log = QString::fromLocal8Bit(program_.readAllStandardError());
    EXPECT_TRUE(log.contains(LostMessage(Bank(), /*fromOutside=*/true))) << log.toStdString();
    EXPECT_TRUE(ReadAll(Bank()) == replacement) << "the new file is as it was put there";
    ExpectWriters(replacing, {}, "ended from outside");
}

// ---- a bank left in write-ahead-log mode by another tool, a bank moved
// away, and the table of contents alone on a replaced or moved bank.

// Every file in the bank's folder and its bytes, but the program's own lock
// file, which goes with the program.
QMap<QString, QByteArray> FilesBeside(const QString& bank)
{
    QMap<QString, QByteArray> files;
    const QDir folder = QFileInfo(bank).dir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
        if (name != QFileInfo(bank).fileName() + QStringLiteral(".lock"))
            files.insert(name, ReadAll(folder.filePath(name)));
    return files;
}

QString Names(const QMap<QString, QByteArray>& files)
{
    return QStringList(files.keys()).join(QStringLiteral(", "));
}

// What the bank file's header says it is written in: 1 SQLite's rollback
// journal, 2 its write-ahead log.
int HeaderJournal(const QString& bank)
{
    const QByteArray bytes = ReadAll(bank);
    return bytes.size() >= 20 && bytes[18] == bytes[19] ? bytes[18] : -1;
}

const QString kRemedy = QStringLiteral(", or install a new question database there by running zeltmark-setup, before "
                                       "you start the program again.");

QString MovedNotSaved(const QString& bank)
{
    return "The change was not saved because the question database file was moved or deleted from its path while "
           "the program was running. Put the file back at " +
        bank + kRemedy;
}

QString MovedLost(const QString& bank, bool testTaken, bool fromOutside = false)
{
    return "The question database " + bank + " was moved or deleted from that path while the program was running" +
        (testTaken ? QStringLiteral(", ") + TestLost(fromOutside) : QStringLiteral(".")) +
        " The program ends now. Put the file back at " + bank + kRemedy;
}

QString ReplacedHubAloneLost(const QString& bank)
{
    return "The question database " + bank +
        " was replaced or moved while the program was running. Nothing was written in the file now in its place. The "
        "program ends now; start it again to use that file.";
}

// Another tool put the bank in WAL mode (as `sqlite3 ZelD.rsd "pragma
// journal_mode=wal"` does) before the program started: the program brings it
// back at its first opening, so once the bank is replaced under the open
// test an answer is refused and told, and nothing is written in the new file
// nor beside it (no log of the old file's answers lies there).
TEST_F(ReplacedBank, AWalBankReplacedUnderTheTestRefusesTheAnswerAndWritesNothingThere)
{
    {
        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open_v2(Bank().toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(handle, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(handle);
    }
    ASSERT_EQ(HeaderJournal(Bank()), 2);
    ASSERT_NO_FATAL_FAILURE(StartAndAnswer());
    EXPECT_EQ(HeaderJournal(Bank()), 1) << "brought back to the rollback journal";
    const QMap<QString, QByteArray> before = FilesBeside(Bank());
    EXPECT_FALSE(before.contains("ZelD.rsd-wal") || before.contains("ZelD.rsd-shm")) << Names(before).toStdString();

    ASSERT_NO_FATAL_FAILURE(ReplaceTheBank());
    const FileId replacing = *IdOf(Bank());
    const QMap<QString, QByteArray> files = FilesBeside(Bank());
    x_.Click(OnScreen(testWindow_, kTestWindow, Centre(39, 298, 22, 28))); // option B
    EXPECT_EQ(CompareAndAnswerBox(kNotSaved).toStdString(), "") << "the refused answer told";
    EXPECT_TRUE(FilesBeside(Bank()) == files)
        << "the new file and every file beside it: " << Names(FilesBeside(Bank())).toStdString();
    ExpectWriters(replacing, {}, "an answer refused");

    ASSERT_TRUE(NoBox());
    x_.Click(OnScreen(testWindow_, kTestWindow, Centre(1205, 686, 55, 20))); // Exit
    EXPECT_EQ(CompareAndAnswerBox(LostMessage(Bank())).toStdString(), "");
    EXPECT_EQ(WaitForEnd(), 5) << program_.readAllStandardError().toStdString();
    EXPECT_TRUE(FilesBeside(Bank()) == files) << Names(FilesBeside(Bank())).toStdString();
}

// `mv ZelD.rsd moved.rsd` under the open test: the answer and the end are
// told as a bank moved away, which must be back at its path before the next
// start; the next start says so before the installer. The moved file, and
// every file beside it, stays as it was.
TEST_F(ReplacedBank, ABankMovedAwayUnderTheTestIsToldAsMovedUntilTheNextStart)
{
    ASSERT_NO_FATAL_FAILURE(StartAndAnswer());
    const QString moved = QFileInfo(Bank()).path() + QStringLiteral("/moved.rsd");
    ASSERT_EQ(QProcess::execute(QStringLiteral("mv"), {Bank(), moved}), 0);
    const QMap<QString, QByteArray> files = FilesBeside(Bank());

    x_.Click(OnScreen(testWindow_, kTestWindow, Centre(39, 298, 22, 28))); // option B
    EXPECT_EQ(CompareAndAnswerBox(MovedNotSaved(Bank())).toStdString(), "");
    ASSERT_TRUE(NoBox());
    x_.Click(OnScreen(testWindow_, kTestWindow, Centre(1205, 686, 55, 20))); // Exit
    EXPECT_EQ(CompareAndAnswerBox(MovedLost(Bank(), true)).toStdString(), "");
    EXPECT_EQ(WaitForEnd(), 5) << program_.readAllStandardError().toStdString();
    EXPECT_TRUE(FilesBeside(Bank()) == files) << Names(FilesBeside(Bank())).toStdString();
    EXPECT_FALSE(QFileInfo::exists(Bank()));

    // The next start, the bank not put back yet.
    program_.setProcessEnvironment(Environment());
    program_.start(QStringLiteral(ZELTMARK_PROGRAM), {});
    ASSERT_TRUE(program_.waitForStarted(-1));
    const std::optional<ShownWindow> splash =
        x_.WaitForWindow(Pid(), [](const ShownWindow& w) { return w.frame.width() == kSplash.width(); });
    ASSERT_TRUE(splash);
    ASSERT_TRUE(x_.WaitPainted(*splash));
    x_.Click(OnScreen(*splash, kSplash, Centre(13, 590, 122, 21))); // Launch Program
    EXPECT_EQ(CompareAndAnswerBox("Cannot open the database.  Aborting.\nThere is no question database at " + Bank() +
                                  ". If you moved it away, put it back at that path; if you have none, install it by "
                                  "running zeltmark-setup, the installer that comes with this program. Then start "
                                  "the program again.")
                  .toStdString(),
              "");
    EXPECT_EQ(WaitForEnd(), 5);
    EXPECT_TRUE(FilesBeside(Bank()) == files) << Names(FilesBeside(Bank())).toStdString();
}

// ---- another program writing the bank in place while the test is open.

QString ChangedNotSaved()
{
    return QStringLiteral("The change was not saved because the question database file was changed by another "
                          "program while this one was running; start the program again to use the file as it is now.");
}

QString ChangedLost(const QString& bank, bool fromOutside = false)
{
    return "The question database " + bank + " was changed by another program while this program was running, " +
        TestLost(fromOutside) +
        " Nothing more was written in it. The program ends now; start it again to use the file as it is now.";
}

// Runs `sql` on the bank as another tool (the sqlite3 shell) would.
bool OtherToolRuns(const QString& bank, const char* sql)
{
    sqlite3* handle = nullptr;
    // The answer's commit may still hold its lock as the bank's bytes change:
    // the tool waits for it, as a user's tool would be run again.
    const bool ran = sqlite3_open_v2(QFile::encodeName(bank).constData(), &handle, SQLITE_OPEN_READWRITE, nullptr) ==
            SQLITE_OK &&
        sqlite3_busy_timeout(handle, 60000) == SQLITE_OK && sqlite3_exec(handle, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(handle);
    return ran;
}

enum class Told { kChanged, kReplaced, kMoved };

struct OtherWrite {
    const char* name;
    // What the other program does to the bank (at `bank`, a backup of it
    // taken before the start at `backup`).
    bool (*write)(const QString& bank, const QString& backup);
    Told told;
};

void PrintTo(const OtherWrite& write, std::ostream* os)
{
    *os << write.name;
}

bool SwitchToWal(const QString& bank)
{
    return OtherToolRuns(bank, "PRAGMA journal_mode = WAL") && HeaderJournal(bank) == 2;
}

const OtherWrite kOtherWrites[] = {
    // cp backup.rsd ZelD.rsd: the same file, its bytes the backup's.
    {"BackupCopiedInPlace",
     [](const QString& bank, const QString& backup) {
         const std::optional<FileId> before = IdOf(bank);
         return QProcess::execute(QStringLiteral("cp"), {backup, bank}) == 0 && before &&
             IdOf(bank)->inode == before->inode;
     },
     Told::kChanged},
    {"AnotherToolsWrite",
     [](const QString& bank, const QString&) { return OtherToolRuns(bank, "UPDATE Settings1 SET User = 'Other'"); },
     Told::kChanged},
    {"SwitchedToWal", [](const QString& bank, const QString&) { return SwitchToWal(bank); }, Told::kChanged},
    {"SwitchedToWalThenReplaced",
     [](const QString& bank, const QString&) {
         const QString copy = QFileInfo(bank).path() + QStringLiteral("/x");
         return SwitchToWal(bank) && QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), bank, copy}) == 0 &&
             QProcess::execute(QStringLiteral("mv"), {copy, bank}) == 0;
     },
     Told::kReplaced},
    {"SwitchedToWalThenMoved",
     [](const QString& bank, const QString&) {
         return SwitchToWal(bank) &&
             QProcess::execute(QStringLiteral("mv"), {bank, QFileInfo(bank).path() + QStringLiteral("/moved.rsd")}) ==
             0;
     },
     Told::kMoved},
};

class ChangedBank : public ReplacedBank, public ::testing::WithParamInterface<std::tuple<OtherWrite, bool>> {};

// Whatever another program wrote while the test was open, the next answer is
// refused and told, and the end (Exit: one box and status 5; SIGTERM: the
// same words in the log) writes nothing more: every file in the bank's
// folder, the bank, a backup or a log left there, stays byte for byte.
TEST_P(ChangedBank, RefusesEveryWriteForTheRestOfTheRun)
{
    const auto& [other, fromOutside] = GetParam();
    const QString backup = QFileInfo(Bank()).path() + QStringLiteral("/backup.rsd");
    ASSERT_TRUE(QFile::copy(Bank(), backup));
    ASSERT_NO_FATAL_FAILURE(StartAndAnswer());
    ASSERT_TRUE(other.write(Bank(), backup)) << "the other program's write";
    const QMap<QString, QByteArray> files = FilesBeside(Bank());

    const QString notSaved = other.told == Told::kChanged ? ChangedNotSaved()
        : other.told == Told::kMoved                      ? MovedNotSaved(Bank())
                                                          : kNotSaved;
    // The log of an end from outside also counts the answers lost, a
    // bank left in write-ahead logging by another tool among them.
    const QString lost = other.told == Told::kChanged ? ChangedLost(Bank(), fromOutside)
        : other.told == Told::kMoved                  ? MovedLost(Bank(), true, fromOutside)
                                                      : LostMessage(Bank(), fromOutside);
    x_.Click(OnScreen(testWindow_, kTestWindow, Centre(39, 298, 22, 28))); // option B
    EXPECT_EQ(CompareAndAnswerBox(notSaved).toStdString(), "") << "the refused answer told";
    ASSERT_TRUE(NoBox()) << "one box for the answer";
    EXPECT_TRUE(FilesBeside(Bank()) == files) << "answered: " << Names(FilesBeside(Bank())).toStdString();

    if (fromOutside) {
        ::kill(pid_t(Pid()), SIGTERM);
        EXPECT_EQ(WaitForEnd(), 128 + SIGTERM);
        const QString log = QString::fromLocal8Bit(program_.readAllStandardError());
        EXPECT_EQ(log.count(lost), 1) << log.toStdString();
    } else {
        x_.Click(OnScreen(testWindow_, kTestWindow, Centre(1205, 686, 55, 20))); // Exit
        EXPECT_EQ(CompareAndAnswerBox(lost).toStdString(), "");
        EXPECT_EQ(WaitForEnd(), 5) << program_.readAllStandardError().toStdString();
    }
    EXPECT_TRUE(FilesBeside(Bank()) == files) << "ended: " << Names(FilesBeside(Bank())).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Writes, ChangedBank,
                         ::testing::Combine(::testing::ValuesIn(kOtherWrites), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<OtherWrite, bool>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                 (std::get<1>(info.param) ? "_SIGTERM" : "_Exit");
                         });

struct HubRoad {
    const char* name;
    // The end, given on the table of contents as the user gives it.
    void (*leave)(XServer& x, const ShownWindow& hub);
};

void PrintTo(const HubRoad& road, std::ostream* os)
{
    *os << road.name;
}

constexpr uint32_t kEscape = 0xff1b;
constexpr uint32_t kControl = 0xffe3;
constexpr uint32_t kQ = 0x0071;

const HubRoad kHubRoads[] = {
    {"End", [](XServer& x, const ShownWindow& hub) { x.Click(OnScreen(hub, kHub, Centre(1160, 722, 75, 21))); }},
    {"Escape",
     [](XServer& x, const ShownWindow& hub) {
         x.Click(OnScreen(hub, kHub, QPoint(700, 760))); // the window, below its controls
         x.Key(kEscape);
     }},
    {"CtrlQ",
     [](XServer& x, const ShownWindow& hub) {
         x.Click(OnScreen(hub, kHub, QPoint(700, 760)));
         x.Key(kQ, {kControl});
     }},
    {"CloseBox", [](XServer&, const ShownWindow& hub) { EXPECT_TRUE(test_support::RequestClose(hub.id)); }},
};

class HubAloneRoad : public ReplacedBank, public ::testing::WithParamInterface<std::tuple<HubRoad, bool>> {};

// The table of contents alone, no test opened, on a bank replaced (a copy
// renamed over it) or moved away: every end tells it in one box and ends with
// status 5, as every other end on such a bank, writing nothing there.
TEST_P(HubAloneRoad, EndsWithStatusFiveTellingIt)
{
    const auto& [road, moved] = GetParam();
    std::optional<ShownWindow> hub;
    ASSERT_NO_FATAL_FAILURE(StartToHub(hub));
    if (moved)
        ASSERT_EQ(QProcess::execute(QStringLiteral("mv"), {Bank(), QFileInfo(Bank()).path() + "/moved.rsd"}), 0);
    else
        ASSERT_NO_FATAL_FAILURE(ReplaceTheBank());
    const QMap<QString, QByteArray> files = FilesBeside(Bank());

    // Not taken: no end to wait for (the program is ended by the fixture).
    ASSERT_TRUE(GiveUntilTaken([&] { road.leave(x_, *hub); }, [&] { return BoxOrEnd(); }))
        << "the end never taken";
    EXPECT_EQ(CompareAndAnswerBox(moved ? MovedLost(Bank(), false) : ReplacedHubAloneLost(Bank())).toStdString(), "");
    EXPECT_EQ(WaitForEnd(), 5) << program_.readAllStandardError().toStdString();
    EXPECT_TRUE(FilesBeside(Bank()) == files) << Names(FilesBeside(Bank())).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Roads, HubAloneRoad, ::testing::Combine(::testing::ValuesIn(kHubRoads), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<HubRoad, bool>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                 (std::get<1>(info.param) ? "_Moved" : "_Replaced");
                         });

} // namespace

#endif
