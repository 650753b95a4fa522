#pragma once
#include <QChar>
#include <QString>
#include <QStringList>

namespace spelling {

// The dictionary's 84 lists are named
//   "letters_" + length class + "_" + letter group + "_start" | "_end".

// "2" .. "14" for those lengths, "15plus" for 15 characters or more.
QString LengthClass(qsizetype length);

// "a_e", "f_o" or "p_z" by the code of an (already lower-cased) character:
// up to 'e', 'f' to 'o', 'p' and above. In Mac Roman and in Unicode alike,
// every character outside ASCII has a code above 127 and so falls in "p_z".
QString LetterGroup(QChar lowered);

// "_a_e_start" etc.: the file suffix a list name takes for one pass.
QString StartSuffix(QChar lowered);
QString EndSuffix(QChar lowered);

// The list name without its suffix, e.g. "letters_5" or "letters_15plus".
QString ListBaseName(qsizetype length);

// All 84 list names, lengths ascending, start lists before end lists.
QStringList AllListNames();

inline constexpr int kListCount = 84;

// The position in AllListNames() of the start (or end) list for a word of
// that length whose first (or last) lowered character is given; -1 for a
// length below 2, which has no list.
int ListSlot(qsizetype length, QChar lowered, bool start);

} // namespace spelling
