#include "testwindow/stored_card.h"

#include "framework/controls_text.h"
#include "testwindow/frm_main.h"

namespace card {

void StoredCard::Watch(frmMain& w)
{
    if (fields_[0])
        return;
    fields_ = {w.txtQuestion, w.txtA, w.txtB, w.txtC, w.txtD, w.txtAnswer, w.txtNotes, w.txtLevel};
    for (std::size_t i = 0; i < kFields; ++i) {
        fields_[i]->FollowText([this, i, alive = alive_] {
            if (*alive)
                Changed(i);
        });
        stored_[i] = fields_[i]->Text();
    }
}

void StoredCard::TakeAsStored()
{
    const bool wasEdited = Edited();
    for (std::size_t i = 0; i < kFields; ++i)
        if (fields_[i])
            stored_[i] = fields_[i]->Text();
    differing_ = 0;
    if (wasEdited)
        Tell(false);
}

// Only the field that changed is compared: a key costs one field's text.
void StoredCard::Changed(std::size_t field)
{
    if (filling_ > 0)
        return;
    const fw::TextEdit* changed = fields_[field];
    const QString text = changed->Text();
    // The user cannot change a locked field: what code puts there (the level
    // set back to 1 on a key release) is no edit.
    if (changed->ReadOnly())
        stored_[field] = text;
    const bool wasEdited = Edited();
    const unsigned bit = 1u << field;
    if (text == stored_[field])
        differing_ &= ~bit;
    else
        differing_ |= bit;
    if (Edited()) {
        if (!changed->ReadOnly())
            Tell(true);
    } else if (wasEdited) {
        Tell(false);
    }
}

void StoredCard::Tell(bool edited)
{
    for (const Listener& listener : listeners_)
        listener(edited);
}

StoredCard& StoredCard::Of(frmMain& w)
{
    return w.storedCard_;
}

const StoredCard& StoredCard::Of(const frmMain& w)
{
    return w.storedCard_;
}

void StoredCard::Listen(frmMain& w, Listener listener)
{
    Of(w).listeners_.push_back(std::move(listener));
}

bool HasUnstoredChanges(const frmMain& w)
{
    return StoredCard::Of(w).Edited();
}

} // namespace card
