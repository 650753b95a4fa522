// What the hub does when it is built: its own connection, the chapter list,
// the statistics and last session, the skin names and the window mode.
#include "contents/frm_contents.h"

#include "contents/skin_names.h"
#include "db/installer.h"
#include "framework/dialogs.h"
#include "framework/dispatch.h"
#include "framework/folders.h"
#include "framework/text.h"

bool frmContents::ConnectOrQuit()
{
    ZelD = db::Database();
    if (ZelD.Connect(db::QuestionDatabasePath(fw::DocumentsFolder())))
        return true;
    fw::MsgBox(QStringLiteral("Cannot open the database.  Aborting."));
    fw::Quit();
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
    GetScore();
    cmdGet->Push();
    cmbSkin->AddRows(SkinNames());
    ApplyStoredSkin();
    GetLastScore();

    txtDetect->SetText(StoredWindowMode());
    SetTitle(Title() + QStringLiteral(" - ") + txtDetect->Text());
    EnableWindowModeItems();
}

void frmContents::CallSettings2()
{
    rs = ZelD.SQLSelect(QStringLiteral("select * from Recall"));
    rs.MoveFirst();
    Screen = rs.Field(QStringLiteral("Count")).StringValue();
}

void frmContents::ApplyStoredSkin()
{
    // The skins' pictures and label colours are not applied yet: the hub
    // keeps the stored name in txtSkin and its design look.
}

void frmContents::Timer2_Action()
{
    if (fw::Same(txtDetect->Text(), QStringLiteral("Max")))
        Maximize();
}
