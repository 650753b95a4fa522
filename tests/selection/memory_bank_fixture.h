#pragma once
// A small bank whose questions carry their memories, for the loaders of the
// test window and the memory clears:
//
//   question              X   Elephant  E   Remember  FF  Snoop
//   Anatomy question 1    X   X         X   X         1   A
//   Anatomy question 2        X         X   X         2   B
//   Anatomy question 3                      R         1
//   Anatomy question 4    x                 X         2   C
//   Pat's Öl question 1   X   X         X   X         1   D
//   Pat's Öl question 2                     R         2
//   Cardio question 1                       X         1
//   Cardio question 2                       X         1
//
// ("x" in lower case: the memories compare upper-cased.) Chapter "Pat's Öl"
// holds a quote and a letter beyond ASCII. Call numbers run 1 to 8 in this order.
#include "tests/support/session_fixture.h"

#include <QString>
#include <QStringList>
#include <ostream>

// Readable texts in the failures.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* os)
{
    *os << '{' << texts.join(QStringLiteral(" | ")).toStdString() << '}';
}

namespace selection_test {

class MemoryBankTest : public session_test::SessionTest {
protected:
    void SetUp() override;

    // The hub's choice as a click in its chapter list makes it, statistics included.
    void ChooseOnHub(const QString& chapter);

    // A column of every question, "question=value", in bank order.
    QStringList ColumnOfAll(const QString& column);
    QStringList HighScores();
};

// The questions the test window holds, in their order (the window's own
// cursor stays where it is).
QStringList Loaded(const frmMain& w);
// Position p of the test is on the card with every cursor: the question of
// row p, the marks cursor, txtSet and the progress bar.
void ExpectOnPosition(const frmMain& w, int position, const QString& question);

// The chapter with a quote and a letter beyond ASCII, and the questions of the bank.
extern const QString kPats; // "Pat's Öl"
QString A(int n);           // "Anatomy question n"
QString P(int n);           // "Pat's Öl question n"

} // namespace selection_test
