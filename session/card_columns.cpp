#include "session/card_columns.h"

namespace card {

const CardColumn* FindColumn(const QString& name)
{
    for (const CardColumn& column : kCardColumns)
        if (name.compare(QLatin1String(column.name), Qt::CaseInsensitive) == 0)
            return &column;
    return nullptr;
}

void FillCard(frmMain& w, Road road)
{
    for (const CardColumn& column : kCardColumns)
        if (column.Takes(road) && column.field)
            column.field(w)->SetText(w.Questions().Text(column.Name()));
}

} // namespace card
