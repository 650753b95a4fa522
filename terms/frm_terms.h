#pragma once
#include "db/database.h"
#include "db/record_set.h"
#include "framework/controls.h"
#include "framework/window_declaration.h"
#include "resizing/elastic_window.h"
#include "spelling/magic_speller_ta.h"

// The library's controls, one row per control in creation order
// (framework/WINDOWS.md). txtK and txtLook are hidden variables along the top
// edge: the chosen list row's text, and the mode of Update ("New" inserts).
// clang-format off
#define FRMTERMS_CONTROLS(X) \
    X(fw::Listbox, List1, window, "", 351, 135, 282, 334, (), Change) \
    X(MagicSpellerTA, txtDef, window, "", 665, 135, 311, 320, (.styled = true), KeyUp) \
    X(MagicSpellerTA, txtTerm, window, "", 665, 94, 311, 24, (.styled = true, .singleLine = true), KeyUp) \
    X(fw::PushButton, cmdExit, window, "Exit", 996, 483, 71, 20, (), Action) \
    X(fw::TextField, txtK, window, "txtK", 6, 0, 291, 25, (.hidden = true)) \
    X(fw::Canvas, Canvas1, window, "", 41, 97, 241, 430, (.noFocus = true, .backdrop = "lighthouseTerms2")) \
    X(fw::PushButton, cmdRead, Canvas1, "Read", 129, 478, 65, 20, (), Action) \
    X(fw::Label, lblTerm, window, "Untitled", 20, 48, 298, 60, (.size = 25, .align = fw::Align::Centre, .multiline = true, .opaque = true)) \
    X(fw::Label, lblDef, window, "", 27, 129, 298, 322, (.size = 20, .align = fw::Align::Left, .multiline = true, .opaque = true)) \
    X(fw::GroupBox, GroupBox1, window, "", 665, 467, 305, 53, ()) \
    X(fw::PushButton, cmdUnlock, GroupBox1, "Unlock", 677, 483, 61, 20, (), Action) \
    X(fw::PushButton, cmdNew, GroupBox1, "New", 750, 483, 63, 20, (.disabled = true), Action) \
    X(fw::PushButton, cmdSave, GroupBox1, "Update", 825, 483, 61, 20, (.disabled = true), Action) \
    X(fw::PushButton, cmdDelete, GroupBox1, "Delete", 898, 483, 59, 20, (.disabled = true), Action) \
    X(fw::TextField, txtLook, window, "txtLook", 301, 0, 61, 22, (.hidden = true)) \
    X(fw::Canvas, Canvas2, window, "", 551, 7, 271, 83, (.noFocus = true, .backdrop = "Terminology")) \
    X(fw::PushButton, cmdCreate, window, "Create Custom Test", 415, 483, 155, 21, (), Action) \
    X(fw::TextField, txtCount, window, "", 994, 95, 62, 24, (.align = fw::Align::Right, .readOnly = true)) \
    X(fw::Label, StaticText1, window, "Count", 1004, 71, 42, 22, (.align = fw::Align::Left)) \
    X(fw::TextField, txtSearch, window, "", 351, 94, 282, 24, (), KeyUp) \
    X(fw::Label, lblSearch, window, "Search", 351, 68, 122, 22, (.align = fw::Align::Left), MouseDown)
// clang-format on

// The terminology library: every term of the glossary (table Terms) in a
// sorted list, the chosen one shown twice (to edit, and large over the
// picture), a search, reading aloud, and New/Update/Delete behind the lock.
// One instance, opened by the "Terminology" buttons of the hub and the test
// window.
class frmTerms : public ElasticWindow {
public:
    static constexpr const char* kClassName = "frmTerms";

    db::Database ZelD; // the library's own connection, made afresh at each choice in the list
    // The last query's rows; its current row is the shown term, the one
    // Update changes and Delete removes. No current row: nothing is shown.
    db::RecordSet rs;

    FW_CONTROL_MEMBERS(frmTerms, FRMTERMS_CONTROLS)

    // The current row of rs onto the two text areas and the two labels.
    void UpDateDisplay();

protected:
    void Layout() override;
    void Event_Open() override;

private:
    bool HasShownRow() const;
    bool InsertMode() const;
    void LeaveInsertMode();
    // Update and Delete are offered only while a term is shown (Update also
    // while a new one is typed); the next term shown gets back what was
    // withheld, unless the lock or New has set the buttons meanwhile.
    void WithholdEditsWithoutTerm();
    void OfferWithheldEdits();
    void ForgetWithheldEdits();
    // An empty card with a title and a line saying why no term is shown.
    void ShowNoTerm(const QString& title, const QString& why);
    // The list row that shows `text`: the chosen row when it does, else the first.
    int ListRowOf(const QString& text) const;
    void InsertShownTexts();
    void UpdateShownRow();
    void ShowNotSaved();

    bool updateWithheld_ = false;
    bool deleteWithheld_ = false;
};
