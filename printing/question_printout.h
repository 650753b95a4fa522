#pragma once
#include "printing/printed_pages.h"

#include <QString>
#include <functional>

class frmBuild;

namespace printing {

// What one item of a printout draws: its lines, the item line first
// ("N) " and the question), read from the test window's question card.
using ItemBlock = std::function<void(PrintedPages& pages, const QString& itemLine)>;

// The printing centre's page look: its title, colours, type face and printer
// size as its controls hold them now; the title is read at every page head.
PageLook CentreLook(frmBuild& centre, int titleY);

// One printout of the test window's loaded questions on the printing
// centre's frame: the printer dialog, then every row of the set from its
// first, each shown on the card (UpdateDisplay) and drawn by `block` below a
// page break test of its item line, with the item and page counters in the
// test window's txtN and txtP and its progress bar following the question
// numbers. Afterwards the test window stands where it stood before: the same
// position, question, marks cursor and progress bar. False when the dialog
// was cancelled (nothing moved, nothing drawn).
bool PrintLoadedQuestions(frmBuild& centre, int titleY, const ItemBlock& block);

} // namespace printing
