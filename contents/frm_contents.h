#pragma once
#include "appearance/skin_table.h"
#include "chapters/chapter_queries.h"
#include "contents/frm_contents_controls.h"
#include "db/database.h"
#include "db/record_set.h"
#include "desktop/menu_bars.h"
#include "framework/window_declaration.h"
#include "resizing/elastic_window.h"
#include "testwindow/frm_main.h"

#include <QString>

#include <optional>

// The table of contents: the hub the user chooses chapters in and starts
// tests from. Every control is a member named as the control, so other
// windows reach it as fw::Win<frmContents>().txtK; the controls and their
// handlers are declared by the list in frm_contents_controls.h.
class frmContents : public ElasticWindow {
public:
    static constexpr const char* kClassName = "frmContents";

    // ---- state
    db::Database ZelD; // the hub's own connection to the question bank
    db::RecordSet rs;  // general cursor of the hub's queries
    QString Screen;    // the window mode as read at open

    // ---- controls, in creation order, and the handlers of their events
    FW_CONTROL_MEMBERS(frmContents, FRMCONTENTS_CONTROLS)

    // ---- handlers of the first menu bar's items (and three names no item has)
    FW_MENU_BAR(HubMenu)
    FW_MENU_HANDLERS(FRMCONTENTS_MENU_ITEMS)
    FW_MENU_HANDLERS_WITHOUT_ITEM(FRMCONTENTS_NAMES_WITHOUT_ITEM)

    // ---- methods
    // The one place the chosen chapter ("All" for the whole bank) is set:
    // txtK and txtChapter name it, the chapter list highlights its row (none
    // when it lists no such chapter), the row it stands for is found once
    // (ChosenChapter) and Load Chapter is offered unless it is the whole
    // bank; while the chapter-management panel waits for nothing, its source
    // field follows too. Refreshing the statistics and the high score shown
    // is the caller's.
    void ChooseChapter(const QString& chapter);
    // The chapter row the choice stands for, as found when it was made: the
    // highlighted row when it shows the chosen name exactly (a twin in other
    // capitals is another row), else the row that name chooses; the whole
    // bank for "All". The test window opens on it; Load Chapter hands it to
    // a test window already open.
    const chapters::ChapterRow& ChosenChapter() const { return chosen_; }
    // The window mode row of Recall into rs; its mode into Screen.
    void CallSettings2();
    // What a launcher hands the test window: the chosen chapter, the set
    // asked for, the window mode and the chapter's high score as shown.
    frmMain::Request RequestFor(frmMain::Request::Set set) const;
    // The last session from the settings row, into the "Last Session
    // Information:" panel (the choice stays); the chosen chapter's high
    // score, shown. False when the session could not be read.
    bool GetScore();
    void GetLastScore();
    // The high score shown, when it is the chosen chapter's as read; empty
    // when it could not be read or is the one of a chapter chosen before.
    QString HighScoreOfChoice() const;
    // What the hub shows read again after a test was left: the last
    // session, the chosen chapter's statistics and high score. The choice
    // stays the hub's own.
    void ReadFiguresAgain();
    // A test has just stored a new high score for `chapter`: announced
    // beside the hub's choice when it is that chapter.
    void AnnounceHighScore(const chapters::ChapterRow& chapter);
    // The label colour sets of the seventeen labels that stand on the skin.
    void CallWhite();
    void CallBlack();
    void CallMixColors();
    void CallGray();
    // Chapter management: refill the chapter list, look the destination up,
    // copy a chapter's questions, and a notice nothing shows.
    void LoadList();
    // txtCheck := the destination as stored; false, told, when not read.
    bool CheckList();
    void CallCopy();
    // Every end of the program the user asks for on the hub: a test open
    // beside it leaves first through its door, its session stored as
    // File > Exit stores it (told when it cannot be: the end goes on). False
    // when the user keeps the test for typing not stored on its card: the
    // program, the hub and the test go on.
    bool EndProgram();
    // The hub stands beside every test window: what the test asks of it when
    // it opens and when it is left (frmMain::HubSide). At start-up.
    static void StandBesideTests();

protected:
    void Layout() override;
    void AddHandlers() override;
    void Event_Open() override;
    bool Event_CancelClose() override;
    void Event_Paint(fw::Graphics& g) override;
    void Event_Resized() override;
    void Event_Resizing() override;

private:
    // Gives ZelD a new connection to the question bank. At the first opening
    // a failure says why and ends the program, returning false; once the hub
    // is up, a lock the user gives up on returns false and keeps the old
    // connection.
    bool ConnectOrQuit();
    void ApplyStoredSkin();
    void ApplyLabelSet(appearance::LabelSet set);
    void RepaintLists();
    // Window mode: stored in the first Recall row and mirrored in txtDetect.
    QString StoredWindowMode();
    void StoreWindowMode(const QString& mode);
    void EnableWindowModeItems();
    // The row a chosen name stands for (ChosenChapter), by the list as it is now.
    db::Read<chapters::ChapterRow> RowOfChoice(const QString& chosen, int listRow);
    // Chapter management.
    bool SourceChapterAgreed() const;
    QString DestinationChapter() const;
    void MakeOperationPending(const QString& operation);
    void RenameChapter();
    void MergeChapter();
    void CreateDestination(fw::PushButton* operation);

    // The chosen chapter's row: set only by ChooseChapter, and by a new row
    // that gives a choice no row had its row. As txtK's "All" at first.
    chapters::ChapterRow chosen_;
    // Set when the last merge or copy really moved or copied the questions.
    bool transferDone_ = false;
    // The list is being put on a choice made elsewhere: no choice of its own.
    bool followingChoice_ = false;
    // List2 says its questions could not be read: its row is no question.
    bool wrongQuestionsUnread_ = false;
    // The chapter whose high score txtLastScore shows; none when not read.
    std::optional<chapters::ChapterRow> highScoreOf_;
};
