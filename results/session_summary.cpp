#include "results/session_summary.h"

#include "framework/text.h"
#include "testwindow/answer_count.h"
#include "testwindow/percentage.h"

#include <algorithm>

namespace results {

QString TestReportSummary(const LastSession& s, int questionsInChapter)
{
    const auto number = [](int n) { return fw::Format(n, QStringLiteral("0")); };
    // Read as the test window carries the count: within range.
    const int answered = AnswerCount::Read(s.answered).Value();
    // A chapter that lost questions since (merged away, deleted) has fewer
    // than were answered: none is left unanswered, never a negative count.
    const int notAnswered = std::max(0, questionsInChapter - answered);
    const QString cr = fw::CR();
    const QString gap = cr + cr;
    return QStringLiteral("Chapter Name: ") + s.chapter + gap + QStringLiteral("Date Of Access:  ") + s.date + cr +
        QStringLiteral("Time Of Access: ") + s.timeOfDay + cr + QStringLiteral("Time Duration:  ") + s.duration + gap +
        QStringLiteral("Number Of Questions Answered Correctly: ") + s.correct + cr +
        QStringLiteral("Number Of Questions Answered Incorrectly:  ") + s.incorrect + gap +
        QStringLiteral("Total Number Of Questions Answered:  ") + number(answered) + cr +
        QStringLiteral("Total Number Of Questions Not Answered:  ") + number(notAnswered) + gap +
        QStringLiteral("Score:  ") + Percentage::Read(s.score).Words() + cr + QStringLiteral("Last Question Answered:  ") + s.answered + gap +
        s.chapter + QStringLiteral(" Has A Total Of ") + number(questionsInChapter) + QStringLiteral(" Questions.") +
        cr + QStringLiteral("Total Number Of Incorrectly Answered Questions Since Last Reset: ") + s.wrongSinceReset +
        gap + QStringLiteral("Total Number Of Questions In Application:") + s.questionsInBank + cr;
}

} // namespace results
