#pragma once
#include "framework/controls.h"
#include "framework/window_declaration.h"

// clang-format off
#define MAGICSPELLERINTERFACEWND_CONTROLS(X) \
    X(fw::Label, suggestionFld, window, "Suggestions:", 18, 111, 89, 20, (.size = 12)) \
    X(fw::Listbox, suggestionsLst, window, "", 109, 111, 215, 160, (.size = 12, .noFocusRing = true), Change, DoubleClick, CellClick) \
    X(fw::Label, replaceFld, window, "Replace With:", 18, 285, 89, 20, (.size = 12)) \
    X(fw::TextField, replacementEF, window, "", 109, 283, 215, 22, (.size = 12, .noFocusRing = true), TextChange, SelChange) \
    X(fw::Label, foundFld, window, "Word Found:", 18, 14, 89, 20, (.size = 12)) \
    X(fw::TextField, theWordEF, window, "", 109, 12, 189, 22, (.size = 12, .noFocusRing = true, .readOnly = true)) \
    X(fw::PushButton, replaceBtn, window, "Replace", 260, 325, 69, 20, (.disabled = true, .size = 12, .isDefault = true), Action) \
    X(fw::PushButton, skipBtn, window, "Skip", 108, 325, 69, 20, (.size = 12, .cancel = true), Action) \
    X(fw::DisclosureTriangle, DisclosureTriangle1, window, "", 79, 39, 20, 20, (.noFocus = true, .checked = true), Action) \
    X(fw::Label, contextFld, window, "", 108, 46, 190, 53, (.size = 10, .multiline = true)) \
    X(fw::PushButton, cancelBtn, window, "Cancel", 18, 325, 69, 20, (.size = 12, .cancel = true), Action) \
    X(fw::BevelButton, addBtn, window, "+", 302, 12, 22, 22, (.bold = true, .size = 12, .noFocus = true), Action) \
    X(fw::PushButton, ignoreBtn, window, "Ignore", 185, 325, 69, 20, (.size = 12, .cancel = true), Action) \
    X(fw::Timer, dblClickTmr, window, "", 0, 0, 0, 0, (.period = 200)) \
    X(fw::ProgressWheel, activityWheel, window, "", 305, 44, 16, 16, ())
// clang-format on

// The modal Spell Check window: the misspelled word the dialog check found,
// the text around it, suggestions and a replacement, and the decisions
// Replace, Skip, Ignore, "+" (learn) and Cancel. It keeps no spelling state
// of its own; MagicSpeller's dialog check fills it.
class MagicSpellerInterfaceWnd : public fw::Window {
public:
    static constexpr const char* kClassName = "MagicSpellerInterfaceWnd";

    FW_CONTROL_MEMBERS(MagicSpellerInterfaceWnd, MAGICSPELLERINTERFACEWND_CONTROLS)

    // True while the dialog check refills the suggestion list.
    bool gLoadingLst = false;

    // The finished state: "spell check complete", only Done to press.
    void completeSpelling();
    // Cancel, Skip and Ignore together.
    void toggleControlEnable(bool enabled);
    // Shows or hides the activity wheel at once, while a search runs.
    void toggleProgress(bool visible);

    // The row "no suggestions" stands in the list when there is none.
    static QString NoSuggestionsRow() { return QStringLiteral("no suggestions"); }

protected:
    void Layout() override;
    void Event_Open() override;
    void Event_Close() override;

private:
    void ReplaceFromList(int clickedRow);
    void UpdateReplaceButton();

    bool complete_ = false;
    // The row whose text the replacement field took, and whether the click
    // that chose it has yet to come (the list tells of the choice first).
    int chosenRow_ = -1;
    bool choiceClickPending_ = false;
};
