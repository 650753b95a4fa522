// The settings row: each writer owns its columns and writes only those;
// colours go in and come out as the same colour; texts are trimmed and type
// faces and sizes kept as given.
#include "tests/support/selected_rows.h"
#include "testwindow/settings_row.h"

#include "db/installer.h"
#include "tests/support/bank_builder.h"

#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace testwindow_test {
namespace {

using settings_row::Writer;

const QStringList kAllColumns = {"ID",    "fontmain", "fontbold", "fontItal", "fontColor", "backcolor", "balloon",
                                 "skin",  "Images",   "state",    "Call",     "Correct",   "Incorrect", "Score",
                                 "Count", "Total",    "Chapter",  "Date1",    "Time1",     "First",     "User"};

class SettingsRowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        path_ = db::QuestionDatabasePath(dir_.path());
        ASSERT_EQ(db::InstallQuestionDatabase(path_, {"Ada", "Byron"}).status, db::InstallStatus::Created);
        claim_ = test_support::ClaimOf(path_);
        ASSERT_TRUE(connection_.Connect(*claim_));
    }

    // Every column of the stored row, read afresh through a second connection.
    QMap<QString, QString> StoredRow()
    {
        db::Database other;
        EXPECT_TRUE(other.Connect(*claim_));
        const db::RecordSet row = test_support::Rows(other.SQLSelect("SELECT * FROM Settings1"));
        QMap<QString, QString> values;
        for (const QString& column : kAllColumns)
            values.insert(column, row.Field(column).StringValue());
        return values;
    }

    QTemporaryDir dir_;
    QString path_;
    std::optional<db::BankClaim> claim_;
    db::Database connection_;
};

TEST(SettingsRowColumns, EachWriterOwnsItsColumns)
{
    struct Ownership {
        Writer writer;
        QStringList columns;
    };
    const Ownership owners[] = {
        {Writer::LeavingTest,
         {"Correct", "Incorrect", "Score", "Count", "balloon", "Date1", "Time1", "Total", "Chapter"}},
        {Writer::AnswerMode, {"state"}},
        {Writer::TypePanel, {"fontmain", "fontbold", "backcolor"}},
        {Writer::TypePanelDefaults, {"fontmain", "fontbold", "fontItal", "backcolor"}},
        {Writer::SkinChoice, {"skin"}},
        {Writer::PrintingCentre, {"fontmain", "fontbold", "fontItal", "fontColor", "backcolor"}},
    };
    QSet<QString> owned;
    for (const Ownership& o : owners) {
        QStringList got = settings_row::ColumnsOf(o.writer);
        got.sort();
        QStringList want = o.columns;
        want.sort();
        EXPECT_EQ(got, want);
        for (const QString& column : o.columns)
            owned.insert(column);
    }
    // Nobody writes the key, the unused columns or the user's name.
    for (const QString& column : kAllColumns)
        EXPECT_EQ(owned.contains(column), !QStringList({"ID", "Images", "Call", "First", "User"}).contains(column))
            << column.toStdString();
    EXPECT_TRUE(settings_row::Owns(Writer::PrintingCentre, "FONTCOLOR"));
}

TEST(SettingsRowColumns, KindsOfTheColumns)
{
    using settings_row::ColumnKind;
    EXPECT_EQ(settings_row::KindOf("fontmain"), ColumnKind::General);
    EXPECT_EQ(settings_row::KindOf("FontBold"), ColumnKind::General);
    EXPECT_EQ(settings_row::KindOf("fontItal"), ColumnKind::General);
    EXPECT_EQ(settings_row::KindOf("fontcolor"), ColumnKind::Colour);
    EXPECT_EQ(settings_row::KindOf("backcolor"), ColumnKind::Colour);
    EXPECT_EQ(settings_row::KindOf("state"), ColumnKind::Text);
    EXPECT_EQ(settings_row::KindOf("Images"), ColumnKind::Unused);
    EXPECT_THROW(settings_row::KindOf("Colour"), std::invalid_argument);
}

TEST(SettingsRowColours, WrittenAsDecimalRgbAndReadBackTheSame)
{
    struct Case {
        QColor colour;
        const char* text;
    };
    const Case cases[] = {
        {QColor(0, 0, 0), "0"},          {QColor(255, 255, 255), "16777215"}, {QColor(255, 0, 0), "16711680"},
        {QColor(0, 255, 0), "65280"},    {QColor(0, 0, 255), "255"},          {QColor(1, 2, 3), "66051"},
        {QColor(64, 128, 0), "4227072"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(settings_row::ColourText(c.colour), c.text);
        EXPECT_EQ(settings_row::ColourFromText(c.text), c.colour) << c.text;
    }
    EXPECT_EQ(settings_row::ColourFromText(""), QColor(0, 0, 0));
    EXPECT_EQ(settings_row::ColourFromText("red"), QColor(0, 0, 0));
}

TEST_F(SettingsRowTest, LeavingTheTestWritesTheLastSessionAndNothingElse)
{
    const QMap<QString, QString> before = StoredRow();
    settings_row::Write write(test_support::Rows(settings_row::Select(connection_)), Writer::LeavingTest);
    write.SetText("Correct", "7");
    write.SetText("Incorrect", " 3 ");
    write.SetText("Score", "70");
    write.SetText("Count", "10");
    write.SetText("balloon", "100:05");
    write.SetText("Date1", "Sunday, 13 December 2026");
    write.SetText("Time1", "07:45:00");
    write.SetText("Total", "12");
    write.SetText("Chapter", "  Chapter 1  ");
    ASSERT_TRUE(write.Store(connection_));

    QMap<QString, QString> expected = before;
    expected["Correct"] = "7";
    expected["Incorrect"] = "3";
    expected["Score"] = "70";
    expected["Count"] = "10";
    expected["balloon"] = "100:05";
    expected["Date1"] = "Sunday, 13 December 2026";
    expected["Time1"] = "07:45:00";
    expected["Total"] = "12";
    expected["Chapter"] = "Chapter 1";
    EXPECT_EQ(StoredRow(), expected);
}

TEST_F(SettingsRowTest, AWriterIsRefusedAnotherWritersColumnOrTheWrongKind)
{
    const QMap<QString, QString> before = StoredRow();
    settings_row::Write write(test_support::Rows(settings_row::Select(connection_)), Writer::AnswerMode);
    EXPECT_THROW(write.SetText("Correct", "5"), std::logic_error);
    EXPECT_THROW(write.SetText("skin", "Bluff"), std::logic_error);
    EXPECT_THROW(write.SetGeneral("state", "Turbo-Answer"), std::logic_error);
    write.SetText("state", "Turbo-Answer");
    ASSERT_TRUE(write.Store(connection_));

    QMap<QString, QString> expected = before;
    expected["state"] = "Turbo-Answer";
    EXPECT_EQ(StoredRow(), expected);

    settings_row::Write type(test_support::Rows(settings_row::Select(connection_)), Writer::TypePanel);
    EXPECT_THROW(type.SetText("backcolor", "0"), std::logic_error);
    EXPECT_THROW(type.SetColour("fontmain", QColor(1, 2, 3)), std::logic_error);
    EXPECT_THROW(type.SetGeneral("fontItal", "12"), std::logic_error) << "only Defaults writes the printing size";
}

TEST_F(SettingsRowTest, TypeAndColoursKeepTheirForms)
{
    settings_row::Write write(test_support::Rows(settings_row::Select(connection_)), Writer::PrintingCentre);
    write.SetGeneral("fontmain", " Serif ");
    write.SetGeneral("fontbold", "14");
    write.SetGeneral("fontItal", "");
    write.SetColour("fontcolor", QColor(64, 128, 0));
    write.SetColour("backcolor", QColor(255, 255, 255));
    ASSERT_TRUE(write.Store(connection_));

    const QMap<QString, QString> stored = StoredRow();
    EXPECT_EQ(stored["fontmain"], " Serif ");
    EXPECT_EQ(stored["fontColor"], "4227072");
    EXPECT_EQ(stored["backcolor"], "16777215");

    const db::RecordSet row = test_support::Rows(settings_row::Select(connection_));
    EXPECT_EQ(settings_row::ReadGeneral(row, "fontmain"), " Serif ");
    EXPECT_EQ(settings_row::ReadGeneral(row, "fontbold"), "14");
    EXPECT_EQ(settings_row::ReadGeneral(row, "fontItal"), "");
    EXPECT_EQ(settings_row::ReadColour(row, "fontcolor"), QColor(64, 128, 0));
    EXPECT_EQ(settings_row::ReadColour(row, "BackColor"), QColor(255, 255, 255));
    EXPECT_EQ(settings_row::ReadText(row, "User"), "Byron");
    EXPECT_THROW(settings_row::ReadText(row, "backcolor"), std::logic_error);
    EXPECT_THROW(settings_row::ReadColour(row, "fontmain"), std::logic_error);
}

// Two users select the row before either writes: each writes its own columns
// and neither undoes the other's.
TEST_F(SettingsRowTest, WritersOfDifferentColumnsDoNotOverwriteEachOther)
{
    db::Database hub;
    ASSERT_TRUE(hub.Connect(*claim_));
    settings_row::Write mode(test_support::Rows(settings_row::Select(connection_)), Writer::AnswerMode);
    settings_row::Write skin(test_support::Rows(settings_row::Select(hub)), Writer::SkinChoice);
    mode.SetText("state", "Bypass Answer Button");
    skin.SetText("skin", "Bluff");
    ASSERT_TRUE(mode.Store(connection_));
    ASSERT_TRUE(skin.Store(hub));

    const QMap<QString, QString> stored = StoredRow();
    EXPECT_EQ(stored["state"], "Bypass Answer Button");
    EXPECT_EQ(stored["skin"], "Bluff");
}

} // namespace
} // namespace testwindow_test
