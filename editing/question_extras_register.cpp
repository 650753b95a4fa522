#include "editing/frm_image.h"
#include "editing/frm_teach.h"
#include "editing/question_extras.h"
#include "framework/window_extensions.h"
#include "framework/windows.h"
#include "testwindow/frm_main.h"

namespace editing {

namespace {

// The picture and teach-text windows edit the test window's current
// question: they go when the test window goes, so that nothing they do later
// lands on a question no longer on the card.
void CloseEditorsWithTheTestWindow(frmMain& test)
{
    test.AddCloseAction([] {
        if (fw::IsOpen<frmImage>())
            fw::Win<frmImage>().Close();
        if (fw::IsOpen<frmTeach>())
            fw::Win<frmTeach>().Close();
    });
}

} // namespace

void RegisterQuestionExtras()
{
    fw::Extend<frmMain>(&AddUpgradePanel);
    fw::Extend<frmMain>(&AddNotesAndTeach);
    fw::Extend<frmMain>(&AddReadAloud);
    fw::Extend<frmMain>(&AddMediaButtons);
    fw::Extend<frmMain>(&CloseEditorsWithTheTestWindow);
}

} // namespace editing
