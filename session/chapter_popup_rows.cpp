#include "session/chapter_popup_rows.h"

#include "testwindow/frm_main.h"

namespace chapter_popup_rows {

bool Fill(frmMain& w)
{
    db::RecordSet chapters = w.ZelD.SQLSelect(QStringLiteral("select Chapter, _rowid_ AS RowKey from Chapters"));
    if (chapters.Error())
        return false;
    // From the end, so that no row before the chosen one moves.
    for (int row = w.cmb1->ListCount() - 1; row >= 1; --row)
        w.cmb1->RemoveRow(row);
    for (; !chapters.AtEOF(); chapters.MoveNext()) {
        w.cmb1->AddRow(chapters.Field(QStringLiteral("Chapter")).StringValue());
        w.cmb1->SetRowTag(w.cmb1->ListCount() - 1, chapters.Field(QStringLiteral("RowKey")).StringValue().toLongLong());
    }
    return true;
}

} // namespace chapter_popup_rows
