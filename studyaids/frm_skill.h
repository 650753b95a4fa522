#pragma once
#include "framework/controls.h"
#include "framework/window_declaration.h"
#include "studyaids/skill_sheet_advert.h"

#include <QImage>

// clang-format off
#define FRMSKILL_CONTROLS(X) \
    /* the picture file of the sheet chosen last, for Print */ \
    X(fw::TextField, txtImage, window, "", 432, 558, 296, 23, (.hidden = true)) \
    X(fw::Canvas, Canvas1, window, "", 895, 15, 225, 351, (.noFocus = true)) \
    X(fw::TextArea, EditField1, window, kSkillSheetAdvert, 832, 378, 351, 168, ()) \
    X(fw::Canvas, Canvas4, window, "", 413, 42, 401, 504, (.noFocus = true)) \
    X(fw::TextField, txtTitle, window, "", 20, 85, 365, 24, ()) \
    X(fw::Listbox, List1, window, "", 20, 121, 365, 274, (), Change) \
    X(fw::PushButton, PushButton1, window, "Exit", 1102, 558, 72, 20, (), Action) \
    X(fw::PushButton, cmdPrint, window, "Print", 164, 413, 76, 21, (.disabled = true), Action)
// clang-format on

// The skill sheets: sixteen fixed titles, each a picture in "Pictures" shown
// in a 400 x 500 area and printed on one page. Only a hidden button of the
// hub opens it.
class frmSkill : public fw::Window {
public:
    static constexpr const char* kClassName = "frmSkill";

    FW_CONTROL_MEMBERS(frmSkill, FRMSKILL_CONTROLS)

    // The sheet's picture file read afresh; a null picture when it is missing
    // or cannot be read.
    static QImage SheetPicture(const QString& file);

protected:
    void Layout() override;
    void Event_Open() override;
};
