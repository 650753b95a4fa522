/*
 * Builds one reading item from a question card: the number unless the form is plain, then the
 * question, then the four lettered options in the all-answers form, then the answer part and any
 * teach text, with each piece closed by CR breaks.
 */
#include "studyaids/review_text.h"

#include "db/answer_letter.h"
#include "framework/text.h"

namespace review_text {
namespace {

// A correct option D that reads so stands for all four options.
bool StandsForAll(const QString& d)
{
    return fw::Same(d, QStringLiteral("All the above.")) || fw::Same(d, QStringLiteral("All of the above."));
}

QString AnswerPart(Form form, const Card& card)
{
    const QString cr = fw::CR();
    const QString* options[] = {&card.a, &card.b, &card.c};
    // Below 0 gives no answer part; 0 to 2 pick a, b or c; anything higher reads as option D.
    const int option = questions::OptionOf(card.answer);
    if (option < 0)
        return QString();
    if (option < 3)
        return *options[option] + u' ' + cr + cr;
    // The all-answers form has listed the options already.
    if (form != Form::kAllAnswers && StandsForAll(card.d))
        return card.a + u' ' + cr + card.b + u' ' + cr + card.c + u' ' + cr + card.d + cr + cr;
    return card.d + u' ' + cr + cr;
}

} // namespace

QString Item(Form form, const Card& card)
{
    const QString cr = fw::CR();
    QString item;
    if (form != Form::kPlain)
        item += card.number + QStringLiteral(") ");
    item += card.question + u' ' + cr + cr;
    if (form == Form::kAllAnswers) {
        item += QStringLiteral("A) ") + card.a + u' ' + cr;
        item += QStringLiteral("B) ") + card.b + u' ' + cr;
        item += QStringLiteral("C) ") + card.c + u' ' + cr;
        item += QStringLiteral("D) ") + card.d + u' ' + cr + cr;
    }
    item += AnswerPart(form, card);
    // An empty teach text adds nothing, not even the three breaks.
    if (!card.teach.isEmpty())
        item += card.teach + cr + cr + cr;
    return item;
}

} // namespace review_text
