#pragma once

class frmMain;

// The card's texts handed to the spell checker: all six to its dialog by the
// "Spell" button and Edit > "Spell Check", one to its highlight pass when the
// question or option A, B or D takes the focus.
namespace editing {

void CheckCardSpelling(frmMain& w);

// Registers the Spell button, the Spell Check item and the focus handlers.
void AddSpellingHooks(frmMain& w);

} // namespace editing
