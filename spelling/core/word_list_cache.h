#pragma once
#include "spelling/core/dictionary_volume.h"
#include "spelling/core/text_encoding.h"
#include "spelling/core/word_list.h"

#include <QHash>
#include <memory>

namespace spelling {

// The volume's lists, each decoded once and then kept: the volume is
// read-only for the whole run. Switching to another volume or encoding
// starts afresh.
class WordListCache {
public:
    // Null when the volume holds no item of that name.
    const WordList* list(const DictionaryVolume& volume, const TextEncoding& encoding, const QString& name);

private:
    quint64 volumeSerial_ = 0;
    const TextEncoding* encoding_ = nullptr;
    QHash<QString, std::shared_ptr<const WordList>> lists_;   // null entry: not in the volume
};

} // namespace spelling
