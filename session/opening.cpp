// Opening the test window on the request the hub hands it: its own
// connection, the marks of the positions, the chapter pop-up, the stopwatch,
// the requested chapter (or the whole bank) with its first question on the
// card, the stored type and answer mode; and for a chapter without
// questions, a blank card and the offer to add some. Then what the request
// asks: a drill, the resume, a question found, a report printed.
#include "db/mark_columns.h"
#include "desktop/database_connection.h"
#include "desktop/menu_bars.h"
#include "desktop/read_or_tell.h"
#include "framework/clock.h"
#include "framework/dialogs.h"
#include "framework/dispatch.h"
#include "framework/text.h"
#include "framework/windows.h"
#include "session/answer_modes.h"
#include "session/card.h"
#include "session/card_columns.h"
#include "session/chapter_popup_rows.h"
#include "session/kept_marks.h"
#include "session/marks_cursor.h"
#include "session/question_queries.h"
#include "session/session_owner.h"
#include "testwindow/frm_main.h"
#include "testwindow/settings_row.h"

#include <optional>

namespace {

// The request handed to the window being built; a window touched open
// without one (by another window, a test) opens on the whole bank.
std::optional<frmMain::Request> handed;

// The hidden button that does what a request asks after the opening.
fw::PushButton* frmMain::*ButtonOf(frmMain::Request::Set set)
{
    using Set = frmMain::Request::Set;
    switch (set) {
    case Set::kTest: return nullptr;
    case Set::kUnanswered: return &frmMain::cmdUnanswered;
    case Set::kWrongAnswers: return &frmMain::cmdResume3;
    case Set::kElephant: return &frmMain::cmdElephant;
    case Set::kResume: return &frmMain::cmdResume2;
    case Set::kQuestion: return &frmMain::cmdFindFast;
    case Set::kTestReport: return &frmMain::cmdReport;
    case Set::kStatisticsReport: return &frmMain::cmdReport2;
    }
    return nullptr;
}

// The first row of the test straight onto the card, before PutOnCard
// shows it in full.
void CopyFirstRow(frmMain& w)
{
    card::FillCard(w, card::kFirstCopy);
    w.txtKey->SetText(w.Marks().Text(mark_table::ID));
}

// A test without questions: the card opens for the first one.
void PrepareFirstQuestion(frmMain& w)
{
    w.cmdNew->SetEnabled(true);
    w.txtChapter->SetText(w.txtK->Text());
    w.txtQuestion->SetFocus();
    for (fw::TextEdit* field : std::initializer_list<fw::TextEdit*>{w.txtQuestion, w.txtA, w.txtB, w.txtC, w.txtD,
                                                                    w.txtAnswer, w.txtNotes, w.txtLevel})
        field->SetReadOnly(false);
    desktop::ShowItem(TestWindowMenu::QuestionsUnlockQuestions, false);
    desktop::ShowItem(TestWindowMenu::QuestionsLockQuestions, true);
    w.txtAnswer->SetVisible(true);
    w.lblState->SetText(QStringLiteral("Unlocked"));
    w.cmdNew->Push();
    w.Timer8->SetMode(fw::Timer::kSingle);
}

} // namespace

frmMain* test_window::TestDoor::OpenOn(const Request& request, const LeavingPassage& left)
{
    // A test the door kept goes on as it was, with its own request.
    if (!left.Stored())
        return nullptr;
    if (fw::IsOpen<frmMain>()) {
        frmMain& open = fw::Win<frmMain>();
        open.request_ = request;
        return &open;
    }
    handed = request;
    frmMain& w = fw::Win<frmMain>();
    handed.reset();
    return &w;
}

bool test_window::TestDoor::Open(const Request& request, const LeavingPassage& left)
{
    // A test still in the window's place (kept, or not stored) is not replaced.
    if (!left.Stored() || fw::IsOpen<frmMain>())
        return false;
    frmMain* opened = OpenOn(request, left);
    // The user gave up on a database another program holds: nothing opened.
    if (!opened || !fw::IsOpen<frmMain>())
        return false;
    frmMain& w = *opened;
    w.Show();
    if (fw::PushButton* frmMain::*button = ButtonOf(request.set)) {
        // Opened only for what it then loads: until a set is loaded as a test
        // or an answer is stored, the window holds no session the user took.
        if (request.set != Request::Set::kQuestion)
            w.HoldNoSessionYet();
        (w.*button)->Push();
    }
    // The set was not loaded (the user said No, a read was refused, told):
    // the window opened for it has nothing to show.
    if (fw::IsOpen<frmMain>() && fw::Win<frmMain>().awaitingSet_)
        (void)fw::Win<frmMain>().LeaveForHub();
    return fw::IsOpen<frmMain>() && fw::Win<frmMain>().Visible();
}

bool test_window::TestDoor::ShowQuestionOfOpenTest(const Request& request)
{
    if (!fw::IsOpen<frmMain>())
        return false;
    frmMain& w = fw::Win<frmMain>();
    // Another question on the card: its typing is asked about first.
    if (w.Pass(Road::kNewSet) != PassageOutcome::kStored)
        return false;
    w.request_ = request;
    w.Show();
    w.cmdFindFast->Push();
    return fw::IsOpen<frmMain>() && w.Visible();
}

// The opening's steps, in order. Each answers false when the opening ends
// there: the window closed (nothing to test, or nothing read, told) or the
// program ending.
class frmMain::Opening {
public:
    explicit Opening(frmMain& w) : w(w), hub(Hub()) {}

    // Every change of the card's fields is seen from the first fill on, and
    // the request handed (or the whole bank) is the window's.
    bool TakeRequest()
    {
        w.storedCard_.Watch(w);
        // The hub stands beside the window from its opening on (built first,
        // as the program's home): its skin is the window's.
        hubSkin = hub.skin ? hub.skin() : QString();
        w.request_ = handed ? *handed
                            : Request{.chapter = chapters::ChapterRow::WholeBank(), .set = Request::Set::kTest,
                                      .maximized = false, .highScore = QString(), .question = QString(),
                                      .resumeAgreed = false};
        return true;
    }

    bool TakeWindowMode()
    {
        w.ResizeMode(0);
        if (w.request_.maximized)
            w.Maximize();
        else if (w.IsMaximized())
            w.Restore();
        w.recTextColor->SetHeight(0);
        w.recTextColor->SetWidth(0);
        w.mov1->SetWidth(0);
        w.mov1->SetHeight(0);
        return true;
    }

    bool Connect()
    {
        w.ZelD = db::Database();
        const desktop::Connection attempt = desktop::ConnectToQuestionDatabase(w.ZelD);
        switch (attempt) {
        case desktop::Connected::kYes: return true;
        case desktop::Connected::kCancelled:
            // Another program holds the file: no test, back to the hub, which stays open.
            GiveUp();
            return false;
        case desktop::Connected::kFailed: attempt.Failed()->Quit(); return false;
        }
        return false;
    }

    bool ReadMarks()
    {
        // Marks left by a test that was never left (a power cut) are no
        // session's; those the last session keeps stay for its resume.
        w.session_->Open(w.ZelD);
        w.txtCloneTell->SetText(QString());
        w.SetCardPosition(1);
        // What cannot be read is told, and the window being opened closes:
        // the hub, the bank and the last session stay as they were.
        if (!w.ReadMarksAfresh())
            return GiveUp();
        w.cmdTransfer->SetVisible(true);
        return true;
    }

    bool WearHubSkin()
    {
        w.txtSkin->SetText(hubSkin);
        w.GetColors();
        return true;
    }

    // The pop-up keeps showing its design row: choosing a row there starts a
    // new test, so the opening does not choose one. Chapters not read are
    // told, rather than a pop-up offering none.
    bool FillChapterPopup() { return chapter_popup_rows::Fill(w) || GiveUp(); }

    bool StartClock()
    {
        w.txtTimer2->SetText(QStringLiteral("00:00"));
        w.cmdReset->Push();
        w.elapsedTime = 0;
        w.StartStopWatch();
        w.lblDate->SetText(fw::LongDate());
        w.lblTime->SetText(fw::LongTime());
        return true;
    }

    // The row the hub found when the chapter was chosen, as a new test. Its
    // questions are read only when they are what the window shows: the set
    // of a drill, the resume or a report takes their place at once, and
    // reads only itself.
    bool LoadChosenChapter()
    {
        const chapters::ChapterRow chosen = w.request_.chapter;
        const bool wholeBank = chosen.IsWholeBank();
        desktop::OfferItem(TestWindowMenu::RenumberDatabase, wholeBank);
        desktop::OfferItem(TestWindowMenu::RenumberQuestions, !wholeBank);

        using question_queries::NewTestRows;
        chapterShown = w.request_.ShowsChosenChapter();
        const db::Read<NewTestRows> reading = chapterShown
            ? question_queries::ReadNewTest(w.ZelD, chosen)
            : db::Read<NewTestRows>(question_queries::CountTheBank(w.ZelD));
        NewTestRows read;
        const bool questionsRead = reading.Into(read);
        // Every page of the bank's table has just been read or counted: a
        // damaged one is told as damage, never passed off as a chapter
        // without questions.
        for (const int failure : {read.countFailure, questionsRead ? 0 : reading.Refused().ErrorCode()}) {
            if (failure != 0 && db::FailureOfCode(failure) == db::OpenFailure::kDamaged) {
                desktop::TellDamaged(w.ZelD).Failed()->Quit();
                return false;
            }
        }
        if (!questionsRead) {
            desktop::TellNotRead(reading.Refused());
            return GiveUp();
        }
        w.SetBankCount(read.bankCount);
        w.LoadQuestions(std::move(read.questions), QuestionSet::NewTest(chosen));
        w.awaitingSet_ = !chapterShown;
        return true;
    }

    bool ShowFirstQuestion()
    {
        CopyFirstRow(w);
        card::ShowPictureButton(w);
        w.mov1->SetVisible(false);
        card::ShowVideoButton(w);
        w.PutOnCard();
        w.SetLoadedCount(w.rs_.RecordCount());
        desktop::ShowItem(TestWindowMenu::QuestionsLockQuestions, false);
        w.cmdSave2->SetVisible(false);
        card::ShowTeachButton(w);

        w.ProgressBar1->SetMaximum(w.LoadedCount());
        return true;
    }

    // The stored type and answer mode; a chapter without questions opens
    // its card for the first one.
    bool ReadSettings()
    {
        if (!desktop::ReadOrTell(settings_row::Select(w.ZelD), w.rs2, QStringLiteral("The type settings")))
            return GiveUp();
        w.recTextColor->SetFillColor(settings_row::ReadColour(w.rs2, settings1::backcolor));
        w.txtFont->SetText(settings_row::ReadGeneral(w.rs2, settings1::fontmain));
        w.txtFontSize->SetText(settings_row::ReadGeneral(w.rs2, settings1::fontbold));
        w.ApplyType();

        w.txtOption->SetText(settings_row::ReadText(w.rs2, settings1::state));
        answer_modes::ArrangeForOpening(w);

        if (chapterShown && w.txtChapter->Text().isEmpty())
            PrepareFirstQuestion(w);
        return true;
    }

    bool Finish()
    {
        w.txtLastScore->SetText(w.request_.highScore);
        card::ShowOptionAreas(w);

        const bool reviewOffered = !w.request_.chapter.IsWholeBank();
        desktop::ShowItem(TestWindowMenu::OptionsReviewMode, reviewOffered);
        desktop::ShowItem(TestWindowMenu::bar3, reviewOffered);

        w.recTextColor->SetVisible(false);
        w.recTextColor->SetEnabled(false);
        w.cmdOk->Push();
        // The keyboard starts at the question, as it does on a chapter
        // without questions, not at the first field of the window's Tab
        // order (the score box's read-only "Correct").
        w.txtQuestion->SetFocus();
        // And comes back there when a panel closes with the focus in it.
        w.KeepFocusHome(w.txtQuestion);
        return true;
    }

private:
    // The hub shown again and the window being opened closed: false.
    bool GiveUp()
    {
        if (hub.show)
            hub.show();
        w.CloseAsLeft();
        return false;
    }

    frmMain& w;
    const HubSide& hub;
    QString hubSkin;
    // The chosen chapter's questions are the window's set (not a set its
    // button loads in their place).
    bool chapterShown = true;
};

void frmMain::Event_Open()
{
    using Step = bool (Opening::*)();
    static constexpr Step kSteps[] = {
        &Opening::TakeRequest,      &Opening::TakeWindowMode, &Opening::Connect,
        &Opening::ReadMarks,        &Opening::WearHubSkin,    &Opening::FillChapterPopup,
        &Opening::StartClock,       &Opening::LoadChosenChapter, &Opening::ShowFirstQuestion,
        &Opening::ReadSettings,     &Opening::Finish,
    };
    Opening opening(*this);
    for (const Step step : kSteps)
        if (!(opening.*step)())
            return;
}

void frmMain::Timer8_Action()
{
    const QString offer = QStringLiteral("There are no questions in Chapter ") + txtK->Text() +
        QStringLiteral(", would you like to add some?");
    if (fw::MsgBox(offer, fw::kYesNo | fw::kQuestionIcon, QString()) == fw::kYes)
        return;
    if (Hub().show)
        Hub().show();
    CloseAsLeft();
}
