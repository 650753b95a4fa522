/*
 * Builds the two menu bars from row tables that the ZELTMARK_MENUBAR macros expand to, and keeps
 * each in a file-level pointer until ReleaseMenuBars drops them. Each bar is built on its first
 * use, so a call after a release builds a fresh one. Item looks up an entry by its typed name.
 */
#include "desktop/menu_bars.h"

#include <iterator>
#include <memory>

namespace {

// One row per item in display order. A row without a menu is a menu title.
struct MenuRow {
    const char* menu;
    const char* name;
    const char* caption;
    const char* shortcut;
};

// A menu title row has a null menu field, the mark Build tests for; #name turns the identifier
// into its name string.
#define ZELTMARK_MENU_ROW(name, caption) {nullptr, #name, caption, ""},
#define ZELTMARK_ITEM_ROW(menu, name, caption, shortcut) {#menu, #name, caption, shortcut},
const MenuRow kMenuBar1[] = {ZELTMARK_MENUBAR1(ZELTMARK_MENU_ROW, ZELTMARK_ITEM_ROW)};
const MenuRow kMenuBar2[] = {ZELTMARK_MENUBAR2(ZELTMARK_MENU_ROW, ZELTMARK_ITEM_ROW)};
#undef ZELTMARK_MENU_ROW
#undef ZELTMARK_ITEM_ROW

template <class Bar, size_t N> std::unique_ptr<fw::MenuBarOf<Bar>> Build(const MenuRow (&rows)[N])
{
    auto bar = std::make_unique<fw::MenuBarOf<Bar>>();
    for (const MenuRow& row : rows) {
        // Rows are added in table order, so menus and their items appear exactly as listed.
        if (!row.menu)
            bar->AddMenu(QString::fromLatin1(row.name), QString::fromLatin1(row.caption));
        else
            bar->AddItem(QString::fromLatin1(row.menu), QString::fromLatin1(row.name), QString::fromLatin1(row.caption),
                         QString::fromLatin1(row.shortcut));
    }
    return bar;
}

std::unique_ptr<fw::MenuBarOf<HubMenu>> g_menuBar1;
std::unique_ptr<fw::MenuBarOf<TestWindowMenu>> g_menuBar2;

} // namespace

fw::MenuBarOf<HubMenu>& MenuBar1()
{
    if (!g_menuBar1) {
        g_menuBar1 = Build<HubMenu>(kMenuBar1);
        // Quit is the framework's own quit item, not a plain entry.
        g_menuBar1->Find(HubMenu::FileQuit)->SetQuitItem(true);
    }
    return *g_menuBar1;
}

fw::MenuBarOf<TestWindowMenu>& MenuBar2()
{
    if (!g_menuBar2)
        g_menuBar2 = Build<TestWindowMenu>(kMenuBar2);
    return *g_menuBar2;
}

namespace desktop {

void ReleaseMenuBars()
{
    g_menuBar1.reset();
    g_menuBar2.reset();
}

fw::MenuItem& Item(fw::MenuItemName<HubMenu> item)
{
    // Find's result is dereferenced at once, so the item must be on the bar; MenuBar1 builds the
    // bar if it is not there yet.
    return *MenuBar1().Find(item);
}

fw::MenuItem& Item(fw::MenuItemName<TestWindowMenu> item)
{
    return *MenuBar2().Find(item);
}

} // namespace desktop
