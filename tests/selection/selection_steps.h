#pragma once
// What the user does in the test window's search field and panels, and the
// questions the selection tests are written around.
#include "db/bank_content.h"
#include "db/question_columns.h"
#include "framework/events.h"
#include "framework/text.h"
#include "testwindow/frm_main.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace selection_test {

// A question whose options and notes are given (empty unless given).
inline db::BankQuestion Plain(const QString& chapter, const QString& question, const QString& option = QString(),
                              const QString& memo = QString())
{
    db::BankQuestion q;
    q.chapter = chapter;
    q.question = question;
    q.a = option;
    q.answer = "A";
    q.level = "1";
    q.memo = memo;
    return q;
}

// Types a text into a field and presses Return there.
inline void TypeAndReturn(fw::TextField* field, const QString& text)
{
    field->SetText(text);
    fw::EventArgs e;
    e.key = QString(fw::kCR);
    field->Raise("KeyDown", e);
}

// The question texts of every row of the test, in order; the card stays where it is.
inline QStringList TestQuestions(const frmMain& w)
{
    QStringList texts;
    for (db::RowsCopy row = w.Questions().Duplicate(); !row.AtEOF(); row.MoveNext())
        texts.append(row.Field(questions::Question).StringValue());
    return texts;
}

// The card, the marks cursor, the position label and the progress bar all on `position` of `rows`.
inline void ExpectStandingOn(const frmMain& w, int position, int rows)
{
    EXPECT_EQ(w.txtSet->Text(), QString::number(position));
    EXPECT_EQ(w.txtKey->Text(), QString::number(position)) << "the marks cursor on the same position";
    EXPECT_EQ(w.ProgressBar1->Value(), position);
    EXPECT_EQ(w.ProgressBar1->Maximum(), rows);
    EXPECT_EQ(w.txtCount->Text(), QString::number(rows));
}

} // namespace selection_test
