#include "session/chapter_popup_rows.h"

#include "chapters/chapter_queries.h"
#include "desktop/read_or_tell.h"
#include "testwindow/frm_main.h"

namespace chapter_popup_rows {

bool Fill(frmMain& w)
{
    std::vector<chapters::ChapterRow> listed;
    if (!desktop::ReadOrTell(chapters::ListedRows(w.ZelD), listed, QStringLiteral("The chapters")))
        return false;
    // From the end, so that no row before the chosen one moves.
    for (int row = w.cmb1->ListCount() - 1; row >= 1; --row)
        w.cmb1->RemoveRow(row);
    for (const chapters::ChapterRow& chapter : listed) {
        w.cmb1->AddRow(chapter.Name());
        w.cmb1->SetRowTag(w.cmb1->ListCount() - 1, chapter.RowId());
    }
    return true;
}

} // namespace chapter_popup_rows
