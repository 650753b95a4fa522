#include "spelling/core/word_list_cache.h"

namespace spelling {

const WordList* WordListCache::list(const DictionaryVolume& volume, const TextEncoding& encoding,
                                    const QString& name)
{
    if (volume.serial() != volumeSerial_ || &encoding != encoding_) {
        lists_.clear();
        volumeSerial_ = volume.serial();
        encoding_ = &encoding;
    }
    auto it = lists_.constFind(name);
    if (it == lists_.cend()) {
        std::shared_ptr<const WordList> loaded;
        if (const auto data = volume.child(name))
            loaded = std::make_shared<const WordList>(SplitLines(encoding.decode(*data)));
        it = lists_.insert(name, std::move(loaded));
    }
    return it->get();
}

} // namespace spelling
