// The open test's one door. Every road that ends the test (the Exit button,
// File > Exit, the hub's launchers and ends) or puts another set in its place
// (the pop-up, a saved session, the drills, filters, searches and random
// tests) passes here: the card's typing not yet stored is asked about, and a
// road that ends the session stores it in the settings row with every
// question it answered, the running marks cleared, all in one transaction.
// Only the Exit button records a new high score. A session that cannot be
// stored is told and the test stays, but for the program's end.
#include "chapters/chapter_queries.h"
#include "chapters/chapter_statement.h"
#include "db/chapter_columns.h"
#include "db/not_saved.h"
#include "db/question_columns.h"
#include "db/transaction.h"
#include "framework/cursor.h"
#include "framework/dialogs.h"
#include "framework/speech.h"
#include "framework/text.h"
#include "framework/windows.h"
#include "session/replaced_bank.h"
#include "session/session_record.h"
#include "session/session_owner.h"
#include "session/question_queries.h"
#include "testwindow/frm_main.h"
#include "testwindow/percentage.h"
#include "testwindow/settings_row.h"
#include "testwindow/stored_card.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

// The row a test's new high score goes to: the one its session is filed
// under, for a test that held its own chapter's questions throughout (none
// after any other questions). A merge on the hub took those questions, and
// so the test, to the chapter they went to; its emptied row keeps its own.
std::optional<chapters::ChapterRow> HighScoreRowOf(const frmMain& w, const SessionFiling& filing)
{
    if (!w.HighScoreRow() || !filing.chapter.IsListed())
        return std::nullopt;
    return filing.chapter;
}

// The session's score beside the high score of that row, as stored now:
// another window may have raised it since this test opened.
enum class HighScore { kStays, kRises, kUnread };

HighScore HighScoreBeside(frmMain& w, const SessionFiling& filing, db::RecordSet& stored)
{
    const std::optional<chapters::ChapterRow> tested = HighScoreRowOf(w, filing);
    if (!tested)
        return HighScore::kStays;
    if (!chapters::FindRow(w.ZelD, *tested).Into(stored))
        return HighScore::kUnread;
    if (stored.AtEOF())
        return HighScore::kStays;
    // One stored that is no percentage stands for no high score.
    if (!(Percentage::Read(stored.Field(chapter_table::Line).StringValue()).Value().value_or(0) < w.Score()))
        return HighScore::kStays;
    return HighScore::kRises;
}

// A better score becomes the high score, so it never lowers one. True
// unless the write failed.
bool RecordHighScore(frmMain& w, const SessionFiling& filing, bool& recorded)
{
    recorded = false;
    db::RecordSet stored;
    switch (HighScoreBeside(w, filing, stored)) {
    case HighScore::kUnread: return false;
    case HighScore::kStays: return true;
    case HighScore::kRises: break;
    }
    stored.Edit();
    stored.Field(chapter_table::Line).SetStringValue(fw::Trim(w.ScoreBox().score));
    recorded = stored.Update();
    return recorded;
}

bool ClosesWindow(frmMain::RoadName road)
{
    return test_window::KindOf(road) == test_window::RoadKind::kLeaves;
}

// What was not done when the session could not be stored, by the road.
QString NotStoredMessage(frmMain::RoadName road, const db::Database& database)
{
    using Road = frmMain::Road;
    switch (road) {
    case Road::kAnotherTest:
        return db::NotDoneMessage(QStringLiteral("The open test could not be stored, so what you chose was not "
                                                 "started and the test stays open"),
                                  database);
    case Road::kNewSession:
        return db::NotDoneMessage(QStringLiteral("The test could not be stored, so the new one was not started and "
                                                 "the test stays as it was"),
                                  database);
    case Road::kProgramEnd:
        return db::NotDoneMessage(QStringLiteral("The test could not be stored, and the program ends all the same"),
                                  database);
    default:
        return db::NotDoneMessage(QStringLiteral("The test could not be stored, so it stays open"), database);
    }
}

// The question asked about typing not stored, in the words of what follows.
QString TypingQuestion(frmMain::RoadName road)
{
    using Road = frmMain::Road;
    switch (road) {
    case Road::kProgramEnd:
        return QStringLiteral("The question has changes that are not stored yet. Store them before the program "
                              "ends?");
    case Road::kNewSession:
    case Road::kNewSet:
        return QStringLiteral("The question has changes that are not stored yet. Store them before other "
                              "questions are loaded?");
    default:
        return QStringLiteral("The question has changes that are not stored yet. Store them before leaving the "
                              "test?");
    }
}

// Typing on the card that Update (or Save, for a new question) has not stored
// greys Exit until it is stored, and so keeps the test from being left. A
// road that leaves it anyway asks: Yes stores the typing as that button does,
// No drops it (the card shows its question as stored), Cancel stays. False
// when the test is to stay: cancelled, or the typing not stored (told there).
bool TypingSettled(frmMain& w, frmMain::RoadName road)
{
    if (!card::HasUnstoredChanges(w))
        return true;
    const int answer = fw::MsgBox(TypingQuestion(road), fw::kYesNoCancel | fw::kQuestionIcon);
    if (answer == fw::kNo) {
        w.UpdateDisplay();
        return true;
    }
    if (answer != fw::kYes)
        return false;
    for (fw::PushButton* store : {w.cmdSave2, w.cmdSave})
        if (store->Visible() && store->Enabled()) {
            store->Push();
            break;
        }
    return !card::HasUnstoredChanges(w);
}

} // namespace

frmMain::HubSide& frmMain::Hub()
{
    static HubSide hub;
    return hub;
}

void test_window::TestDoor::StandBeside(HubSide hub)
{
    frmMain::Hub() = std::move(hub);
}

test_window::LeavingPassage test_window::TestDoor::LeaveOpenTest(LeavingRoad road)
{
    if (fw::IsOpen<frmMain>())
        return LeavingPassage(fw::Win<frmMain>().Pass(road));
    // The hub alone ends on a replaced or moved bank as every other end does.
    if (replaced_bank::EndInstead(nullptr, road))
        return LeavingPassage(PassageOutcome::kRefused);
    return LeavingPassage(PassageOutcome::kStored);
}

test_window::StayingPassage test_window::TestDoor::LeaveOpenTest(StayingRoad road)
{
    return StayingPassage(fw::IsOpen<frmMain>() ? fw::Win<frmMain>().Pass(road) : PassageOutcome::kStored);
}

// What filing the session came to.
struct frmMain::Filed {
    bool stored = true;
    bool recorded = false; // a new high score
    std::optional<chapters::ChapterRow> highScoreChapter;
};

test_window::PassageOutcome frmMain::Pass(RoadName road)
{
    using Outcome = test_window::PassageOutcome;
    // A bank file replaced or moved under the program stores nothing: the
    // ways out end the program rather than keep the test open for good.
    if (replaced_bank::EndInstead(this, road))
        return Outcome::kRefused;
    if (!TypingSettled(*this, road))
        return Outcome::kCancelled;
    // The session goes on with another set of its own.
    if (road == RoadName::kNewSet)
        return Outcome::kStored;
    const bool closes = ClosesWindow(road);
    if (closes)
        fw::Speak(QStringLiteral(" "), true);
    // A window that only held a printout's questions, with nothing answered
    // since, holds no session: the last one and its marks stay as they were.
    const Filed filed = SessionTaken() ? FileSession(road) : Filed{};
    if (!filed.stored && road != RoadName::kProgramEnd)
        return Outcome::kRefused;
    if (closes)
        CloseForHub(filed);
    return filed.stored ? Outcome::kStored : Outcome::kRefused;
}

// The session stored for the road, by the one chapter rule. Not stored: told,
// and the test stays as it was, on the chapter it showed (but for the
// program's end).
frmMain::Filed frmMain::FileSession(RoadName road)
{
    bool stored = true;
    bool recorded = false;
    std::optional<chapters::ChapterRow> highScoreChapter;
    {
        fw::SetCursor(fw::MouseCursor::kWait);
        // The filing names the row the high score goes to. The window's row
        // may have been renamed on the hub meanwhile: the session is stored
        // under the name it has now, and under the chapter that holds what it
        // counted (the one rule every end files by).
        const chapters::ChapterRow before = chapter_;
        RefreshChapterName();
        const SessionFiling filing = session_->FilingOf(ZelD, SessionScreenOf(*this));
        chapter_ = filing.chapter;
        txtK->SetText(chapter_.Name());
        txtChapterLook->SetText(txtK->Text());
        txtQNUMLook->SetText(filing.record.total);
        // Nothing new since the session was last stored: the file already
        // holds what filing would write, so nothing is written. What cannot
        // be read counts as new, and filing tells it.
        db::RecordSet highScore;
        const bool nothingNew = session_->AlreadyFiled(ZelD, filing) &&
            (road != Road::kExitButton || HighScoreBeside(*this, filing, highScore) == HighScore::kStays);
        stored = nothingNew || db::AllOrNothing(ZelD, [&] {
            return session_->Store(ZelD, filing, TestSession::RunningMarks::kThisSessions) &&
                (road != Road::kExitButton || RecordHighScore(*this, filing, recorded));
        });
        if (stored) {
            session_->Filed();
            // The settings row as filed, for whatever the window reads of it next.
            (void)SelectSettings();
        }
        highScoreChapter = HighScoreRowOf(*this, filing);
        fw::SetCursor(fw::MouseCursor::kStandard);
        if (!stored) {
            // The test stays as it was, on the chapter it showed.
            const QString told = NotStoredMessage(road, ZelD);
            if (road != Road::kProgramEnd) {
                chapter_ = before;
                txtK->SetText(chapter_.Name());
            }
            fw::TellFailure(told);
        }
    }
    return {stored, recorded, highScoreChapter};
}

// The window closed for the hub, which is shown again.
void frmMain::CloseForHub(const Filed& filed)
{
    HubSide& hub = Hub();
    if (hub.show)
        hub.show();
    CloseAsLeft();
    // From here on only the hub: the closed window must not be reopened. The
    // hub keeps its own choice and reads its figures again.
    if (hub.readFiguresAgain)
        hub.readFiguresAgain();
    if (filed.stored && filed.recorded && filed.highScoreChapter && hub.announceHighScore)
        hub.announceHighScore(*filed.highScoreChapter);
}

void frmMain::cmdExit_Action()
{
    // Greyed while typing is not stored; a press from elsewhere asks.
    (void)LeaveOpenTest(Road::kExitButton);
}

void frmMain::_FileExit_Action()
{
    (void)LeaveOpenTest(Road::kBackToHub);
}
