#pragma once
#include "db/database.h"
#include "db/record_set.h"
#include "db/rows_view.h"
#include "db/settings_columns.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <vector>

// The single row of table Settings1: type and colours of the question texts
// and printouts, the skin, the answer mode, the last session and the user's
// name. Every user selects the row, reads columns through the table's list
// (db/settings_columns.h) and writes only the columns it owns, so writers
// never overwrite each other.
namespace settings_row {

// How a column is written and read.
enum class ColumnKind {
    Text,    // texts, names and numbers: written trimmed
    General, // type face and sizes (fontmain, fontbold, fontItal): written as given
    Colour,  // backcolor, fontColor: decimal text of 0xRRGGBB
    Unused,  // ID, Images: selected with the row, never written
};

ColumnKind KindOf(settings1::Column column);

// Who writes the row, each owning a fixed set of columns.
enum class Writer {
    LeavingTest,       // the test window's Exit button and File > Exit: the last session
    AnswerMode,        // the answer-mode items of the Options menu: state
    TypePanel,         // the test window's type panel: face, size, text colour
    TypePanelDefaults, // its Defaults button: the same and the printing size
    SkinChoice,        // the table of contents' skin pop-up: skin
    PrintingCentre,    // the printing centre's type and colour choices
};

// The columns a writer owns, as the table names them.
std::vector<settings1::Column> ColumnsOf(Writer writer);
bool Owns(Writer writer, settings1::Column column);

// Colours as the row holds them: "16777215" is white, "0" black. Text that is
// no number reads as black.
QString ColourText(const QColor& colour);
QColor ColourFromText(const QString& text);

// Selects the row afresh on a connection; the set stands on it.
db::Selected Select(db::Database& connection);

// Reading the row a set (or the test window's SettingsRow()) stands on.
// Each throws std::logic_error when the column is not of the kind read (a
// colour read as text, say).
QString ReadText(db::RowsView row, settings1::Column column);
QString ReadGeneral(db::RowsView row, settings1::Column column);
QColor ReadColour(db::RowsView row, settings1::Column column);

// One change of the row by one writer: starts editing the row the set stands
// on, takes the writer's columns and writes them all with Store. Setting a
// column the writer does not own, or of another kind, throws
// std::logic_error before anything is written.
class Write {
public:
    Write(db::RecordSet row, Writer writer);

    void SetText(settings1::Column column, const QString& text);
    void SetGeneral(settings1::Column column, const QString& text);
    void SetColour(settings1::Column column, const QColor& colour);

    // Updates the row and commits the connection at once; false on failure.
    bool Store(db::Database& connection);
    // Updates the row only, for a db::Transaction that commits it with more.
    bool Update();

private:
    void Check(settings1::Column column, ColumnKind kind) const;

    db::RecordSet row_;
    Writer writer_;
};

} // namespace settings_row
