#pragma once
#include "spelling/core/dictionary_volume.h"
#include "spelling/core/text_encoding.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace fw {
class TextArea;
}

// The spell checker's engine: one set of state for the whole program and
// the functions that work on it. Everything runs on the event thread.
namespace MagicSpeller {

// ---- Module state -------------------------------------------------------

// The open dictionary; null while none is open, and then no word is flagged.
extern std::unique_ptr<spelling::DictionaryVolume> MagicSpellerDB;
// The user dictionary file; empty until the first successful opening sets it.
extern QString MagicSpellerUserDictLoc;
// The encoding of the word lists and the user dictionary; null before opening.
extern const spelling::TextEncoding* gDictEncoding;
// The most suggestions offered for one word.
extern int MagicSpeller_maxSuggestions;
// The suggestions found for the last word looked up, best first.
extern QStringList MagicSpeller_wordSuggestions;
// The suggestion search's working list: "score<TAB>word" entries in the order found.
extern QStringList initialSuggestions;
// Colours of a misspelled word and of text that passes.
extern QColor MagicSpeller_hiliteColor;
extern QColor MagicSpeller_textColor;
// The Spell Check dialog's left and top edge.
extern int windowX;
extern int windowY;
// Plain texts a dialog check works on, and the same texts after it.
extern QStringList MagicSpeller_stringsToCheck;
extern QStringList MagicSpeller_checkedStrings;
// Where the dialog check stands in the text it is working through.
extern QString checkedStringText;
extern int checkedStringWordNum;
extern int checkedStringWordStart;
extern int checkedStringWordEnd;
// The word being checked, offered or replaced.
extern QString thisWord;
// Words ignored in the dialog for the rest of the run.
extern QStringList ignoreList;
// Caret offsets of the inline check and of the contextual menu.
extern int originPos;
extern int preCMselStart;
// True while the engine itself recolours or edits a text area.
extern bool gDisableInlineChecking;
// Scores suggestions with the quick score instead of the edit distance.
extern bool MagicSpeller_faster;

// ---- Dictionary and word check -----------------------------------------

// Opens the dictionary volume at that path (or one of the same name in the
// application's folder), takes its encoding and finds or creates the user
// dictionary beside it. Tells the user when no dictionary can be opened.
void MagicSpeller_initialize(const QString& dictionaryFile);

// True when the word is misspelled; with withSuggestions, a misspelled word's
// suggestions are also left in MagicSpeller_wordSuggestions.
bool wordSpelledWrong(const QString& word, bool withSuggestions);

// The text in the dictionary encoding with line breaks and punctuation turned
// into blanks; it keeps the text's length, so offsets stay valid.
QString stripNonWordChars(const QString& text);

// ---- Suggestions ----------------------------------------------------------

// Leaves the best replacements for the misspelled word in MagicSpeller_wordSuggestions.
void getSuggestions(const QString& word);
// Appends to initialSuggestions the entries of one source ("userWords" or a
// list name such as "letters_5") that begin or end like the word.
void getSuggestionsSearchCriteria(const QString& word, const QString& source);
// Levenshtein distance; letters of different case differ.
int EditDistance(const QString& a, const QString& b);
// The quick score as decimal text (lower is better); empty when either is empty.
QString compareWords(const QString& a, const QString& b);
// True when the first character's code is one the engine treats as upper case.
bool MagicSpeller_isUppercase(const QString& s);

// ---- User dictionary --------------------------------------------------------

// What became of a word to be learned.
enum class Learning {
    Learned,
    Refused,          // empty, or holding a line break, tab or other control character
    NoUserDictionary, // no user dictionary was ever found
    NotOpened,        // the file could not be opened or written
};
// Appends a learned word to the user dictionary as exactly one line; the
// next look-up sees it. Shows no message.
Learning learnWord(const QString& word);
// What to tell the user about it; empty once the word is learned.
QString learningMessage(Learning outcome);
// learnWord, true when the word was learned.
bool appendToUserDictionary(const QString& word);

// ---- Checking text areas ------------------------------------------------------

// Text areas waiting for a check; callers append at the end.
extern QList<fw::TextArea*> MagicSpeller_fieldsToCheck;
// Shows the Spell Check dialog over the waiting areas and returns when it closes.
void MagicSpeller_checkSpelling();
// Colours the misspelt words of the waiting areas, then empties the list
// (only with a dictionary loaded; otherwise it does nothing).
void MagicSpeller_hiliteErrors();

// ---- The dialog check (the Spell Check window drives it) ----------------------

// One search step: finds the next misspelled word, walking back from the
// current one, and shows it in the open Spell Check window, or tells the
// window that the check is complete.
void checkSpellingWithDialog();
// The user's decisions on the word shown; each searches on before it returns.
void skipWord();
void ignoreWord();
// Does nothing with an empty replacement: the word stays shown.
void replaceWord(const QString& replacement);
void addWord(const QString& word);
// True when the word is ignored for the rest of the run (letter case aside).
bool ignoringWord(const QString& word);
// Drops the check's state when the window closes; corrections made stay.
void endSpellCheck();

// ---- Checking as the user types (MagicSpellerTA) --------------------------------

// The text area the inline check or the contextual menu works in.
extern fw::TextArea* theField;
// Selects, in theField, the whole word at originPos (the word holding the
// character there or, when that is a blank, the word ending just before it)
// and keeps it in thisWord; an empty selection and word where there is none.
void getThisWord();
// What a spelling item of the contextual menu does.
enum class MenuChoice { Nothing, Replace, Learn };
// Carries out a chosen spelling item on the word selected in theField: puts
// the replacement in its place, or learns it; then puts the caret back where
// the menu found it, shifted by the change of length before it.
void MagicSpeller_CMreplace(MenuChoice choice, const QString& replacement = QString());

} // namespace MagicSpeller
