#pragma once
#include <QString>

class frmMain;

// The edit lock of the test window's card. It is held by the text of the
// status-bar label lblState alone: "Locked", "Unlocked" or "New".
namespace editing {

inline const QString kLocked = QStringLiteral("Locked");
inline const QString kUnlocked = QStringLiteral("Unlocked");
inline const QString kNew = QStringLiteral("New");

// Whether lblState reads that state.
bool InState(const frmMain& w, const QString& state);

// Refuses editing while the whole bank is displayed: shows why and answers true.
bool RefusedForWholeBank(frmMain& w);

// The eight card fields editable (or read-only), the lock items, the edit
// bar and the media buttons switched, and the label set.
void UnlockStep(frmMain& w);
void LockStep(frmMain& w);

// With the notes shown, "Copy" is offered exactly while the card is unlocked;
// with the notes hidden it stays as it is.
void ApplyCopyRule(frmMain& w);

// The buttons while an existing question is being edited (only Update stores
// it; New, Delete, Exit and the moves wait), and back once it is stored.
void LockStuff(frmMain& w);
void UnlockStuff(frmMain& w);

// The buttons follow whether the card holds changes not stored: while it
// does (edited), only the button that stores them is offered; once every
// field is back to what is stored, the moves and Exit are offered again, as a
// stored edit leaves them.
void FollowCardEdits(frmMain& w, bool edited);
// The level field holds 1 or 2: anything else is answered and set back to "1".
void CheckLevel(frmMain& w);

// Registers the lock's handlers with a test window being built.
void AddEditLock(frmMain& w);

} // namespace editing
