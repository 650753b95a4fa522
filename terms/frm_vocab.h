#pragma once
#include "db/database.h"
#include "db/record_set.h"
#include "framework/controls.h"
#include "framework/window_declaration.h"

#include <cstdint>

// The builder's controls, one row per control in creation order
// (framework/WINDOWS.md). The hidden fields carry the word being worked on
// between the handlers.
// clang-format off
#define FRMVOCAB_CONTROLS(X) \
    X(fw::TextField, txtK, window, "txtK", 0, -3, 239, 19, (.hidden = true)) \
    X(fw::TextField, txtTerms2, window, "", 393, 457, 173, 26, (.hidden = true)) \
    X(fw::TextArea, txtDef2, window, "", 393, 445, 194, 35, (.hidden = true)) \
    X(fw::TextField, txtTerms1, txtDef2, "", 393, 446, 146, 30, (.hidden = true)) \
    X(fw::GroupBox, GroupBox1, window, "", 40, 40, 623, 434, ()) \
    X(fw::Listbox, List1, GroupBox1, "", 67, 107, 269, 306, (.draggableRows = true), Open, DoubleClick, Change) \
    X(fw::PushButton, cmdClear, GroupBox1, "Clear List", 366, 432, 101, 20, (), Action) \
    X(fw::TextField, txtCountWords, GroupBox1, "", 67, 78, 57, 24, (.align = fw::Align::Left)) \
    X(fw::Label, StaticText1, GroupBox1, "Word Count", 54, 59, 83, 18, (.align = fw::Align::Centre)) \
    X(fw::PushButton, cmdPirint, GroupBox1, "Print", 67, 432, 98, 20, (), Action) \
    X(fw::Listbox, List2, GroupBox1, "", 366, 108, 269, 305, (.draggableRows = true, .reorderableRows = true), Change, DoubleClick) \
    X(fw::TextField, txtCount, GroupBox1, "0", 574, 78, 57, 24, (.align = fw::Align::Right)) \
    X(fw::Label, StaticText2, GroupBox1, "Count", 561, 59, 83, 18, (.align = fw::Align::Centre)) \
    X(fw::PushButton, cmdExit, GroupBox1, "Exit", 574, 432, 57, 21, (), Action) \
    X(fw::Canvas, Canvas1, GroupBox1, "", 271, 48, 173, 54, (.noFocus = true, .backdrop = "vocabulary")) \
    X(fw::PushButton, cmdHelp, GroupBox1, "Help", 508, 433, 58, 20, (), Action) \
    X(fw::Label, StaticText3, GroupBox1, "Database", 162, 78, 75, 22, (.align = fw::Align::Centre)) \
    X(fw::Label, StaticText4, GroupBox1, "Custom Test", 447, 80, 106, 17, (.align = fw::Align::Centre)) \
    X(fw::TextField, txtCheck, window, "", 251, 7, 155, 21, (.hidden = true))
// clang-format on

// The vocabulary test builder: the glossary's terms on the left, the words of
// the custom test (table Vocab) on the right; a double-click moves a word
// across and stores the change at once. Opened by the terminology library's
// "Create Custom Test"; its Print hands over to the printing centre.
class frmVocab : public fw::Window {
public:
    static constexpr const char* kClassName = "frmVocab";

    db::RecordSet rs;   // the glossary at opening, then the last look-up in the test
    std::int32_t N = 0; // the count the last add arrived at
    db::RecordSet cs;   // the test at opening, then the glossary row of the last word added
    db::Database ZelD;  // the builder's own connection

    FW_CONTROL_MEMBERS(frmVocab, FRMVOCAB_CONTROLS)

protected:
    void Layout() override;
    void Event_Open() override;

private:
    // False, told, when the terms cannot be read.
    bool ListTerms();
    void AddWord(const QString& term);
    void RemoveWord(const QString& term);
    // Whether the glossary holds more rows of `term` than List1 lists.
    bool MissingFromList1(const QString& term);
    static int RowOf(const fw::Listbox* list, const QString& text);
};
