#pragma once
#include <QString>

// The reading window's review text: one item per question, in one of three
// forms, each item ending in its own line breaks (CR).
namespace review_text {

enum class Form {
    kNumbered,   // "1) " before each question
    kPlain,      // no numbers
    kAllAnswers, // numbered, the four lettered options listed too
};

// What an item is made of: the question card's texts for one question.
struct Card {
    QString number; // the walk's item number, as text
    QString question;
    QString a, b, c, d;
    QString answer; // "A" to "D"; anything else gives no answer part
    QString teach;
};

// The item of one question: its number (numbered forms), the question, the
// four options (all-answers form), the correct option's text and the teach
// text when there is one.
QString Item(Form form, const Card& card);

} // namespace review_text
