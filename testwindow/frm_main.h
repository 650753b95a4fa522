#pragma once
#include "appearance/worn_skin.h"
#include "chapters/chapter_queries.h"
#include "db/database.h"
#include "db/record_set.h"
#include "db/rows_view.h"
#include "desktop/menu_bars.h"
#include "framework/controls.h"
#include "framework/events.h"
#include "framework/window_declaration.h"
#include "resizing/elastic_window.h"
#include "testwindow/answer_count.h"
#include "testwindow/frm_main_controls.h"
#include "testwindow/frm_main_menu_items.h"
#include "testwindow/question_set.h"
#include "testwindow/score_box.h"
#include "testwindow/settings_row.h"
#include "testwindow/stored_card.h"
#include "testwindow/stored_counts.h"
#include "testwindow/open_test_door.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace fw {
class Graphics;
}
class TestSession;
// The holders of the test window's same-question reload token.
namespace editing {
struct CardReloads;
}
namespace printing {
struct ChapterPrintReload;
}
namespace test_support {
struct SameQuestionDoor;
}

// The test window, in which a test runs. One instance, reached from any
// window as fw::Win<frmMain>(); every control is a member named as the
// control (fw::Win<frmMain>().txtK->Text()), declared with its handlers by
// the list in frm_main_controls.h. Its doors stand in headers of their own:
// the open test's door (open_test_door.h: Request, Road, Passage, Open, OpenOn),
// the question sets (question_set.h), the score box (score_box.h), the
// card's stored state (stored_card.h).
class frmMain : public ElasticWindow, public test_window::TestDoor {
public:
    static constexpr const char* kClassName = "frmMain";

    // ---- state of the running test
    bool AddMode = false;         // a new question is being entered (between New and Save)
    std::int32_t elapsedTime = 0; // stopwatch: seconds counted
    std::int32_t startTime = 0;   // stopwatch: clock second at which the count was zero
    std::int32_t SW = 0;          // stopwatch: pause flag of the left arrow, 0 or 1
    db::RecordSet xc;             // the question-copy panel's destination chapter
    db::Database ZelD;            // the window's own connection to the question bank
    db::RecordSet cl;             // every saved-session row, read to number a new copy
    std::int32_t NZ = 0;          // chapters chosen for a multi-chapter random test

    // ---- the settings row, held in the private rs2: reached only through
    // settings_row by settings1::Column (no record set of it leaves the
    // window, so no column is named by a written name).
    // rs2 := the row selected afresh on ZelD. The select's answer: when it
    // Failed(), rs2 stays as it was.
    [[nodiscard]] db::Selected SelectSettings();
    // The row rs2 stands on, to read (settings_row::ReadText ...): at its end
    // in a bank without a settings row.
    db::RowsView SettingsRow() const { return rs2; }
    // One writer's change of the row rs2 stands on.
    settings_row::Write WriteSettings(settings_row::Writer writer) { return settings_row::Write(rs2, writer); }

    // ---- controls, in creation order, and the handlers of their events
    FW_CONTROL_MEMBERS(frmMain, FRMMAIN_CONTROLS)

    // ---- MenuBar2, its items the window handles, bound by item name, and
    // those whose handlers the feature folders add
    FW_MENU_BAR(TestWindowMenu)
    FW_MENU_HANDLERS(FRMMAIN_MENU_ITEMS)
    FW_MENU_EXTENSIONS(FRMMAIN_EXTENSION_MENU_ITEMS)

    // ---- the test's numbers, each shown in its control as a whole number
    // (format "0"); a control that holds no number reads as 0.
    int CardPosition() const; // txtSet: the card's position in the test, from 1
    void SetCardPosition(int position);
    int LoadedCount() const; // txtCount: questions loaded for the test
    void SetLoadedCount(int count);
    int BankCount() const; // txtSqlCall: questions in the whole bank
    void SetBankCount(int count);
    // The score box: right, wrong, answered and the score in percent, as
    // the session counts them (Session().Counts()); the box only shows them.
    AnswerCount Right() const;
    AnswerCount Wrong() const;
    AnswerCount Answered() const;
    int Score() const;
    // The session's counts as a session stores them (score_box.h).
    using ScoreBoxText = test_window::ScoreBoxText;
    ScoreBoxText ScoreBox() const;
    int QuestionNumber() const;   // txtQNUM: the card's question number in its chapter
    void SetBookmark(int number); // lblB: the status bar's mark of a position or a question number
    // The copy panel's counts: questions of its chapter (txtQuestionCount), of the bank (txtDatabaseCount).
    int DestinationCount() const;
    void SetDestinationCount(int count);
    void SetDestinationBankCount(int count);
    // The printouts' counters: the item being printed (txtN), the next page (txtP).
    void SetItemNumber(int item);
    void SetPageNumber(int page);

    // ---- methods of the running test
    // The current row of rs onto the card, the mark of wq beside it. A pick
    // on the card stays: alone it only shows the card's question again as
    // stored (typing dropped, the movie player closed).
    void UpdateDisplay();
    // What a road puts on the card.
    enum class CardFill {
        kQuestion,             // the row under the cursor
        kQuestionAfterNext,    // the same, the pick cleared once this event is over (">Next>", Timer4)
        kQuestionVerdictShown, // the same, the last pick's verdict left in sight (">Next>" in "Turbo-Answer")
        kNewQuestion,          // New's empty card, which New fills in itself
    };
    // The one place every road that puts a question on the card goes
    // through: the moves, a jump, a new set, the re-reads after Update, Save
    // and Delete (ShowPosition), New. Nothing of a pick made on the card
    // before is left: no option chosen or drawn on, no verdict, no press or
    // clearing waiting in Timer3 or Timer4, the letter hidden unless the
    // card is open for editing; lblX shows whether the question counted.
    void PutOnCard(CardFill fill = CardFill::kQuestion);
    void CallAnswerShow(); // only the correct option's text area shown
    void CallSpeak();      // the last pick's verdict spoken
    void StartStopWatch();
    void StopStopWatch();
    void UpdateStopWatch();
    // The session the window holds: what it counted and where it is filed.
    // Read by anyone; only the window hands it what happens.
    const TestSession& Session() const { return *session_; }
    std::shared_ptr<const TestSession> SharedSession() const { return session_; }
    // For the end from outside, whose store (the session's friend) tells it
    // what reached the bank; its other changes are the window's own.
    std::shared_ptr<TestSession> SharedSession() { return session_; }
    // Whether the question on the card has been counted in the session: a
    // question counts once, wherever it stands in whichever set. A saved
    // session's copy that names no question is known by its own row.
    bool CardCounted() const;
    // lblX shows CardCounted() (nothing on New's empty card), never read back.
    void ShowCountedMark();
    // wq := the Mark rows as stored, its cursor on the first.
    // False, told, and the marks cursor as it was, when not read.
    [[nodiscard]] bool ReadMarksAfresh();
    // Makes `fresh` (open on the same file) the window's connection, with
    // every record set of the window bound to it, so that no write of an
    // answer goes through the connection let go (an answer refuses a set
    // still bound elsewhere).
    void UseConnection(db::Database fresh);

    // ---- the loaded test, read by anyone. Only the window moves its
    // cursors (ShowPosition and the moves); a reader that walks the rows
    // walks a Duplicate.
    db::RowsView Questions() const { return rs_; } // its current row is the question on the card
    db::RowsView Marks() const { return wq_; }     // the Mark row of the card's position

    // ---- the doors of the card row's few writers: a pick or an answer, the
    // card's write-back, Delete. Nothing else changes the loaded rows.
    // The columns of the card's row take the values, in one statement (true
    // when stored, and when there is nothing to write).
    bool WriteCardRow(const db::RowChanges& values);
    // The card's row read again as stored, after a write rolled back.
    void ReadCardRowAgain();
    // The card's row deleted; the cursor then stands on the row that followed.
    bool DeleteCardRow();
    // An answer: `count`, what it counts in the session, then its writes
    // (WriteCardRow, the mark) in one transaction of the window's
    // connection. Counted before the transaction begins, so that an answer
    // an end from outside cuts short, also as it waits for another
    // program's lock to begin, has counted all it would. When the writes are
    // not stored, the counts, the loaded row, its mark and the marks beyond
    // the Mark rows are as stored before, and the failure's message is given.
    std::optional<QString> StoreAnswerWrites(const std::function<void()>& count,
                                             const std::function<bool()>& writes);

    // ---- the open test's door (open_test_door.h): Request, Road, LeaveOpenTest,
    // Open, OpenOn, ShowQuestionOfOpenTest, StandBeside, reached as the
    // window's. The request the window was last opened or changed with.
    const Request& HubRequest() const { return request_; }

    // ---- loading another set of questions, named by a maker of QuestionSet
    // (question_set.h)
    using QuestionSet = test_window::QuestionSet;
    // A new start in the open window: `set` becomes the questions
    // (LoadQuestions) and position `position` of it is on the card as a
    // fresh test shows its question (PutOnCard): no option chosen or drawn on, no
    // verdict, the letter hidden, no pick or clearing still waiting, the
    // option areas and media buttons of that question; the "X" of a
    // question the session counted already (a question counts once in a
    // session, wherever it stands). Every road that
    // puts another set before the user starts here, through the door: the
    // card's typing is asked about, and a set that starts a session files
    // the one the window holds. When the user keeps the typing, or the
    // session cannot be stored (told), the window, the questions, the card
    // and the session stay as they were: false. The counters stay the road's
    // own.
    bool StartQuestions(db::RecordSet set, const QuestionSet& what, int position = 1);
    // The same for the rows of a select; when SQLite refused them the user
    // is told why, in plain words, and the window, the questions and the
    // session stay as they were: false.
    bool StartQuestions(const db::Selected& set, const QuestionSet& what, int position = 1);
    // The token of the reloads that come back to the same question after a
    // write to the loaded rows: an edit's Update, Save and Delete, the
    // chapter printouts. Only they make one, so no other road reads the
    // chapter again behind a new start's back.
    class SameQuestionReload {
        friend struct editing::CardReloads;
        friend struct printing::ChapterPrintReload;
        friend struct test_support::SameQuestionDoor;
        friend class frmMain;
        constexpr SameQuestionReload() = default;

    public:
        SameQuestionReload(const SameQuestionReload&) = delete;
        SameQuestionReload& operator=(const SameQuestionReload&) = delete;
    };
    // The same question back after a write to the loaded rows: the window's
    // chapter read again, on the position `positionIn` finds in the fresh
    // rows (clamped to them), put on the card as any question is
    // (PutOnCard). No new start: the marks and the counters stay. A refused
    // read is told and leaves the questions as they were: false.
    bool ReadChapterAgain(const SameQuestionReload&, const std::function<int(db::RowsView)>& positionIn);
    // The same, on the position `position`.
    bool ReadChapterAgain(const SameQuestionReload&, int position);
    // The same question back after a write to the set the window holds,
    // whatever it is (a chapter, a search, a drill, a saved session's
    // copies): each of its rows read again in place, those deleted since
    // leaving it, and the card on its own row: a saved session's copy by
    // `row`, its rowid in Clone (two copies of one question keep their own
    // edits), else the row whose question key is `key`, else (the question
    // or copy deleted) on `position`, clamped. No new start: the marks and
    // the counters stay. A refused read is told and leaves the questions as
    // they were: false.
    bool ReadSetAgain(const SameQuestionReload&, const QString& key, std::optional<qint64> row, int position);
    // The chapter the window is on (txtK names it): every chapter query of
    // the test selects this row's questions.
    const chapters::ChapterRow& Chapter() const { return chapter_; }
    // The window moves on to another chapter without loading it: the next
    // reload reads it, and a test that then holds its questions records no
    // high score. Leaving files the session so; no road of the user does.
    void FollowChapter(const SameQuestionReload&, const chapters::ChapterRow& chapter);
    // The chapter's name as its row has it now (renamed on the hub while the
    // test ran), into txtK.
    void RefreshChapterName();
    // The chapter whose high score this test may record: that of the last
    // new test, as long as the test has held no other questions; none
    // otherwise, and none for the whole bank or a name no row has.
    std::optional<chapters::ChapterRow> HighScoreRow() const;
    // Whether leaving should store this window's session: not when all it did
    // was hold a printout's questions, with nothing answered since.
    // A window with no connection (one still opening, or one whose bank
    // could not be opened) holds none either.
    bool SessionTaken() const { return sessionTaken_ && ZelD.IsConnected(); }
    // The hub opened the window only for what it then loads (a drill, the
    // resume, a printout): until a set is loaded as a test or an answer is
    // stored, it holds no session the user took.
    void HoldNoSessionYet() { sessionTaken_ = false; }
    // Back to the hub through the door, as File > Exit leaves (kBackToHub).
    LeavingPassage LeaveForHub() { return LeaveOpenTest(Road::kBackToHub); }
    // An answer was stored: the window holds a session the user took, and
    // the next failure to store one is told again.
    void NoteAnswerStored();
    // The session was saved as saved session `bookmark` ("CL"): what an end
    // from outside cannot store is told with what that copy holds of it.
    void NoteSessionSaved(const QString& bookmark);
    // An answer that could not be stored is told once in a run of failures:
    // true for the first failure since a stored answer or a new test.
    bool FirstAnswerFailureOfRun();
    // rs := the window's chapter read afresh (a window on the whole bank reads
    // a chapter named "All"), its first question on the card.
    // False, told, with everything as it was, when the rows cannot be read.
    bool ReloadChapter();
    bool ReloadDatabase(); // rs := the whole bank when the window is on it, else as ReloadChapter
    // Puts position `position` of rs (clamped to its rows) on the card
    // (PutOnCard), with the marks cursor, txtSet and the progress bar on the
    // same question.
    void ShowPosition(int position);
    // The window wears the skin named in txtSkin (at its opening).
    void GetColors();
    void CallFonts();
    // The type panel's face, size and colour onto the six text areas.
    void ApplyType();
    // The worn skin's card picture stretched to the card, as its new backdrop.
    void DrawMyCanvas();
    // A skin chosen in the hub while the window is open: the window wears it
    // whole, pictures and captions alike.
    void FollowHubSkin(const QString& skin);

private:
    friend class test_window::TestDoor;
    // The door itself (leaving.cpp). Nothing else closes the window.
    test_window::PassageOutcome Pass(RoadName road);
    struct Filed;
    Filed FileSession(RoadName road);
    void CloseForHub(const Filed& filed);
    // The opening's steps (opening.cpp), run by Event_Open in order.
    class Opening;
    static HubSide& Hub();
    using ElasticWindow::Close;
    // The one close the window takes: the door's, once it has decided, and an
    // opening's that found nothing to test. Any other (a close through
    // fw::Window, from any feature) is refused and the test goes on; only
    // the program's end and the teardown (fw::registry::CloseAll) pass too.
    void CloseAsLeft();
    bool leaving_ = false;

    // Every replacement of the loaded questions: `set` becomes rs, as `what`
    // says it is, and txtK names the window's chapter. The caller then puts a
    // position of it on the card. Reached only through StartQuestions, the
    // opening and ReadChapterAgain.
    void LoadQuestions(db::RecordSet set, const QuestionSet& what);
    // The same for the rows of a select: false, told, and the questions as
    // they were, when SQLite refused them.
    bool LoadQuestions(const db::Selected& set, const QuestionSet& what);

    db::RecordSet rs_;           // the loaded test; its current row is the question on the card
    db::RecordSet rs2;           // the settings row
    db::RecordSet wq_;           // the marks cursor: one Mark row per position of the test
    // The card's editable fields as stored, and whether they differ: asked
    // through card::HasUnstoredChanges, filled only by the card's fillers.
    friend class card::StoredCard;
    card::StoredCard storedCard_;
    // What the session counted, its Mark rows and its filing. Shared with
    // the end from outside, which files it without touching the window.
    std::shared_ptr<TestSession> session_ = MadeSession();
    static std::shared_ptr<TestSession> MadeSession();
    // The card's question answered, when `counts`: the answered count and
    // the score with it. Before the answer's writes (StoreAnswerWrites).
    void CountAnswer(bool counts);
    // The session's counts into the score box: txtCorrect, txtIncorrect,
    // txtCount1 and txtScore, never read back.
    void ShowCounts();
    bool MarkCardCounted();
    // A pick of option `letter`, judged, counted and stored (session/choosing.cpp).
    void ChooseOption(fw::RadioButton* option, const QString& letter);
    // The marks of the set left cleared; false when Mark could not be written.
    bool ClearAnsweredMarks();
    chapters::ChapterRow chapter_;
    std::optional<chapters::ChapterRow> testedChapter_;
    bool sessionTaken_ = true;
    // Opened for a set its button loads, which has not loaded one yet.
    bool awaitingSet_ = false;
    bool answerFailureTold_ = false;
    // Set while the copy panel's Answer writes the card back through Update:
    // the pick that press then judges stays on the card.
    bool pickKept_ = false;
    // Window picture, backdrops, card and the 36 captions' colours: all of
    // them put on by PutOnSkin whenever the worn skin changes.
    appearance::WornSkin skin_{[this](const appearance::Skin& skin) { PutOnSkin(skin); }};
    void PutOnSkin(const appearance::Skin& skin);
    // The label colour sets of the 36 captions and status labels.
    void CallWhite();
    void CallBlack();
    void CallMixColors();
    Request request_;

protected:
    void Layout() override;
    void AddHandlers() override;

    void OnOpen() override;
    void Event_Open() override;
    bool Event_CancelClose() override;
    void Event_Resized() override;
    void Event_Resizing() override;
    void Event_Paint(fw::Graphics& g) override;
    bool Event_MouseDown(int x, int y) override;
};
