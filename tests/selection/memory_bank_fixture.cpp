/*
 * Builds a three-chapter bank (Anatomy with four questions, kPats with two, Cardio with two),
 * writes each question's memory columns from one table, and sets every chapter's high score to
 * '80'. The loaders and the memory tests all start from this state. SetUp must run
 * SessionTest::SetUp first, because WriteBank and SetColumn write into the database it opens. The
 * free helpers read the test window's cursors, and the members read whole columns as
 * "question=value" lists that can be compared as they stand.
 */
#include "db/question_columns.h"
#include "tests/support/selected_rows.h"
#include "memory_bank_fixture.h"

#include "framework/windows.h"

#include <algorithm>

namespace selection_test {

const QString kPats = QStringLiteral("Pat's Öl");

QString A(int n)
{
    return QStringLiteral("Anatomy question %1").arg(n);
}

// Builds its text from kPats, so the quoted, non-ASCII chapter name is written in one place for
// the table below and for the tests.
QString P(int n)
{
    return kPats + QStringLiteral(" question %1").arg(n);
}

void MemoryBankTest::SetUp()
{
    SessionTest::SetUp();
    WriteBank(test_support::BankBuilder().Chapter("Anatomy", 4).Chapter(kPats, 2).Chapter("Cardio", 2));
    struct Memory {
        QString question;
        const char* x;
        const char* elephant;
        const char* remember;
        const char* level;
        const char* snoop;
    };
    const Memory memories[] = {
        {"Anatomy question 1", "X", "X", "X", "1", "A"},  {"Anatomy question 2", "", "X", "X", "2", "B"},
        {"Anatomy question 3", "", "", "R", "1", ""},     {"Anatomy question 4", "x", "", "X", "2", "C"},
        {kPats + " question 1", "X", "X", "X", "1", "D"}, {kPats + " question 2", "", "", "R", "2", ""},
        {"Cardio question 1", "", "", "X", "1", ""},      {"Cardio question 2", "", "", "X", "1", ""},
    };
    for (const Memory& m : memories) {
        SetColumn(m.question, "X", m.x);
        SetColumn(m.question, "Elephant", m.elephant);
        // Elephant and E get the same value, so the two columns start equal; the clear tests can
        // then show that E stays as it is while Elephant is cleared.
        SetColumn(m.question, "E", m.elephant);
        SetColumn(m.question, "Remember", m.remember);
        SetColumn(m.question, "FF", m.level);
        SetColumn(m.question, "Snoop", m.snoop);
    }
    // Every chapter's Line becomes '80', so HighScores() reads {"Anatomy=80", "Pat's Öl=80",
    // "Cardio=80"}; the Question Memory clear of the panel is expected to empty these.
    ASSERT_TRUE(Db().SQLExecute("UPDATE Chapters SET Line = '80'"));
}

void MemoryBankTest::ChooseOnHub(const QString& chapter)
{
    frmContents& hub = Hub();
    hub.ChooseChapter(chapter);
    // The fetch comes before GetLastScore, so the statistics, such as txtUn, are filled for the
    // chosen chapter before a test reads them.
    hub.cmdGet->Push();
    hub.GetLastScore();
}

QStringList Loaded(const frmMain& w)
{
    QStringList questions;
    // Walks a copy from its first row to EOF, so the order is the window's and its own position is
    // not moved.
    for (db::RowsCopy rows = w.Questions().Duplicate(); !rows.AtEOF(); rows.MoveNext())
        questions << rows.Field(questions::Question).StringValue();
    return questions;
}

void ExpectOnPosition(const frmMain& w, int position, const QString& question)
{
    const QString p = QString::number(position);
    EXPECT_EQ(w.txtQuestion->Text(), question);
    EXPECT_EQ(w.Questions().Text(questions::Question), question) << "the question cursor is on the card's row";
    EXPECT_EQ(w.txtSet->Text(), p);
    EXPECT_EQ(w.txtKey->Text(), p) << "the marks cursor is on the same position";
    // A bar over no questions stands at 0.
    EXPECT_EQ(w.ProgressBar1->Value(), std::min(position, w.Questions().RecordCount()));
    EXPECT_EQ(w.ProgressBar1->Maximum(), w.Questions().RecordCount());
    EXPECT_EQ(w.txtCount->Text(), QString::number(w.Questions().RecordCount()));
}

QStringList MemoryBankTest::ColumnOfAll(const QString& column)
{
    QStringList values;
    // Column names are the tests' own constants.
    for (db::RecordSet rows = test_support::Rows(Db().SQLSelect("SELECT Question, \"" + column + "\" FROM Questions ORDER BY rowid"));
         !rows.AtEOF(); rows.MoveNext())
        values << rows.IdxField(1).StringValue() + "=" + rows.IdxField(2).StringValue();
    return values;
}

QStringList MemoryBankTest::HighScores()
{
    QStringList scores;
    for (db::RecordSet rows = test_support::Rows(Db().SQLSelect("SELECT Chapter, Line FROM Chapters ORDER BY rowid")); !rows.AtEOF();
         rows.MoveNext())
        scores << rows.IdxField(1).StringValue() + "=" + rows.IdxField(2).StringValue();
    return scores;
}

} // namespace selection_test
