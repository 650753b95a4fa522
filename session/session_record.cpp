/*
 * Builds the session as the test window shows it, and writes or checks the ten session columns of
 * the settings row. SessionScreenOf leaves the record's total, key and chapter empty for the
 * filing to decide. SetSessionColumns and HoldsSession cover the same ten columns, so a row can be
 * compared with a record before it is written again.
 */
#include "session/session_record.h"

#include "framework/text.h"
#include "session/card.h"
#include "session/question_queries.h"
#include "session/session_owner.h"
#include "testwindow/frm_main.h"
#include "testwindow/settings_row.h"

#include <utility>

SessionScreen SessionScreenOf(const frmMain& w)
{
    const frmMain::ScoreBoxText scores = w.ScoreBox();
    // The card holds a question only outside add mode and when the question set stands on a row;
    // otherwise cardKey stays empty.
    const bool cardHoldsQuestion = !w.AddMode && card::HasCurrentRow(w.Questions());
    return SessionScreen{
        .shown =
            SessionRecord{
                .correct = scores.right,
                .incorrect = scores.wrong,
                .score = scores.score,
                .count = scores.answered,
                .stopwatch = w.txtTimer2->Text(),
                .date = w.lblDate->Text(),
                .time = w.lblTime->Text(),
                .total = QString(),
                .key = QString(),
                .chapter = QString(),
            },
        .window = w.Chapter(),
        .numberInChapter = w.txtQNUM->Text(),
        .numberInBank = w.txtCall->Text(),
        .cardHoldsQuestion = cardHoldsQuestion,
        .cardKey = cardHoldsQuestion ? w.Session().KeyOf(w.Questions()) : QString(),
    };
}

void SetSessionColumns(settings_row::Write& write, const SessionRecord& session)
{
    write.SetText(settings1::Correct, session.correct);
    write.SetText(settings1::Incorrect, session.incorrect);
    write.SetText(settings1::Score, session.score);
    write.SetText(settings1::Count, session.count);
    write.SetText(settings1::balloon, session.stopwatch);
    write.SetText(settings1::Date1, session.date);
    write.SetText(settings1::Time1, session.time);
    write.SetText(settings1::Total, session.total);
    // The design leaves Call unused: it keeps the key beside the number.
    write.SetText(settings1::Call, session.key);
    write.SetText(settings1::Chapter, session.chapter);
}

bool HoldsSession(db::RowsView row, const SessionRecord& session)
{
    using namespace settings1;
    // Each column paired with the record field SetSessionColumns writes into it.
    const std::pair<settings1::Column, const QString*> columns[] = {
        {Correct, &session.correct}, {Incorrect, &session.incorrect}, {Score, &session.score},
        {Count, &session.count},     {balloon, &session.stopwatch},   {Date1, &session.date},
        {Time1, &session.time},      {Total, &session.total},         {Call, &session.key},
        {Chapter, &session.chapter}};
    // The first column whose read text differs from the record's trimmed text returns false; all
    // ten matching returns true.
    for (const auto& [column, text] : columns)
        if (settings_row::ReadText(row, column) != fw::Trim(*text))
            return false;
    return true;
}
