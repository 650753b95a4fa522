#include "spelling/magic_speller.h"

#include "spelling/dictionary_sources.h"

namespace MagicSpeller {

bool appendToUserDictionary(const QString& word)
{
    if (MagicSpellerUserDictLoc.isEmpty())
        return false;
    return sources::appendUserWord(word);
}

} // namespace MagicSpeller
