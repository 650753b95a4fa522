// The hub's skin chosen in its pop-up with the mouse and keys on a real X
// server, and the lists as the screen shows them right after.
#include "tests/support/hub_fixture.h"

#include "appearance/skin_table.h"
#include "tests/support/db_failure_guard.h"
#include "tests/support/layout_change.h"
#include "tests/support/user_input.h"

#include <QAbstractScrollArea>

namespace hub_test {
namespace {

namespace user = test_support::user;

using HubSkinInput = HubTest;

// The colour of a row as shown, at its right end, away from its text.
QColor ShownRow(const fw::Listbox* list, int row)
{
    const QImage shown = user::Shown(list);
    const QPoint at(list->Width() - 12, user::RowCentre(list, row).y());
    return shown.isNull() ? QColor() : QColor(shown.pixel(at));
}

TEST_F(HubSkinInput, ChoosingASkinInThePopUpRepaintsBothListsAtOnce)
{
    WriteBank(Bank({{"Anatomy", 2}, {"Cardiology", 1}}));
    ASSERT_TRUE(Db().SQLExecute("UPDATE Settings1 SET skin = ?", {QString("Apple")}));
    ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET X = ?", {QString("X")})); // all answered wrongly
    frmContents& hub = Hub();
    ASSERT_TRUE(user::Activate(hub));
    ASSERT_GE(hub.List1->ListCount(), 2);
    ASSERT_GE(hub.List2->ListCount(), 2);
    const QColor apple = appearance::ListRowColour("Apple", false);
    const QColor fire = appearance::ListRowColour("Fire", false);
    ASSERT_NE(apple, fire);
    for (const fw::Listbox* list : {hub.List1, hub.List2})
        ASSERT_EQ(ShownRow(list, 1), apple) << list->Name().toStdString();

    user::Click(hub.cmbSkin);
    user::Type("Fire");
    user::Key(Qt::Key_Return);
    ASSERT_EQ(hub.txtSkin->Text(), "Fire");
    for (const fw::Listbox* list : {hub.List1, hub.List2})
        EXPECT_EQ(ShownRow(list, 1), fire) << list->Name().toStdString();
}

class ChosenLastRow : public HubTest, public ::testing::WithParamInterface<const char*> {};

// The last chapter chosen with a click: its row in the chosen colour, and the
// list's empty part below it, near the last row and at the list's foot, in
// the other rows' colour, in skins of light, dark and grey rows.
TEST_P(ChosenLastRow, LeavesTheListBelowItInTheRowsColour)
{
    const QString skin = QString::fromUtf8(GetParam());
    WriteBank(Bank({{"Anatomy", 2}, {"Cardiology", 1}}));
    ASSERT_TRUE(Db().SQLExecute("UPDATE Settings1 SET skin = ?", {skin}));
    frmContents& hub = Hub();
    ASSERT_TRUE(user::Activate(hub));
    ASSERT_EQ(hub.txtSkin->Text(), skin);
    fw::Listbox* list = hub.List1;
    const int last = list->ListCount() - 1;
    ASSERT_GE(last, 1);
    user::ClickRow(list, last);
    ASSERT_EQ(list->ListIndex(), last);
    const QColor rows = appearance::ListRowColour(skin, false);
    const QColor chosen = appearance::ListRowColour(skin, true);
    ASSERT_NE(rows, chosen);
    // Drawn again whole, as when the window comes back from under another:
    // a click repaints only the rows it changed.
    auto* area = qobject_cast<QAbstractScrollArea*>(list->Widget());
    ASSERT_NE(area, nullptr);
    area->viewport()->update();
    user::Settle();
    const QImage shown = user::Shown(list);
    ASSERT_FALSE(shown.isNull());
    const QPoint below = user::BelowRows(list);
    ASSERT_LT(below.y(), list->Height() - 12) << "the list has an empty part";
    EXPECT_EQ(ShownRow(list, last), chosen);
    EXPECT_EQ(QColor(shown.pixel(below)), rows) << "just below the chosen last row";
    EXPECT_EQ(QColor(shown.pixel(list->Width() / 2, list->Height() - 8)), rows) << "at the list's foot";
    EXPECT_EQ(ShownRow(list, 0), rows);
}

INSTANTIATE_TEST_SUITE_P(Skins, ChosenLastRow, ::testing::Values("Apple", "Fire", "Pomfret Cherry"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::erase(name, ' ');
                             return name;
                         });

struct StoreTrouble {
    const char* name;
    const char* sql; // what another program does while the hub is up
};

void PrintTo(const StoreTrouble& c, std::ostream* os)
{
    *os << c.name;
}

class SkinNotStored : public HubTest, public ::testing::WithParamInterface<StoreTrouble> {};

// A choice the file does not keep is told with the not-saved message, and
// the hub goes on showing the skin the file holds.
TEST_P(SkinNotStored, IsToldAndNotShown)
{
    WriteBank(Bank({{"Anatomy", 2}, {"Cardiology", 1}}));
    ASSERT_TRUE(Db().SQLExecute("UPDATE Settings1 SET skin = ?", {QString("Apple")}));
    frmContents& hub = Hub();
    ASSERT_TRUE(user::Activate(hub));
    ASSERT_EQ(hub.txtSkin->Text(), "Apple");
    ASSERT_TRUE(test_support::ChangeLayout(Db().DatabaseFile(), GetParam().sql));
    const QColor label = hub.lbl1->TextColor();
    const QColor row = ShownRow(hub.List1, 1);
    Modal().ClearRecord();

    test_support::ExpectedDbFailures expected;
    user::Click(hub.cmbSkin);
    user::Type("Fire");
    user::Key(Qt::Key_Return);

    ASSERT_EQ(Modal().MessageTexts().size(), 1u);
    EXPECT_TRUE(Modal().MessageTexts().front().startsWith("The change was not saved because"))
        << Modal().MessageTexts().front().toStdString();
    EXPECT_EQ(Scalar("SELECT count(*) FROM Settings1 WHERE skin = 'Fire'"), "0");
    EXPECT_EQ(hub.txtSkin->Text(), "Apple");
    EXPECT_EQ(hub.lbl1->TextColor(), label);
    EXPECT_EQ(ShownRow(hub.List1, 1), row);
}

INSTANTIATE_TEST_SUITE_P(
    Troubles, SkinNotStored,
    ::testing::Values(
        StoreTrouble{"TheRowRefusesTheWrite",
                     "CREATE TRIGGER refuse BEFORE UPDATE ON Settings1 BEGIN SELECT RAISE(ABORT, 'refused'); END"},
        StoreTrouble{"NoSettingsRow", "DELETE FROM Settings1"}),
    [](const ::testing::TestParamInfo<StoreTrouble>& info) { return std::string(info.param.name); });

} // namespace
} // namespace hub_test
