#pragma once
// The open test's door: what the hub asks of the test window (Request), the
// roads that end the test or put another set in its place (Road), what the
// door answers (Passage), and the opening that takes that answer
// (TestDoor::Open, OpenOn). frmMain stands on TestDoor, so code names them
// through the window: frmMain::LeaveOpenTest(frmMain::Road::kAnotherTest),
// frmMain::Open(request, passage), frmMain::Request.
#include "chapters/chapter_queries.h"

#include <QString>
#include <functional>

class frmMain;

namespace test_window {

// ---- what the hub asks of the window. The hub hands one request as it
// opens the window or changes it; the window reads nothing else of the hub's
// choice.
struct Request {
    // What the window puts before the user.
    enum class Set {
        kTest,             // a new test of the chapter (of every question for the whole bank)
        kUnanswered,       // the chapter's questions never answered
        kWrongAnswers,     // those answered wrongly
        kElephant,         // those kept in Elephant memory
        kResume,           // the last session stored
        kQuestion,         // `question` found in the test
        kTestReport,       // the last session's report printed
        kStatisticsReport, // the chapter's wrongly answered questions printed
    };
    chapters::ChapterRow chapter; // the chapter the hub chose
    Set set = Set::kTest;
    bool maximized = false;    // the hub's window mode
    QString highScore;         // the chapter's high score as the hub shows it
    QString question;          // kQuestion: the text of the question to find
    bool resumeAgreed = false; // kResume: the user has already said Yes to it

    // Whether the window shows the chosen chapter's questions: a new test of
    // it, or a question found in it. Any other set is the one the set's
    // button loads, and the chapter, not shown, is not read.
    constexpr bool ShowsChosenChapter() const { return set == Set::kTest || set == Set::kQuestion; }
};

// ---- the roads through the door. Every road that ends the test or puts
// another set in its place passes it: the card's typing not yet stored is
// asked about (stored, dropped, or the road cancelled), and a road that ends
// the session files it with every answered mark, in one transaction; only
// the Exit button records a new high score.
enum class RoadName {
    kExitButton,  // the Exit button: back to the hub, a new high score recorded
    kBackToHub,   // File > Exit, and every other road back to the hub
    kAnotherTest, // the hub starts something else: the window closes first
    kProgramEnd,  // End, Quit, the hub's close box: the end goes on after telling
    kNewSession,  // a set that begins a session of its own, in the window
    kNewSet,      // another set of the same session, in the window
};

// What a road does with the window: a road that leaves it makes room for
// another test (or the hub, or the end); one that stays puts another set
// before the user in it, and a passage of it opens nothing.
enum class RoadKind { kLeaves, kStays };

constexpr RoadKind KindOf(RoadName road)
{
    return road == RoadName::kNewSession || road == RoadName::kNewSet ? RoadKind::kStays : RoadKind::kLeaves;
}

struct Road;

// A road, its kind part of its type. Only the list below makes one, each
// of its own kind (checked as it is compiled); not copied byte by byte.
template <RoadKind kind>
class RoadOf {
public:
    constexpr RoadOf(const RoadOf& other) : name_(other.name_) {}
    constexpr RoadOf& operator=(const RoadOf& other)
    {
        name_ = other.name_;
        return *this;
    }
    constexpr operator RoadName() const { return name_; }

private:
    friend struct Road;
    consteval explicit RoadOf(RoadName name) : name_(name)
    {
        if (KindOf(name) != kind)
            throw "a road of the other kind";
    }
    RoadName name_;
};
using LeavingRoad = RoadOf<RoadKind::kLeaves>;
using StayingRoad = RoadOf<RoadKind::kStays>;

// Every road, by name: frmMain::Road::kAnotherTest is a LeavingRoad,
// frmMain::Road::kNewSet a StayingRoad.
struct Road {
    static constexpr LeavingRoad kExitButton{RoadName::kExitButton};
    static constexpr LeavingRoad kBackToHub{RoadName::kBackToHub};
    static constexpr LeavingRoad kAnotherTest{RoadName::kAnotherTest};
    static constexpr LeavingRoad kProgramEnd{RoadName::kProgramEnd};
    static constexpr StayingRoad kNewSession{RoadName::kNewSession};
    static constexpr StayingRoad kNewSet{RoadName::kNewSet};
};

class TestDoor;

// What the door answered, for a road of `kind`: the test stored (or nothing
// to store: no window, or no session the user took), cancelled by the user
// for the card's typing, or refused (told) because the session could not be
// stored. Only the door makes one; it cannot be copied. A passage of a road
// that stays is not one the opening takes: it says the window's place is
// still held.
enum class PassageOutcome { kStored, kCancelled, kRefused };

template <RoadKind kind>
class [[nodiscard]] Passage {
public:
    using Outcome = PassageOutcome;
    Outcome What() const { return outcome_; }
    bool Stored() const { return outcome_ == Outcome::kStored; }
    Passage(const Passage&) = delete;
    Passage& operator=(const Passage&) = delete;

private:
    friend class TestDoor;
    explicit Passage(Outcome outcome) : outcome_(outcome) {}
    Outcome outcome_;
};
using LeavingPassage = Passage<RoadKind::kLeaves>;
using StayingPassage = Passage<RoadKind::kStays>;

// What the test window asks of the hub beside it, registered by the hub, so
// that the test needs nothing of the hub's class.
struct HubSide {
    std::function<void()> show;
    // A test was left: the last session and the choice's figures may have changed.
    std::function<void()> readFiguresAgain;
    std::function<void(const chapters::ChapterRow&)> announceHighScore;
    std::function<QString()> skin; // the skin the hub wears
};

// The door's functions (session/leaving.cpp, session/opening.cpp), reached
// as frmMain's.
class TestDoor {
public:
    using Request = test_window::Request;
    using Road = test_window::Road;
    using RoadName = test_window::RoadName;
    using LeavingRoad = test_window::LeavingRoad;
    using StayingRoad = test_window::StayingRoad;
    using LeavingPassage = test_window::LeavingPassage;
    using StayingPassage = test_window::StayingPassage;
    using HubSide = test_window::HubSide;

    // The open test's door, for the road taken; a road that closes the
    // window closes it here (a refused one keeps it, but for the program's
    // end). Without an open window: stored.
    static LeavingPassage LeaveOpenTest(LeavingRoad road);
    static StayingPassage LeaveOpenTest(StayingRoad road);
    // Opens the window on the request's chapter (a new test of it), then
    // does what it asks; only with the answer of a road that left the
    // window's place (false, nothing opened, otherwise). True when the
    // window is shown afterwards (an empty drill goes back to the hub; a bank
    // another program holds opens nothing).
    static bool Open(const Request& request, const LeavingPassage& left);
    // The same without the request's set: the window opened on its chapter,
    // or handed the request when it is open. Tests and the random tests.
    // None (nothing opened, nothing handed to the open test) when the door
    // kept the test (cancelled or refused).
    static frmMain* OpenOn(const Request& request, const LeavingPassage& left);
    // The hub's list of wrong answers finds a question in the open test that
    // holds it: the card's typing asked about first. False when no test is
    // open or the user kept the typing.
    static bool ShowQuestionOfOpenTest(const Request& request);
    // The hub registers what the window asks of it.
    static void StandBeside(HubSide hub);
};

} // namespace test_window
