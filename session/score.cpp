#include "session/score.h"

#include "framework/text.h"
#include "testwindow/answer_count.h"

#include <cstdint>

namespace score {

QString AddOne(const QString& count)
{
    return AnswerCount::Read(count).Next().Text();
}

int Percent(int right, int wrong)
{
    // In whole numbers: dividing in floating point first can land just
    // below a whole percentage (97 of 97 would read 99).
    const std::int64_t counted = std::int64_t(right) + wrong;
    if (counted <= 0)
        return 0;
    return static_cast<int>(std::int64_t(right) * 100 / counted);
}

QString ScoreText(const QString& right, const QString& wrong)
{
    return fw::Format(Percent(AnswerCount::Read(right).Value(), AnswerCount::Read(wrong).Value()), QStringLiteral("0"));
}

} // namespace score
