#include "selection/tagged_sets.h"

#include "contents/frm_contents.h"
#include "framework/windows.h"
#include "testwindow/frm_main.h"

namespace selection {

namespace {

// A tag is found in the notes in any case, also inside a longer word.
void LoadTagged(frmMain& test, const char* tag)
{
    test.StartQuestions(test.ZelD.SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE UPPER(Memo) LIKE UPPER(?)"),
                                            {QStringLiteral("%") + QLatin1String(tag) + QStringLiteral("%")}),
                        frmMain::QuestionSet::Other());
}

// Opens the test window on the hub's choice, an open test stored first,
// then loads the set into it; the hub stays shown.
template <void (*Find)(frmMain&)> void ShowTestWindowAndFind(frmContents& hub)
{
    const frmMain::Request request = hub.RequestFor(frmMain::Request::Set::kTest);
    if (frmMain::Open(request, frmMain::LeaveOpenTest(frmMain::Road::kAnotherTest)))
        Find(fw::Win<frmMain>());
}

} // namespace

void FindChange(frmMain& test)
{
    LoadTagged(test, "CodeRQ");
}

void FindNew(frmMain& test)
{
    LoadTagged(test, "NTQ");
}

void FindScene(frmMain& test)
{
    LoadTagged(test, "SCQ");
}

void AddTaggedSetLaunchers(frmContents& hub)
{
    hub.On(frmContents::cmdChange_Action, [&hub] { ShowTestWindowAndFind<&FindChange>(hub); });
    hub.On(frmContents::cmdFindNew_Action, [&hub] { ShowTestWindowAndFind<&FindNew>(hub); });
    hub.On(frmContents::cmdScene_Action, [&hub] { ShowTestWindowAndFind<&FindScene>(hub); });
}

} // namespace selection
