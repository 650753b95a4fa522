#pragma once
#include <QString>

#include <optional>

// The number of questions a user types for a random test.
namespace selection {

// The notice for a typed text that is no count: that it is no number, or
// that the number is too large for a count.
QString RefusalOf(const QString& typed);
// The notice for a count of 0: a test needs at least one question.
QString NoQuestionsMessage();

// The typed text as a count: a whole number from 0 to 2147483647, digits only
// once the blanks around them are trimmed. Anything else (an empty text, a
// sign, a fraction, separators, a larger number) gives nothing.
std::optional<int> QuestionCount(const QString& typed);

} // namespace selection
