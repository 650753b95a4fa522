#pragma once
// A window with an extension point of each signature, for the tests of the
// window's On: how it runs each handler, and the handlers it refuses to build.
#include "framework/controls.h"
#include "framework/menu.h"
#include "framework/window_declaration.h"

#include <QStringList>

// clang-format off
#define FRMPOINTS_CONTROLS(X) \
    X(fw::PushButton, cmdGo, window, "Go", 10, 10, 80, 20, (), ByExtension(Action)) \
    X(fw::TextField, txtKey, window, "", 10, 40, 120, 22, (), ByExtension(KeyDown), ByExtension(KeyUp))
#define FRMPOINTS_MENU_ITEMS(M) M(FileGo)
// clang-format on

// The window's bar's item constants.
struct PointsMenu {
    static constexpr fw::MenuItemName<PointsMenu> FileGo{"FileGo"};
};

class frmPoints : public fw::Window {
public:
    static constexpr const char* kClassName = "frmPoints";

    FW_CONTROL_MEMBERS(frmPoints, FRMPOINTS_CONTROLS)
    FW_MENU_BAR(PointsMenu)
    FW_MENU_EXTENSIONS(FRMPOINTS_MENU_ITEMS)

    QStringList log;

protected:
    void Layout() override
    {
        static fw::MenuBar* bar = [] {
            auto* b = new fw::MenuBar;
            b->AddMenu("FileMenu", "&File");
            b->AddItem("FileMenu", QString(PointsMenu::FileGo.Name()), "&Go");
            return b;
        }();
        SetMenuBar(bar);
    }
};

FW_DEFINE_CONTROLS_INLINE(frmPoints, FRMPOINTS_CONTROLS)
