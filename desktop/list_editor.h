#pragma once
#include <QString>

namespace fw {
class Label;
class PushButton;
class TextEdit;
class TextField;
} // namespace fw

namespace desktop {

// The two list editors, the terminology library and the chapter review
// editor, edit a row of a list the same way: a title and a text behind the
// lock button ("Unlock"/"Lock"), New, Update and Delete; the shown row
// mirrored in two labels; a count; and a hidden mode field whose "New" makes
// Update insert the texts as a new row.
struct ListEditor {
    fw::TextEdit* title;
    fw::TextEdit* text;
    fw::Label* titleShown;
    fw::Label* textShown;
    fw::TextField* count;
    fw::TextField* mode;
    fw::PushButton* lock;
    fw::PushButton* create;
    fw::PushButton* store;
    fw::PushButton* remove;
};

// Both windows name their controls alike.
template <class W> ListEditor ListEditorOf(const W& w)
{
    return {w.txtTerm, w.txtDef,    w.lblTerm, w.lblDef,  w.txtCount,
            w.txtLook, w.cmdUnlock, w.cmdNew,  w.cmdSave, w.cmdDelete};
}

// The lock button: unlocking makes the texts editable and offers New,
// Update and Delete; locking takes them back.
void SwitchLock(const ListEditor& editor);
// New: the count goes up at once, the texts and labels are blanked for the
// new row, Update will insert it; New and Delete wait until it is stored.
void StartNewRow(const ListEditor& editor);
// Whether Update inserts (after New) rather than changes the row shown.
bool InsertsNewRow(const ListEditor& editor);
// Every key typed in the text offers Update and withholds New and Delete.
void OfferUpdate(const ListEditor& editor);
// After a row was stored: Update waits for the next change, New and Delete
// are offered again.
void RowStored(const ListEditor& editor);

} // namespace desktop
