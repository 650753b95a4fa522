/*
 * Keeps decoded WordLists for one volume and encoding. list() decodes a name on its first request
 * and records a null entry for a name the volume lacks. listInSlot adds an array indexed by
 * AllListNames position, so repeated slot look-ups skip hashing. Both first call startOverIfOther,
 * which drops everything when the volume serial or the encoding object changes.
 */
#include "spelling/core/word_list_cache.h"

namespace spelling {

void WordListCache::startOverIfOther(const DictionaryVolume& volume, const TextEncoding& encoding)
{
    if (volume.serial() == volumeSerial_ && &encoding == encoding_)
        return;
    lists_.clear();
    // The slots point into lists held by lists_, so they are cleared together with it.
    slots_.fill(nullptr);
    slotKnown_.fill(false);
    volumeSerial_ = volume.serial();
    encoding_ = &encoding;
}

const WordList* WordListCache::list(const DictionaryVolume& volume, const TextEncoding& encoding, const QString& name)
{
    startOverIfOther(volume, encoding);
    auto it = lists_.constFind(name);
    if (it == lists_.cend()) {
        std::shared_ptr<const WordList> loaded;
        if (const auto data = volume.child(name))
            loaded = std::make_shared<const WordList>(SplitLines(encoding.decode(*data)));
        // A null entry is stored too, so a missing name is not looked up in the volume again.
        it = lists_.insert(name, std::move(loaded));
    }
    return it->get();
}

const WordList* WordListCache::listInSlot(const DictionaryVolume& volume, const TextEncoding& encoding, int slot)
{
    startOverIfOther(volume, encoding);
    if (!slotKnown_[slot]) {
        // The slot must lie in 0 to 83; names is built once for the whole run.
        static const QStringList names = AllListNames();
        slots_[slot] = list(volume, encoding, names[slot]);
        // slotKnown_ is kept apart from slots_ because null is a valid cached answer.
        slotKnown_[slot] = true;
    }
    return slots_[slot];
}

} // namespace spelling
