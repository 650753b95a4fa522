/*
 * Writes question-column values into the record set's current row in a single edit.
 */
#include "db/rows_view.h"

namespace db {

bool WriteColumns(RecordSet& row, const RowChanges& values)
{
    if (values.empty())
        return true;
    row.Edit();
    for (const auto& [column, value] : values)
        row.Field(column).SetStringValue(value);
    return row.Update();
}

} // namespace db
