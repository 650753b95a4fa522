/*
 * Maps controls to fixed kind codes by their runtime class, and checks a recorded kind against a
 * control found later. KindOf and AsKind share the same class test, IsOfKind, so a control that
 * KindOf gives a kind passes AsKind for that kind.
 */
#include "resizing/control_kinds.h"

#include "framework/controls.h"
#include "resizing/elastic_canvas.h"
#include "resizing/elastic_errors.h"

namespace resizing {
namespace {

template <class T> bool Is(const fw::Control& c)
{
    return dynamic_cast<const T*>(&c) != nullptr;
}

// Whether the control is of the class the kind names.
bool IsOfKind(const fw::Control& c, int kind)
{
    switch (kind) {
    case kBevelButtonKind: return Is<fw::BevelButton>(c);
    case kCheckBoxKind: return Is<fw::CheckBox>(c);
    case kComboBoxKind: return Is<fw::ComboBox>(c);
    case kTextFieldKind: return Is<fw::TextField>(c);
    case kTextAreaKind: return Is<fw::TextArea>(c);
    case kGroupBoxKind: return Is<fw::GroupBox>(c);
    case kListboxKind: return Is<fw::Listbox>(c);
    case kPopupMenuKind: return Is<fw::PopupMenu>(c);
    case kPushButtonKind: return Is<fw::PushButton>(c);
    case kRadioButtonKind: return Is<fw::RadioButton>(c);
    case kLabelKind: return Is<fw::Label>(c);
    case kLineKind: return Is<fw::Line>(c);
    case kElasticCanvasKind: return Is<ElasticCanvas>(c);
    // Any code without its own case, kOtherKind included, accepts every RectControl, so a control
    // recorded as other passes AsKind whenever it is one.
    default: return Is<fw::RectControl>(c);
    }
}

} // namespace

int KindOf(const fw::RectControl& control)
{
    // The array order, not the code values, decides which match wins: bevel button (0) before push
    // button (8), and combo box (2) before pop-up menu (7).
    static constexpr int kTestOrder[] = {
        kBevelButtonKind, kCheckBoxKind, kComboBoxKind,      kTextFieldKind,  kTextAreaKind,
        kGroupBoxKind,    kListboxKind,  kPopupMenuKind,     kPushButtonKind, kRadioButtonKind,
        kLabelKind,       kLineKind,     kElasticCanvasKind,
    };
    for (int kind : kTestOrder)
        if (IsOfKind(control, kind))
            return kind;
    // Reached only when none of the thirteen listed classes matches.
    return kOtherKind;
}

bool KindHasTextSize(int kind)
{
    switch (kind) {
    case kBevelButtonKind:
    case kCheckBoxKind:
    case kComboBoxKind:
    case kTextFieldKind:
    case kTextAreaKind:
    case kGroupBoxKind:
    case kListboxKind:
    case kPopupMenuKind:
    case kPushButtonKind:
    case kRadioButtonKind:
    // Lines, elastic canvases and other controls have no type size to scale.
    case kLabelKind: return true;
    default: return false;
    }
}

fw::RectControl& AsKind(fw::Control* control, int kind)
{
    if (!control)
        throw NilObjectException("");
    // A control now of a different class than its recorded kind is refused here instead of being
    // cast.
    if (!IsOfKind(*control, kind))
        throw IllegalCastException(("control " + control->Name() + " is not of its recorded kind").toStdString());
    return static_cast<fw::RectControl&>(*control);
}

fw::Line& AsLine(fw::Control* control)
{
    // AsKind has already confirmed the control is a fw::Line, so this downcast goes to the class
    // just checked.
    return static_cast<fw::Line&>(AsKind(control, kLineKind));
}

} // namespace resizing
