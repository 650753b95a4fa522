#pragma once
#include "db/database.h"
#include "framework/controls.h"
#include "framework/window_declaration.h"

// The labels are yellow (0xFFFF00 = 16776960).
// clang-format off
#define FRMSPLASH_CONTROLS(X) \
    X(fw::PushButton, cmdLaunch, window, "Launch Program", 13, 590, 122, 21, (), Action) \
    X(fw::PushButton, cmdExit, window, "Exit", 780, 590, 60, 21, (), Action) \
    X(fw::ImageWell, Canvas4, window, "", 0, 0, 848, 574, ()) \
    X(fw::Timer, Timer1, window, "", 0, 0, 0, 0, (.timer = fw::TimerMode::Once, .period = 15000), Action) \
    X(fw::MoviePlayer, MoviePlayer1, Canvas4, "", 185, 328, 93, 66, ()) \
    X(fw::Label, StaticText26, Canvas4, "Build 3.03", 751, 40, 79, 18, (.bold = true, .underline = true, .textColour = 16776960, .align = fw::Align::Centre)) \
    X(fw::Label, StaticText21, Canvas4, "Apple Macintosh", 693, 14, 137, 21, (.bold = true, .textColour = 16776960, .align = fw::Align::Centre)) \
    X(fw::PushButton, cmdEncrypt, Canvas4, "Encrypt", 289, 275, 74, 22, (.hidden = true), Action) \
    X(fw::PushButton, PushButton1, Canvas4, "Decrypt", 100, 232, 139, 20, (.hidden = true), Action)
// clang-format on

// The start-up window: the start-up picture and sound while the dictionary
// and a database connection are prepared; "Launch Program" (or 15 seconds of
// nothing) leads to the table of contents, "Exit" ends the program.
class frmSplash : public fw::Window {
public:
    static constexpr const char* kClassName = "frmSplash";

    // The window's own connection to the question database; only the hidden
    // Encrypt and Decrypt buttons use it.
    db::Database ZelD;

    FW_CONTROL_MEMBERS(frmSplash, FRMSPLASH_CONTROLS)

protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;

private:
    // A message box during opening runs the event loop, so Timer1 may come
    // due before opening ends; the launch then waits for the end of opening.
    bool opening_ = false;
    bool launchWaiting_ = false;
};
