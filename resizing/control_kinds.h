#pragma once

namespace fw {
class Control;
class Line;
class RectControl;
} // namespace fw

namespace resizing {

// The kind code a control is recorded with. The codes are fixed; they do not
// follow the order in which the kinds are told apart.
enum ControlKind : int {
    kBevelButtonKind = 0,
    kCheckBoxKind = 1,
    kComboBoxKind = 2,
    kTextFieldKind = 4,
    kGroupBoxKind = 5,
    kListboxKind = 6,
    kPopupMenuKind = 7,
    kPushButtonKind = 8,
    kRadioButtonKind = 9,
    kLabelKind = 10,
    kElasticCanvasKind = 12,
    kLineKind = 13,
    kTextAreaKind = 14,
    kOtherKind = 999,
};

// The first kind the control is an instance of (subclasses included), tested
// so that the more special class wins: a combo box is a combo box, not a
// pop-up menu; a bevel button is not a push button.
int KindOf(const fw::RectControl& control);

// Whether controls of the kind carry a type size the kit scales.
bool KindHasTextSize(int kind);

// The control taken as the class its kind names. Throws NilObjectException
// for a missing control and IllegalCastException for one of another class.
fw::RectControl& AsKind(fw::Control* control, int kind);
fw::Line& AsLine(fw::Control* control);

} // namespace resizing
