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
    if (number >= kLargest)
        return AnswerCount(kLargest);
    return AnswerCount(static_cast<int>(std::trunc(number)));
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
    return AnswerCount(value_ > kLargest - other.value_ ? kLargest : value_ + other.value_);
}
