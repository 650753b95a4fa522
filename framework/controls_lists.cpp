/*
 * Runs the list box on a QTreeWidget, and the popup menu and editable combo box on QComboBox. Each
 * control keeps the chosen row in listIndex_ as its truth. Code goes through SetListIndex, which
 * pushes the row to the widget and raises Change only on a real difference; user choices arrive
 * from widget signals and take the same path. Code that changes the widget itself holds a Syncing
 * guard or a QSignalBlocker, so those changes are not read back as user choices. The list box also
 * paints its cells through a delegate and reorders rows by drag and drop.
 */
#include "framework/controls_lists.h"

#include "framework/graphics.h"
#include "framework/readable_ink.h"

#include <QComboBox>
#include <QDropEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <algorithm>

namespace fw {

namespace {

QPalette::ColorGroup GroupOf(const QStyleOptionViewItem& option)
{
    // Disabled wins over everything else; otherwise the palette group follows whether the window
    // is active.
    if (!(option.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return (option.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
}

// The colour a cell's background handler lays in the middle of the cell, or
// an invalid colour when it leaves the cell as the list's own ground.
QColor GroundLaidBy(Listbox& list, EventArgs args, const QSize& cell)
{
    // The handler paints into one pixel, shifted so that this pixel is the cell's centre. args is
    // a copy, so pointing it at this Graphics leaves the caller's args untouched.
    QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    probe.fill(Qt::transparent);
    {
        QPainter painter(&probe);
        painter.translate(-cell.width() / 2, -cell.height() / 2);
        Graphics g(painter, cell.width(), cell.height());
        args.g = &g;
        list.Raise(QStringLiteral("CellBackgroundPaint"), args);
    }
    const QColor laid = QColor::fromRgba(probe.pixel(0, 0));
    // Only a fully opaque pixel counts as laid ground; a partly transparent or untouched pixel
    // gives an invalid colour, and the caller keeps the list's base colour.
    return laid.alpha() == 255 ? laid : QColor();
}

} // namespace

// Every row's text is drawn in an ink that can be read on the row's ground:
// the colour the list (or its CellTextPaint handler) asks for when it reaches
// the readable contrast there, else black or white. The program can paint
// cells itself through CellBackgroundPaint and CellTextPaint.
class ListboxDelegate : public QStyledItemDelegate {
public:
    ListboxDelegate(Listbox* list, QObject* parent) : QStyledItemDelegate(parent), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QPalette::ColorGroup group = GroupOf(option);
        // Without either handler the stock delegate draws the row, with only its palette's text
        // colours changed to readable ones.
        const bool custom = list_->HasHandler(QStringLiteral("CellBackgroundPaint")) ||
            list_->HasHandler(QStringLiteral("CellTextPaint"));
        if (!custom) {
            QStyleOptionViewItem readable(option);
            // Disabled rows keep their palette's dimmed ink.
            if (group != QPalette::Disabled) {
                QPalette& p = readable.palette;
                p.setColor(group, QPalette::Text, ReadableInk(p.color(group, QPalette::Text), p.color(group, QPalette::Base)));
                p.setColor(group, QPalette::HighlightedText,
                           ReadableInk(p.color(group, QPalette::HighlightedText), p.color(group, QPalette::Highlight)));
            }
            QStyledItemDelegate::paint(painter, readable, index);
            return;
        }
        EventArgs args;
        args.row = index.row();
        args.column = index.column();
        painter->save();
        painter->translate(option.rect.topLeft());
        Graphics g(*painter, option.rect.width(), option.rect.height());
        args.g = &g;
        // Raise reports whether a handler ran. When one did, it runs a second time on the probe,
        // so it must paint the same way each time.
        const bool background = list_->Raise(QStringLiteral("CellBackgroundPaint"), args);
        painter->restore();
        QColor ground = option.palette.color(group, QPalette::Base);
        // Without a background handler, a selected row gets the highlight fill, and its text is
        // then judged against the highlight.
        if (background) {
            const QColor laid = GroundLaidBy(*list_, args, option.rect.size());
            if (laid.isValid())
                ground = laid;
        } else if (option.state & QStyle::State_Selected) {
            painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
            ground = option.palette.color(group, QPalette::Highlight);
        }
        painter->save();
        painter->translate(option.rect.topLeft());
        Graphics tg(*painter, option.rect.width(), option.rect.height());
        tg.SetTextFont(list_->TextFont());
        tg.SetTextSize(list_->TextSize());
        tg.SetForeColor(list_->TextColor());
        args.g = &tg;
        args.x = 2;
        // Text starts 2 pixels in, with its baseline placed to centre the ascent: a 20-pixel row
        // with ascent 12 gives y = 15.
        args.y = (option.rect.height() + tg.TextAscent()) / 2 - 1;
        const bool text = list_->Raise(QStringLiteral("CellTextPaint"), args);
        // Without a CellTextPaint handler, the cell text is drawn in the list's text colour, or in
        // a readable ink for the ground found above.
        if (!text) {
            if (group != QPalette::Disabled)
                tg.SetForeColor(ReadableInk(tg.ForeColor(), ground));
            tg.DrawString(index.data().toString(), args.x, args.y);
        }
        painter->restore();
    }

private:
    Listbox* list_;
};

namespace {
QTreeWidget* Tree(QWidget* w)
{
    return qobject_cast<QTreeWidget*>(w);
}

// Marks code setting the widget's selection: the list follows the user only.
class Syncing {
public:
    // Counts rather than flags, so guards can nest; the count is back to zero only when the
    // outermost guard ends.
    explicit Syncing(int& counter) : counter_(counter) { ++counter_; }
    ~Syncing() { --counter_; }
    Syncing(const Syncing&) = delete;
    Syncing& operator=(const Syncing&) = delete;

private:
    int& counter_;
};

// Rows are dropped between rows, never onto one.
QTreeWidgetItem* NewRow(const QStringList& cells)
{
    auto* item = new QTreeWidgetItem(cells);
    item->setFlags(item->flags() & ~Qt::ItemIsDropEnabled);
    return item;
}
} // namespace

// The list's widget. Qt makes a row current when the view takes the focus;
// here only a click or a key chooses one. Dragged rows leave as copies, and a
// list that may be reordered takes its own rows dropped between others.
class ListboxTree : public QTreeWidget {
public:
    ListboxTree(Listbox* list, QWidget* parent) : QTreeWidget(parent), list_(list) {}
    // Set by SetRowDragging; while it is false, this view refuses every drop.
    bool reorder = false;

    // The width a column's widest text (its heading's too) needs, every row
    // counted, shown or not.
    int FittingWidth(int column) const
    {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        // When the heading is shown, its size hint is the floor; when hidden, it counts for
        // nothing.
        int widest = isHeaderHidden() ? 0 : header()->sectionSizeHint(column);
        for (int row = 0; row < topLevelItemCount(); ++row)
            widest = std::max(widest, itemDelegate()->sizeHint(option, indexFromItem(topLevelItem(row), column)).width());
        return widest;
    }

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        QTreeWidget::focusInEvent(event);
        // No current row while none is chosen, so the first arrow key chooses the first row.
        if (list_->listIndex_ < 0 && selectedItems().isEmpty())
            selectionModel()->clearCurrentIndex();
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        QTreeWidget::mousePressEvent(event);
        // A left click on empty space clears both the selection and the current row. The selection
        // change then reaches TakeWidgetSelection, which sets the choice to -1.
        if (event->button() == Qt::LeftButton && !indexAt(event->position().toPoint()).isValid()) {
            clearSelection();
            selectionModel()->clearCurrentIndex();
        }
    }

    void startDrag(Qt::DropActions) override
    {
        const QModelIndexList rows = selectionModel()->selectedRows();
        // The base startDrag runs the drag to its end before returning, so dragRow_ holds for the
        // whole drag. Forcing CopyAction keeps the view from deleting the source row afterwards.
        dragRow_ = rows.isEmpty() ? -1 : rows.first().row();
        QTreeWidget::startDrag(Qt::CopyAction);
        dragRow_ = -1;
    }

    void dragEnterEvent(QDragEnterEvent* event) override
    {
        // Drops from any other source, or any drop while reordering is off, are refused.
        if (!OwnRow(event)) {
            event->ignore();
            return;
        }
        QTreeWidget::dragEnterEvent(event);
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }

    void dragMoveEvent(QDragMoveEvent* event) override
    {
        if (!OwnRow(event)) {
            event->ignore();
            return;
        }
        QTreeWidget::dragMoveEvent(event);
        event->setDropAction(Qt::CopyAction);
        event->accept();
    }

    void dropEvent(QDropEvent* event) override
    {
        if (!OwnRow(event)) {
            event->ignore();
            return;
        }
        const QPoint at = event->position().toPoint();
        const QModelIndex over = indexAt(at);
        int to = topLevelItemCount();
        if (over.isValid())
            to = over.row() + (at.y() >= visualRect(over).center().y() ? 1 : 0);
        list_->MoveRow(dragRow_, to);
        // A copy as far as the drag knows: nothing is taken away afterwards.
        event->setDropAction(Qt::CopyAction);
        event->accept();
        // The base drop handler is not called, so the view's auto-scroll and drag state are reset
        // here and the viewport is redrawn.
        stopAutoScroll();
        setState(NoState);
        viewport()->update();
    }

private:
    // Only a drag that started in this same view, with a row recorded, may drop here.
    bool OwnRow(const QDropEvent* event) const { return reorder && event->source() == this && dragRow_ >= 0; }

    Listbox* list_;
    int dragRow_ = -1;
};

QWidget* Listbox::CreateWidget(QWidget* content)
{
    auto* tree = new ListboxTree(this, content);
    tree->setRootIsDecorated(false);
    tree->setUniformRowHeights(true);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setItemDelegate(new ListboxDelegate(this, tree));
    tree->header()->setSectionsMovable(false);
    tree->setHeaderHidden(!hasHeading_); // no heading unless the design asks for one
    // Every selection change arrives here, from the user or from code; code holds a Syncing guard,
    // so TakeWidgetSelection ignores those.
    QObject::connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, [this] { TakeWidgetSelection(); });
    QObject::connect(tree, &QTreeWidget::itemDoubleClicked, [this] { Raise(QStringLiteral("DoubleClick")); });
    QObject::connect(tree, &QTreeWidget::itemPressed, [this, tree](QTreeWidgetItem* item, int column) {
        EventArgs args;
        args.row = tree->indexOfTopLevelItem(item);
        args.column = column;
        Raise(QStringLiteral("CellClick"), args);
    });
    return tree;
}

void Listbox::ApplyColumns()
{
    auto* tree = Tree(Widget());
    if (!tree)
        return;
    tree->setColumnCount(columns_);
    tree->setHeaderHidden(!hasHeading_);
    // widths_ is a comma list; a missing, zero or unreadable entry takes an even share. Example:
    // Width 300, three columns, and 120,,x give 120, 100 and 100.
    const QStringList parts = widths_.split(QChar(','), Qt::SkipEmptyParts);
    for (int c = 0; c < columns_; ++c) {
        int width = c < parts.size() ? parts[c].trimmed().toInt() : 0;
        if (width <= 0)
            width = std::max(1, Width() / std::max(1, columns_));
        tree->setColumnWidth(c, width);
    }
}

void Listbox::AddRow(const QString& text)
{
    AddRow(QStringList{text});
}

void Listbox::AddRow(const QStringList& cells)
{
    // Without a widget the row is not kept anywhere. rowsVersion_ goes up with each change to the
    // rows.
    if (auto* tree = Tree(Widget())) {
        tree->addTopLevelItem(NewRow(cells));
        ++rowsVersion_;
    }
}

void Listbox::AddRows(const QList<ListRow>& rows)
{
    auto* tree = Tree(Widget());
    if (!tree || rows.isEmpty())
        return;
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const ListRow& row : rows) {
        QTreeWidgetItem* item = NewRow(row.cells);
        // A tag is kept in column 0's user role, where RowTag reads it.
        if (row.tag.isValid())
            item->setData(0, Qt::UserRole, row.tag);
        items.append(item);
    }
    // One insertion, laid out and drawn once.
    const bool drawing = tree->updatesEnabled();
    // Updates go back to their earlier state rather than simply being switched on.
    tree->setUpdatesEnabled(false);
    tree->addTopLevelItems(items);
    tree->setUpdatesEnabled(drawing);
    ++rowsVersion_;
}

void Listbox::RemoveRow(int row)
{
    auto* tree = Tree(Widget());
    if (!tree || row < 0 || row >= tree->topLevelItemCount())
        return;
    {
        // Removing a row can move Qt's selection; the guard keeps that from counting as a user
        // choice.
        Syncing quiet(syncing_);
        delete tree->takeTopLevelItem(row);
        ++rowsVersion_;
    }
    // Removing the chosen row clears the choice and raises Change. Removing an earlier row only
    // shifts the index, with no Change: chosen row 5 becomes 4 when row 2 goes.
    if (row == listIndex_) {
        listIndex_ = -1;
        SelectInWidget();
        Raise(QStringLiteral("Change"));
    } else if (row < listIndex_) {
        --listIndex_;
    }
}

void Listbox::DeleteAllRows()
{
    auto* tree = Tree(Widget());
    if (!tree)
        return;
    {
        Syncing quiet(syncing_);
        tree->clear();
        ++rowsVersion_;
    }
    // Change runs only when a row had been chosen.
    if (listIndex_ != -1) {
        listIndex_ = -1;
        Raise(QStringLiteral("Change"));
    }
}

int Listbox::ListCount() const
{
    auto* tree = Tree(Widget());
    return tree ? tree->topLevelItemCount() : 0;
}

void Listbox::SelectInWidget()
{
    auto* tree = Tree(Widget());
    if (!tree)
        return;
    Syncing quiet(syncing_);
    if (listIndex_ < 0) {
        tree->clearSelection();
        tree->setCurrentItem(nullptr);
    } else {
        // In single selection mode, making a row current also selects it.
        tree->setCurrentItem(tree->topLevelItem(listIndex_));
    }
}

// The user's choice in the widget: the selected row, none when the selection went.
void Listbox::TakeWidgetSelection()
{
    auto* tree = Tree(Widget());
    if (!tree || syncing_ > 0)
        return;
    const QList<QTreeWidgetItem*> chosen = tree->selectedItems();
    // SetListIndex raises Change only when this row differs from the stored choice.
    SetListIndex(chosen.isEmpty() ? -1 : tree->indexOfTopLevelItem(chosen.first()));
}

// A row dragged before the row `to` (the row count for the end); the chosen
// row stays chosen wherever it goes, so the choice does not change.
void Listbox::MoveRow(int from, int to)
{
    auto* tree = Tree(Widget());
    // Dropping a row just before or just after itself leaves the order unchanged.
    if (!tree || from < 0 || from >= tree->topLevelItemCount() || to == from || to == from + 1)
        return;
    // The chosen row is held by item rather than by index, so the choice follows that row through
    // the move.
    QTreeWidgetItem* chosen = listIndex_ >= 0 ? tree->topLevelItem(listIndex_) : nullptr;
    {
        Syncing quiet(syncing_);
        QTreeWidgetItem* item = tree->takeTopLevelItem(from);
        // Taking the row out shifts later rows up, so a downward move inserts one place earlier:
        // from 1 to 4 lands at 3, just before the row that was at 4.
        tree->insertTopLevelItem(to > from ? to - 1 : to, item);
        ++rowsVersion_;
    }
    listIndex_ = chosen ? tree->indexOfTopLevelItem(chosen) : -1;
    SelectInWidget();
}

void Listbox::SetRowDragging(bool reorder)
{
    auto* tree = dynamic_cast<ListboxTree*>(Widget());
    if (!tree)
        return;
    tree->reorder = reorder;
    tree->setDragEnabled(true);
    // Without reordering, the view only drags rows out; OwnRow refuses drops in any case.
    tree->setDragDropMode(reorder ? QAbstractItemView::DragDrop : QAbstractItemView::DragOnly);
    tree->setDefaultDropAction(Qt::CopyAction);
}

void Listbox::SetListIndex(int index)
{
    // An index out of range means no choice, not an error.
    if (index < -1 || index >= ListCount())
        index = -1;
    // Choosing the chosen row again only sets the widget again; no Change runs.
    if (index == listIndex_) {
        SelectInWidget();
        return;
    }
    listIndex_ = index;
    SelectInWidget();
    Raise(QStringLiteral("Change"));
}

QString Listbox::Cell(int row, int column) const
{
    auto* tree = Tree(Widget());
    if (!tree || row < 0 || row >= tree->topLevelItemCount() || column < 0)
        return QString();
    return tree->topLevelItem(row)->text(column);
}

void Listbox::SetCell(int row, int column, const QString& text)
{
    auto* tree = Tree(Widget());
    if (!tree || row < 0 || row >= tree->topLevelItemCount() || column < 0)
        return;
    tree->topLevelItem(row)->setText(column, text);
}

QVariant Listbox::RowTag(int row) const
{
    auto* tree = Tree(Widget());
    if (!tree || row < 0 || row >= tree->topLevelItemCount())
        return QVariant();
    return tree->topLevelItem(row)->data(0, Qt::UserRole);
}

void Listbox::SetRowTag(int row, const QVariant& tag)
{
    auto* tree = Tree(Widget());
    if (tree && row >= 0 && row < tree->topLevelItemCount())
        tree->topLevelItem(row)->setData(0, Qt::UserRole, tag);
}

void Listbox::SetColumnCount(int columns)
{
    columns_ = std::max(1, columns);
    ApplyColumns();
}

void Listbox::SetColumnWidths(const QString& widths)
{
    widths_ = widths;
    ApplyColumns();
}

void Listbox::WidenToText(int column, int giver)
{
    auto* tree = dynamic_cast<ListboxTree*>(Widget());
    if (!tree || column < 0 || column >= columns_ || giver < 0 || giver >= columns_ || giver == column)
        return;
    // Example: column width 80 needing 120 lacks 40; a giver at 150 needing 100 has 50 spare, so
    // column becomes 120 and giver 110. With only 10 spare, column still gains 40 while giver
    // loses 10.
    const int lacking = tree->FittingWidth(column) - tree->columnWidth(column);
    if (lacking <= 0)
        return;
    const int spare = std::max(0, tree->columnWidth(giver) - tree->FittingWidth(giver));
    const int taken = std::min(lacking, spare);
    tree->setColumnWidth(column, tree->columnWidth(column) + lacking);
    tree->setColumnWidth(giver, tree->columnWidth(giver) - taken);
    QStringList widths;
    for (int c = 0; c < columns_; ++c)
        widths << QString::number(tree->columnWidth(c));
    // widths_ is rewritten so that a later ApplyColumns keeps these widths.
    widths_ = widths.join(QStringLiteral(", "));
}

void Listbox::SetHasHeading(bool v)
{
    hasHeading_ = v;
    ApplyColumns();
}

QString Listbox::Heading(int column) const
{
    auto* tree = Tree(Widget());
    return tree ? tree->headerItem()->text(column) : QString();
}

void Listbox::SetHeading(int column, const QString& text)
{
    if (auto* tree = Tree(Widget()))
        tree->headerItem()->setText(column, text);
}

void Listbox::SortBy(int column, bool ascending)
{
    auto* tree = Tree(Widget());
    if (!tree)
        return;
    // The chosen row is tracked by item through the sort; no Change runs, since the same row stays
    // chosen.
    QTreeWidgetItem* selected = listIndex_ >= 0 ? tree->topLevelItem(listIndex_) : nullptr;
    Syncing quiet(syncing_);
    tree->sortItems(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    ++rowsVersion_;
    listIndex_ = selected ? tree->indexOfTopLevelItem(selected) : -1;
}

// ---- PopupMenu

namespace {
QComboBox* Combo(QWidget* w)
{
    return qobject_cast<QComboBox*>(w);
}
} // namespace

QWidget* PopupMenu::CreateWidget(QWidget* content)
{
    auto* combo = new QComboBox(content);
    combo->setEditable(false);
    // activated fires only for the user's choices, so changes made by code do not come back
    // through here.
    QObject::connect(combo, qOverload<int>(&QComboBox::activated), [this](int index) { SetListIndex(index); });
    return combo;
}

void PopupMenu::SyncIndex()
{
    if (auto* combo = Combo(Widget())) {
        QSignalBlocker block(combo);
        combo->setCurrentIndex(listIndex_);
    }
}

void PopupMenu::AddRow(const QString& text)
{
    if (auto* combo = Combo(Widget())) {
        QSignalBlocker block(combo);
        combo->addItem(text);
        // An empty combo box makes its first added item current; setting the index back keeps
        // listIndex_ as the widget's choice, -1 included.
        combo->setCurrentIndex(listIndex_);
    }
}

void PopupMenu::AddRows(const QStringList& rows)
{
    if (auto* combo = Combo(Widget())) {
        QSignalBlocker block(combo);
        combo->addItems(rows);
        combo->setCurrentIndex(listIndex_);
    }
}

void PopupMenu::RemoveRow(int row)
{
    auto* combo = Combo(Widget());
    if (!combo || row < 0 || row >= combo->count())
        return;
    {
        QSignalBlocker block(combo);
        combo->removeItem(row);
    }
    // As in Listbox: removing the chosen row clears the choice and raises Change, and removing an
    // earlier row shifts the index silently.
    if (row == listIndex_) {
        listIndex_ = -1;
        SyncIndex();
        Raise(QStringLiteral("Change"));
        return;
    }
    if (row < listIndex_)
        --listIndex_;
    SyncIndex();
}

int PopupMenu::ListCount() const
{
    auto* combo = Combo(Widget());
    return combo ? combo->count() : 0;
}

QString PopupMenu::List(int row) const
{
    auto* combo = Combo(Widget());
    return (combo && row >= 0 && row < combo->count()) ? combo->itemText(row) : QString();
}

void PopupMenu::SetListIndex(int index)
{
    if (index < -1 || index >= ListCount())
        index = -1;
    if (index == listIndex_) {
        SyncIndex();
        return;
    }
    listIndex_ = index;
    SyncIndex();
    Raise(QStringLiteral("Change"));
}

QString PopupMenu::Text() const
{
    // With no choice, List(-1) gives an empty string.
    return List(listIndex_);
}

QVariant PopupMenu::RowTag(int row) const
{
    auto* combo = Combo(Widget());
    return (combo && row >= 0 && row < combo->count()) ? combo->itemData(row) : QVariant();
}

void PopupMenu::SetRowTag(int row, const QVariant& tag)
{
    auto* combo = Combo(Widget());
    if (combo && row >= 0 && row < combo->count())
        combo->setItemData(row, tag);
}

// ---- ComboBox

QWidget* ComboBox::CreateWidget(QWidget* content)
{
    auto* combo = new QComboBox(content);
    combo->setEditable(true);
    // With no completer and NoInsert, typed text is never completed and never added as a row.
    combo->setCompleter(nullptr);
    combo->setInsertPolicy(QComboBox::NoInsert);
    QObject::connect(combo, qOverload<int>(&QComboBox::activated), [this](int index) {
        // typedChosen_ records that typed text was the last committed choice. Choosing the same
        // listed row afterwards still raises Change, because the text went back to that row.
        const bool afterTyped = typedChosen_;
        typed_ = typedChosen_ = false;
        if (index == listIndex_ && afterTyped)
            Raise(QStringLiteral("Change")); // the row again, after a typed text was chosen
        else
            SetListIndex(index);
    });
    QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, [this] {
        // Only user edits set typed_; text set by code does not.
        typed_ = true;
        Raise(QStringLiteral("TextChange"));
    });
    QObject::connect(combo->lineEdit(), &QLineEdit::editingFinished, [this] {
        // Leaving the field or pressing Return raises Change only if the user typed since the last
        // choice.
        if (!typed_)
            return;
        typed_ = false;
        typedChosen_ = true;
        Raise(QStringLiteral("Change"));
    });
    return combo;
}

QString ComboBox::Text() const
{
    auto* combo = Combo(Widget());
    return combo ? combo->currentText() : QString();
}

void ComboBox::SetText(const QString& text)
{
    // Clearing typed_ keeps a later editingFinished from raising Change for text set by code;
    // listIndex_ is left as it was.
    typed_ = false;
    if (auto* combo = Combo(Widget())) {
        QSignalBlocker block(combo);
        combo->setEditText(text);
    }
}

} // namespace fw
