/*
 * Moves the shared list-editor controls between states. SwitchLock toggles editing by reading the
 * lock button's caption; StartNewRow blanks the fields and marks the hidden mode field "New",
 * which InsertsNewRow reads; OfferUpdate and RowStored switch New, Update and Delete between
 * editing and stored.
 */
#include "desktop/list_editor.h"

#include "framework/controls.h"
#include "framework/text.h"

namespace desktop {

void SwitchLock(const ListEditor& editor)
{
    // The caption itself is the state: "Unlock" means the texts are locked now, so this press
    // unlocks them and the caption turns to "Lock".
    const bool unlocking = fw::Same(editor.lock->Caption(), QStringLiteral("Unlock"));
    editor.title->SetReadOnly(!unlocking);
    editor.text->SetReadOnly(!unlocking);
    editor.lock->SetCaption(unlocking ? QStringLiteral("Lock") : QStringLiteral("Unlock"));
    editor.create->SetEnabled(unlocking);
    editor.remove->SetEnabled(unlocking);
    editor.store->SetEnabled(unlocking);
}

void StartNewRow(const ListEditor& editor)
{
    // Val reads the count's text as a number, and Format writes it back with the pattern "0", so a
    // count of "7" becomes "8".
    editor.count->SetText(fw::Format(fw::ToInt32(fw::Val(editor.count->Text())) + 1, QStringLiteral("0")));
    editor.create->SetEnabled(false);
    editor.store->SetEnabled(true);
    editor.remove->SetEnabled(false);
    editor.title->SetFocus();
    editor.title->SetText(QString());
    editor.text->SetText(QString());
    editor.titleShown->SetText(QString());
    editor.textShown->SetText(QString());
    editor.mode->SetText(QStringLiteral("New"));
}

bool InsertsNewRow(const ListEditor& editor)
{
    return fw::Same(editor.mode->Text(), QStringLiteral("New"));
}

void OfferUpdate(const ListEditor& editor)
{
    editor.create->SetEnabled(false);
    editor.store->SetEnabled(true);
    editor.remove->SetEnabled(false);
}

void RowStored(const ListEditor& editor)
{
    editor.store->SetEnabled(false);
    editor.create->SetEnabled(true);
    editor.remove->SetEnabled(true);
}

} // namespace desktop
