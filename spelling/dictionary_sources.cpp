/*
 * Supplies the look-ups with their word lists and user dictionary through two objects, each
 * created on first use: a cache of lists read from the open volume, and the user dictionary
 * reader. Each call passes the current encoding, so both are read with whatever
 * MagicSpeller_initialize chose.
 */
#include "spelling/dictionary_sources.h"

#include "spelling/core/user_dictionary.h"
#include "spelling/core/word_list_cache.h"
#include "spelling/magic_speller.h"

namespace MagicSpeller::sources {

namespace {

spelling::WordListCache& listCache()
{
    static spelling::WordListCache cache;
    return cache;
}

spelling::UserDictionary& userDictionary()
{
    static spelling::UserDictionary dictionary;
    return dictionary;
}

} // namespace

const spelling::TextEncoding& dictionaryEncoding()
{
    return gDictEncoding ? *gDictEncoding : spelling::MacRomanEncoding();
}

const spelling::WordList* wordList(const QString& name)
{
    // With no volume open, this returns null without touching the cache.
    if (!MagicSpellerDB)
        return nullptr;
    return listCache().list(*MagicSpellerDB, dictionaryEncoding(), name);
}

const spelling::WordList* wordListInSlot(int slot)
{
    if (!MagicSpellerDB)
        return nullptr;
    return listCache().listInSlot(*MagicSpellerDB, dictionaryEncoding(), slot);
}

const spelling::WordList& userWords()
{
    return userDictionary().words(MagicSpellerUserDictLoc, dictionaryEncoding());
}

bool appendUserWord(const QString& word)
{
    return userDictionary().append(MagicSpellerUserDictLoc, dictionaryEncoding(), word);
}

} // namespace MagicSpeller::sources
