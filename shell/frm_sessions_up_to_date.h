#pragma once
#include "framework/controls.h"
#include "framework/window_declaration.h"

// clang-format off
#define FRMSESSIONSUPTODATE_CONTROLS(X) \
    X(fw::Label, lblWhat, window, "", 20, 16, 440, 44, (.multiline = true)) \
    X(fw::ProgressBar, barCopies, window, "", 20, 68, 440, 18, (.maximum = 1, .value = 0)) \
    X(fw::Label, lblCount, window, "", 20, 94, 440, 20, ())
// clang-format on

// What the program shows, and all it offers, while the first opening of a
// bank an earlier version wrote brings that version's saved sessions up to
// date: what it does, and how far it has come, question copy by question
// copy. Its close box stops it, with nothing of it stored
// (shell/sessions_up_to_date.h).
class frmSessionsUpToDate : public fw::Window {
public:
    static constexpr const char* kClassName = "frmSessionsUpToDate";

    FW_CONTROL_MEMBERS(frmSessionsUpToDate, FRMSESSIONSUPTODATE_CONTROLS)

    // `done` of `all` copies of questions gone through.
    void ShowCopies(qint64 done, qint64 all);

protected:
    void Layout() override;
    void CreateControls() override;
};
