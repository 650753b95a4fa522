// What the hub does when it is built: its own connection, the chapter list,
// the statistics and last session, the skin names and the window mode.
#include "contents/frm_contents.h"

#include "appearance/skin_table.h"
#include "desktop/database_connection.h"
#include "framework/dialogs.h"
#include "framework/dispatch.h"
#include "framework/text.h"
#include "session/failed_connection_end.h"

#include <utility>

// The fresh connection replaces the old one only once it works. A lock the
// user gives up on ends the program only while the hub is opening; once the
// hub is up, it keeps its connection and the caller leaves its work undone.
// The hub's opening, once a run, reads every page, so a damaged bank is told
// as damaged before anything shows it; later connections read the schema only.
bool frmContents::ConnectOrQuit()
{
    const bool opening = !ZelD.IsConnected();
    db::Database fresh;
    const desktop::Connection outcome =
        desktop::ConnectToQuestionDatabase(fresh, opening ? db::OpeningCheck::kEveryPage : db::OpeningCheck::kSchema);
    if (outcome == desktop::Connected::kYes) {
        ZelD = std::move(fresh);
        return true;
    }
    if (outcome == desktop::Connected::kCancelled) {
        if (!opening)
            return false;
        fw::MsgBox(desktop::CannotOpenMessage(fresh));
    }
    // Beside an open test, the test is filed before the program ends.
    session::FailedConnectionEnd::After(outcome);
    return false;
}

void frmContents::Event_Open()
{
    // Set first of all, as a mark that the window has opened; nothing reads it.
    txtWz->SetText(QStringLiteral("1"));
    ResizeMode(0);
    if (!ConnectOrQuit())
        return;
    grpQuillfin->SetVisible(true);
    CallSettings2();

    LoadList();
    // The hub opens on the last session's chapter.
    if (GetScore())
        ChooseChapter(txtChapterLook->Text());
    cmdGet->Push();
    cmbSkin->AddRows(appearance::SkinNames());
    ApplyStoredSkin();
    GetLastScore();

    txtDetect->SetText(StoredWindowMode());
    SetTitle(Title() + QStringLiteral(" - ") + txtDetect->Text());
    EnableWindowModeItems();
}

void frmContents::CallSettings2()
{
    // Not read: Screen keeps its value; the statistics, read at the opening
    // too, tell why.
    if (!ZelD.SQLSelect(QStringLiteral("select * from Recall")).Into(rs))
        return;
    Screen = rs.Field(QStringLiteral("Count")).StringValue();
}

// The stored skin's picture and its label set at open; the lists follow
// txtSkin by themselves. A name outside the table leaves the design look.
void frmContents::ApplyStoredSkin()
{
    const appearance::Skin* skin = appearance::FindSkin(txtSkin->Text());
    if (!skin)
        return;
    SetBackdrop(appearance::ImageOf(skin->hubPicture));
    ApplyLabelSet(skin->hubLabels);
}

void frmContents::Timer2_Action()
{
    if (fw::Same(txtDetect->Text(), QStringLiteral("Max")))
        Maximize();
}
