#pragma once
#include <QString>

// A question's answer letter: which option it names, whether a typed letter
// may be stored, and the letter as it is stored and read. Every road that
// stores a typed letter and every reader that asks which option is the right
// one goes through here, so the letter's case matters nowhere else.
namespace questions {

// The option a question's answer names: 0 for A to 3 for D, in either case
// (an older bank may hold "c"), with blanks around it counting for nothing,
// as the card's text is stored trimmed. -1 for any other answer: no option is
// the right one.
int OptionOf(const QString& answer);

// Whether a question's answer names one of its four options (OptionOf).
// Any other answer no pick could match, so no road stores one that is
// typed; a row an older bank holds with another is shown and judged as it is.
bool IsAnswerLetter(const QString& text);

// A question's answer as it is stored and read: a letter that names an
// option upper-case and without blanks around it ("c" and " C" are "C");
// any other text as it is. The roads that store a typed letter store it so;
// a lower-case letter an older bank holds stays in the file as it is and is
// read so (shown, printed, read aloud).
QString AnswerLetter(const QString& answer);

} // namespace questions
