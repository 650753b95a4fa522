#pragma once
#include "framework/control.h"

#include <QStringList>
#include <QVariant>

namespace fw {

// A row for a list: its cells and a tag the program reads back (RowTag).
struct ListRow {
    QStringList cells;
    QVariant tag;
};

// List box: rows of cells. ListIndex is the row the user (or code) chose, -1
// for none: taking the focus chooses nothing, a click below the rows or a
// Ctrl-click on the chosen row takes the choice away. Change is raised when
// the selection changes, by user or code, also when the selected row is removed.
class Listbox : public RectControl {
public:
    static constexpr ControlKind kKind = ControlKind::Listbox;
    void AddRow(const QString& text);
    void AddRow(const QStringList& cells);
    // Rows added at the end in one go, the list drawn once for them all.
    void AddRows(const QList<ListRow>& rows);
    void RemoveRow(int row);
    void DeleteAllRows();
    int ListCount() const;

    int ListIndex() const { return listIndex_; }
    void SetListIndex(int index);
    QString List(int row) const { return Cell(row, 0); }
    QString Text() const { return listIndex_ >= 0 ? Cell(listIndex_, 0) : QString(); }
    QString Cell(int row, int column) const;
    void SetCell(int row, int column, const QString& text);
    QVariant RowTag(int row) const;
    void SetRowTag(int row, const QVariant& tag);

    int ColumnCount() const { return columns_; }
    void SetColumnCount(int columns);
    // Comma-separated widths in pixels ("120,40"); empty for equal columns.
    void SetColumnWidths(const QString& widths);
    QString ColumnWidths() const { return widths_; }
    // Widens `column` to its widest text (its heading's too) where its width
    // cuts it, taking the room from `giver` as far as that column's own
    // widest text leaves it; a column wide enough stays as it is.
    void WidenToText(int column, int giver);
    bool HasHeading() const { return hasHeading_; }
    void SetHasHeading(bool v);
    QString Heading(int column) const;
    void SetHeading(int column, const QString& text);
    // Sorts the rows by a column, ascending (the selection follows its row).
    void SortBy(int column, bool ascending = true);
    // Rows can be dragged out of the list, always as copies; with `reorder`
    // they can also be dragged into another order within it.
    void SetRowDragging(bool reorder);
    bool TakesFocus() const override { return true; }
    // Counts every change of the rows (added, removed, moved, sorted, all
    // deleted): a walk filling the list sees whether anything else changed it.
    quint64 RowsVersion() const { return rowsVersion_; }

protected:
    QWidget* CreateWidget(QWidget* content) override;

private:
    friend class ListboxDelegate;
    friend class ListboxTree;
    void ApplyColumns();
    void SelectInWidget();
    void TakeWidgetSelection();
    void MoveRow(int from, int to);
    int syncing_ = 0; // code is setting the widget's selection
    int columns_ = 1;
    QString widths_;
    bool hasHeading_ = false;
    int listIndex_ = -1;
    quint64 rowsVersion_ = 0;
};

// Pop-up menu: rows, one chosen (ListIndex, -1 for none). Change is raised
// whenever the chosen row changes, by user or code.
class PopupMenu : public RectControl {
public:
    static constexpr ControlKind kKind = ControlKind::PopupMenu;
    void AddRow(const QString& text);
    // Rows added at the end in one go.
    void AddRows(const QStringList& rows);
    void RemoveRow(int row);
    int ListCount() const;
    QString List(int row) const;
    int ListIndex() const { return listIndex_; }
    void SetListIndex(int index);
    virtual QString Text() const;
    QVariant RowTag(int row) const;
    void SetRowTag(int row, const QVariant& tag);
    bool TakesFocus() const override { return true; }

protected:
    QWidget* CreateWidget(QWidget* content) override;
    void SyncIndex();
    int listIndex_ = -1;
};

// Combo box: a pop-up menu whose text can also be typed.
// A typed text counts as chosen, raising Change, when the user presses Return
// in it or leaves it, as a row picked from the list does.
class ComboBox : public PopupMenu {
public:
    static constexpr ControlKind kKind = ControlKind::ComboBox;
    QString Text() const override;
    void SetText(const QString& text);
    bool KeepsReturn() const override { return true; }

protected:
    QWidget* CreateWidget(QWidget* content) override;

private:
    bool typed_ = false;       // typed since the last Change
    bool typedChosen_ = false; // the last Change was for a typed text
};

} // namespace fw
