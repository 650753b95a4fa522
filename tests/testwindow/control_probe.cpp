/*
 * Describes a built control in the words a layout test compares with the design: its kind, its
 * container's name, its outermost container and its caption or text. Each function tries
 * dynamic_cast against framework classes in a fixed order and answers from the first class that
 * matches, so a control is reported by the first listed class it derives from. A null control
 * matches nothing, giving "?", "window", null and an empty text.
 */
#include "control_probe.h"

#include "framework/controls.h"
#include "spelling/magic_speller_ta.h"

namespace testwindow_test {

// The order of the casts decides the word for a subclass, so a new kind must go above any class it
// derives from.
QString KindWord(const fw::Control* c)
{
    // Subclasses first: a combo box is a pop-up menu, a spell-check area a text area.
    if (dynamic_cast<const MagicSpellerTA*>(c))
        return "spell-check text area";
    if (dynamic_cast<const fw::TextArea*>(c))
        return "text area";
    if (dynamic_cast<const fw::TextField*>(c))
        return "text field";
    if (dynamic_cast<const fw::ComboBox*>(c))
        return "combo box";
    if (dynamic_cast<const fw::PopupMenu*>(c))
        return "pop-up menu";
    if (dynamic_cast<const fw::BevelButton*>(c))
        return "bevel button";
    if (dynamic_cast<const fw::PushButton*>(c))
        return "push button";
    if (dynamic_cast<const fw::Label*>(c))
        return "label";
    if (dynamic_cast<const fw::GroupBox*>(c))
        return "group box";
    if (dynamic_cast<const fw::Canvas*>(c))
        return "canvas";
    if (dynamic_cast<const fw::Timer*>(c))
        return "timer";
    if (dynamic_cast<const fw::RadioButton*>(c))
        return "radio button";
    if (dynamic_cast<const fw::CheckBox*>(c))
        return "check box";
    if (dynamic_cast<const fw::Listbox*>(c))
        return "list box";
    if (dynamic_cast<const fw::PopupArrow*>(c))
        return "pop-up arrow";
    if (dynamic_cast<const fw::Rectangle*>(c))
        return "rectangle";
    if (dynamic_cast<const fw::ProgressBar*>(c))
        return "progress bar";
    if (dynamic_cast<const fw::MoviePlayer*>(c))
        return "movie player";
    return "?";
}

// A control that is no RectControl, or one with no container, is reported as sitting on the
// window.
QString ContainerName(const fw::Control* c)
{
    const auto* rect = dynamic_cast<const fw::RectControl*>(c);
    return rect && rect->Container() ? rect->Container()->Name() : QStringLiteral("window");
}

// Follows Container links upward until one has none; a control that is no RectControl, or has no
// container, is returned itself.
const fw::Control* TopContainer(const fw::Control* c)
{
    const auto* rect = dynamic_cast<const fw::RectControl*>(c);
    if (!rect)
        return c;
    while (rect->Container())
        rect = rect->Container();
    return rect;
}

// The first matching class decides which text is read; kinds such as canvas, timer or list box
// fall through to an empty string.
QString TextOf(const fw::Control* c)
{
    if (const auto* b = dynamic_cast<const fw::PushButton*>(c))
        return b->Caption();
    if (const auto* l = dynamic_cast<const fw::Label*>(c))
        return l->Text();
    if (const auto* t = dynamic_cast<const fw::TextEdit*>(c))
        return t->Text();
    if (const auto* g = dynamic_cast<const fw::GroupBox*>(c))
        return g->Caption();
    if (const auto* k = dynamic_cast<const fw::CheckBox*>(c))
        return k->Caption();
    if (const auto* r = dynamic_cast<const fw::RadioButton*>(c))
        return r->Caption();
    if (const auto* m = dynamic_cast<const fw::PopupMenu*>(c))
        return m->Text();
    return QString();
}

} // namespace testwindow_test
