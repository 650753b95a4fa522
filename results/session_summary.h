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
    QString lastQuestion;
    QString wrongSinceReset; // wrongly answered questions of the session's chapter
    QString questionsInBank;
};

// The summary page of the test report: thirteen lines, each ended by CR and
// some by two, with the answered and unanswered counts worked out from the
// session's answers and `questionsInChapter`; a score that is no percentage
// is printed as such.
QString TestReportSummary(const LastSession& session, int questionsInChapter);

} // namespace results
