#include "studyaids/registry_scores.h"

#include "framework/text.h"

namespace registry_scores {

// Whole numbers as the test window's score is: the fraction is dropped.
int Average(const std::array<QString, 5>& categories)
{
    int sum = 0;
    for (const QString& score : categories)
        sum += fw::ToInt32(fw::Val(score));
    return fw::ToInt32(sum / 5.0);
}

int Total(int average, const QString& allCategories)
{
    if (allCategories.isEmpty())
        return average;
    return fw::ToInt32((average + fw::ToInt32(fw::Val(allCategories))) / 2.0);
}

} // namespace registry_scores
