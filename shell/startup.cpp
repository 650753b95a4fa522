#include "shell/startup.h"

#include "contents/contents_menu_bar.h"
#include "framework/windows.h"
#include "shell/app.h"
#include "shell/frm_splash.h"
#include "shell/menu_bars.h"
#include "testwindow/test_window_menu_bar.h"

#include <QApplication>

namespace shell {

void StartUp()
{
    // Windows are hidden and shown all the time (the hub hides during a
    // test); only Quit ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    NewAppInstance();
    // The table of contents shows the application's bar as its own.
    SetContentsMenuBar(TheApp()->MenuBar());
    SetTestWindowMenuBar(&MenuBar2);
    MakeDefaultView();
}

void MakeDefaultView()
{
    fw::Win<frmSplash>();
}

int RunEventLoop()
{
    return QApplication::exec();
}

void CleanUp()
{
    fw::registry::CloseAll();
    SetContentsMenuBar(nullptr);
    ReleaseMenuBars();
    ReleaseAppInstance();
}

int RunProgram()
{
    StartUp();
    const int status = RunEventLoop();
    CleanUp();
    return status;
}

} // namespace shell
