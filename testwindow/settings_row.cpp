#include "testwindow/settings_row.h"

#include "framework/text.h"

#include <cstdint>
#include <stdexcept>

namespace settings_row {
namespace {

struct Column {
    const char* name;
    ColumnKind kind;
};

// The row's columns in table order.
constexpr Column kColumns[] = {
    {"ID", ColumnKind::Unused},        {"fontmain", ColumnKind::General}, {"fontbold", ColumnKind::General},
    {"fontItal", ColumnKind::General}, {"fontColor", ColumnKind::Colour}, {"backcolor", ColumnKind::Colour},
    {"balloon", ColumnKind::Text},     {"skin", ColumnKind::Text},        {"Images", ColumnKind::Unused},
    {"state", ColumnKind::Text},       {"Call", ColumnKind::Unused},      {"Correct", ColumnKind::Text},
    {"Incorrect", ColumnKind::Text},   {"Score", ColumnKind::Text},       {"Count", ColumnKind::Text},
    {"Total", ColumnKind::Text},       {"Chapter", ColumnKind::Text},     {"Date1", ColumnKind::Text},
    {"Time1", ColumnKind::Text},       {"First", ColumnKind::Text},       {"User", ColumnKind::Text},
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

void ExpectKind(const QString& column, ColumnKind actual, ColumnKind wanted)
{
    if (actual != wanted)
        throw std::logic_error(
            ("settings column " + column + " is " + KindName(actual) + ", not " + KindName(wanted)).toStdString());
}

} // namespace

ColumnKind KindOf(const QString& column)
{
    for (const Column& c : kColumns) {
        if (column.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return c.kind;
    }
    throw std::invalid_argument(("no settings column named " + column).toStdString());
}

QStringList ColumnsOf(Writer writer)
{
    switch (writer) {
    case Writer::LeavingTest:
        return {"Correct", "Incorrect", "Score", "Count", "balloon", "Date1", "Time1", "Total", "Chapter"};
    case Writer::AnswerMode: return {"state"};
    case Writer::TypePanel: return {"fontmain", "fontbold", "backcolor"};
    case Writer::TypePanelDefaults: return {"fontmain", "fontbold", "fontItal", "backcolor"};
    case Writer::SkinChoice: return {"skin"};
    case Writer::PrintingCentre: return {"fontmain", "fontbold", "fontItal", "fontColor", "backcolor"};
    }
    return {};
}

bool Owns(Writer writer, const QString& column)
{
    return ColumnsOf(writer).contains(column, Qt::CaseInsensitive);
}

QString ColourText(const QColor& colour)
{
    const int rgb = (colour.red() << 16) | (colour.green() << 8) | colour.blue();
    return QString::number(rgb);
}

QColor ColourFromText(const QString& text)
{
    const std::int32_t rgb = fw::ToInt32(fw::Val(text)) & 0xFFFFFF;
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

db::Selected Select(db::Database& connection)
{
    return connection.SQLSelect(QStringLiteral("SELECT * FROM Settings1"));
}

QString ReadText(const db::RecordSet& row, const QString& column)
{
    const ColumnKind kind = KindOf(column);
    if (kind != ColumnKind::Unused)
        ExpectKind(column, kind, ColumnKind::Text);
    return row.Field(column).StringValue();
}

QString ReadGeneral(const db::RecordSet& row, const QString& column)
{
    ExpectKind(column, KindOf(column), ColumnKind::General);
    return row.Field(column).StringValue();
}

QColor ReadColour(const db::RecordSet& row, const QString& column)
{
    ExpectKind(column, KindOf(column), ColumnKind::Colour);
    return ColourFromText(row.Field(column).StringValue());
}

Write::Write(db::RecordSet row, Writer writer) : row_(std::move(row)), writer_(writer)
{
    row_.Edit();
}

void Write::Check(const QString& column, ColumnKind kind) const
{
    ExpectKind(column, KindOf(column), kind);
    if (!Owns(writer_, column))
        throw std::logic_error(("settings column " + column + " belongs to another writer").toStdString());
}

void Write::SetText(const QString& column, const QString& text)
{
    Check(column, ColumnKind::Text);
    row_.Field(column).SetStringValue(fw::Trim(text));
}

void Write::SetGeneral(const QString& column, const QString& text)
{
    Check(column, ColumnKind::General);
    row_.Field(column).SetStringValue(text);
}

void Write::SetColour(const QString& column, const QColor& colour)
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
