#pragma once
#include <QChar>
#include <QString>
#include <cstdint>

// Text and number helpers in the style the program's code is written in:
// positions are 1-based, lengths count UTF-16 characters (the same units as
// the text controls' selection positions), and the plain comparison of two
// texts ignores letter case.
namespace fw {

// The program's line break: carriage return, character 13.
inline constexpr QChar kCR{13};
QString CR();
// The text with each CR LF and lone LF made the program's CR.
QString WithCRLineBreaks(QString text);

// The text with each line break (CR LF, CR, LF, a line or paragraph
// separator) made a blank, as a single-line text area keeps it.
QString OnOneLine(QString text);

// The text without control characters other than tab and line breaks, as a
// text field keeps it: a NUL in a stored text would cut it short for
// SQLite's functions.
QString WithoutControlCharacters(const QString& text);
// The text as a text field keeps it: without those control characters, at
// most `limit` characters (0: no limit).
QString AsFieldText(const QString& text, int limit);

// The number at the start of a text: leading white space is skipped, then an
// optional sign, digits with an optional decimal point and an optional
// exponent are read; reading stops at the first other character.
// "12pt" -> 12, " 3.5x" -> 3.5, "-2" -> -2, "" -> 0, "abc" -> 0.
double Val(const QString& text);

// True when the whole text, apart from white space around it, is one number
// as Val reads it. An empty text is not numeric.
bool IsNumeric(const QString& text);

// Whole-number formatting. The pattern is one or more "0"s: the value is
// rounded to a whole number (halves away from zero: 2.5 -> "3", -2.5 -> "-3")
// and written with at least as many digits as the pattern has zeros, without
// grouping. Format(5, "00") -> "05". Any other pattern throws
// std::invalid_argument, since the program only ever passes these.
QString Format(double value, const QString& pattern);

// Decimal text of a number: whole values without a decimal point
// (Str(12) -> "12"), others in the shortest form that reads back exactly.
QString Str(double value);

// The text from 1-based position start on (a start below 1 counts as 1);
// empty when start lies past the end or length is 0 or less.
QString Mid(const QString& text, int start);
QString Mid(const QString& text, int start, int length);
// The first / last count characters; empty for a count of 0 or less.
QString Left(const QString& text, int count);
QString Right(const QString& text, int count);
int Len(const QString& text);

// Fields of a text cut at a separator; empty pieces count ("a,,b" has 3).
// The separator is matched ignoring case. An empty text has no fields
// (CountFields("", ",") == 0); an empty separator leaves the text one field.
int CountFields(const QString& text, const QString& separator);
// The 1-based n-th field; empty when there is no such field.
QString NthField(const QString& text, const QString& separator, int n);

// White space (blanks, tabs, line breaks) removed at both ends / the start / the end.
QString Trim(const QString& text);
QString LTrim(const QString& text);
QString RTrim(const QString& text);

QString Uppercase(const QString& text);
QString Lowercase(const QString& text);

// The largest whole number not above value.
double Floor(double value);

// Compares two texts: -1, 0 or 1. Mode 0 compares character codes, so case
// counts ("a" > "B"); any other mode ignores case.
int StrComp(const QString& a, const QString& b, int mode);

// The program's ordinary text equality: letter case is ignored.
bool Same(const QString& a, const QString& b);

// A real assigned to a 32-bit whole number: the fraction is dropped (toward
// zero); values beyond the range give the nearest end; NaN gives 0.
std::int32_t ToInt32(double value);

// 1-based position of find in text at or after start, ignoring case; 0 when
// it is not there or find is empty.
int InStr(const QString& text, const QString& find);
int InStr(int start, const QString& text, const QString& find);

// The first / every occurrence of find replaced, matched ignoring case.
// An empty find leaves the text as it is.
QString Replace(const QString& text, const QString& find, const QString& replacement);
QString ReplaceAll(const QString& text, const QString& find, const QString& replacement);

// The character with a Unicode code (empty for an invalid code), and the code
// of a text's first character (0 for an empty text).
QString Chr(int code);
int Asc(const QString& text);

} // namespace fw
