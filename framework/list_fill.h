#pragma once
#include "framework/controls_lists.h"
#include "framework/event_loop_yield.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace fw {

// A list box filled afresh by a walk over many rows. The rows go into the
// list in batches, the list drawn once per batch rather than once per row;
// the walk yields to the event loop (PacedYield) between batches only, so a
// long walk keeps the windows responsive and a short one is drawn once.
//
// A yield lets other code run. When that code empties, fills or changes the
// list meanwhile, its rows stand: this fill adds nothing more, and Add and
// Finish answer false, so a list never shows the rows of two fills.
class ListFill {
public:
    // Empties the list.
    explicit ListFill(Listbox& list);
    // Hands over the rows left, as Finish does.
    ~ListFill();
    ListFill(const ListFill&) = delete;
    ListFill& operator=(const ListFill&) = delete;

    // A row of one cell, or of cells, with an optional tag (Listbox::RowTag).
    // False once the fill was overtaken: the walk may stop.
    bool Add(const QString& text, const QVariant& tag = QVariant());
    bool Add(const QStringList& cells, const QVariant& tag = QVariant());
    // Hands the rows left to the list. False when the fill was overtaken.
    bool Finish();

private:
    // The rows gathered go into the list, unless it changed meanwhile.
    void HandOver();

    Listbox& list_;
    QList<ListRow> gathered_;
    quint64 rowsVersion_ = 0; // the list's rows as this fill left them
    bool overtaken_ = false;
    PacedYield pace_;
};

} // namespace fw
