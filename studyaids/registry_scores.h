#pragma once
#include "testwindow/percentage.h"

#include <QString>
#include <array>

// The registry exam's two computed scores, from the high scores as the bank
// stores them (whole percentages as text, empty where none is recorded).
namespace registry_scores {

// The five categories' scores added, an empty one as 0, and divided by 5;
// it cannot be read when one of them cannot.
Percentage Average(const std::array<QString, 5>& categories);
// The average itself while the all-categories test has no score; otherwise
// the mean of the two; it cannot be read when either cannot.
Percentage Total(const Percentage& average, const QString& allCategories);

} // namespace registry_scores
