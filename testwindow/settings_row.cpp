/*
 * Sorts the Settings1 columns by how they are stored, gives each writer the columns it may touch,
 * and turns colours into their stored decimal text and back. The readers and Write both check a
 * column's kind against kKinds before they touch the row. Write also checks that its writer owns
 * the column, so a wrong call throws std::logic_error before that field is set. A Write starts
 * editing the row when it is built, and Store or Update then writes every field set since.
 */
#include "testwindow/settings_row.h"

#include "framework/text.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace settings_row {
namespace {

using namespace settings1;

// The columns not written as plain text; every other is.
struct KindRow {
    settings1::Column column;
    ColumnKind kind;
};
// KindOf searches this list in order, and a column missing from it counts as Text. A new column is
// therefore written trimmed unless it is listed here.
constexpr KindRow kKinds[] = {
    {ID, ColumnKind::Unused},        {fontmain, ColumnKind::General}, {fontbold, ColumnKind::General},
    {fontItal, ColumnKind::General}, {fontColor, ColumnKind::Colour}, {backcolor, ColumnKind::Colour},
    {Images, ColumnKind::Unused},
};

const char* KindName(ColumnKind kind)
{
    switch (kind) {
    case ColumnKind::Text: return "text";
    case ColumnKind::General: return "type face or size";
    case ColumnKind::Colour: return "colour";
    case ColumnKind::Unused: return "unused";
    }
    return "?";
}

// The message names the column and both kinds. For example, reading backcolor as text reports that
// it is colour, not text.
void ExpectKind(settings1::Column column, ColumnKind actual, ColumnKind wanted)
{
    if (actual != wanted)
        throw std::logic_error(("settings column " + QString(column.Name()) + " is " + KindName(actual) + ", not " +
                                KindName(wanted))
                                   .toStdString());
}

} // namespace

ColumnKind KindOf(settings1::Column column)
{
    for (const KindRow& row : kKinds) {
        if (row.column == column)
            return row.kind;
    }
    return ColumnKind::Text;
}

std::vector<settings1::Column> ColumnsOf(Writer writer)
{
    switch (writer) {
    case Writer::LeavingTest: return {Correct, Incorrect, Score, Count, balloon, Date1, Time1, Total, Call, Chapter};
    case Writer::AnswerMode: return {state};
    case Writer::TypePanel: return {fontmain, fontbold, backcolor};
    case Writer::TypePanelDefaults: return {fontmain, fontbold, fontItal, backcolor};
    case Writer::SkinChoice: return {skin};
    case Writer::PrintingCentre: return {fontmain, fontbold, fontItal, fontColor, backcolor};
    }
    return {};
}

bool Owns(Writer writer, settings1::Column column)
{
    // A fresh list is built on each call; the longest, LeavingTest's, has ten columns.
    const std::vector<settings1::Column> owned = ColumnsOf(writer);
    return std::find(owned.begin(), owned.end(), column) != owned.end();
}

QString ColourText(const QColor& colour)
{
    // Packs the colour as 0xRRGGBB and drops alpha: white (255,255,255) gives 16777215, and pure
    // red gives 16711680.
    const int rgb = (colour.red() << 16) | (colour.green() << 8) | colour.blue();
    return QString::number(rgb);
}

QColor ColourFromText(const QString& text)
{
    // The mask keeps only the low 24 bits, so a number too large for a colour wraps instead of
    // failing: 16777216 reads as black, and -1 reads as white.
    const std::int32_t rgb = fw::ToInt32(fw::Val(text)) & 0xFFFFFF;
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

db::Selected Select(db::Database& connection)
{
    return connection.SQLSelect(QStringLiteral("SELECT * FROM Settings1"));
}

QString ReadText(db::RowsView row, settings1::Column column)
{
    const ColumnKind kind = KindOf(column);
    // Unused columns (ID, Images) skip the check and may be read as text, though no writer owns
    // them.
    if (kind != ColumnKind::Unused)
        ExpectKind(column, kind, ColumnKind::Text);
    return row.Text(column);
}

QString ReadGeneral(db::RowsView row, settings1::Column column)
{
    ExpectKind(column, KindOf(column), ColumnKind::General);
    return row.Text(column);
}

QColor ReadColour(db::RowsView row, settings1::Column column)
{
    ExpectKind(column, KindOf(column), ColumnKind::Colour);
    return ColourFromText(row.Text(column));
}

Write::Write(db::RecordSet row, Writer writer) : row_(std::move(row)), writer_(writer)
{
    // Editing starts here, so every Set call that follows is one edit, which Store or Update
    // writes.
    row_.Edit();
}

void Write::Check(settings1::Column column, ColumnKind kind) const
{
    ExpectKind(column, KindOf(column), kind);
    if (!Owns(writer_, column))
        throw std::logic_error(("settings column " + QString(column.Name()) + " belongs to another writer").toStdString());
}

void Write::SetText(settings1::Column column, const QString& text)
{
    Check(column, ColumnKind::Text);
    // Only text columns are trimmed; SetGeneral stores a face name or size exactly as given.
    row_.Field(column).SetStringValue(fw::Trim(text));
}

void Write::SetGeneral(settings1::Column column, const QString& text)
{
    Check(column, ColumnKind::General);
    row_.Field(column).SetStringValue(text);
}

void Write::SetColour(settings1::Column column, const QColor& colour)
{
    Check(column, ColumnKind::Colour);
    row_.Field(column).SetStringValue(ColourText(colour));
}

// A failed update is not followed by the commit, which would clear the
// connection's record of why it failed.
bool Write::Store(db::Database& connection)
{
    return Update() && connection.Commit();
}

bool Write::Update()
{
    return row_.Update();
}

} // namespace settings_row
