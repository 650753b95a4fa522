/*
 * Reads a count from text through fw::Val and keeps every result within 0 and the largest int:
 * Read clamps on the way in, and Next, Plus and Since clamp each step, so no sum or difference
 * leaves that range.
 */
#include "testwindow/answer_count.h"

#include "framework/text.h"

#include <cmath>
#include <limits>

namespace {

constexpr int kLargest = std::numeric_limits<int>::max();

} // namespace

AnswerCount AnswerCount::Read(const QString& text)
{
    const double number = fw::Val(text);
    // NaN fails both comparisons: as nothing, 0.
    if (!(number > 0))
        return AnswerCount();
    // Values at or above the largest, such as 1e300, are clamped before the cast, which for
    // doubles outside int's range would be undefined.
    if (number >= kLargest)
        return AnswerCount(kLargest);
    return AnswerCount(static_cast<int>(std::trunc(number)));
}

AnswerCount AnswerCount::ReadAnswered(const QString& answered, const QString& right, const QString& wrong)
{
    if (!fw::Trim(answered).isEmpty())
        return Read(answered);
    return Read(right).Plus(Read(wrong));
}

QString AnswerCount::Text() const
{
    return QString::number(value_);
}

AnswerCount AnswerCount::Next() const
{
    return AnswerCount(value_ == kLargest ? kLargest : value_ + 1);
}

AnswerCount AnswerCount::Plus(AnswerCount other) const
{
    // The test is written as value_ > kLargest - other so the check itself cannot overflow.
    return AnswerCount(value_ > kLargest - other.value_ ? kLargest : value_ + other.value_);
}

AnswerCount AnswerCount::Since(AnswerCount earlier) const
{
    return AnswerCount(value_ > earlier.value_ ? value_ - earlier.value_ : 0);
}
