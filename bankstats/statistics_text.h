#pragma once
#include <QString>

namespace results {

// What the statistics count for the chosen chapter or the whole bank.
struct BankCounts {
    int bank = 0;       // questions in the bank
    int chapter = 0;    // questions of the chosen chapter
    int incorrect = 0;  // answered wrongly last time
    int unanswered = 0; // never answered
    int answered = 0;   // answered at least once
    int correct = 0;    // answered, and not wrongly last time: counted from the rows, never below 0
};

// The statistics as the hub shows them: the counts as text for its hidden
// fields, and the text of its "Question Bank Information:" panel.
struct BankStatistics {
    QString incorrect;  // txtN
    QString unanswered; // txtUn
    QString answered;   // txtCC
    QString correct;    // txtTC: the answered questions not answered wrongly last time
    QString percent;    // txtXX: percent of those among the answered; empty when none is answered
    QString text;       // staCount
};

// chapterShown is the chapter as the hub shows it; wholeBank chooses the
// bank's count for the first line and the whole-bank wording.
BankStatistics DescribeStatistics(const QString& chapterShown, bool wholeBank, const BankCounts& counts);

} // namespace results
