#pragma once
#include <QString>

class frmMain;

// The five answer modes, as txtOption shows them and Settings1.state keeps them.
namespace answer_modes {

inline const QString kUseAnswerButton = QStringLiteral("Use Answer Button");
inline const QString kBypassAnswerButton = QStringLiteral("Bypass Answer Button");
inline const QString kTurboAnswer = QStringLiteral("Turbo-Answer");
inline const QString kDontTell = QStringLiteral("Don't Tell Me How I'm Doing");
inline const QString kShowOnlyCorrect = QStringLiteral("Show Only Correct Answer");

// Whether the mode in force (txtOption) is the given one.
bool InMode(const frmMain& w, const QString& mode);

// What the opening does with the stored mode: for the four modes that have an
// item of their own, that item is hidden and the other three shown, and the
// Answer button, Cheat and the score box follow the mode. Any other mode
// (Show Only Correct Answer included) leaves everything as it was built.
void ArrangeForOpening(frmMain& w);

// What choosing a mode's menu item arranges (the mode is already in txtOption).
void ArrangeForChosenMode(frmMain& w);

} // namespace answer_modes
