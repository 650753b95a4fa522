// The edit lock: the state label and the lock items switch the card between
// showing and editing; an edit (any change of a field's text, however it
// came) withholds everything but the button that stores it until it is
// stored or taken back.
#include "editing/edit_lock.h"

#include "desktop/menu_bars.h"
#include "framework/dialogs.h"
#include "framework/menu.h"
#include "framework/text.h"
#include "testwindow/stored_card.h"
#include "session/question_queries.h"
#include "testwindow/frm_main.h"

#include <array>

namespace editing {

namespace {

std::array<fw::TextEdit*, 8> CardFields(frmMain& w)
{
    return {w.txtQuestion, w.txtA, w.txtB, w.txtC, w.txtD, w.txtAnswer, w.txtNotes, w.txtLevel};
}

void SetLock(frmMain& w, bool locked)
{
    for (fw::TextEdit* field : CardFields(w))
        field->SetReadOnly(locked);
    desktop::ShowItem(TestWindowMenu::QuestionsUnlockQuestions, locked);
    desktop::ShowItem(TestWindowMenu::QuestionsLockQuestions, !locked);
    if (!locked)
        w.txtAnswer->SetVisible(true);
    w.cmdSave->SetEnabled(false);
    w.cmdSave2->SetVisible(false);
    w.cmdDelete->SetEnabled(!locked);
    w.cmdNew->SetEnabled(!locked);
    w.lblState->SetText(locked ? kLocked : kUnlocked);
    for (fw::RectControl* button : {w.cmdTeach, w.cmdSpell, w.cmdImage})
        button->SetVisible(!locked);
    ApplyCopyRule(w);
}

void Toggle(frmMain& w)
{
    if (RefusedForWholeBank(w))
        return;
    if (InState(w, kLocked))
        UnlockStep(w);
    else if (InState(w, kUnlocked))
        LockStep(w);
}

// Every test window starts locked: the lock items of the shared menu bar are
// set for it before it opens, whatever the last test left them at.
void StartLocked()
{
    desktop::ShowItem(TestWindowMenu::QuestionsUnlockQuestions, true);
    desktop::ShowItem(TestWindowMenu::QuestionsLockQuestions, false);
}

// The notes' contextual menu ends with the Edit menu's Copy, Paste and Cut.
bool AddEditItems(fw::EventArgs& e)
{
    if (!e.menu)
        return true;
    for (const auto& item : {TestWindowMenu::EditCopy, TestWindowMenu::EditPaste, TestWindowMenu::EditCut})
        e.menu->append(desktop::Item(item).Caption());
    return true;
}

} // namespace

bool InState(const frmMain& w, const QString& state)
{
    return w.lblState->Text() == state;
}

bool RefusedForWholeBank(frmMain& w)
{
    if (!w.Chapter().IsWholeBank())
        return false;
    fw::MsgBox(QStringLiteral("You can not unlock the questions when displaying all the questions in the database.  "
                              "Please select a single chapter to edit add or delete questions."));
    return true;
}

void UnlockStep(frmMain& w)
{
    SetLock(w, false);
}

void LockStep(frmMain& w)
{
    SetLock(w, true);
}

void ApplyCopyRule(frmMain& w)
{
    // The notes field shows and hides with its panel.
    if (w.grpNotes->Visible() && w.txtNotes->Visible())
        w.cmdCopy->SetVisible(InState(w, kUnlocked));
}

void LockStuff(frmMain& w)
{
    w.cmdNew->SetEnabled(false);
    w.cmdSave->SetVisible(false);
    w.cmdDelete->SetEnabled(false);
    w.cmdSave2->SetVisible(true);
    w.cmdSave2->SetEnabled(true);
    w.cmdExit->SetEnabled(false);
    for (fw::RectControl* move : {w.cmdFirst, w.cmdPrevious, w.cmdLast})
        move->SetEnabled(false);
    // Hidden rather than disabled: Return in a field must not move on.
    w.cmdNext->SetVisible(false);
}

void UnlockStuff(frmMain& w)
{
    w.cmdNew->SetEnabled(true);
    w.cmdSave->SetVisible(false);
    w.cmdSave->SetEnabled(false);
    w.cmdDelete->SetEnabled(true);
    w.cmdSave2->SetVisible(true);
    w.cmdSave2->SetEnabled(true);
    w.cmdExit->SetEnabled(true);
    for (fw::RectControl* move : {w.cmdFirst, w.cmdPrevious, w.cmdNext, w.cmdLast})
        move->SetEnabled(true);
}

void FollowCardEdits(frmMain& w, bool edited)
{
    if (edited) {
        if (InState(w, kUnlocked))
            LockStuff(w);
        if (InState(w, kNew)) {
            for (fw::RectControl* button : {w.cmdFirst, w.cmdNext, w.cmdPrevious, w.cmdLast, w.cmdExit})
                button->SetEnabled(false);
            w.cmdSave->SetVisible(true);
            w.cmdSave->SetEnabled(true);
            w.cmdSave2->SetVisible(false);
        }
        return;
    }
    // Back to what is stored: nothing for Update to store. A new question
    // keeps Save offered, as New left it.
    if (InState(w, kUnlocked)) {
        UnlockStuff(w);
        w.cmdSave2->SetEnabled(false);
    } else {
        for (fw::RectControl* button : {w.cmdFirst, w.cmdNext, w.cmdPrevious, w.cmdLast, w.cmdExit})
            button->SetEnabled(true);
    }
    w.cmdNext->SetVisible(true);
}

void CheckLevel(frmMain& w)
{
    const QString level = w.txtLevel->Text();
    if (!fw::IsNumeric(level)) {
        fw::MsgBox(QStringLiteral("You must enter either 1 or 2"));
        w.txtLevel->SetText(QStringLiteral("1"));
        return;
    }
    if (fw::Val(level) < 1 || fw::Val(level) > 2) {
        fw::MsgBox(QStringLiteral("You must enter a level of either 1 or 2."));
        w.txtLevel->SetText(QStringLiteral("1"));
    }
}

void AddEditLock(frmMain& w)
{
    StartLocked();
    w.On(frmMain::lblState_MouseDown, [&w](fw::EventArgs&) {
        Toggle(w);
        return false;
    });
    w.On(frmMain::_QuestionsUnlockQuestions_Action, [&w] {
        if (!RefusedForWholeBank(w))
            UnlockStep(w);
    });
    w.On(frmMain::_QuestionsLockQuestions_Action, [&w] { LockStep(w); });

    // The card's own changes decide the buttons, whatever made them.
    card::StoredCard::Listen(w, [&w](bool edited) { FollowCardEdits(w, edited); });
    // The key handlers never look at the key and never swallow it. A key in
    // a card being edited offers its Update again (after an unlock, which
    // hides it); the change the key makes is seen by the card itself.
    const auto typed = [&w](fw::EventArgs&) {
        if (card::HasUnstoredChanges(w))
            FollowCardEdits(w, true);
        return false;
    };
    for (const auto& keyDown : {frmMain::txtQuestion_MagicSpellerTA_KeyDown, frmMain::txtA_MagicSpellerTA_KeyDown,
                                frmMain::txtB_MagicSpellerTA_KeyDown, frmMain::txtC_MagicSpellerTA_KeyDown,
                                frmMain::txtD_MagicSpellerTA_KeyDown, frmMain::txtNotes_MagicSpellerTA_KeyDown})
        w.On(keyDown, typed);
    w.On(frmMain::txtAnswer_KeyDown, typed);
    w.On(frmMain::txtLevel_KeyDown, typed);
    w.On(frmMain::txtLevel_KeyUp, [&w](fw::EventArgs&) { CheckLevel(w); });
    w.On(frmMain::txtNotes_MagicSpeller_ConstructContextualMenu, &AddEditItems);
}

} // namespace editing
