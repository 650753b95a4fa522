#pragma once
#include "db/database.h"
#include "db/record_set.h"
#include "framework/controls.h"
#include "framework/window.h"
#include "resizing/elastic_window.h"

#include <QString>

// The table of contents: the hub the user chooses chapters in and starts
// tests from. Every control is a member named as the control, so other
// windows reach it as fw::Win<frmContents>().txtK.
class frmContents : public ElasticWindow {
public:
    static constexpr const char* kClassName = "frmContents";

    // ---- state
    db::Database ZelD; // the hub's own connection to the question bank
    db::RecordSet rs;  // general cursor of the hub's queries
    db::RecordSet cs;  // a chapter's questions while they are deleted or rewritten
    db::RecordSet GR;  // the chosen chapter's questions as the statistics last counted them
    QString Screen;    // the window mode as read at open

    // ---- controls, in creation order
    fw::GroupBox* GroupBox1 = nullptr;
    fw::Label* staCount = nullptr;
    fw::Label* lbl2 = nullptr;
    fw::PushButton* cmdReset = nullptr;
    fw::PushButton* cmdReport2 = nullptr;
    fw::TextField* txtN = nullptr;
    fw::GroupBox* grp1 = nullptr;
    fw::Label* staScores = nullptr;
    fw::Label* staScores2 = nullptr;
    fw::CheckBox* chkQuestions = nullptr;
    fw::Label* lbl1 = nullptr;
    fw::PushButton* cmdReLoad = nullptr;
    fw::Label* lbl5 = nullptr;
    fw::PushButton* cmdPrint = nullptr;
    fw::Label* txtChk = nullptr;
    fw::PopupMenu* cmbSkin = nullptr;
    fw::TextField* txtSkin1 = nullptr;
    fw::TextField* txtSkin = nullptr;
    fw::TextField* txtQNUMLook = nullptr;
    fw::TextField* txtTC = nullptr;
    fw::TextField* txtDate = nullptr;
    fw::TextField* txtIncorrect = nullptr;
    fw::GroupBox* GroupBox2 = nullptr;
    fw::PushButton* cmdTerms = nullptr;
    fw::PushButton* cmdExit = nullptr;
    fw::GroupBox* GroupBox3 = nullptr;
    fw::PushButton* PushButton1 = nullptr;
    fw::PushButton* cmdLoadChapter = nullptr;
    fw::PushButton* cmdLoadAll = nullptr;
    fw::PushButton* PushButton2 = nullptr;
    fw::GroupBox* GroupBox4 = nullptr;
    fw::Label* lbl3 = nullptr;
    fw::Listbox* List2 = nullptr;
    fw::GroupBox* GroupBox5 = nullptr;
    fw::TextField* txtChapter = nullptr;
    fw::Label* lblChapter = nullptr;
    fw::Listbox* List1 = nullptr;
    fw::Label* Reset = nullptr;
    fw::Label* txtLastScore = nullptr;
    fw::Label* lblScore = nullptr;
    fw::Label* lblPercent = nullptr;
    fw::TextField* txtK = nullptr;
    fw::PushButton* cmdGet = nullptr;
    fw::TextField* txtCount = nullptr;
    fw::TextField* txtTime2 = nullptr;
    fw::TextField* txtScore = nullptr;
    fw::TextField* txtQuestion = nullptr;
    fw::TextField* txtUser = nullptr;
    fw::Label* StaticText2 = nullptr;
    fw::TextField* txtTime = nullptr;
    fw::Label* StaticText3 = nullptr;
    fw::TextField* txtChapterLook = nullptr;
    fw::Label* StaticText4 = nullptr;
    fw::TextField* txtCC = nullptr;
    fw::Label* StaticText5 = nullptr;
    fw::TextField* txtXX = nullptr;
    fw::TextField* txtCorrect = nullptr;
    fw::TextField* txtCheck = nullptr;
    fw::TextField* txtUn = nullptr;
    fw::PushButton* cmdReview = nullptr;
    fw::PushButton* cmdFindNew = nullptr;
    fw::GroupBox* grpQuillfin = nullptr;
    fw::PushButton* cmdCancel = nullptr;
    fw::PushButton* cmdCopy = nullptr;
    fw::PushButton* cmdMerge = nullptr;
    fw::PushButton* cmdRename = nullptr;
    fw::PushButton* cmdSave = nullptr;
    fw::PushButton* cmdNew = nullptr;
    fw::Label* lbl4 = nullptr;
    fw::Label* lblSelect = nullptr;
    fw::Label* lblSource = nullptr;
    fw::TextField* txtNewChapter = nullptr;
    fw::Label* lblDes = nullptr;
    fw::TextField* txtRename = nullptr;
    fw::PushButton* cmdDelete = nullptr;
    fw::PushButton* cmdInput = nullptr;
    fw::TextField* txtDetect = nullptr;
    fw::TextField* txtWz = nullptr;
    fw::Timer* Timer2 = nullptr;
    fw::PushButton* cmdMistakes = nullptr;
    fw::PushButton* cmdChange = nullptr;
    fw::PushButton* cmdScene = nullptr;
    fw::PushButton* cmdSkill = nullptr;
    fw::PushButton* cmdNR = nullptr;

    // ---- control handlers (the print buttons and the buttons that open the
    // terminology library or a study aid get theirs from the results, terms
    // and studyaids folders: fw::Extend)
    // Statistics and last session.
    void cmdGet_Action();
    void cmdReset_Action();
    void cmdReLoad_Action();
    // Skins and the lists' painting.
    void cmbSkin_Change();
    bool List1_CellTextPaint(fw::EventArgs& e);
    bool List1_CellBackgroundPaint(fw::EventArgs& e);
    bool List2_CellTextPaint(fw::EventArgs& e);
    bool List2_CellBackgroundPaint(fw::EventArgs& e);
    // Chapter choice and the launchers.
    void List1_Change();
    void List1_MouseEnter();
    void List1_DoubleClick();
    void List2_Open();
    void List2_DoubleClick();
    bool Reset_KeyDown(fw::EventArgs& e);
    bool Reset_MouseDown(fw::EventArgs& e);
    void cmdExit_Action();
    void PushButton1_Action();
    void cmdLoadChapter_Action();
    void cmdLoadAll_Action();
    void PushButton2_Action();
    void cmdMistakes_Action();
    void cmdFindNew_Action();
    void cmdChange_Action();
    void cmdScene_Action();
    void Timer2_Action();
    // Chapter management.
    void cmdCancel_Action();
    void cmdCopy_Action();
    void cmdMerge_Action();
    void cmdRename_Action();
    void cmdSave_Action();
    void cmdNew_Action();
    void cmdDelete_Action();
    void cmdInput_Action();

    // ---- handlers of the first menu bar's items (and three names no item has)
    bool _FileQuit_Action();
    bool _FileEnd_Action();
    bool _mnuMax_Action();
    bool _mnuNormal_Action();
    bool _Options_Upgrade_Action();
    bool _AccessC_Action();
    bool _Help_User_Guide_Action();
    bool _HelpAccessInstructionVideos_Action();
    bool _HelpAboutTollcrest_Action();
    bool _Quit_Action();
    bool _AboutC_Action();
    bool _ClearClearChpterScoreMemory_Action();

    // ---- methods
    // The window mode row of Recall into rs; its mode into Screen.
    void CallSettings2();
    // The last session from the settings row; the chosen chapter's high
    // score, shown and stored.
    void GetScore();
    void GetLastScore();
    void SaveLastScore();
    // The same through another window's connection, inside its transaction;
    // false when the row could not be written.
    bool SaveLastScore(db::Database& connection);
    // Chapter management: refill the chapter list, look the destination up,
    // copy a chapter's questions, and a notice nothing shows.
    void LoadList();
    void CheckList();
    void CallCopy();
    void CallMessage();

protected:
    void Layout() override;
    void AddHandlers() override;
    void CreateControls() override;
    void Event_Open() override;
    void Event_Close() override;

private:
    void AddMenuHandlers();
    // Gives ZelD a new connection to the question bank. When the file cannot
    // be opened it says so and ends the program, returning false.
    bool ConnectOrQuit();
    void ApplyStoredSkin();
    // Window mode: stored in the first Recall row and mirrored in txtDetect.
    QString StoredWindowMode();
    void StoreWindowMode(const QString& mode);
    void EnableWindowModeItems();
    // Chapter management.
    bool SourceChapterAgreed() const;
    QString DestinationChapter() const;
    void MakeOperationPending(const QString& operation);
    void RenameChapter();
    void MergeChapter();
    void CreateDestination(fw::PushButton* operation);
    void TakeControls();
    template <class T> void Take(T*& member, const char* name) { member = Get<T>(QString::fromLatin1(name)); }

    // Set when the last merge or copy really moved or copied the questions.
    bool transferDone_ = false;
};
