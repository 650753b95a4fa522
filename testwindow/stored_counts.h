#pragma once
#include <QHash>
#include <QSet>
#include <QString>

#include "testwindow/score_box.h"

#include <optional>

// What a stored session hands back to the test window as its set is loaded
// (the resume, a saved session, the last session's report): the questions it
// counted, by key; a copy saved without its question's key that names one in
// the bank, keyed by it; and the copies that name none, by their position in
// the set they come with.
struct StoredCounts {
    QSet<QString> keys;
    QHash<int, QString> keysOfCopies; // position -> the key of the question the copy names
    QSet<int> keylessPositions;
    // The score box it stored, which the session's counts start from;
    // nothing where the session keeps its own (a report's printout).
    std::optional<test_window::ScoreBoxText> shown;
};
