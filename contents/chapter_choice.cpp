// Choosing a chapter, or the whole bank, in the hub.
#include "contents/frm_contents.h"

#include "desktop/read_or_tell.h"
#include "framework/cursor.h"
#include "framework/text.h"

namespace {

// The row that shows the chapter: the highlighted one when it does, else the
// first with that name as written, else in other capitals; -1 for none.
int RowShowing(const fw::Listbox& list, const QString& chapter)
{
    if (list.ListIndex() >= 0 && list.Text() == chapter)
        return list.ListIndex();
    for (int row = 0; row < list.ListCount(); ++row)
        if (list.List(row) == chapter)
            return row;
    for (int row = 0; row < list.ListCount(); ++row)
        if (fw::Same(list.List(row), chapter))
            return row;
    return -1;
}

} // namespace

void frmContents::ChooseChapter(const QString& chapter)
{
    const int row = chapter.isEmpty() ? -1 : RowShowing(*List1, chapter);
    // A choice whose row cannot be read is told and not made: it would be a
    // chapter without a row, whose test records no high score.
    chapters::ChapterRow chosen;
    if (!desktop::ReadOrTell(RowOfChoice(chapter, row), chosen, QStringLiteral("The chapter ") + chapter))
        return;
    txtK->SetText(chapter);
    txtChapter->SetText(chapter);
    cmdLoadChapter->SetEnabled(!fw::Same(chapter, QStringLiteral("All")));
    if (row != List1->ListIndex()) {
        followingChoice_ = true;
        List1->SetListIndex(row);
        followingChoice_ = false;
    }
    chosen_ = chosen;
    // A new chapter's name being typed, or a rename, merge or copy waiting
    // for its Commit, keeps the panel's source as it is.
    if (cmdNew->Enabled())
        txtNewChapter->SetText(List1->Text());
}

db::Read<chapters::ChapterRow> frmContents::RowOfChoice(const QString& chosen, int listRow)
{
    const QVariant row = listRow >= 0 ? List1->RowTag(listRow) : QVariant();
    if (!fw::Same(chosen, QStringLiteral("All")) && row.isValid() && List1->List(listRow) == chosen)
        return chapters::ChapterRow::Listed(row.toLongLong(), chosen);
    return chapters::RowNamed(ZelD, chosen);
}

void frmContents::List1_Change()
{
    if (followingChoice_)
        return;
    const QString chosen = List1->Text();
    ChooseChapter(chosen);
    txtNewChapter->SetText(chosen);
    cmdDelete->SetEnabled(!chosen.isEmpty());
    cmdGet->Push();
    GetLastScore();
}

void frmContents::List1_MouseEnter()
{
    fw::SetControlCursor(List1->Widget(), fw::MouseCursor::kFinger);
}

// "Find All": the whole bank; the list highlights no row (or one named "All").
// The high score shown stays.
bool frmContents::Reset_MouseDown(fw::EventArgs&)
{
    ChooseChapter(QStringLiteral("All"));
    cmdGet->Push();
    return false;
}

bool frmContents::Reset_KeyDown(fw::EventArgs&)
{
    return false;
}
