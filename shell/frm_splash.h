#pragma once
#include "db/database.h"
#include "framework/window.h"

// The start-up window: the start-up picture and sound while the dictionary
// and a database connection are prepared; "Launch Program" (or 15 seconds of
// nothing) leads to the table of contents, "Exit" ends the program.
class frmSplash : public fw::Window {
public:
    static constexpr const char* kClassName = "frmSplash";

    // The window's own connection to the question database; only the hidden
    // Encrypt and Decrypt buttons use it.
    db::Database ZelD;

protected:
    void Layout() override;
    void AddHandlers() override;
    void CreateControls() override;
    void Event_Open() override;

private:
    void cmdLaunch_Action();
    void cmdExit_Action();
    void Timer1_Action();
    void cmdEncrypt_Action();
    void PushButton1_Action();

    // A message box during opening runs the event loop, so Timer1 may come
    // due before opening ends; the launch then waits for the end of opening.
    bool opening_ = false;
    bool launchWaiting_ = false;
};
