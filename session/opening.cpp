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
#include "session/test_session.h"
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

// The first row of the test straight onto the card, before UpdateDisplay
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

frmMain* frmMain::OpenOn(const Request& request, const Passage& left)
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

bool frmMain::Open(const Request& request, const Passage& left)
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
    return fw::IsOpen<frmMain>() && fw::Win<frmMain>().Visible();
}

bool frmMain::ShowQuestionOfOpenTest(const Request& request)
{
    if (!fw::IsOpen<frmMain>())
        return false;
    frmMain& w = fw::Win<frmMain>();
    // Another question on the card: its typing is asked about first.
    if (!w.Pass(Road::kNewSet).Stored())
        return false;
    w.request_ = request;
    w.Show();
    w.cmdFindFast->Push();
    return fw::IsOpen<frmMain>() && w.Visible();
}

void frmMain::Event_Open()
{
    // Every change of the card's fields is seen from the first fill on.
    storedCard.Watch(*this);
    // The hub stands beside the window from its opening on (built first, as
    // the program's home): its skin is the window's.
    const HubSide& hub = Hub();
    const QString hubSkin = hub.skin ? hub.skin() : QString();
    request_ = handed ? *handed : Request{.chapter = chapters::ChapterRow::WholeBank(), .set = Request::Set::kTest,
                                              .maximized = false, .highScore = QString(), .question = QString(),
                                              .resumeAgreed = false};

    ResizeMode(0);
    if (request_.maximized)
        Maximize();
    else if (IsMaximized())
        Restore();
    recTextColor->SetHeight(0);
    recTextColor->SetWidth(0);
    mov1->SetWidth(0);
    mov1->SetHeight(0);

    ZelD = db::Database();
    const desktop::Connection attempt = desktop::ConnectToQuestionDatabase(ZelD);
    switch (attempt) {
    case desktop::Connected::kYes: break;
    case desktop::Connected::kCancelled:
        // Another program holds the file: no test, back to the hub, which stays open.
        if (hub.show)
            hub.show();
        CloseAsLeft();
        return;
    case desktop::Connected::kFailed: attempt.Failed()->Quit(); return;
    }
    // Marks left by a test that was never left (a power cut) are no
    // session's; those the last session keeps stay for its resume.
    session_->Open(ZelD);

    txtCloneTell->SetText(QString());
    SetCardPosition(1);
    // What cannot be read is told, and the window being opened closes: the
    // hub, the bank and the last session stay as they were.
    auto giveUp = [this, &hub] {
        if (hub.show)
            hub.show();
        CloseAsLeft();
    };
    if (!ReadMarksAfresh()) {
        giveUp();
        return;
    }
    cmdTransfer->SetVisible(true);

    txtSkin->SetText(hubSkin);
    GetColors();

    // The pop-up keeps showing its design row: choosing a row there starts
    // a new test, so the opening does not choose one. Chapters not read are
    // told, rather than a pop-up offering none.
    if (!chapter_popup_rows::Fill(*this)) {
        giveUp();
        return;
    }
    // The row the hub found when the chapter was chosen.
    const chapters::ChapterRow chosen = request_.chapter;

    txtTimer2->SetText(QStringLiteral("00:00"));
    cmdReset->Push();
    elapsedTime = 0;
    StartStopWatch();

    lblDate->SetText(fw::LongDate());
    lblTime->SetText(fw::LongTime());

    const bool wholeBank = chosen.IsWholeBank();
    desktop::OfferItem(TestWindowMenu::RenumberDatabase, wholeBank);
    desktop::OfferItem(TestWindowMenu::RenumberQuestions, !wholeBank);

    const db::Read<question_queries::NewTestRows> reading = question_queries::ReadNewTest(ZelD, chosen);
    question_queries::NewTestRows read;
    const bool questionsRead = reading.Into(read);
    // Every page of the bank's table has just been read or counted: a damaged
    // one is told as damage, never passed off as a chapter without questions.
    for (const int failure : {read.countFailure, questionsRead ? 0 : reading.Refused().ErrorCode()}) {
        if (failure != 0 && db::FailureOfCode(failure) == db::OpenFailure::kDamaged) {
            desktop::TellDamaged(ZelD).Failed()->Quit();
            return;
        }
    }
    if (!questionsRead) {
        desktop::TellNotRead(reading.Refused());
        giveUp();
        return;
    }
    SetBankCount(read.bankCount);
    LoadQuestions(std::move(read.questions), QuestionSet::NewTest(chosen));

    CopyFirstRow(*this);
    card::ShowPictureButton(*this);
    mov1->SetVisible(false);
    card::ShowVideoButton(*this);
    UpdateDisplay();
    SetLoadedCount(rs_.RecordCount());
    desktop::ShowItem(TestWindowMenu::QuestionsLockQuestions, false);
    cmdSave2->SetVisible(false);
    card::ShowTeachButton(*this);

    SetAnswered(AnswerCount());
    SetRight(AnswerCount());
    SetWrong(AnswerCount());
    SetScore(0);
    ProgressBar1->SetMaximum(LoadedCount());

    if (!desktop::ReadOrTell(settings_row::Select(ZelD), rs2, QStringLiteral("The type settings"))) {
        giveUp();
        return;
    }
    recTextColor->SetFillColor(settings_row::ReadColour(rs2, settings1::backcolor));
    txtFont->SetText(settings_row::ReadGeneral(rs2, settings1::fontmain));
    txtFontSize->SetText(settings_row::ReadGeneral(rs2, settings1::fontbold));
    ApplyType();

    txtOption->SetText(settings_row::ReadText(rs2, settings1::state));
    answer_modes::ArrangeForOpening(*this);

    if (txtChapter->Text().isEmpty())
        PrepareFirstQuestion(*this);

    txtLastScore->SetText(request_.highScore);
    card::ShowOptionAreas(*this);

    const bool reviewOffered = !wholeBank;
    desktop::ShowItem(TestWindowMenu::OptionsReviewMode, reviewOffered);
    desktop::ShowItem(TestWindowMenu::bar3, reviewOffered);

    recTextColor->SetVisible(false);
    recTextColor->SetEnabled(false);
    cmdOk->Push();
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
