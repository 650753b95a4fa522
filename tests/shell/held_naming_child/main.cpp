// The program as a user starts it (app/main.cpp), its naming of an earlier
// version's saved sessions held where the test asks: a test that waits for
// a moment inside the naming, instead of for the machine's speed.
// Arguments: the folder the program lies in (its dictionary and pictures),
// then the holds in order: a number holds the naming at the first copy it
// reports at or past that count ("0": before the naming's first read),
// "end" once every copy is named, before the commit. At each hold it prints
// "held at DONE of ALL", then waits, telling the program's own progress
// where it is all the while (the window repaints, ends from outside and the
// window's close box are taken as ever), until a line comes on its standard
// input.
#include "db/database.h"
#include "db/earlier_sessions.h"
#include "framework/folders.h"
#include "selection/earlier_sessions.h"
#include "session/end_from_outside.h"
#include "shell/startup.h"

#include <QApplication>
#include <QByteArray>

#include <cstdio>
#include <poll.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr qint64 kAtTheEnd = -1;

std::vector<qint64> holds;
size_t nextHold = 0;

// Until a line comes on the standard input, the program's progress told
// where the naming is; false when it stops the naming meanwhile.
bool Hold(db::NamingProgress& shown, qint64 done, qint64 all)
{
    std::printf("held at %lld of %lld\n", static_cast<long long>(done), static_cast<long long>(all));
    std::fflush(stdout);
    for (;;) {
        if (!shown.Went(done, all))
            return false;
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (::poll(&input, 1, 20) > 0) {
            char line[64];
            if (::read(STDIN_FILENO, line, sizeof line) <= 0)
                ::pause(); // no more lines: held for good
            return true;
        }
    }
}

// Holds at every hold `done` has reached.
bool HoldWhereDue(db::NamingProgress& shown, qint64 done, qint64 all, bool named)
{
    while (nextHold < holds.size() && (holds[nextHold] == kAtTheEnd ? named : !named && done >= holds[nextHold])) {
        ++nextHold;
        if (!Hold(shown, done, all))
            return false;
    }
    return true;
}

class HeldProgress final : public db::NamingProgress {
public:
    explicit HeldProgress(db::NamingProgress& shown) : shown_(shown) {}
    bool Went(qint64 done, qint64 all) override
    {
        all_ = all;
        return shown_.Went(done, all) && HoldWhereDue(shown_, done, all, false);
    }
    qint64 All() const { return all_; }

private:
    db::NamingProgress& shown_;
    qint64 all_ = 0;
};

// The program's own naming, held.
db::NamingOutcome HeldNaming(db::Database& database, db::NamingProgress& shown)
{
    db::RecordSet counted;
    qint64 all = 0;
    if (database.SQLSelect(QStringLiteral("SELECT count(*) FROM Clone")).Into(counted) && !counted.AtEOF())
        all = counted.IdxField(1).StringValue().toLongLong();
    counted = db::RecordSet();
    if (!shown.Went(0, all) || !HoldWhereDue(shown, 0, all, false))
        return db::NamingOutcome::kStopped;
    HeldProgress held(shown);
    const db::NamingOutcome outcome = selection::NameEarlierSessions(database, held);
    if (outcome == db::NamingOutcome::kNamed && !HoldWhereDue(shown, all, all, true))
        return db::NamingOutcome::kStopped;
    return outcome;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zeltmark"));
    if (argc < 2) {
        std::fprintf(stderr, "usage: held_naming_child APP_FOLDER [COPIES|end]...\n");
        return 2;
    }
    fw::SetAppFolder(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i)
        holds.push_back(QByteArray(argv[i]) == "end" ? kAtTheEnd : QByteArray(argv[i]).toLongLong());
    end_from_outside::LeaveOnOutsideEnd();
    return shell::RunProgram(&HeldNaming);
}
