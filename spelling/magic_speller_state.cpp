/*
 * Shared speller state kept as globals in the namespace: the open dictionary, the user
 * dictionary's location, the encoding, the suggestion limit and lists, and the word and caret
 * bounds that the checking and word-finding code read and write.
 */
#include "spelling/magic_speller.h"

namespace MagicSpeller {

std::unique_ptr<spelling::DictionaryVolume> MagicSpellerDB;
QString MagicSpellerUserDictLoc;
const spelling::TextEncoding* gDictEncoding = nullptr;
int MagicSpeller_maxSuggestions = 0;
QStringList MagicSpeller_wordSuggestions;
// Holds "score<TAB>word" entries; getSuggestions leaves here, in the order found, those it did not
// take.
QStringList initialSuggestions;
QColor MagicSpeller_hiliteColor(0, 0, 0);
QColor MagicSpeller_textColor(0, 0, 0);
int windowX = 0;
int windowY = 0;
QStringList MagicSpeller_stringsToCheck;
QStringList MagicSpeller_checkedStrings;
QString checkedStringText;
int checkedStringWordNum = 0;
int checkedStringWordStart = 0;
int checkedStringWordEnd = 0;
QString thisWord;
QStringList ignoreList;
int originPos = 0;
int preCMselStart = 0;
bool gDisableInlineChecking = false;
bool MagicSpeller_faster = false;

} // namespace MagicSpeller
