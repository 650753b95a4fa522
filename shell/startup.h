#pragma once
#include "db/earlier_sessions.h"
#include "desktop/database_connection.h"
#include "selection/earlier_sessions.h"

// The program's start and end, in a fixed order: the application object gets
// its menu bar before the splash window opens, and the splash window is open
// before the event loop runs.
namespace shell {

// Prepares Qt for this program (closing a window never ends it), registers
// the feature folders' behaviour with the windows (RegisterFeatures), makes the
// application object with MenuBar1 (which the table of contents shows too),
// then opens the splash window.
void StartUp();
// Opens the default window, frmSplash.
void MakeDefaultView();
// Runs the event loop until Quit; returns the exit status.
int RunEventLoop();
// Closes every window, then lets the application object and the bars go.
void CleanUp();

// The status of a start refused because another running program holds the
// question bank (here, or on another computer the user did not take it from).
inline constexpr int kStatusBankOpenElsewhere = 3;
// The status of a start refused because the bank's lock file cannot be made.
inline constexpr int kStatusBankNotLocked = 4;
// The status of a program that could not open its bank (at the start: a
// bank missing, damaged, read-only or one this program cannot use).
inline constexpr int kStatusBankNotOpened = desktop::kStatusBankNotOpened;

// The whole run: StartUp, the event loop, CleanUp, with the question bank
// claimed throughout (db/bank_claim.h). When the bank cannot be claimed,
// says why and returns kStatusBankOpenElsewhere or kStatusBankNotLocked,
// opening nothing. The claim names the sessions an earlier version saved
// with `naming` (a test's may hold it at a copy of its choosing), shown as it
// goes in frmSessionsUpToDate (shell/sessions_up_to_date.h).
int RunProgram(db::EarlierSessionNaming naming = &selection::NameEarlierSessions);

} // namespace shell
