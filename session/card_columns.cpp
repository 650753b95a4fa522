#include "session/card_columns.h"

namespace card {

void FillCard(frmMain& w, Road road)
{
    // The row as stored onto the card: no edit of the user's.
    StoredCard::Fill fill(w);
    for (const CardColumn& column : kCardColumns)
        if (column.Takes(road) && column.field)
            column.field(w)->SetText(w.Questions().Text(column.column));
}

} // namespace card
