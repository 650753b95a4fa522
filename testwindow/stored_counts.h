#pragma once
#include <QHash>
#include <QSet>
#include <QString>

#include "testwindow/score_box.h"

#include <optional>

// What a stored session hands back to the test window as its set is loaded
// (the resume, a saved session, the last session's report): the questions it
// counted, by key; every copy whose own key is not taken (none, or one whose
// question does not hold the copy), with the key of the question it was
// matched to, or none; and the answered copies that name none, by their
// position in the set they come with.
struct StoredCounts {
    QSet<QString> keys;
    QHash<int, QString> keysOfCopies; // position -> the key of the question the copy names, or empty
    QSet<int> keylessPositions;
    // The score box it stored, which the session's counts start from;
    // nothing where the session keeps its own (a report's printout).
    std::optional<test_window::ScoreBoxText> shown;
};
