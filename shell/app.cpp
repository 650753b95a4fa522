/*
 * Owns the App behind TheApp: NewAppInstance makes it with MenuBar1, and ReleaseAppInstance
 * destroys it, leaving TheApp null.
 */
#include "shell/app.h"

#include "desktop/menu_bars.h"

#include <memory>

namespace {
std::unique_ptr<App> g_app;
}

App* TheApp()
{
    return g_app.get();
}

namespace shell {

void NewAppInstance()
{
    g_app = std::make_unique<App>();
    g_app->SetMenuBar(&MenuBar1());
}

void ReleaseAppInstance()
{
    g_app.reset();
}

} // namespace shell
