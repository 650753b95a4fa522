#pragma once
#include "db/rows_view.h"
#include "framework/pictures.h"

#include <QString>

class frmMain;
namespace fw {
class Canvas;
}

// Small steps on the question card that the opening, the picks, the Answer
// step and the moves share.
namespace card {

// Whether the set stands on a row (not empty, not before the first or past the last).
bool HasCurrentRow(db::RowsView set);

// The option areas for the mode in force: in "Show Only Correct Answer"
// only the correct one (CallAnswerShow), otherwise all four.
void ShowOptionAreas(frmMain& w);
// "P", "V" and "T" shown exactly when the question has a picture, a video, a teach text.
void ShowPictureButton(frmMain& w);
void ShowVideoButton(frmMain& w);
void ShowTeachButton(frmMain& w);
// The picture and the video of the question left behind put away (a video
// does not play on under the next one), and "P" and "V" of the question now
// on the card.
void ShowMediaOfNewQuestion(frmMain& w);

// No option chosen, the drawn option images off.
void ClearChoice(frmMain& w);
// The answer state of the card cleared: no option chosen, the letter hidden,
// the drawn option images off; the verdict hidden too when asked.
void ClearAnswerState(frmMain& w, bool hideVerdict);

// The drawn option images: `on` shows radOn, the others radOff (nullptr: all off).
void SetDrawnOptions(frmMain& w, const fw::Canvas* on);

// Whether a canvas shows that very picture object.
bool ShowsPicture(const fw::Canvas* canvas, const fw::PicturePtr& picture);

} // namespace card
