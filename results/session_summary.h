#pragma once
#include <QString>

namespace results {

// The last test session as the hub shows it, each value as its field's text.
struct LastSession {
    QString chapter; // or "All"
    QString date;
    QString timeOfDay;
    QString duration;
    QString correct;
    QString incorrect;
    QString score;
    QString answered;        // the answered count, as the hub shows it
    QString wrongSinceReset; // wrongly answered questions of the session's chapter
    QString questionsInBank;
};

// The summary page of the test report: thirteen lines, each ended by CR and
// some by two. The questions answered are the session's answered count, as
// its score box showed it (in "Use Answer Button" a question picked twice
// counts twice right or wrong but once answered); the questions not
// answered, `questionsInChapter` less those. A score that is no percentage
// is printed as such.
QString TestReportSummary(const LastSession& session, int questionsInChapter);

} // namespace results
