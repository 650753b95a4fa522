#pragma once

namespace fw {
class MenuBar;
}

// The application object: one for the run, made at start-up. It holds the
// application's menu bar, the bar in force wherever a window sets none.
class App {
public:
    fw::MenuBar* MenuBar() const { return menuBar_; }
    void SetMenuBar(fw::MenuBar* bar) { menuBar_ = bar; }

private:
    fw::MenuBar* menuBar_ = nullptr;
};

// The application object; nullptr before start-up and after the clean-up.
App* TheApp();

namespace shell {
// Start-up's step that makes the application object and gives it MenuBar1.
void NewAppInstance();
// The clean-up's step that lets the application object go.
void ReleaseAppInstance();
} // namespace shell
