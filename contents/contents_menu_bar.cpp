/*
 * A file-scope pointer keeps the bar handed over; nothing here deletes it.
 */
#include "contents/contents_menu_bar.h"

namespace {
fw::MenuBar* gBar = nullptr;
}

void SetContentsMenuBar(fw::MenuBar* bar)
{
    gBar = bar;
}

fw::MenuBar* ContentsMenuBar()
{
    return gBar;
}
