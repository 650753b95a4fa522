/*
 * The hub fixtures' helpers: SetUp restores the shared menu bar items, the two-chapter fixture
 * writes its bank, and the tests' own connection is made on first use through the sandbox's claim
 * and dropped after the sandbox ends. Every query helper goes through that connection, most of
 * them through Scalar, so a failing statement adds a test failure and the test goes on with what
 * was read.
 */
#include "tests/support/selected_rows.h"
#include "tests/support/hub_fixture.h"

#include "desktop/menu_bars.h"
#include "framework/menu.h"
#include "framework/windows.h"

namespace hub_test {

void HubTest::SetUp()
{
    SandboxTest::SetUp();
    // The bar outlives every hub: start each test with its items as built.
    for (fw::MenuItemName<HubMenu> item : {HubMenu::mnuMax, HubMenu::mnuNormal})
        desktop::Item(item).SetAutoEnable(true);
}

void TwoChapterHubTest::SetUp()
{
    HubTest::SetUp();
    // Written only after HubTest::SetUp, since writing the bank needs the sandbox and its claim.
    WriteBank(Bank({{"Anatomy", 3}, {"Cardiology", 2}}));
}

void HubTest::TearDown()
{
    // The sandbox ends first, closing every window, and only then does the tests' own connection
    // go.
    SandboxTest::TearDown();
    db_.reset();
}

db::Database& HubTest::Db()
{
    if (!db_) {
        db_ = std::make_unique<db::Database>();
        // A failed connect adds a failure but the object is still kept and returned, so each later
        // query reports its own error.
        EXPECT_TRUE(db_->Connect(Claim())) << db_->ErrorMessage().toStdString();
    }
    return *db_;
}

frmContents& HubTest::Hub()
{
    return fw::Win<frmContents>();
}

frmMain& HubTest::TestWindow()
{
    if (fw::IsOpen<frmMain>())
        return fw::Win<frmMain>();
    return *frmMain::OpenOn(Hub().RequestFor(frmMain::Request::Set::kTest), frmMain::LeaveOpenTest(frmMain::Road::kAnotherTest));
}

void HubTest::Choose(const QString& chapter)
{
    fw::Listbox* list = Hub().List1;
    // Rows are compared whole and from the top, so the first exact match is chosen; when none
    // matches, a failure is added and the selection is left as it was.
    for (int row = 0; row < list->ListCount(); ++row) {
        if (list->List(row) == chapter) {
            list->SetListIndex(row);
            return;
        }
    }
    ADD_FAILURE() << "no list row " << chapter.toStdString();
}

QStringList HubTest::ListRows(const fw::Listbox* list) const
{
    QStringList rows;
    for (int row = 0; row < list->ListCount(); ++row)
        rows << list->List(row);
    return rows;
}

void HubTest::SetQuestion(const QString& question, const QString& column, const QString& value)
{
    // Column names are the tests' own constants.
    ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET \"" + column + "\" = ? WHERE Question = ?", {value, question}))
        << Db().ErrorMessage().toStdString();
}

QString HubTest::Scalar(const QString& sql, const db::Values& values)
{
    db::RecordSet set = test_support::Rows(Db().SQLSelect(sql, values));
    EXPECT_FALSE(set.Error()) << set.ErrorMessage().toStdString();
    // IdxField counts from 1, so this is the first column; after an error the failure is added and
    // whatever the field holds is still returned.
    return set.IdxField(1).StringValue();
}

int HubTest::CountWhere(const QString& sql, const db::Values& values)
{
    // Empty or non-numeric text gives 0, as QString::toInt does.
    return Scalar(sql, values).toInt();
}

int HubTest::QuestionsOf(const QString& chapter)
{
    return CountWhere("SELECT COUNT(*) FROM Questions WHERE Chapter = ?", {chapter});
}

int HubTest::ChapterRows(const QString& chapter)
{
    return CountWhere("SELECT COUNT(*) FROM Chapters WHERE Chapter = ?", {chapter});
}

QStringList HubTest::StoredChapters()
{
    QStringList names;
    db::RecordSet set = test_support::Rows(Db().SQLSelect("SELECT Chapter FROM Chapters"));
    for (; !set.AtEOF(); set.MoveNext())
        names << set.Field("Chapter").StringValue();
    return names;
}

} // namespace hub_test
