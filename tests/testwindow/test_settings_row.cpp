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

// Every column of the Settings1 row; StoredRow reads exactly these names and the ownership test
// checks each of them, so a column left out here is never compared.
const QStringList kAllColumns = {"ID",    "fontmain", "fontbold", "fontItal", "fontColor", "backcolor", "balloon",
                                 "skin",  "Images",   "state",    "Call",     "Correct",   "Incorrect", "Score",
                                 "Count", "Total",    "Chapter",  "Date1",    "Time1",     "First",     "User"};

// Each test gets a fresh database in its own temporary folder, installed with the names given to
// the installer, and one open connection through which the writers select and store.
class SettingsRowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        path_ = db::QuestionDatabasePath(dir_.path());
        // SetUp stops at the first failed step, since each needs the one before: the path needs
        // the folder, the claim needs the installed file, and the connection needs the claim.
        ASSERT_EQ(db::InstallQuestionDatabase(path_, {"Ada", "Byron"}).status, db::InstallStatus::Created);
        // The claim is kept so StoredRow and the two-user test can open further connections to the
        // same file.
        claim_ = test_support::ClaimOf(path_);
        ASSERT_TRUE(connection_.Connect(*claim_));
    }

    // Every column of the stored row, read afresh through a second connection.
    QMap<QString, QString> StoredRow()
    {
        // Reading through a separate connection shows what reached the file, not only what the
        // writing connection holds.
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

// For each writer the sorted names from ColumnsOf must equal its listed set, so order does not
// matter but a missing or extra column fails; the union of all lists is then checked against every
// column.
TEST(SettingsRowColumns, EachWriterOwnsItsColumns)
{
    struct Ownership {
        Writer writer;
        QStringList columns;
    };
    const Ownership owners[] = {
        {Writer::LeavingTest,
         {"Correct", "Incorrect", "Score", "Count", "balloon", "Date1", "Time1", "Total", "Call", "Chapter"}},
        {Writer::AnswerMode, {"state"}},
        {Writer::TypePanel, {"fontmain", "fontbold", "backcolor"}},
        {Writer::TypePanelDefaults, {"fontmain", "fontbold", "fontItal", "backcolor"}},
        {Writer::SkinChoice, {"skin"}},
        {Writer::PrintingCentre, {"fontmain", "fontbold", "fontItal", "fontColor", "backcolor"}},
    };
    QSet<QString> owned;
    for (const Ownership& o : owners) {
        QStringList got;
        for (const settings1::Column& column : settings_row::ColumnsOf(o.writer))
            got.append(column.Name());
        got.sort();
        QStringList want = o.columns;
        want.sort();
        EXPECT_EQ(got, want);
        for (const QString& column : o.columns)
            owned.insert(column);
    }
    // Nobody writes the key, the unused columns or the user's name.
    for (const QString& column : kAllColumns)
        EXPECT_EQ(owned.contains(column), !QStringList({"ID", "Images", "First", "User"}).contains(column))
            << column.toStdString();
    // Owns is checked apart from ColumnsOf, on fontColor, which in the table above only
    // PrintingCentre owns.
    EXPECT_TRUE(settings_row::Owns(Writer::PrintingCentre, settings1::fontColor));
}

// The kind decides which setter and reader a column takes: General for fontmain, fontbold and
// fontItal, Colour for fontColor and backcolor, Text for columns such as state, and Unused for
// Images.
TEST(SettingsRowColumns, KindsOfTheColumns)
{
    using settings_row::ColumnKind;
    EXPECT_EQ(settings_row::KindOf(settings1::fontmain), ColumnKind::General);
    EXPECT_EQ(settings_row::KindOf(settings1::fontbold), ColumnKind::General);
    EXPECT_EQ(settings_row::KindOf(settings1::fontItal), ColumnKind::General);
    EXPECT_EQ(settings_row::KindOf(settings1::fontColor), ColumnKind::Colour);
    EXPECT_EQ(settings_row::KindOf(settings1::backcolor), ColumnKind::Colour);
    EXPECT_EQ(settings_row::KindOf(settings1::state), ColumnKind::Text);
    EXPECT_EQ(settings_row::KindOf(settings1::Images), ColumnKind::Unused);
}

// A colour is stored as one decimal number with red in the highest byte; QColor(1, 2, 3) gives
// 1*65536 + 2*256 + 3 = 66051, and reading "66051" must give the same colour back.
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
    // Text that is empty or not a number reads as black instead of failing.
    EXPECT_EQ(settings_row::ColourFromText(""), QColor(0, 0, 0));
    EXPECT_EQ(settings_row::ColourFromText("red"), QColor(0, 0, 0));
}

// The expected map starts from the whole row as installed and changes only the ten LeavingTest
// columns, so any other column touched by Store shows up as a difference.
TEST_F(SettingsRowTest, LeavingTheTestWritesTheLastSessionAndNothingElse)
{
    const QMap<QString, QString> before = StoredRow();
    // Each writer starts from a fresh Select of the row, made through the connection it will later
    // store through.
    settings_row::Write write(test_support::Rows(settings_row::Select(connection_)), Writer::LeavingTest);
    write.SetText(settings1::Correct, "7");
    // Padded texts show that SetText trims: " 3 " is stored as "3" and "  Chapter 1  " as "Chapter
    // 1".
    write.SetText(settings1::Incorrect, " 3 ");
    write.SetText(settings1::Score, "70");
    write.SetText(settings1::Count, "10");
    write.SetText(settings1::balloon, "100:05");
    write.SetText(settings1::Date1, "Sunday, 13 December 2026");
    write.SetText(settings1::Time1, "07:45:00");
    write.SetText(settings1::Total, "12");
    write.SetText(settings1::Call, "4711");
    write.SetText(settings1::Chapter, "  Chapter 1  ");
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
    expected["Call"] = "4711";
    expected["Chapter"] = "Chapter 1";
    EXPECT_EQ(StoredRow(), expected);
}

// A refusal is a std::logic_error thrown by the setter, before anything is stored: AnswerMode may
// not set a LeavingTest or SkinChoice column, nor a Text column through SetGeneral; the one
// allowed write then lands alone.
TEST_F(SettingsRowTest, AWriterIsRefusedAnotherWritersColumnOrTheWrongKind)
{
    const QMap<QString, QString> before = StoredRow();
    settings_row::Write write(test_support::Rows(settings_row::Select(connection_)), Writer::AnswerMode);
    EXPECT_THROW(write.SetText(settings1::Correct, "5"), std::logic_error);
    EXPECT_THROW(write.SetText(settings1::skin, "Bluff"), std::logic_error);
    EXPECT_THROW(write.SetGeneral(settings1::state, "Turbo-Answer"), std::logic_error);
    write.SetText(settings1::state, "Turbo-Answer");
    ASSERT_TRUE(write.Store(connection_));

    QMap<QString, QString> expected = before;
    expected["state"] = "Turbo-Answer";
    EXPECT_EQ(StoredRow(), expected);

    // TypePanel owns backcolor and fontmain only through their own kinds, and fontItal is not in
    // its list at all.
    settings_row::Write type(test_support::Rows(settings_row::Select(connection_)), Writer::TypePanel);
    EXPECT_THROW(type.SetText(settings1::backcolor, "0"), std::logic_error);
    EXPECT_THROW(type.SetColour(settings1::fontmain, QColor(1, 2, 3)), std::logic_error);
    EXPECT_THROW(type.SetGeneral(settings1::fontItal, "12"), std::logic_error) << "only Defaults writes the printing size";
}

// General columns keep their text exactly, spaces and emptiness included, unlike SetText which
// trims; colours go out as decimal text and come back as colours.
TEST_F(SettingsRowTest, TypeAndColoursKeepTheirForms)
{
    settings_row::Write write(test_support::Rows(settings_row::Select(connection_)), Writer::PrintingCentre);
    write.SetGeneral(settings1::fontmain, " Serif ");
    write.SetGeneral(settings1::fontbold, "14");
    write.SetGeneral(settings1::fontItal, "");
    write.SetColour(settings1::fontColor, QColor(64, 128, 0));
    write.SetColour(settings1::backcolor, QColor(255, 255, 255));
    ASSERT_TRUE(write.Store(connection_));

    const QMap<QString, QString> stored = StoredRow();
    EXPECT_EQ(stored["fontmain"], " Serif ");
    EXPECT_EQ(stored["fontColor"], "4227072");
    EXPECT_EQ(stored["backcolor"], "16777215");

    const db::RecordSet row = test_support::Rows(settings_row::Select(connection_));
    EXPECT_EQ(settings_row::ReadGeneral(row, settings1::fontmain), " Serif ");
    EXPECT_EQ(settings_row::ReadGeneral(row, settings1::fontbold), "14");
    EXPECT_EQ(settings_row::ReadGeneral(row, settings1::fontItal), "");
    EXPECT_EQ(settings_row::ReadColour(row, settings1::fontColor), QColor(64, 128, 0));
    EXPECT_EQ(settings_row::ReadColour(row, settings1::backcolor), QColor(255, 255, 255));
    // User still reads the "Byron" passed to the installer in SetUp, since no writer owns that
    // column.
    EXPECT_EQ(settings_row::ReadText(row, settings1::User), "Byron");
    // Readers check kinds as the setters do: a Colour column cannot be read as text, nor a General
    // one as a colour.
    EXPECT_THROW(settings_row::ReadText(row, settings1::backcolor), std::logic_error);
    EXPECT_THROW(settings_row::ReadColour(row, settings1::fontmain), std::logic_error);
}

// Two users select the row before either writes: each writes its own columns
// and neither undoes the other's.
TEST_F(SettingsRowTest, WritersOfDifferentColumnsDoNotOverwriteEachOther)
{
    // A second connection to the same file stands for a second user.
    db::Database hub;
    ASSERT_TRUE(hub.Connect(*claim_));
    // Both writers select before either stores, so each holds the row as it was before any change.
    settings_row::Write mode(test_support::Rows(settings_row::Select(connection_)), Writer::AnswerMode);
    settings_row::Write skin(test_support::Rows(settings_row::Select(hub)), Writer::SkinChoice);
    mode.SetText(settings1::state, "Bypass Answer Button");
    skin.SetText(settings1::skin, "Bluff");
    ASSERT_TRUE(mode.Store(connection_));
    // The skin writer stores last from a copy made before state changed; state surviving shows
    // that Store writes only the columns its writer owns.
    ASSERT_TRUE(skin.Store(hub));

    const QMap<QString, QString> stored = StoredRow();
    EXPECT_EQ(stored["state"], "Bypass Answer Button");
    EXPECT_EQ(stored["skin"], "Bluff");
}

} // namespace
} // namespace testwindow_test
