#pragma once
#include "spelling/core/dictionary_volume.h"

#include <QStringList>
#include <vector>

namespace spelling {

// The items of a dictionary volume made from a word collection: the encoding
// item "encoding=UTF-8" followed by all 84 word lists (empty ones included),
// each word in the lists of its length and of its first and last letter, in
// the collection's order, one per line. Words shorter than two characters
// and lines holding white space have no list and are left out.
std::vector<VolumeItem> BuildDictionaryItems(const QStringList& words);

// The same, as the bytes of the volume file.
QByteArray BuildDictionaryVolume(const QStringList& words);

} // namespace spelling
