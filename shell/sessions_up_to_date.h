#pragma once
#include "db/earlier_sessions.h"

#include <QElapsedTimer>

// What the user sees while the first opening of a bank an earlier version
// wrote brings that version's saved sessions up to date
// (db/earlier_sessions.h): frmSessionsUpToDate, from before the naming's
// first read until it is over, its bar moving as the copies are named; the
// windows repaint (as often as a long walk lets them, fw::YieldInterval),
// and nothing else of the program is offered: a click or a key waits, as
// while any handler runs.
// Its close box stops the naming: rolled back, a line in the log, and the
// program ends (the splash window ends it, having opened nothing). An end
// from outside (a signal, the log-out, a lost display) during the naming
// ends the program at once, as it ends it anywhere, with the naming rolled
// back and a line in the log (AtOutsideEnd).
namespace shell {

class SessionsUpToDate final : public db::NamingProgress {
public:
    bool Begins() override;
    bool Went(qint64 done, qint64 all) override;
    bool Commits() override;
    void Over() override;

    // The end from outside's last step, its connections closed: a naming
    // under way is rolled back (an explicit rollback of every connection,
    // whatever statement is still open) and the log told. Touches no window.
    void AtOutsideEnd();

private:
    // Lets the window repaint (at most once an interval when `paced`); an
    // end from outside that has begun ends the program here. False once the
    // user closed the window.
    bool GoesOn(bool paced);

    bool running_ = false;
    bool closedByUser_ = false;
    bool closing_ = false;
    QElapsedTimer sinceYield_;
};

} // namespace shell
