#pragma once
#include "db/database.h"
#include "db/record_set.h"
#include "framework/controls.h"
#include "framework/window_declaration.h"
#include "spelling/magic_speller_ta.h"
#include "studyaids/chapter_review_note.h"

// clang-format off
#define FRMREVIEW_CONTROLS(X) \
    X(fw::Listbox, List1, window, "", 29, 35, 282, 329, (), Change) \
    X(MagicSpellerTA, txtDef, window, "", 593, 48, 32, 32, (.singleLine = true), KeyUp) \
    X(MagicSpellerTA, txtTerm, window, "", 591, 18, 32, 32, (.singleLine = true), KeyUp) \
    X(fw::Label, StaticText1, txtTerm, "Count", 917, 18, 42, 13, ()) \
    X(fw::TextField, txtK, window, "txtK", 6, 0, 291, 25, (.hidden = true)) \
    X(fw::Canvas, Canvas1, window, "", 329, 47, 241, 430, (.noFocus = true, .backdrop = "lighthouseTerms2")) \
    /* beyond the right edge, mirrors of the title and the text */ \
    X(fw::Label, lblTerm, window, "Untitled", 1134, -20, 368, 60, (.bold = true, .size = 15, .align = fw::Align::Centre, .multiline = true, .opaque = true)) \
    X(fw::Label, lblDef, window, "", 1145, 97, 298, 364, (.size = 20, .align = fw::Align::Left, .multiline = true, .opaque = true)) \
    X(fw::GroupBox, GroupBox1, window, "", 591, 481, 469, 53, ()) \
    X(fw::PushButton, cmdUnlock, GroupBox1, "Unlock", 603, 497, 61, 20, (), Action) \
    X(fw::PushButton, cmdNew, GroupBox1, "New", 676, 497, 63, 20, (.disabled = true), Action) \
    X(fw::PushButton, cmdSave, GroupBox1, "Update", 751, 497, 61, 20, (.disabled = true), Action) \
    X(fw::PushButton, cmdDelete, GroupBox1, "Delete", 824, 497, 59, 20, (.disabled = true), Action) \
    X(fw::PushButton, PushButton1, GroupBox1, "Paste", 898, 497, 69, 20, (), Action) \
    X(fw::PushButton, cmdExit, GroupBox1, "Exit", 979, 497, 71, 20, (), Action) \
    /* "New" while Update inserts a new review */ \
    X(fw::TextField, txtLook, window, "txtLook", 301, 0, 61, 22, (.hidden = true)) \
    X(fw::TextField, txtCount, window, "", 962, 13, 53, 22, (.align = fw::Align::Right, .readOnly = true)) \
    X(fw::PushButton, cmdRead, window, "Read", 417, 497, 65, 20, (), Action) \
    X(fw::Label, StaticText2, window, "Beta", 362, 18, 174, 20, (.bold = true, .size = 20, .textColour = 0xFF0000, .align = fw::Align::Centre)) \
    X(fw::Label, StaticText3, window, kChapterReviewNote, 29, 376, 282, 184, (.size = 10, .align = fw::Align::Left, .multiline = true, .opaque = true))
// clang-format on

// The chapter review: short narratives of the chapters kept in table Recall,
// listed, shown, added, changed and deleted behind an edit lock, and read
// aloud. Only a hidden button of the hub opens it, hiding the hub.
class frmReview : public fw::Window {
public:
    static constexpr const char* kClassName = "frmReview";

    db::Database ZelD; // a fresh connection at every choice in the list
    db::RecordSet rs;  // the review shown: the one Update changes and Delete deletes

    FW_CONTROL_MEMBERS(frmReview, FRMREVIEW_CONTROLS)

    // The current row of rs into the title and text and their mirrors.
    void UpDateDisplay();

protected:
    void Layout() override;
    void Event_Open() override;
    void Event_Close() override;

private:
    // The list row that shows the review with that ID; -1 when none does.
    int ListRowOf(const QString& id) const;
    void InsertReview();
    void ChangeReview();
    void CountReviews();
};
