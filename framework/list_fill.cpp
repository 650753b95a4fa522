/*
 * Fills a list box in batches. Add gathers rows, and when the pace is due it hands them to the
 * list and yields. A rows version that differs from the one this fill last left marks the fill
 * overtaken, and from then on rows are dropped.
 */
#include "framework/list_fill.h"

namespace fw {

ListFill::ListFill(Listbox& list) : list_(list)
{
    list_.DeleteAllRows();
    rowsVersion_ = list_.RowsVersion();
}

ListFill::~ListFill()
{
    Finish();
}

bool ListFill::Add(const QString& text, const QVariant& tag)
{
    return Add(QStringList{text}, tag);
}

bool ListFill::Add(const QStringList& cells, const QVariant& tag)
{
    if (overtaken_)
        return false;
    gathered_.append(ListRow{cells, tag});
    if (pace_.Due()) {
        // What is gathered is shown before the windows get their turn.
        HandOver();
        pace_.Yield();
        overtaken_ = overtaken_ || list_.RowsVersion() != rowsVersion_;
    }
    return !overtaken_;
}

bool ListFill::Finish()
{
    HandOver();
    return !overtaken_;
}

void ListFill::HandOver()
{
    if (!overtaken_ && list_.RowsVersion() != rowsVersion_)
        overtaken_ = true;
    if (!overtaken_ && !gathered_.isEmpty()) {
        list_.AddRows(gathered_);
        // Read again after adding, so this fill's own rows are not taken for another's change.
        rowsVersion_ = list_.RowsVersion();
    }
    gathered_.clear();
}

} // namespace fw
