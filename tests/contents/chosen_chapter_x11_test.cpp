// The hub's chapter list highlights the chosen chapter whatever chose it:
// a click, "Find All", "Load All Chapters", the last session at the opening
// and after a test, a rename, a delete, "Print Test Results". What the list
// highlights is what Load Chapter loads.
#include "tests/support/hub_fixture.h"
#include "tests/support/teardown_door.h"

#include "framework/windows.h"
#include "tests/support/user_input.h"

#include <QTreeWidget>
#include <functional>

namespace hub_test {
namespace {

namespace user = test_support::user;

class ChosenChapter : public TwoChapterHubTest {
public:
    // The roads below reach the fixture's own.
    using TwoChapterHubTest::Hub;
    using TwoChapterHubTest::Modal;
    using TwoChapterHubTest::TestWindow;

    void ClickChapter(const QString& chapter)
    {
        frmContents& hub = Hub();
        ASSERT_TRUE(user::Activate(hub));
        user::ClickRow(hub.List1, user::RowOf(hub.List1, chapter));
        ASSERT_EQ(hub.txtK->Text(), chapter);
    }

    // A test of the clicked chapter, turned into one of `other` by the test
    // window's pop-up, then left.
    void TestOtherChapterAndLeave(const QString& other, bool byExitButton)
    {
        ClickChapter("Anatomy");
        user::Click(Hub().cmdLoadChapter);
        ASSERT_TRUE(fw::IsOpen<frmMain>());
        frmMain& w = TestWindow();
        ASSERT_TRUE(user::Activate(w));
        user::Click(w.cmb1);
        user::Type(other);
        user::Key(Qt::Key_Return);
        ASSERT_EQ(w.txtK->Text(), other);
        if (byExitButton)
            user::Click(w.cmdExit);
        else
            ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::FileExit));
        ASSERT_FALSE(fw::IsOpen<frmMain>());
        fw::registry::FlushClosed();
    }
};

// The rows the list widget shows selected.
QStringList SelectedRows(const fw::Listbox* list)
{
    QStringList rows;
    for (const QTreeWidgetItem* item : static_cast<const QTreeWidget*>(list->Widget())->selectedItems())
        rows << item->text(0);
    return rows;
}

struct Road {
    const char* name;
    std::function<void(ChosenChapter&)> take;
    const char* chosen;
};

TEST_F(ChosenChapter, TheListHighlightsTheChosenChapterOnEveryRoad)
{
    const Road roads[] = {
        {"the hub's opening", [](ChosenChapter&) {}, "Cardiology"},
        {"a click", [](ChosenChapter& t) { t.ClickChapter("Anatomy"); }, "Anatomy"},
        {"Find All",
         [](ChosenChapter& t) {
             t.ClickChapter("Anatomy");
             user::Click(t.Hub().Reset);
         },
         "All"},
        {"Load All Chapters",
         [](ChosenChapter& t) {
             t.ClickChapter("Anatomy");
             user::Click(t.Hub().cmdLoadAll);
             ASSERT_TRUE(fw::IsOpen<frmMain>());
             ASSERT_TRUE(user::Activate(t.TestWindow()));
             user::Click(t.TestWindow().cmdExit);
             fw::registry::FlushClosed();
         },
         "All"},
        // Leaving a test keeps the hub's own choice.
        {"a test of another chapter left by Exit",
         [](ChosenChapter& t) { t.TestOtherChapterAndLeave("Cardiology", true); }, "Anatomy"},
        {"a test of another chapter left by File > Exit",
         [](ChosenChapter& t) { t.TestOtherChapterAndLeave("Cardiology", false); }, "Anatomy"},
        {"Print Test Results of the last session",
         [](ChosenChapter& t) {
             t.ClickChapter("Anatomy");
             user::Click(t.Hub().cmdPrint);
             if (fw::IsOpen<frmMain>())
                 test_support::TeardownDoor::Close(t.TestWindow());
             fw::registry::FlushClosed();
         },
         "Cardiology"},
        {"a rename",
         [](ChosenChapter& t) {
             t.ClickChapter("Anatomy");
             frmContents& hub = t.Hub();
             user::Click(hub.cmdInput);
             user::Type("Physiology");
             t.Modal().AnswerYes();
             user::Click(hub.cmdRename);
         },
         "Physiology"},
        {"a delete",
         [](ChosenChapter& t) {
             t.ClickChapter("Cardiology");
             t.Modal().AnswerYes();
             user::Click(t.Hub().cmdDelete);
         },
         "All"},
    };
    // The last session was one of Cardiology; the hub opens on it. It stays
    // open from road to road: closed, it would end the program.
    ASSERT_TRUE(Db().SQLExecute("UPDATE Settings1 SET Chapter = 'Cardiology'"));
    for (const Road& r : roads) {
        SCOPED_TRACE(r.name);
        frmContents& hub = Hub();
        ASSERT_TRUE(user::Activate(hub));
        r.take(*this);
        ASSERT_TRUE(user::Activate(hub));

        const QString chosen = QString::fromLatin1(r.chosen);
        EXPECT_EQ(hub.txtK->Text(), chosen);
        EXPECT_EQ(hub.txtChapter->Text(), chosen);
        const bool listed = chosen != "All";
        EXPECT_EQ(SelectedRows(hub.List1), listed ? QStringList{chosen} : QStringList());
        EXPECT_EQ(hub.List1->Text(), listed ? chosen : QString());
        EXPECT_EQ(hub.cmdLoadChapter->Enabled(), listed);
        if (listed) {
            // What is highlighted is what loads.
            user::Click(hub.cmdLoadChapter);
            ASSERT_TRUE(fw::IsOpen<frmMain>());
            EXPECT_EQ(TestWindow().txtChapter->Text(), chosen);
            EXPECT_EQ(TestWindow().txtK->Text(), chosen);
        }
        hub.Show();
        if (fw::IsOpen<frmMain>())
            test_support::TeardownDoor::Close(TestWindow());
        fw::registry::FlushClosed();
    }
}

// After a test of another chapter, the hub still highlights its own choice,
// and a click on the other row and back chooses each in turn.
TEST_F(ChosenChapter, AfterATestTheHighlightedRowIsTheChoiceAndTheOtherRowChooses)
{
    TestOtherChapterAndLeave("Cardiology", true);
    frmContents& hub = Hub();
    ASSERT_TRUE(user::Activate(hub));
    ASSERT_EQ(SelectedRows(hub.List1), QStringList{"Anatomy"});
    EXPECT_EQ(hub.txtK->Text(), "Anatomy");
    user::ClickRow(hub.List1, user::RowOf(hub.List1, "Cardiology"));
    EXPECT_EQ(hub.txtChapter->Text(), "Cardiology");
    EXPECT_EQ(hub.txtK->Text(), "Cardiology");
    user::ClickRow(hub.List1, user::RowOf(hub.List1, "Anatomy"));
    EXPECT_EQ(hub.txtChapter->Text(), "Anatomy");
    user::Click(hub.cmdLoadChapter);
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    EXPECT_EQ(TestWindow().txtChapter->Text(), "Anatomy");
}

} // namespace
} // namespace hub_test
