// The chapter pop-up lists the chapters as they were when the test window
// opened, the multi-chapter panel as they were when it opened. When the table
// of contents has since deleted a listed chapter, renamed it or given its row
// to a new chapter, choosing it is refused and told (and where another row
// has the name now, that is told): the test goes on as it was, and the list
// shows the chapters as they are now, to choose again. Every list shows the
// chapters in table order.
#include "tests/support/selected_rows.h"
#include "clicked_roads.h"

#include "framework/windows.h"
#include "tests/support/test_steps.h"
#include "tests/support/layout_change.h"

namespace session_test {
namespace {

namespace user = test_support::user;

struct Change {
    const char* name;
    const char* sql;         // what the table of contents did meanwhile
    const char* nowListed;   // the pop-up's rows afterwards, "|" between
    const char* other;       // a chapter to choose afterwards ("" for none)
    const char* itsQuestion; // the card then
    const char* atBetasRow;  // the chapter Beta's rowid names now ("" for none)
    const char* told = "Chapter Beta no longer exists.";
};

void PrintTo(const Change& c, std::ostream* os)
{
    *os << c.name;
}

QString ChapterAt(db::Database& db, qint64 rowid)
{
    db::RecordSet row = test_support::Rows(db.SQLSelect(QStringLiteral("SELECT Chapter FROM Chapters WHERE _rowid_ = ?"), {rowid}));
    return row.AtEOF() ? QString() : row.Field(QStringLiteral("Chapter")).StringValue();
}

template <typename List> QStringList RowsOf(const List* list)
{
    QStringList rows;
    for (int row = 0; row < list->ListCount(); ++row)
        rows << list->List(row);
    return rows;
}

QStringList PopUpRows(const frmMain& w)
{
    return RowsOf(w.cmb1);
}

// The Beta row deleted, and its rowid given to a new chapter holding Alpha's
// fourth question, as the table of contents would leave them.
const char* const kBetasRowToStranger =
    "DELETE FROM Questions WHERE Chapter = 'Beta'; DELETE FROM Chapters WHERE Chapter = 'Beta';"
    "INSERT INTO Chapters (Chapter) VALUES ('Stranger');"
    "UPDATE Questions SET Chapter = 'Stranger' WHERE Question = 'Alpha question 4'";

// Beta deleted, its rowid given to a new chapter, and a new Beta added at
// the next row, holding Alpha's fourth question.
const char* const kBetaAgainAtAnotherRow =
    "DELETE FROM Questions WHERE Chapter = 'Beta'; DELETE FROM Chapters WHERE Chapter = 'Beta';"
    "INSERT INTO Chapters (Chapter) VALUES ('Gamma'); INSERT INTO Chapters (Chapter) VALUES ('Beta');"
    "UPDATE Questions SET Chapter = 'Beta' WHERE Question = 'Alpha question 4'";
const char* const kBetaIsAnotherChapterNow =
    "Chapter Beta was deleted or renamed on the table of contents, and another chapter now has that name. The "
    "chapters have been listed again: choose Beta once more to open the chapter of that name now.";

class ListedChapters : public ClickedRoads {
protected:
    void Run(const char* sql)
    {
        for (const QString& statement : QString::fromLatin1(sql).split(';'))
            ASSERT_TRUE(test_support::ChangeLayout(Db().DatabaseFile(), statement)) << statement.toStdString();
    }
};

class StalePopUpRow : public ListedChapters, public ::testing::WithParamInterface<Change> {};

TEST_P(StalePopUpRow, IsToldAndTheTestGoesOnWithTheRowsReadAgain)
{
    const Change& c = GetParam();
    frmMain& w = LoadChapterByHand("Alpha");
    ASSERT_EQ(PopUpRows(w), QStringList({"List Of Chapters", "Alpha", "Beta"}));
    ClickOption(w, 'B');
    ASSERT_EQ(ScoreBox(w), "0/1/0/0");

    const qint64 betasRow = w.cmb1->RowTag(2).toLongLong();
    ASSERT_EQ(ChapterAt(Db(), betasRow), "Beta");
    ASSERT_NO_FATAL_FAILURE(Run(c.sql));
    ASSERT_EQ(ChapterAt(Db(), betasRow), c.atBetasRow);
    Modal().ClearRecord();
    user::Click(w.cmb1);
    user::Type("Beta");
    user::Key(Qt::Key_Return);

    EXPECT_EQ(Modal().MessageTexts(), QStringList{c.told});
    EXPECT_EQ(w.txtK->Text(), "Alpha");
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 1");
    EXPECT_EQ(ScoreBox(w), "0/1/0/0");
    EXPECT_EQ(w.cmb1->Text(), "List Of Chapters");
    EXPECT_EQ(PopUpRows(w), QString::fromLatin1(c.nowListed).split('|'));

    if (*c.other) {
        // Down to the last row: typing again so soon would go on the name
        // typed before, as the list's search does within a short pause.
        ASSERT_EQ(PopUpRows(w).last(), c.other);
        user::Click(w.cmb1);
        for (int row = 1; row < w.cmb1->ListCount(); ++row)
            user::Key(Qt::Key_Down);
        user::Key(Qt::Key_Return);
        EXPECT_EQ(w.txtK->Text(), c.other);
        EXPECT_EQ(w.txtQuestion->Text(), c.itsQuestion);
        EXPECT_EQ(ScoreBox(w), "0/0/0/0");
    }
}

INSTANTIATE_TEST_SUITE_P(
    TableOfContents, StalePopUpRow,
    ::testing::Values(
        Change{"Deleted", "DELETE FROM Questions WHERE Chapter = 'Beta'; DELETE FROM Chapters WHERE Chapter = 'Beta'",
               "List Of Chapters|Alpha", "", "", ""},
        Change{"Renamed",
               "UPDATE Questions SET Chapter = 'Gamma' WHERE Chapter = 'Beta';"
               "UPDATE Chapters SET Chapter = 'Gamma' WHERE Chapter = 'Beta'",
               "List Of Chapters|Alpha|Gamma", "Gamma", "Beta question 1", "Gamma"},
        // SQLite gives a new row the rowid of a deleted last one.
        Change{"RowGivenToANewChapter", kBetasRowToStranger, "List Of Chapters|Alpha|Stranger", "Stranger",
               "Alpha question 4", "Stranger"},
        // The name is there again, at another row: said so, not "gone".
        Change{"NameAtAnotherRow", kBetaAgainAtAnotherRow, "List Of Chapters|Alpha|Gamma|Beta", "Beta",
               "Alpha question 4", "Gamma", kBetaIsAnotherChapterNow}),
    [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

// The multi-chapter panel's lists, read when it opened, on the same road.
struct PanelChange {
    const char* name;
    const char* sql;
    const char* told;
    const char* nowAvailable; // the available list afterwards, "|" between
};

void PrintTo(const PanelChange& c, std::ostream* os)
{
    *os << c.name;
}

class StalePanelRow : public ListedChapters, public ::testing::WithParamInterface<PanelChange> {};

TEST_P(StalePanelRow, AMultiChapterTestOfARowChangedMeanwhileIsToldAndTheListsAreReadAgain)
{
    const PanelChange& c = GetParam();
    frmMain& w = LoadChapterByHand("Alpha");
    Menu(w, TestWindowMenu::RandomMultiple);
    ASSERT_TRUE(w.canChapters->Visible());
    user::DoubleClickRow(w.List11, user::RowOf(w.List11, "Beta"));
    ASSERT_EQ(RowsOf(w.List12), QStringList{"Beta"});
    user::Click(w.txtNum);
    user::Type("2");

    ASSERT_NO_FATAL_FAILURE(Run(c.sql));
    Modal().ClearRecord();
    user::Click(w.cmdCreate);

    EXPECT_EQ(Modal().MessageTexts(), QStringList{c.told});
    EXPECT_TRUE(w.canChapters->Visible());
    const QStringList available = QString::fromLatin1(c.nowAvailable).split('|');
    EXPECT_EQ(RowsOf(w.List11), available);
    EXPECT_TRUE(RowsOf(w.List12).isEmpty());
    EXPECT_EQ(w.txtK->Text(), "Alpha");
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 1");

    // Chosen again from the lists as they are now: the chapter that holds
    // Alpha's fourth question.
    user::DoubleClickRow(w.List11, user::RowOf(w.List11, available.last()));
    user::Click(w.cmdCreate);
    EXPECT_FALSE(w.canChapters->Visible());
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 4");
    EXPECT_EQ(w.txtCount->Text(), "1");
}

INSTANTIATE_TEST_SUITE_P(TableOfContents, StalePanelRow,
                         ::testing::Values(PanelChange{"RowGivenToANewChapter", kBetasRowToStranger,
                                                       "Chapter Beta no longer exists.", "Alpha|Stranger"},
                                           PanelChange{"NameAtAnotherRow", kBetaAgainAtAnotherRow,
                                                       kBetaIsAnotherChapterNow, "Alpha|Gamma|Beta"}),
                         [](const ::testing::TestParamInfo<PanelChange>& info) {
                             return std::string(info.param.name);
                         });

// A bank with an index of its own on the chapters, in any capitals, and a
// column of its own that makes the index the narrower read: SQLite would
// read the chapters through the index, in its order. Every list of chapters
// shows them in table order all the same.
TEST_F(ListedChapters, EveryListShowsTheChaptersInTableOrderWhateverIndexTheBankHas)
{
    Run("INSERT INTO Chapters (Chapter) VALUES ('Zoology'); INSERT INTO Chapters (Chapter) VALUES ('aardvark');"
        "ALTER TABLE Chapters ADD COLUMN Notes TEXT; CREATE INDEX caseless ON Chapters (Chapter COLLATE NOCASE, Line)");
    const QStringList inTableOrder{"Alpha", "Beta", "Zoology", "aardvark"};

    frmMain& w = LoadChapterByHand("Alpha");
    EXPECT_EQ(RowsOf(Hub().List1), inTableOrder) << "the table of contents";
    EXPECT_EQ(PopUpRows(w), QStringList{"List Of Chapters"} + inTableOrder) << "the chapter pop-up";

    user::Click(w.cmdTransfer);
    ASSERT_TRUE(w.grpQuillfin->Visible());
    EXPECT_EQ(RowsOf(w.List1), inTableOrder) << "the question-copy panel";
    user::Click(w.cmdTransfer);
    ASSERT_FALSE(w.grpQuillfin->Visible());

    Menu(w, TestWindowMenu::RandomMultiple);
    ASSERT_TRUE(w.canChapters->Visible());
    EXPECT_EQ(RowsOf(w.List11), inTableOrder) << "the multi-chapter panel";
}

} // namespace
} // namespace session_test
