/*
 * Combines the registry test's stored high scores into a five-category average and a total with
 * the all-categories score, and hands back any unreadable score unchanged.
 */
#include "studyaids/registry_scores.h"

#include "framework/text.h"

namespace registry_scores {

// Whole numbers as the test window's score is: the fraction is dropped.
Percentage Average(const std::array<QString, 5>& categories)
{
    int sum = 0;
    for (const QString& stored : categories) {
        const Percentage score = Percentage::Read(stored);
        if (score.IsUnreadable())
            return score;
        sum += score.Value().value_or(0);
    }
    // Example: 80, 75, empty, 90 and 60 add up to 305, and 305 / 5.0 gives 61.
    return Percentage::Of(fw::ToInt32(sum / 5.0));
}

Percentage Total(const Percentage& average, const QString& allCategories)
{
    const Percentage all = Percentage::Read(allCategories);
    if (all.IsNone() || !average.IsReadable())
        return average;
    if (all.IsUnreadable())
        return all;
    return Percentage::Of(fw::ToInt32((*average.Value() + *all.Value()) / 2.0));
}

} // namespace registry_scores
