#pragma once
#include <QString>

namespace questions {

// Whether a question's answer names one of its four options: A, B, C or D,
// in either case, as the picks are judged (blanks around it count for
// nothing, as the card's text is stored trimmed). Any other answer no pick
// could match, so no road stores one that is typed; a row an older bank
// holds with another is shown and judged as it is.
bool IsAnswerLetter(const QString& text);

} // namespace questions
