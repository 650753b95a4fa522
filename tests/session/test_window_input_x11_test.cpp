// The test window driven with the mouse and keys on a real X server: the Edit
// menu's "Select All", the header's "Type" label and the search field.
#include "tests/support/session_fixture.h"

#include "db/question_columns.h"
#include "framework/controls_text.h"
#include "tests/support/user_input.h"

#include <QAction>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <cstdlib>

namespace session_test {
namespace {

namespace user = test_support::user;

class TestWindowInput : public SessionTest {
protected:
    // A failed activation is recorded as a test failure, but the window is still returned.
    frmMain& OpenActive(const QString& chapter)
    {
        frmMain& w = OpenTest(chapter);
        EXPECT_TRUE(user::Activate(w));
        return w;
    }

    // The item chosen with the mouse: its menu's title in the menu bar, then
    // the item in the menu that opens.
    void ChooseMenuItem(frmMain& w, fw::MenuItemName<TestWindowMenu> item)
    {
        // The menu bar is reached through the native window, which must be a QMainWindow.
        auto* host = qobject_cast<QMainWindow*>(w.NativeWindow());
        ASSERT_NE(host, nullptr);
        QMenuBar* bar = host->menuBar();
        // Finds the item's action in the menu bar by the item's name.
        QAction* action = bar->findChild<QAction*>(QString(item.Name()));
        ASSERT_NE(action, nullptr) << item.Name().data();
        QMenu* menu = nullptr;
        // The menu that holds the action is the last QMenu among the action's associated objects.
        for (QObject* holder : action->associatedObjects())
            if (auto* m = qobject_cast<QMenu*>(holder))
                menu = m;
        ASSERT_NE(menu, nullptr) << item.Name().data();
        const QRect title = bar->actionGeometry(menu->menuAction());
        // Clicks the centre of the menu's title, mapped from bar coordinates into the host
        // window's coordinates.
        QTest::mouseClick(host->windowHandle(), Qt::LeftButton, Qt::NoModifier, bar->mapTo(host, title.center()));
        // Waits up to 3000 ms for the menu to appear before clicking its item.
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 3000)) << "the menu did not open";
        // The item is clicked in the menu's own window, at the centre of its geometry there.
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
        user::Settle();
        EXPECT_FALSE(menu->isVisible());
    }
};

TEST_F(TestWindowInput, EditSelectAllLeavesTheSelectionAsItWas)
{
    frmMain& w = OpenActive("Alpha");
    user::ClickAt(w.txtQuestion, QPoint(20, 10));
    ASSERT_TRUE(user::HasFocus(w.txtQuestion));
    const int caret = w.txtQuestion->SelStart();

    ChooseMenuItem(w, TestWindowMenu::EditSelectAll);
    EXPECT_EQ(w.txtQuestion->SelLength(), 0);
    EXPECT_EQ(w.txtQuestion->SelStart(), caret);
    EXPECT_TRUE(user::HasFocus(w.txtQuestion));
    // A count of 4, the questions of "Alpha", shows that the random test of the whole bank did not
    // start.
    EXPECT_EQ(w.Questions().RecordCount(), 4) << "and the random test of the bank did not start";
}

TEST_F(TestWindowInput, CtrlAInAFieldBeingEditedSelectsItsWholeText)
{
    frmMain& w = OpenActive("Alpha");
    // Unlocking the questions makes the field editable, and only then does Ctrl+A select its whole
    // text.
    w.ChooseMenu(TestWindowMenu::QuestionsUnlockQuestions);
    user::ClickAt(w.txtQuestion, QPoint(20, 10));
    ASSERT_TRUE(user::HasFocus(w.txtQuestion));
    user::Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(w.txtQuestion->SelText(), "Alpha question 1");
    EXPECT_EQ(w.Questions().RecordCount(), 4);
}

// The label's ink: the columns that differ from the same place drawn without its text.
std::pair<int, int> InkColumns(const QImage& with, const QImage& without)
{
    // Scans column by column. The first differing pixel in a column marks it and moves on to the
    // next column. Identical images give {-1, -1}.
    int left = -1;
    int right = -1;
    for (int x = 0; x < with.width(); ++x)
        for (int y = 0; y < with.height(); ++y)
            if (with.pixel(x, y) != without.pixel(x, y)) {
                if (left < 0)
                    left = x;
                right = x;
                break;
            }
    return {left, right};
}

TEST_F(TestWindowInput, TheTypeLabelIsDrawnCentredAndAClickOnItOpensTheTypePanel)
{
    frmMain& w = OpenActive("Alpha");
    QWidget* label = w.lblFont->Widget();
    // Grabs the label with its text, then blank, then puts "Type" back, so only the text's pixels
    // differ.
    const QImage with = label->grab().toImage();
    w.lblFont->SetText(QString());
    user::Settle();
    const QImage without = label->grab().toImage();
    w.lblFont->SetText(QStringLiteral("Type"));
    user::Settle();

    const auto [left, right] = InkColumns(with, without);
    ASSERT_GE(left, 0) << "no text drawn";
    const int leftMargin = left;
    // For example, in a 60-pixel-wide grab with ink from column 12 to column 47, both margins are
    // 12. A difference of up to 2 is allowed.
    const int rightMargin = with.width() - 1 - right;
    EXPECT_LE(std::abs(leftMargin - rightMargin), 2) << "margins " << leftMargin << " and " << rightMargin;

    ASSERT_FALSE(w.canFont->Visible());
    user::Click(w.lblFont);
    EXPECT_TRUE(w.canFont->Visible());
}

TEST_F(TestWindowInput, TheSearchFieldTakesTheUsersWildcards)
{
    test_support::BankBuilder bank;
    // '_' should match any single character (so "a_b" also finds "axb"), and '%' any run of
    // characters.
    bank.Question("Alpha", "Name a_b here", "A")
        .Question("Alpha", "Name axb here", "A")
        .Question("Alpha", "A dose of 50% of the maximum", "A")
        .Question("Alpha", "A dose of 50 percent", "A")
        .Question("Beta", "Nothing alike", "A");
    WriteBank(bank);
    struct Case {
        const char* typed;
        QStringList found;
    };
    const Case cases[] = {
        {"a_b", {"Name a_b here", "Name axb here"}},
        {"50%", {"A dose of 50% of the maximum", "A dose of 50 percent"}},
        {"dose%max", {"A dose of 50% of the maximum"}},
    };
    // The window is opened on "Beta", yet each search's results are Alpha questions, and they
    // become the window's set.
    frmMain& w = OpenActive("Beta");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts from the Search button, which must put the focus in txtInput; Return
        // then runs the search.
        user::Click(w.cmdSearch);
        ASSERT_TRUE(user::HasFocus(w.txtInput));
        user::Type(QString::fromLatin1(c.typed));
        user::Key(Qt::Key_Return);
        QStringList found;
        // Walks a duplicate of the window's set from its start to its end, collecting each
        // question's text in order.
        for (db::RowsCopy set = w.Questions().Duplicate(); !set.AtEOF(); set.MoveNext())
            found << set.Field(questions::Question).StringValue();
        EXPECT_EQ(found, c.found);
        // The window moves to the first question found.
        EXPECT_EQ(w.txtQuestion->Text(), c.found.front());
    }
}

} // namespace
} // namespace session_test
