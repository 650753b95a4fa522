#pragma once
#include <QHash>
#include <QSet>
#include <QString>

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
};
