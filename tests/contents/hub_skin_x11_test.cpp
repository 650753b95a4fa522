// The hub's skin chosen in its pop-up with the mouse and keys on a real X
// server, and the lists as the screen shows them right after.
#include "tests/support/hub_fixture.h"

#include "appearance/skin_table.h"
#include "tests/support/user_input.h"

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

} // namespace
} // namespace hub_test
