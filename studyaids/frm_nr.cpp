// The registry exam window: the six chapters' high scores, their average and
// total, launching one as a test, and its about text read aloud.
#include "studyaids/frm_nr.h"

#include "appearance/picture_resources.h"
#include "chapters/chapter_queries.h"
#include "contents/frm_contents.h"
#include "db/chapter_columns.h"
#include "desktop/read_or_tell.h"
#include "desktop/window_placement.h"
#include "framework/dialogs.h"
#include "framework/speech.h"
#include "framework/windows.h"
#include "studyaids/registry_scores.h"
#include "studyaids/study_connection.h"
#include "testwindow/frm_main.h"

FW_DEFINE_CONTROLS(frmNR, FRMNR_CONTROLS)

void frmNR::Layout()
{
    SetTitle(QStringLiteral("National Registry Simulated Exam"));
    SetSize(996, 365);
    SetResizable(false);
    SetTitleButtons(true, true, false);
    if (fw::PicturePtr backdrop = back1())
        SetBackdrop(backdrop->Image());
    desktop::CentreOnMainScreen(*this);
}

void frmNR::Event_Open()
{
    txtK->SetText(fw::Win<frmContents>().txtK->Text());
    for (const fw::Label* category : {txtAir, txtHeart, txtTra, txtMed, txtEMS, txtAll})
        List1->AddRow(category->Text());
    if (!GetScore())
        Close();
}

// Each score row's label is the chapter's name. A chapter without a
// Chapters row shows no score, and counts as 0 in the average.
bool frmNR::GetScore()
{
    if (!study_connection::Reconnect(ZelD))
        return false;
    const std::pair<fw::Label*, fw::TextField*> rows[] = {{txtAir, txt1}, {txtHeart, txt2}, {txtTra, txt3},
                                                          {txtMed, txt4}, {txtEMS, txt5},   {txtAll, txtScore1}};
    // Worked out from the scores as stored; each shown as a percentage, a
    // dash where a stored one is no percentage.
    std::array<QString, 6> stored;
    for (size_t i = 0; i < stored.size(); ++i) {
        if (!desktop::ReadOrTell(chapters::FindRow(ZelD, rows[i].first->Text()), rs, QStringLiteral("The high scores")))
            return true;
        stored[i] = rs.Field(chapter_table::Line).StringValue();
        rows[i].second->SetText(Percentage::Read(stored[i]).Figure());
    }
    const Percentage average = registry_scores::Average({stored[0], stored[1], stored[2], stored[3], stored[4]});
    txtScore->SetText(average.Figure());
    txtTotal->SetText(registry_scores::Total(average, stored[5]).Figure());
    return true;
}

void frmNR::List1_Change()
{
    txtChapter->SetText(List1->Text());
    txtK->SetText(List1->Text());
    GetScore();
}

void frmNR::List1_DoubleClick()
{
    // A double-click beside the rows, with nothing chosen, launches nothing.
    if (txtChapter->Text().isEmpty())
        return;
    LaunchChapter();
}

void frmNR::cmdLaunch_Action()
{
    if (txtChapter->Text().isEmpty()) {
        fw::MsgBox(QStringLiteral("Please Select A Chapter"));
        return;
    }
    LaunchChapter();
}

// The hub is told the chapter as a choice in its own list tells it, with its
// high score, so that the test's score is measured against this chapter's:
// once the open test has passed its door. A test the door keeps (typing kept,
// or not stored) leaves the hub's choice alone.
void frmNR::LaunchChapter()
{
    const frmMain::LeavingPassage left = frmMain::LeaveOpenTest(frmMain::Road::kAnotherTest);
    if (left.Stored()) {
        frmContents& hub = fw::Win<frmContents>();
        hub.ChooseChapter(txtChapter->Text());
        hub.GetLastScore();
        frmMain::Open(hub.RequestFor(frmMain::Request::Set::kTest), left);
    }
    Close();
}

void frmNR::cmdExit_Action()
{
    fw::Win<frmContents>().Show();
    Close();
}

void frmNR::cmdRead_Action()
{
    fw::Speak(txtRead->Text(), false);
}
