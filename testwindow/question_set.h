#pragma once
// What a set of questions put before the user is, as a road names it to
// frmMain::StartQuestions (frmMain::QuestionSet). TEST_WINDOW.md, "A new set
// of questions", says which maker a road takes.
#include "chapters/chapter_queries.h"
#include "testwindow/stored_counts.h"

#include <optional>
#include <utility>

class frmMain;

namespace test_window {

// What a set put into the loaded questions is, which decides whether a high
// score may be recorded for the window's chapter: a new test of a chapter
// (or the whole bank), which the window is then on; questions of one chapter
// only while the test goes on (narrowed, reordered, drawn at random or read
// again); anything else (several or other chapters, a saved session's
// copies, a stored session's counts), the window staying on its chapter or
// moving to another; or the questions a printout of the hub loaded, which
// are no test the user took.
// A set that begins a session of its own (a new test, a stored session's
// questions with its counts) replaces the session the window holds:
// StartQuestions files that one first, at the door.
// A road names its set by one of the makers; nothing else makes one, and
// what it says cannot be changed or copied. A set of the chapter is of the
// window's own chapter: no road names another one so.
class QuestionSet {
public:
    static QuestionSet NewTest(const chapters::ChapterRow& chapter) { return {Kind::kNewTest, chapter, true, true}; }
    static QuestionSet OfChapter() { return {Kind::kOfChapter, {}, false, false}; }
    static QuestionSet Other() { return {Kind::kOther, {}, false, false}; }
    static QuestionSet Other(const chapters::ChapterRow& movedTo) { return {Kind::kOther, movedTo, true, false}; }
    // A stored session's questions, which take its counts.
    static QuestionSet StoredSession(StoredCounts counts) { return {Kind::kOther, {}, false, true, std::move(counts)}; }
    static QuestionSet StoredSession(const chapters::ChapterRow& movedTo, StoredCounts counts)
    {
        return {Kind::kOther, movedTo, true, true, std::move(counts)};
    }
    static QuestionSet Printout() { return {Kind::kPrintout, {}, false, false}; }
    // A printout of the last session's questions, which the window goes
    // on with: it takes that session's counts, so the session it held is
    // filed first.
    static QuestionSet Printout(StoredCounts counts) { return {Kind::kPrintout, {}, false, true, std::move(counts)}; }
    QuestionSet(const QuestionSet&) = delete;
    QuestionSet& operator=(const QuestionSet&) = delete;

private:
    // Only the window reads what a set says (LoadQuestions, StartQuestions).
    friend class ::frmMain;
    enum class Kind { kNewTest, kOfChapter, kOther, kPrintout };
    QuestionSet(Kind kind, const chapters::ChapterRow& chapter, bool movesWindow, bool startsSession,
                std::optional<StoredCounts> counts = std::nullopt)
        : kind(kind), chapter(chapter), movesWindow(movesWindow), startsSession(startsSession),
          counts(std::move(counts))
    {
    }
    const Kind kind;
    const chapters::ChapterRow chapter; // of a new test, or moved to (kOther)
    const bool movesWindow;             // the window is on `chapter` afterwards
    const bool startsSession;           // a session of its own begins with it
    const std::optional<StoredCounts> counts; // a stored session's, taken with the set
};

} // namespace test_window
