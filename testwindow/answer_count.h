#pragma once
#include <QString>

// A count of answers (right, wrong, answered), from 0 to the largest int.
// The one way in from stored text keeps it in range: a number below 0 is
// read as 0 and one past the largest as the largest, whatever another
// program wrote. Counting on from the largest stays there instead of
// wrapping round to a negative count. A count is made only from a count:
// the number goes in only through Read, and the copy is written out so that
// a count is not trivially copyable (std::bit_cast makes none from an int).
class AnswerCount {
public:
    constexpr AnswerCount() = default;
    constexpr AnswerCount(const AnswerCount& other) : value_(other.value_) {}
    constexpr AnswerCount& operator=(const AnswerCount& other)
    {
        value_ = other.value_;
        return *this;
    }

    // The number at the start of a stored or shown text, as fw::Val reads it
    // ("" and words are 0), kept within range.
    static AnswerCount Read(const QString& text);
    // A stored session's answered count, read so, beside the right and wrong
    // counts it stored; a session stored without one (an earlier version's
    // saved copy, a settings row another tool left empty) answered its right
    // and wrong ones together. Every reader of a stored session's answered
    // count asks this: the score box it comes back with, the hub's last
    // session and the printed test report.
    static AnswerCount ReadAnswered(const QString& answered, const QString& right, const QString& wrong);

    int Value() const { return value_; }
    // As the score box shows and the bank stores it.
    QString Text() const;

    // One more, at most the largest.
    AnswerCount Next() const;
    // Both together, at most the largest.
    AnswerCount Plus(AnswerCount other) const;
    // What was counted on from `earlier`: none when this is not more.
    AnswerCount Since(AnswerCount earlier) const;

    bool operator==(const AnswerCount&) const = default;

private:
    explicit constexpr AnswerCount(int value) : value_(value) {}

    int value_ = 0;
};
