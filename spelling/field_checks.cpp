// Checking whole text areas: the dialog check and the highlight pass. Until
// the Spell Check window exists both leave the areas as they are.
#include "spelling/magic_speller.h"

namespace MagicSpeller {

QList<fw::TextArea*> MagicSpeller_fieldsToCheck;

void MagicSpeller_checkSpelling() {}

void MagicSpeller_hiliteErrors() {}

} // namespace MagicSpeller
