/*
 * Holds the random-test panel's fifteen numbered controls, 126 to 140, for RandomTestPanel to hand
 * out as a span. canChapters is listed first and every other row lies inside it. Positions are
 * window coordinates, so cmdCreate at top 519 ends at 539, inside the canvas's band from 63 to
 * 620.
 */
#include "testwindow/frm_main_design.h"

// The random-test chapter panel, a canvas over the question card; hidden
// until the multi-chapter random test opens it.

namespace frm_main_design {
namespace {

// List11 and List12 both allow dragging rows, but only List12 takes DropObject, whose handler
// receives fw::EventArgs and answers nothing; txtNum's KeyDown handler answers whether it took the
// key.
const NumberedControl kRandomTestPanel[] = {
    // No., name, kind, inside, caption or text, left, top, width, height, initially, settings, events
    {126, {"canChapters", "canvas", "window", "", 2, 63, 840, 557, "hidden", "", ""}},
    {127, {"cmdLoadList", "push button", "canChapters", "cmdLoadList", 159, 552, 132, 23, "hidden", "", "Action"}},
    {128, {"cmdCancel1", "push button", "canChapters", "Cancel", 744, 519, 66, 20, "shown", "cancel", "Action"}},
    {129, {"cmdClear", "push button", "canChapters", "Clear Box", 630, 519, 78, 20, "shown", "", "Action"}},
    {130, {"cmdCreate", "push button", "canChapters", "Create Test", 480, 519, 98, 20, "shown", "default", "Action"}},
    {131, {"txtNum", "text field", "canChapters", "", 411, 517, 43, 22, "shown", "centred", "KeyDown"}},
    {132, {"staQ", "label", "canChapters", "Enter Number Of Questions -->", 205, 517, 208, 20, "shown", "", ""}},
    {133, {"cmdHelp", "push button", "canChapters", "Help", 34, 521, 66, 20, "shown", "", "Action"}},
    {134, {"List12", "list box", "canChapters", "", 345, 138, 285, 368, "shown", "draggable rows", "DropObject, Open, Change, DoubleClick, MouseEnter"}},
    {135, {"List11", "list box", "canChapters", "", 46, 136, 285, 370, "shown", "draggable rows", "DoubleClick, Change, MouseEnter"}},
    {136, {"txtCount2", "text field", "canChapters", "", 637, 138, 41, 21, "shown", "right-aligned", ""}},
    {137, {"staC", "label", "canChapters", "Count:", 637, 118, 96, 21, "shown", "", ""}},
    {138, {"staI", "label", "canChapters", "Chapters To Include In Random Test", 349, 112, 259, 23, "shown", "", ""}},
    {139, {"txtList", "text field", "canChapters", "", 185, 105, 94, 19, "hidden", "", ""}},
    {140, {"staChap", "label", "canChapters", "Available Chapters", 40, 112, 224, 21, "shown", "", ""}},
};

} // namespace

// Returns a view of static storage, valid for the whole run.
std::span<const NumberedControl> RandomTestPanel()
{
    return kRandomTestPanel;
}

} // namespace frm_main_design
