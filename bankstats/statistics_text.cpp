/*
 * Turns a chapter's or the whole bank's counts into the hub's statistics: each count as a
 * whole-number string for the hidden fields, and the panel text built line by line with
 * carriage-return breaks.
 */
#include "bankstats/statistics_text.h"

#include <cmath>

namespace results {

namespace {

// Rounded to a whole number, halves away from zero, without grouping.
QString Whole(double value)
{
    return QString::number(static_cast<qint64>(std::round(value)));
}

} // namespace

BankStatistics DescribeStatistics(const QString& chapterShown, bool wholeBank, const BankCounts& counts)
{
    const QString cr(QChar(13)); // the program's line break
    const QString twoBreaks = cr + cr;

    BankStatistics s;
    s.incorrect = Whole(counts.incorrect);
    s.unanswered = Whole(counts.unanswered);
    s.answered = Whole(counts.answered);
    s.correct = Whole(counts.correct);
    // Guards against dividing by zero; with nothing answered the percent stays empty. Example: 2
    // correct of 3 answered gives 66.67, shown as "67".
    if (counts.answered != 0)
        s.percent = Whole(double(counts.correct) / double(counts.answered) * 100.0);

    const QString bank = Whole(counts.bank);
    // The first line counts the whole bank when it is chosen, else the chapter's questions.
    const QString n = wholeBank ? bank : Whole(counts.chapter);
    QString& t = s.text;
    t = chapterShown + QStringLiteral(" has ") + n +
        (n == QStringLiteral("1") ? QStringLiteral(" question.") : QStringLiteral(" questions.")) + twoBreaks;
    // With no wrong answers this one line stands in for both the incorrect and correct lines.
    if (counts.incorrect == 0) {
        t += QStringLiteral("You have not answered any question incorrectly in chapter ") + chapterShown +
            QStringLiteral(".") + twoBreaks;
    } else {
        t += s.incorrect +
            (wholeBank ? QStringLiteral("  Incorectly Answered Questions.")
                       : QStringLiteral("  Incorrectly Answered Questions.")) +
            cr;
        t += s.correct + QStringLiteral("  Correctly Answered Questions.") + twoBreaks;
    }
    t += QString(36, QLatin1Char('-')) + cr;
    t += s.answered + QStringLiteral("  Total Questions Answered.") + twoBreaks;
    t += s.unanswered + QStringLiteral(" Unanswered Questions.") + twoBreaks;
    if (counts.answered != 0)
        t += s.percent + QStringLiteral("%  From All Questions Answered") + twoBreaks;
    t += QStringLiteral("There are ") + bank +
        QStringLiteral(" Questions in Ardenvale Zeltmark Level 1 Quorvane Version 4.0") + twoBreaks;
    return s;
}

} // namespace results
