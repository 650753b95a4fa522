/*
 * Describes a framework control for layout checks: KindWord names its kind and CaptionOrText reads
 * what it shows. Both try dynamic_cast against framework classes in a fixed order, and the first
 * match decides. A control matching none gets "other" or an empty string.
 */
#include "control_kind_word.h"

#include "framework/controls.h"

QString KindWord(const fw::Control* c)
{
    // Most derived kinds first.
    if (dynamic_cast<const fw::BevelButton*>(c))
        return QStringLiteral("bevel button");
    if (dynamic_cast<const fw::PushButton*>(c))
        return QStringLiteral("push button");
    if (dynamic_cast<const fw::Label*>(c))
        return QStringLiteral("label");
    if (dynamic_cast<const fw::TextField*>(c))
        return QStringLiteral("text field");
    if (dynamic_cast<const fw::TextArea*>(c))
        return QStringLiteral("text area");
    if (dynamic_cast<const fw::GroupBox*>(c))
        return QStringLiteral("group box");
    if (dynamic_cast<const fw::Listbox*>(c))
        return QStringLiteral("list box");
    if (dynamic_cast<const fw::ComboBox*>(c))
        return QStringLiteral("combo box");
    if (dynamic_cast<const fw::PopupMenu*>(c))
        return QStringLiteral("pop-up menu");
    if (dynamic_cast<const fw::CheckBox*>(c))
        return QStringLiteral("check box");
    if (dynamic_cast<const fw::RadioButton*>(c))
        return QStringLiteral("radio button");
    if (dynamic_cast<const fw::Canvas*>(c))
        return QStringLiteral("canvas");
    if (dynamic_cast<const fw::Timer*>(c))
        return QStringLiteral("timer");
    // Any other control ends here; a null pointer matches no cast and gets "other" too.
    return QStringLiteral("other");
}

// Buttons, group boxes and check boxes give their Caption; labels and TextEdit controls give their
// Text.
QString CaptionOrText(const fw::Control* c)
{
    if (auto* b = dynamic_cast<const fw::PushButton*>(c))
        return b->Caption();
    if (auto* l = dynamic_cast<const fw::Label*>(c))
        return l->Text();
    if (auto* t = dynamic_cast<const fw::TextEdit*>(c))
        return t->Text();
    if (auto* g = dynamic_cast<const fw::GroupBox*>(c))
        return g->Caption();
    if (auto* k = dynamic_cast<const fw::CheckBox*>(c))
        return k->Caption();
    // An empty QString for every kind with neither a caption nor a text, and for null.
    return QString();
}
