// The five answer modes: the Options menu's items that choose and store one,
// and what each mode shows of the Answer button, Cheat and the score box.
#include "session/answer_modes.h"

#include "db/not_saved.h"
#include "desktop/menu_bars.h"
#include "framework/dialogs.h"
#include "framework/text.h"
#include "session/card.h"
#include "testwindow/frm_main.h"
#include "testwindow/settings_row.h"

namespace answer_modes {

namespace {

// The four modes with an item of their own; "Show Only Correct Answers" is
// always in the menu.
struct ModeItem {
    const QString* mode;
    fw::MenuItemName<TestWindowMenu> item;
};
const ModeItem kModeItems[] = {
    {&kUseAnswerButton, TestWindowMenu::mnuUserAnswerButton},
    {&kBypassAnswerButton, TestWindowMenu::mnuBipassAnswerButton},
    {&kTurboAnswer, TestWindowMenu::OptionsTurboAnswer},
    {&kDontTell, TestWindowMenu::OptionsDontTell},
};

// Hides the item of the mode in force and shows the other three; with no
// item of its own (Show Only Correct Answer) all four are shown.
void ShowModeItems(frmMain& w)
{
    for (const ModeItem& entry : kModeItems)
        desktop::ShowItem(entry.item, !InMode(w, *entry.mode));
}

bool HasItemOfItsOwn(const frmMain& w)
{
    for (const ModeItem& entry : kModeItems)
        if (InMode(w, *entry.mode))
            return true;
    return false;
}

// Stores the mode in Settings1.state and shows it as stored.
void ChooseMode(frmMain& w, const QString& mode)
{
    const db::Selected selected = w.SelectSettings();
    if (selected.Failed()) {
        // Not read: nothing stored, the mode still holds for this test.
        fw::TellFailure(db::NotSavedMessage(selected));
        w.txtOption->SetText(mode);
        ArrangeForChosenMode(w);
        return;
    }
    settings_row::Write write = w.WriteSettings(settings_row::Writer::AnswerMode);
    w.txtOption->SetText(mode);
    write.SetText(settings1::state, w.txtOption->Text());
    // Without a settings row nothing is stored; the mode still holds for this test.
    if (write.Store(w.ZelD))
        w.txtOption->SetText(settings_row::ReadText(w.SettingsRow(), settings1::state));
    ArrangeForChosenMode(w);
}

} // namespace

bool InMode(const frmMain& w, const QString& mode)
{
    return fw::Same(w.txtOption->Text(), mode);
}

void ArrangeForOpening(frmMain& w)
{
    if (!HasItemOfItsOwn(w))
        return;
    ShowModeItems(w);
    const bool dontTell = InMode(w, kDontTell);
    w.cmdAnswer2->SetVisible(InMode(w, kUseAnswerButton));
    w.cmdCheat->SetVisible(dontTell);
    if (dontTell)
        w.grp1->SetVisible(false);
}

void ArrangeForChosenMode(frmMain& w)
{
    ShowModeItems(w);
    const bool dontTell = InMode(w, kDontTell);
    w.cmdAnswer2->SetVisible(InMode(w, kUseAnswerButton));
    w.grp1->SetVisible(!dontTell);
    w.cmdCheat->SetVisible(dontTell);
    card::ShowOptionAreas(w);
}

} // namespace answer_modes

void frmMain::_mnuUserAnswerButton_Action()
{
    answer_modes::ChooseMode(*this, answer_modes::kUseAnswerButton);
}

void frmMain::_mnuBipassAnswerButton_Action()
{
    answer_modes::ChooseMode(*this, answer_modes::kBypassAnswerButton);
}

void frmMain::_OptionsTurboAnswer_Action()
{
    answer_modes::ChooseMode(*this, answer_modes::kTurboAnswer);
}

void frmMain::_OptionsDontTell_Action()
{
    answer_modes::ChooseMode(*this, answer_modes::kDontTell);
}

void frmMain::_OptionShowCorrect_Action()
{
    answer_modes::ChooseMode(*this, answer_modes::kShowOnlyCorrect);
}
