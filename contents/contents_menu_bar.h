#pragma once

namespace fw {
class MenuBar;
}

// The hub's menu bar is the application's first bar, which the shell builds.
// The shell depends on this library (its splash shows the hub), so it hands
// the bar over at start-up rather than this library reaching back into it.
void SetContentsMenuBar(fw::MenuBar* bar);
// The bar the hub sets on itself when it is built; nullptr until handed over.
fw::MenuBar* ContentsMenuBar();
