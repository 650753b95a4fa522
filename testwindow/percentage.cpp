/*
 * Turns a stored score text or a computed int into one of three states, then shows it either as a
 * bare figure or as words. The two displays differ only for an unreadable score.
 */
#include "testwindow/percentage.h"

#include "framework/text.h"

#include <cmath>

Percentage Percentage::Read(const QString& stored)
{
    const QString text = stored.trimmed();
    if (text.isEmpty())
        return Percentage();
    if (!fw::IsNumeric(text))
        return Percentage(State::Unreadable, 0);
    const double number = fw::Val(text);
    // NaN fails both comparisons: unreadable.
    if (!(number >= 0 && number <= 100))
        return Percentage(State::Unreadable, 0);
    // Truncating rather than rounding keeps a score from rising: 99.9 becomes 99. The range check
    // comes first, so -0.5 stays unreadable even though truncating it would give 0.
    return Percentage(State::Readable, static_cast<int>(std::trunc(number)));
}

Percentage Percentage::Of(int percent)
{
    if (percent < 0 || percent > 100)
        return Percentage(State::Unreadable, 0);
    return Percentage(State::Readable, percent);
}

std::optional<int> Percentage::Value() const
{
    if (state_ != State::Readable)
        return std::nullopt;
    return value_;
}

QString Percentage::Figure() const
{
    switch (state_) {
    case State::None: return QString();
    case State::Readable: return QString::number(value_);
    case State::Unreadable: return QString::fromLatin1(kDash);
    }
    return QString();
}

QString Percentage::Words() const
{
    return state_ == State::Unreadable ? QString::fromLatin1(kCannotBeRead) : Figure();
}
