// Choosing a chapter, or the whole bank, in the hub.
#include "contents/frm_contents.h"

#include "framework/cursor.h"
#include "framework/text.h"

void frmContents::List1_Change()
{
    const QString chosen = List1->Text();
    txtChapter->SetText(chosen);
    txtNewChapter->SetText(chosen);
    cmdDelete->SetEnabled(!txtChapter->Text().isEmpty());
    cmdLoadChapter->SetEnabled(!fw::Same(txtChapter->Text(), QStringLiteral("All")));
    txtK->SetText(chosen);
    cmdGet->Push();
    GetLastScore();
}

void frmContents::List1_MouseEnter()
{
    fw::SetControlCursor(List1->Widget(), fw::MouseCursor::kFinger);
}

// "Find All": the whole bank. The list keeps its row and the high score shown.
bool frmContents::Reset_MouseDown(fw::EventArgs&)
{
    cmdLoadChapter->SetEnabled(false);
    txtK->SetText(QStringLiteral("All"));
    txtChapter->SetText(QStringLiteral("All"));
    cmdGet->Push();
    return false;
}

bool frmContents::Reset_KeyDown(fw::EventArgs&)
{
    return false;
}
