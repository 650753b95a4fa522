// Checking whole text areas: the dialog check over the waiting areas, and
// the highlight pass that marks their misspelled words.
#include "spelling/magic_speller.h"

#include "framework/controls_text.h"
#include "framework/modal_window.h"
#include "framework/windows.h"
#include "spelling/inline_checking_off.h"
#include "spelling/magic_speller_interface_wnd.h"

namespace MagicSpeller {

QList<fw::TextArea*> MagicSpeller_fieldsToCheck;

void MagicSpeller_checkSpelling()
{
    MagicSpeller_checkedStrings.clear();
    // Opening the window runs the first search (or refuses without a dictionary).
    MagicSpellerInterfaceWnd& dialog = fw::Win<MagicSpellerInterfaceWnd>();
    fw::ShowModal(dialog);
    // Hidden without closing: the check ends all the same. Closed, it may be
    // freed already: only the registry is asked.
    if (fw::IsOpen<MagicSpellerInterfaceWnd>())
        fw::Win<MagicSpellerInterfaceWnd>().Close();
}

void MagicSpeller_hiliteErrors()
{
    if (MagicSpeller_fieldsToCheck.isEmpty() || !MagicSpellerDB)
        return;
    InlineCheckingOff off;
    for (fw::TextArea* field : MagicSpeller_fieldsToCheck) {
        const QString text = field->Text();
        if (text.isEmpty())
            continue;
        const int length = static_cast<int>(text.size());
        field->SetRangeTextColor(0, length, field->TextColor());
        const QString cleaned = stripNonWordChars(text);
        for (int start = 0; start <= length;) {
            int end = static_cast<int>(cleaned.indexOf(QLatin1Char(' '), start));
            if (end < 0)
                end = length;
            if (wordSpelledWrong(cleaned.mid(start, end - start), false))
                field->SetRangeTextColor(start, end - start, MagicSpeller_hiliteColor);
            start = end + 1;
        }
        field->SetSelStart(length);
        field->SetSelTextColor(field->TextColor());
    }
    MagicSpeller_fieldsToCheck.clear();
}

} // namespace MagicSpeller
