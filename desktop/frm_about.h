#pragma once
#include "framework/window.h"

// The About window: the About picture and the program's credits. Both Help
// menus open it; "OK" or its close box closes it.
class frmAbout : public fw::Window {
public:
    static constexpr const char* kClassName = "frmAbout";

protected:
    void Layout() override;
    void AddHandlers() override;
    void CreateControls() override;

private:
    void cmdExit_Action();
};

namespace desktop {
// What both About items do: the one About window, made when none is open,
// shown in front.
void ShowAbout();
} // namespace desktop
