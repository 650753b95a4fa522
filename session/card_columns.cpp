#include "session/card_columns.h"

#include "db/answer_letter.h"
#include "framework/text.h"

namespace card {

void FillCard(frmMain& w, Road road)
{
    // The row as stored onto the card: no edit of the user's.
    StoredCard::Fill fill(w);
    for (const CardColumn& column : kCardColumns)
        if (column.Takes(road) && column.field)
            column.field(w)->SetText(AsRead(column, w.Questions().Text(column.column)));
}

QString AsRead(const CardColumn& column, const QString& text)
{
    return column.column == questions::Answer ? questions::AnswerLetter(text) : text;
}

QString CardValue(const frmMain& w, const CardColumn& column)
{
    return AsRead(column, fw::Trim(column.field(w)->Text()));
}

} // namespace card
