// The hub's buttons that start a test or a drill in the test window. Each
// hands the test window one request (frmContents::RequestFor), taken from
// the hub's own choice before anything else happens. Beside an open test, a
// launcher that starts something else stores the open test first, as
// File > Exit does, then starts what the user chose. A launcher that hides
// the hub does so once the test window has done what it asked. Buttons that
// open a feature's window get their handlers from that feature's folder.
#include "contents/frm_contents.h"

#include "db/question_columns.h"
#include "desktop/read_or_tell.h"
#include "framework/dialogs.h"
#include "framework/dispatch.h"
#include "framework/text.h"
#include "framework/windows.h"
#include "testwindow/frm_main.h"

namespace {

using Set = frmMain::Request::Set;

// The open test through its door, then the request: true when the test
// window is shown afterwards (an empty drill goes back to the hub, which
// must then stay).
bool StartInPlaceOfTheOpenTest(const frmMain::Request& request)
{
    return frmMain::Open(request, frmMain::LeaveOpenTest(frmMain::Road::kAnotherTest));
}

// Whether the open test holds this question, so the hub's list of wrong
// answers can find it there.
bool OpenTestHolds(const QString& question)
{
    if (!fw::IsOpen<frmMain>())
        return false;
    for (db::RowsCopy row = fw::Win<frmMain>().Questions().Duplicate(); !row.AtEOF(); row.MoveNext())
        if (fw::Same(row.Field(questions::Question).StringValue(), question))
            return true;
    return false;
}

QString ResumeBesideAnOpenTest()
{
    return QStringLiteral("Resume Test stores the open test first, as Exit does: it becomes the last saved test, "
                          "and Resume Test reopens it where you left it. Store the open test and resume it?");
}

} // namespace

frmMain::Request frmContents::RequestFor(frmMain::Request::Set set) const
{
    return {.chapter = ChosenChapter(),
            .set = set,
            .maximized = fw::Same(txtDetect->Text(), QStringLiteral("Max")),
            .highScore = HighScoreOfChoice(),
            .question = QString(),
            .resumeAgreed = false};
}

void frmContents::cmdLoadChapter_Action()
{
    if (txtChapter->Text().isEmpty()) {
        fw::MsgBox(QStringLiteral("There is no chapter selected. Please create or select a chapter first."));
        return;
    }
    if (StartInPlaceOfTheOpenTest(RequestFor(Set::kTest)))
        Hide();
}

void frmContents::List1_DoubleClick()
{
    if (StartInPlaceOfTheOpenTest(RequestFor(Set::kTest)))
        Hide();
}

// The whole bank is chosen on the hub as it is started (or found empty): a
// bank that cannot be read, or an open test that stays, leaves the hub's
// choice alone.
void frmContents::cmdLoadAll_Action()
{
    // Only an empty bank is refused; a bank with every question answered loads.
    db::RecordSet any;
    if (!desktop::ReadOrTell(ZelD.SQLSelect(QStringLiteral("select ID from Questions limit 1")), any,
                             QStringLiteral("The questions of the bank")))
        return;
    if (any.AtEOF()) {
        ChooseChapter(QStringLiteral("All"));
        cmdGet->Push();
        fw::MsgBox(QStringLiteral("Does not appear to be any questions available.  Please make sure you have created a "
                                  "chapter and have added questions."));
        return;
    }
    const frmMain::LeavingPassage left = frmMain::LeaveOpenTest(frmMain::Road::kAnotherTest);
    if (!left.Stored())
        return;
    ChooseChapter(QStringLiteral("All"));
    cmdGet->Push();
    if (frmMain::Open(RequestFor(Set::kTest), left))
        Hide();
}

void frmContents::PushButton1_Action()
{
    if (txtUn->Text() == QStringLiteral("0")) {
        fw::MsgBox(QStringLiteral("There are no unanswered questions for ") + txtK->Text() + QStringLiteral(" ."));
        return;
    }
    if (StartInPlaceOfTheOpenTest(RequestFor(Set::kUnanswered)))
        Hide();
}

void frmContents::PushButton2_Action()
{
    if (StartInPlaceOfTheOpenTest(RequestFor(Set::kElephant)))
        Hide();
}

void frmContents::cmdMistakes_Action()
{
    StartInPlaceOfTheOpenTest(RequestFor(Set::kWrongAnswers));
}

// Resume Test beside an open test asks first: the open test is stored, so
// it is what Resume then reopens. No leaves the open test as it was.
void frmContents::cmdReLoad_Action()
{
    frmMain::Request request = RequestFor(Set::kResume);
    if (fw::IsOpen<frmMain>() && fw::Win<frmMain>().SessionTaken()) {
        if (fw::MsgBox(ResumeBesideAnOpenTest(), fw::kYesNo | fw::kQuestionIcon) != fw::kYes)
            return;
        request.resumeAgreed = true;
    }
    StartInPlaceOfTheOpenTest(request);
}

// A question double-clicked in the list of wrong answers is found in the
// open test when it holds it; else the test is stored and the chosen
// chapter opens on it. The empty rows between questions, and the row saying
// the list could not be read, do nothing.
void frmContents::List2_DoubleClick()
{
    const QString question = List2->Text();
    if (question.isEmpty() || wrongQuestionsUnread_)
        return;
    txtQuestion->SetText(question);
    frmMain::Request request = RequestFor(Set::kQuestion);
    request.question = question;
    if (OpenTestHolds(question))
        frmMain::ShowQuestionOfOpenTest(request);
    else
        StartInPlaceOfTheOpenTest(request);
}

void frmContents::List2_Open() {}

void frmContents::cmdExit_Action()
{
    EndProgram();
}
