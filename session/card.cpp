/*
 * Small shared steps on the question card: whether the set stands on a row, which option areas and
 * media buttons show, and clearing or redrawing the chosen option. The clear and drawing steps
 * nest: ClearAnswerState calls ClearChoice, which turns every drawn option off through
 * SetDrawnOptions.
 */
#include "session/card.h"

#include "appearance/picture_resources.h"
#include "session/answer_modes.h"
#include "testwindow/frm_main.h"

namespace card {

bool HasCurrentRow(db::RowsView set)
{
    return !set.AtBOF() && !set.AtEOF();
}

void ShowOptionAreas(frmMain& w)
{
    // In this mode CallAnswerShow decides the areas; returning keeps the loop below from showing
    // all four.
    if (answer_modes::InMode(w, answer_modes::kShowOnlyCorrect)) {
        w.CallAnswerShow();
        return;
    }
    for (fw::RectControl* area : {w.txtA, w.txtB, w.txtC, w.txtD})
        area->SetVisible(true);
}

void ShowPictureButton(frmMain& w)
{
    w.cmdPicture->SetVisible(!w.txtImage->Text().isEmpty());
}

void ShowVideoButton(frmMain& w)
{
    w.cmdVideo->SetVisible(!w.txtVideo->Text().isEmpty());
}

void ShowTeachButton(frmMain& w)
{
    w.cmdTeach2->SetVisible(!w.txtTeach->Text().isEmpty());
}

void ShowMediaOfNewQuestion(frmMain& w)
{
    w.Canvas4->SetVisible(false);
    ShowPictureButton(w);
    // Stopped before being hidden, so the last question's video does not keep playing.
    w.mov1->Stop();
    w.mov1->SetVisible(false);
    ShowVideoButton(w);
}

void ClearChoice(frmMain& w)
{
    for (fw::RadioButton* option : {w.optA, w.optB, w.optC, w.optD})
        option->SetValue(false);
    // No canvas equals nullptr, so all four get radOff.
    SetDrawnOptions(w, nullptr);
}

void ClearAnswerState(frmMain& w, bool hideVerdict)
{
    ClearChoice(w);
    w.txtAnswer->SetVisible(false);
    if (hideVerdict)
        w.txtSA->SetVisible(false);
}

void SetDrawnOptions(frmMain& w, const fw::Canvas* on)
{
    // Read once for all four; a null picture clears that canvas's backdrop.
    const fw::PicturePtr onPicture = radOn();
    const fw::PicturePtr offPicture = radOff();
    for (fw::Canvas* image : {w.radA, w.radB, w.radC, w.radD}) {
        const fw::PicturePtr& picture = image == on ? onPicture : offPicture;
        image->SetBackdrop(picture ? picture->Image() : QImage());
    }
}

// False for a null picture or an empty backdrop.
bool ShowsPicture(const fw::Canvas* canvas, const fw::PicturePtr& picture)
{
    // Copies of one picture share its data; the key tells that data apart.
    return picture && !canvas->Backdrop().isNull() && canvas->Backdrop().cacheKey() == picture->Image().cacheKey();
}

} // namespace card
