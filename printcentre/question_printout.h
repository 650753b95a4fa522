#pragma once
#include "printcentre/printed_pages.h"

#include <QString>
#include <functional>

class frmBuild;

namespace db {
class RowsCopy;
}

namespace printing {

// What one item of a printout draws: its lines, the item line first
// ("N) " and the question), read from the question's row in a copy of the
// test window's rows (loaded_questions_walk::CardText gives a column as the card
// shows it).
using ItemBlock = std::function<void(PrintedPages& pages, const QString& itemLine, const db::RowsCopy& row)>;

// Where an item's page break is tested: on its first line and a reserve of
// text lines before the block is called, or by the block itself.
enum class ItemBreak { kItemLine, kByBlock };

// The printing centre's page look: its title, colours, type face and printer
// size as its controls hold them now; the title is read at every page head.
PageLook CentreLook(frmBuild& centre, int titleY);

// One printout of the test window's loaded questions on the printing
// centre's frame: the printer dialog, then every row of a copy of the set
// from its first, each drawn by `block` below a page break test of its item
// line, with the item and page counters in the test window's txtN and txtP
// and its progress bar following the question numbers (with kByBlock the
// block tests the break itself). The card keeps its question; afterwards the
// progress bar stands where it stood before. False when the dialog was
// cancelled (nothing drawn).
bool PrintLoadedQuestions(frmBuild& centre, int titleY, const ItemBlock& block,
                          ItemBreak itemBreak = ItemBreak::kItemLine);
// The same started outside the printing centre, which opens only once the
// dialog is confirmed.
bool PrintLoadedQuestions(int titleY, const ItemBlock& block, ItemBreak itemBreak = ItemBreak::kItemLine);

} // namespace printing
