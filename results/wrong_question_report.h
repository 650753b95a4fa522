#pragma once
#include "testwindow/stored_counts.h"

#include <QString>
#include <functional>

class frmMain;

// The printed reports of the wrongly answered questions, which the test
// window prints for the hub through its hidden report buttons.
namespace results {

// Who loads them: the last session's report shows that session's counts in
// the window, which no one then took; the statistics' report leaves the
// window's test going on, and in a window opened for it is a printout too.
enum class WrongQuestionsFor { kLastSessionReport, kStatisticsReport };

// The test window's questions remembered as answered wrongly in its chapter
// (or the whole bank), in the database's order, loaded into rs with the
// card, marks cursor and progress bar on the first of them; for the last
// session's report, with what that session counted, which the window goes on
// with. False, told, and the questions as they were, when they cannot be read.
[[nodiscard]] bool LoadWrongQuestions(frmMain& test, WrongQuestionsFor purpose, std::optional<StoredCounts> lastSession = std::nullopt);

// What differs between the two reports.
struct ReportKind {
    bool questions = true; // the wrongly answered questions are listed
    // Question pages are headed by the chapter of the question that opens
    // them; else by the test window's chosen chapter (txtK).
    bool chapterOfTheQuestion = true;
};

// Prints the loaded set by the printouts' shared start (printcentre/
// centre_printout.h: none while another runs, the printer dialog first):
// each question with its
// options, the last pick, the correct answer and the notes, then the summary
// page "Report For User: " under the hub's user name with the text `summary`
// gives (asked for once the dialog has closed). It reads a copy of the rows:
// the test window stays where it stood (after LoadWrongQuestions, on the
// set's first row). False when nothing was printed.
bool PrintReport(frmMain& test, ReportKind kind, const std::function<QString()>& summary);

} // namespace results
