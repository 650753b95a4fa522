#pragma once
#include "spelling/core/dictionary_volume.h"
#include "spelling/core/text_encoding.h"
#include "spelling/core/word_list.h"
#include "spelling/core/word_list_names.h"

#include <QHash>
#include <array>
#include <memory>

namespace spelling {

// The volume's lists, each decoded once and then kept: the volume is
// read-only for the whole run. Switching to another volume or encoding
// starts afresh.
class WordListCache {
public:
    // Null when the volume holds no item of that name.
    const WordList* list(const DictionaryVolume& volume, const TextEncoding& encoding, const QString& name);
    // The same for the list at that position of AllListNames().
    const WordList* listInSlot(const DictionaryVolume& volume, const TextEncoding& encoding, int slot);

private:
    void startOverIfOther(const DictionaryVolume& volume, const TextEncoding& encoding);

    quint64 volumeSerial_ = 0;
    const TextEncoding* encoding_ = nullptr;
    QHash<QString, std::shared_ptr<const WordList>> lists_; // null entry: not in the volume
    std::array<const WordList*, kListCount> slots_{};
    std::array<bool, kListCount> slotKnown_{};
};

} // namespace spelling
