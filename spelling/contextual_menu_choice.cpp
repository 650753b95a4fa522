// What a spelling item of MagicSpellerTA's contextual menu does.
#include "spelling/magic_speller.h"

#include "framework/controls_text.h"
#include "framework/dialogs.h"
#include "spelling/inline_checking_off.h"

#include <algorithm>

namespace MagicSpeller {

void MagicSpeller_CMreplace(MenuChoice choice, const QString& replacement)
{
    fw::TextArea* field = theField;
    if (!field)
        return;
    InlineCheckingOff off;
    const int start = field->SelStart();
    const int oldLength = field->SelLength();
    int newLength = oldLength;

    switch (choice) {
    case MenuChoice::Nothing: break;
    case MenuChoice::Learn: {
        const QString message = learningMessage(learnWord(field->SelText()));
        if (!message.isEmpty())
            fw::MsgBox(message);
        field->SetRangeTextColor(start, oldLength, field->TextColor());
        break;
    }
    case MenuChoice::Replace:
        if (replacement.isEmpty())
            break;
        field->SetSelText(replacement);
        newLength = static_cast<int>(replacement.size());
        field->SetRangeTextColor(start, newLength, field->TextColor());
        break;
    }

    // The caret goes back where the menu found it, moved by what the
    // replacement added or took away before it.
    int caret = preCMselStart;
    if (caret >= start + oldLength)
        caret += newLength - oldLength;
    else if (caret > start)
        caret = start + std::min(caret - start, newLength);
    field->SetSelStart(caret);
    field->SetSelLength(0);
}

} // namespace MagicSpeller
