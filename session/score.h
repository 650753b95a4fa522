#pragma once
#include <QString>

// The score box's numbers, whole numbers held as decimal text.
namespace score {

// The text's count plus one, as the score box writes it ("" counts as 0):
// within 0 and the largest int, as AnswerCount keeps it.
QString AddOne(const QString& count);

// Percent right of everything counted, without rounding up: 2 of 3 is 66,
// 97 of 97 is 100. Nothing counted scores 0.
int Percent(int right, int wrong);

// The score from the right and wrong counts as the score box holds them,
// each read as an AnswerCount.
QString ScoreText(const QString& right, const QString& wrong);

} // namespace score
