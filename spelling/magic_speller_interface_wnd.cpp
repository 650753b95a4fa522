/*
 * Runs the modal Spell Check window. On opening it takes the saved position and starts the dialog
 * check, or refuses and closes without a dictionary; on closing it saves the position and ends the
 * check. Buttons hand each decision to MagicSpeller, whose calls search on. A suggestion is taken
 * by a second click on the chosen row while dblClickTmr still runs: Change starts the timer, and
 * CellClick passes over the click that caused Change.
 */
#include "spelling/magic_speller_interface_wnd.h"

#include "framework/dialogs.h"
#include "spelling/magic_speller.h"

#include <QWidget>

FW_DEFINE_CONTROLS(MagicSpellerInterfaceWnd, MAGICSPELLERINTERFACEWND_CONTROLS)

namespace {
// How far the controls below the context move when it is hidden or shown.
constexpr int kDisclosureStep = 45;
} // namespace

void MagicSpellerInterfaceWnd::Layout()
{
    SetTitle(QStringLiteral("Spell Check"));
    SetSize(345, 365);
    SetResizable(false);
    SetTitleButtons(false, false, false);
    SetVisibleOnOpen(false); // MagicSpeller_checkSpelling shows it modally
}

void MagicSpellerInterfaceWnd::Event_Open()
{
    // Event_Close saves this position in module state, so the window reopens where it was left.
    SetPosition(MagicSpeller::windowX, MagicSpeller::windowY);
    if (MagicSpeller::MagicSpellerDB) {
        MagicSpeller::checkSpellingWithDialog();
        return;
    }
    fw::MsgBox(QStringLiteral("The spelling database could not be found."));
    Close();
}

void MagicSpellerInterfaceWnd::Event_Close()
{
    MagicSpeller::windowX = Left();
    MagicSpeller::windowY = Top();
    MagicSpeller::endSpellCheck();
}

// ---- choosing a suggestion, and the double-click

void MagicSpellerInterfaceWnd::suggestionsLst_Change()
{
    const int row = suggestionsLst->ListIndex();
    if (gLoadingLst || row < 0)
        return;
    // When row 0 holds the placeholder, the list has no real suggestions; the field is emptied, so
    // Replace stays disabled.
    const bool placeholder = suggestionsLst->List(0) == NoSuggestionsRow();
    replacementEF->SetText(placeholder ? QString() : suggestionsLst->List(row));
    replacementEF->SetSelStart(0);
    chosenRow_ = row;
    choiceClickPending_ = true;
    dblClickTmr->SetMode(fw::Timer::kSingle); // its running time is the double-click window
}

bool MagicSpellerInterfaceWnd::suggestionsLst_CellClick(fw::EventArgs& e)
{
    if (choiceClickPending_) {
        choiceClickPending_ = false; // the first click, which chose the row
        return false;
    }
    // Any later click on the list, such as the second click of a double-click, tries the
    // replacement.
    ReplaceFromList(e.row);
    return false;
}

void MagicSpellerInterfaceWnd::suggestionsLst_DoubleClick()
{
    choiceClickPending_ = false;
    ReplaceFromList(suggestionsLst->ListIndex());
}

// A second click inside the window on the row just chosen replaces the word
// with that row's text; a click on another row, on the row "no suggestions"
// or with an empty replacement replaces nothing.
void MagicSpellerInterfaceWnd::ReplaceFromList(int clickedRow)
{
    // A running timer means this click came within the timer's period after the row was chosen.
    if (!dblClickTmr->Running() || clickedRow < 0 || clickedRow != chosenRow_)
        return;
    const QString replacement = replacementEF->Text();
    if (replacement.isEmpty() || suggestionsLst->List(clickedRow) == NoSuggestionsRow())
        return;
    // Stopping the timer and forgetting the row keep a DoubleClick that follows this CellClick
    // from replacing a second time.
    dblClickTmr->SetMode(fw::Timer::kOff);
    chosenRow_ = -1;
    MagicSpeller::replaceWord(replacement);
}

// ---- Replace follows the replacement field

void MagicSpellerInterfaceWnd::UpdateReplaceButton()
{
    replaceBtn->SetEnabled(!complete_ && !replacementEF->Text().isEmpty());
}

void MagicSpellerInterfaceWnd::replacementEF_TextChange()
{
    UpdateReplaceButton();
}

void MagicSpellerInterfaceWnd::replacementEF_SelChange()
{
    UpdateReplaceButton();
}

// ---- the decisions

void MagicSpellerInterfaceWnd::replaceBtn_Action()
{
    const QString replacement = replacementEF->Text();
    if (!replacement.isEmpty())
        MagicSpeller::replaceWord(replacement);
    // Replace is disabled even when nothing was replaced; editing the field enables it again
    // through UpdateReplaceButton.
    replaceBtn->SetEnabled(false);
}

void MagicSpellerInterfaceWnd::skipBtn_Action()
{
    MagicSpeller::skipWord();
}

void MagicSpellerInterfaceWnd::ignoreBtn_Action()
{
    MagicSpeller::ignoreWord();
}

void MagicSpellerInterfaceWnd::addBtn_Action()
{
    MagicSpeller::addWord(theWordEF->Text());
}

void MagicSpellerInterfaceWnd::cancelBtn_Action()
{
    Close();
}

// ---- the disclosure of the context

void MagicSpellerInterfaceWnd::DisclosureTriangle1_Action()
{
    // Checked shows the context: the window grows by kDisclosureStep and the listed controls move
    // down. Unchecked shrinks the window and moves them up by the same amount, while the controls
    // above the context stay put.
    const int step = DisclosureTriangle1->Value() ? kDisclosureStep : -kDisclosureStep;
    SetHeight(Height() + step);
    contextFld->SetVisible(DisclosureTriangle1->Value());
    for (fw::RectControl* below : std::initializer_list<fw::RectControl*>{
             suggestionFld, suggestionsLst, replaceFld, replacementEF, replaceBtn, cancelBtn, skipBtn, ignoreBtn})
        below->SetTop(below->Top() + step);
}

// ---- what the dialog check calls

void MagicSpellerInterfaceWnd::completeSpelling()
{
    // complete_ stops UpdateReplaceButton from enabling Replace again if the field changes
    // afterwards.
    complete_ = true;
    theWordEF->SetText(QStringLiteral("spell check complete"));
    contextFld->SetText(QString());
    suggestionsLst->DeleteAllRows();
    addBtn->SetEnabled(false);
    skipBtn->SetEnabled(false);
    replaceBtn->SetEnabled(false);
    replaceBtn->SetDefault(false);
    cancelBtn->SetCaption(QStringLiteral("Done"));
    cancelBtn->SetEnabled(true);
    cancelBtn->SetDefault(true);
}

void MagicSpellerInterfaceWnd::toggleControlEnable(bool enabled)
{
    cancelBtn->SetEnabled(enabled);
    skipBtn->SetEnabled(enabled);
    ignoreBtn->SetEnabled(enabled);
}

void MagicSpellerInterfaceWnd::toggleProgress(bool visible)
{
    activityWheel->SetVisible(visible);
    // repaint draws at once, so the wheel changes on screen even before control returns to the
    // event loop.
    if (QWidget* wheel = activityWheel->Widget(); wheel && wheel->isVisible())
        wheel->repaint();
    if (QWidget* content = Content(); content && content->isVisible())
        content->repaint(activityWheel->Left(), activityWheel->Top(), activityWheel->Width(), activityWheel->Height());
}
