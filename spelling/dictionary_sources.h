#pragma once
#include "spelling/core/text_encoding.h"
#include "spelling/core/word_list.h"

#include <QString>

// The word lists and the user dictionary of the open dictionary, as the
// look-ups read them. Lists stay in memory once read; the user dictionary is
// re-read whenever its file changes.
namespace MagicSpeller::sources {

// The dictionary encoding, Mac Roman while none is set.
const spelling::TextEncoding& dictionaryEncoding();

// The list of that name in the open dictionary; null when no dictionary is
// open or the dictionary lacks it (a missing list reads as no words).
const spelling::WordList* wordList(const QString& name);
// The same for a list of spelling::AllListNames(), by its position there.
const spelling::WordList* wordListInSlot(int slot);

// The user dictionary's words; empty when it is not set, missing or unreadable.
const spelling::WordList& userWords();

// Appends a word to the user dictionary file; false when it cannot be opened.
bool appendUserWord(const QString& word);

} // namespace MagicSpeller::sources
