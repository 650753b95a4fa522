// The buttons of the hub and of the test window that open a study aid. The
// hub's are hidden: nothing shows or presses them.
#include "contents/frm_contents.h"
#include "framework/dialogs.h"
#include "framework/window_extensions.h"
#include "framework/windows.h"
#include "studyaids/frm_nr.h"
#include "studyaids/frm_read.h"
#include "studyaids/frm_review.h"
#include "studyaids/frm_skill.h"
#include "studyaids/register.h"
#include "testwindow/frm_main.h"

namespace studyaids {

namespace {

// The chapter review takes the hub's place.
void ReviewChapter(frmContents& hub)
{
    fw::Win<frmReview>().Show();
    // Given up on a busy bank, the review closed itself: the hub stays.
    if (fw::IsOpen<frmReview>())
        hub.Hide();
}

void ShowSkillSheets(frmContents&)
{
    fw::Win<frmSkill>().Show();
}

void ShowRegistryExam(frmContents&)
{
    fw::Win<frmNR>().Show();
}

// The test window's "Review" buttons read one chapter; the whole bank is refused.
void ReadChapter(frmMain& test)
{
    if (test.Chapter().IsWholeBank()) {
        fw::MsgBox(QStringLiteral(
            "Cannot Use Review Mode When Selecting All Chapters. Select a single chapter to use this feature"));
        return;
    }
    fw::Win<frmRead>().Show();
}

// Options > "Review Chapter" is offered only when the test did not open on
// the whole bank; it reads whatever is loaded.
void ReadLoadedQuestions(frmMain&)
{
    fw::Win<frmRead>().Show();
}

void AddHubButtons(frmContents& hub)
{
    hub.On(frmContents::cmdReview_Action, [&hub] { ReviewChapter(hub); });
    hub.On(frmContents::cmdSkill_Action, [&hub] { ShowSkillSheets(hub); });
    hub.On(frmContents::cmdNR_Action, [&hub] { ShowRegistryExam(hub); });
}

void AddTestWindowButtons(frmMain& test)
{
    test.On(frmMain::cmdReview_Action, [&test] { ReadChapter(test); });
    test.On(frmMain::cmdReview1_Action, [&test] { ReadChapter(test); });
    test.On(frmMain::_OptionsReviewMode_Action, [&test] { ReadLoadedQuestions(test); });
}

} // namespace

void Register()
{
    fw::Extend<frmContents>(&AddHubButtons);
    fw::Extend<frmMain>(&AddTestWindowButtons);
}

} // namespace studyaids
