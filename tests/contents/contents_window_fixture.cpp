/*
 * Gives ContentsWindowTest its menu bar, the one MenuBar1 returns.
 */
#include "contents_window_fixture.h"

#include "shell/menu_bars.h"

fw::MenuBar& ContentsWindowTest::Bar()
{
    return MenuBar1();
}
