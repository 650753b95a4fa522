// Every way a user changes the question card, with the mouse and keys on a
// real X server: whatever put the text there, the card is being edited while
// a field differs from what is stored. The moves and Exit are withheld, and
// leaving the test asks whether to store the change; taken back to what is
// stored, the card offers them again and leaving asks nothing.
#include "tests/support/selected_rows.h"
#include "tests/support/session_fixture.h"
#include "tests/support/user_input.h"

#include "framework/text.h"
#include "framework/windows.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QWidget>
#include <functional>
#include <vector>

namespace session_test {
namespace {

namespace user = test_support::user;

const QString kQuestion = "Alpha question 1";
const QString kOptionA = "Alpha question 1 A";
const QString kAsked = "The question has changes that are not stored yet. Store them before leaving the test?";

class CardChanges : public SessionTest {
protected:
    // The item chosen with the mouse: its menu's title in the menu bar, then
    // the item in the menu that opens.
    static void ChooseWithMouse(frmMain& w, fw::MenuItemName<TestWindowMenu> item)
    {
        auto* host = qobject_cast<QMainWindow*>(w.NativeWindow());
        ASSERT_NE(host, nullptr);
        QMenuBar* bar = host->menuBar();
        QAction* action = bar->findChild<QAction*>(QString(item.Name()));
        ASSERT_NE(action, nullptr) << item.Name().data();
        QPointer<QMenu> menu;
        for (QObject* holder : action->associatedObjects())
            if (auto* m = qobject_cast<QMenu*>(holder))
                menu = m;
        ASSERT_FALSE(menu.isNull()) << item.Name().data();
        const QRect title = bar->actionGeometry(menu->menuAction());
        QTest::mouseClick(host->windowHandle(), Qt::LeftButton, Qt::NoModifier, bar->mapTo(host, title.center()));
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu && menu->isVisible(); }, 3000)) << "the menu did not open";
        ASSERT_TRUE(action->isEnabled()) << item.Name().data();
        QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
        user::Settle();
    }

    // The moves and Exit as the window shows them: all offered, or all
    // withheld (First, <Back<, Last and Exit greyed, >Next> gone).
    static QString Moves(const frmMain& w)
    {
        bool offered = true;
        bool withheld = true;
        for (const fw::RectControl* button : {static_cast<const fw::RectControl*>(w.cmdFirst),
                                              static_cast<const fw::RectControl*>(w.cmdPrevious),
                                              static_cast<const fw::RectControl*>(w.cmdLast),
                                              static_cast<const fw::RectControl*>(w.cmdExit)}) {
            const QWidget* shown = button->Widget();
            offered = offered && shown->isVisible() && shown->isEnabled();
            withheld = withheld && shown->isVisible() && !shown->isEnabled();
        }
        const QWidget* next = w.cmdNext->Widget();
        offered = offered && next->isVisible() && next->isEnabled();
        withheld = withheld && !next->isVisible();
        return offered ? "offered" : withheld ? "withheld" : "mixed";
    }

    // The first question of Alpha as stored: its text and option A.
    QString Stored()
    {
        db::RecordSet row = test_support::Rows(
            Db().SQLSelect("SELECT Question, A FROM Questions WHERE Chapter = 'Alpha' ORDER BY ID LIMIT 1"));
        return row.IdxField(1).StringValue() + " | " + row.IdxField(2).StringValue();
    }

    int Asked()
    {
        int asked = 0;
        for (const fw::ModalRecord& shown : Modal().Shown())
            if (shown.text == kAsked)
                ++asked;
        return asked;
    }

    // Alpha loaded from the hub by hand, its card unlocked with a click on
    // the state label.
    frmMain& UnlockedAlpha()
    {
        EXPECT_TRUE(Db().SQLExecute("UPDATE Questions SET Question = ?, A = ? WHERE ID = (SELECT MIN(ID) FROM "
                                    "Questions WHERE Chapter = 'Alpha')",
                                    {kQuestion, kOptionA}));
        frmMain& w = LoadChapterByHand("Alpha");
        user::Click(w.lblState);
        EXPECT_EQ(w.lblState->Text(), "Unlocked");
        EXPECT_EQ(w.txtQuestion->Text(), kQuestion);
        EXPECT_EQ(Moves(w), "offered");
        return w;
    }

    // The test window left is gone; the hub stays for the next one.
    static void ForgetTheTestLeft()
    {
        ASSERT_FALSE(fw::IsOpen<frmMain>());
        fw::registry::FlushClosed();
    }
};

// The caret at the end of the question's text.
void AtTheEndOfTheQuestion(frmMain& w)
{
    user::Click(w.txtQuestion);
    user::Key(Qt::Key_End, Qt::ControlModifier);
}

// A word of a text area selected with a double click on the character at
// `offset`, and a pause, so that the next press is no third click. Answers
// the point clicked.
QPoint DoubleClickOnWord(fw::TextArea* area, int offset)
{
    auto* edit = qobject_cast<QTextEdit*>(area->Widget());
    if (!edit)
        return {};
    QTextCursor at(edit->document());
    at.setPosition(offset);
    const QPoint point = edit->viewport()->mapTo(edit, edit->cursorRect(at).center() + QPoint(2, 0));
    user::DoubleClickAt(area, point);
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    return point;
}

// The last word of the question ("1") selected with the mouse.
void LastWordSelected(frmMain& w)
{
    DoubleClickOnWord(w.txtQuestion, static_cast<int>(kQuestion.size()) - 1);
    ASSERT_EQ(w.txtQuestion->SelText(), "1");
}

void OnTheClipboard(const QString& text, QClipboard::Mode mode = QClipboard::Clipboard)
{
    QGuiApplication::clipboard()->setText(text, mode);
    user::Settle();
}

struct ChangeRoad {
    const char* name;
    std::function<void(CardChanges&, frmMain&)> change;
    bool edited; // the card differs from what is stored afterwards
};

void PrintTo(const ChangeRoad& road, std::ostream* os)
{
    *os << road.name;
}

class EveryChange : public CardChanges, public ::testing::WithParamInterface<ChangeRoad> {
public:
    using CardChanges::ChooseWithMouse;
    using CardChanges::Moves;
};

TEST_P(EveryChange, WithholdsTheMovesAndExitAndLeavingAsksYesStoresNoDrops)
{
    const ChangeRoad& road = GetParam();
    // Yes and No when the card is edited; once when it is not.
    for (const bool yes : road.edited ? std::vector<bool>{true, false} : std::vector<bool>{true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        frmMain& w = UnlockedAlpha();
        road.change(*this, w);
        const QString onCard = fw::Trim(w.txtQuestion->Text()) + " | " + fw::Trim(w.txtA->Text());
        EXPECT_EQ(onCard != kQuestion + " | " + kOptionA, road.edited) << onCard.toStdString();
        EXPECT_EQ(Moves(w), road.edited ? "withheld" : "offered");
        EXPECT_EQ(w.cmdSave2->Visible() && w.cmdSave2->Enabled(), road.edited) << "Update offered";

        Modal().ClearRecord();
        if (road.edited) {
            // Exit greyed: a click does nothing.
            user::Click(w.cmdExit);
            EXPECT_EQ(Asked(), 0);
            ASSERT_TRUE(fw::IsOpen<frmMain>());
            ASSERT_EQ(&Test(), &w);
            if (yes)
                Modal().AnswerYes();
            else
                Modal().AnswerNo();
            ChooseWithMouse(w, TestWindowMenu::FileExit);
            EXPECT_EQ(Asked(), 1);
            EXPECT_EQ(Stored(), yes ? onCard : kQuestion + " | " + kOptionA);
        } else {
            user::Click(w.cmdExit);
            EXPECT_EQ(Asked(), 0);
            EXPECT_EQ(Stored(), kQuestion + " | " + kOptionA);
        }
        EXPECT_EQ(Setting("Chapter"), "Alpha") << "its session stored";
        ForgetTheTestLeft();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Roads, EveryChange,
    ::testing::Values(
        ChangeRoad{"a key",
                   [](CardChanges&, frmMain& w) {
                       AtTheEndOfTheQuestion(w);
                       user::Type("x");
                   },
                   true},
        ChangeRoad{"Edit > Paste chosen with the mouse",
                   [](CardChanges&, frmMain& w) {
                       OnTheClipboard(" pasted");
                       AtTheEndOfTheQuestion(w);
                       EveryChange::ChooseWithMouse(w, TestWindowMenu::EditPaste);
                       EXPECT_EQ(w.txtQuestion->Text(), kQuestion + " pasted");
                   },
                   true},
        ChangeRoad{"Ctrl+V",
                   [](CardChanges&, frmMain& w) {
                       OnTheClipboard(" pasted");
                       AtTheEndOfTheQuestion(w);
                       user::Key(Qt::Key_V, Qt::ControlModifier);
                       EXPECT_EQ(w.txtQuestion->Text(), kQuestion + " pasted");
                   },
                   true},
        ChangeRoad{"a middle click pasting the X selection",
                   [](CardChanges&, frmMain& w) {
                       ASSERT_TRUE(QGuiApplication::clipboard()->supportsSelection());
                       AtTheEndOfTheQuestion(w);
                       OnTheClipboard(" selected", QClipboard::Selection);
                       // Right of the text on its line: the caret goes to the line's end.
                       user::ClickAt(w.txtQuestion, QPoint(w.txtQuestion->Width() - 60, 8), Qt::NoModifier,
                                     Qt::MiddleButton);
                       EXPECT_EQ(w.txtQuestion->Text(), kQuestion + " selected");
                   },
                   true},
        ChangeRoad{"Edit > Cut",
                   [](CardChanges&, frmMain& w) {
                       LastWordSelected(w);
                       EveryChange::ChooseWithMouse(w, TestWindowMenu::EditCut);
                       EXPECT_EQ(w.txtQuestion->Text(), "Alpha question ");
                   },
                   true},
        ChangeRoad{"Edit > Delete",
                   [](CardChanges&, frmMain& w) {
                       LastWordSelected(w);
                       EveryChange::ChooseWithMouse(w, TestWindowMenu::EditClear);
                       EXPECT_EQ(w.txtQuestion->Text(), "Alpha question ");
                   },
                   true},
        ChangeRoad{"a word of option A dragged to the question",
                   [](CardChanges&, frmMain& w) {
                       // The first word of option A selected, then dragged past the question's text.
                       const QPoint word = DoubleClickOnWord(w.txtA, 1);
                       ASSERT_EQ(w.txtA->SelText(), "Alpha");
                       user::Drag(w.txtA, word, w.txtQuestion, QPoint(w.txtQuestion->Width() - 60, 8));
                       EXPECT_TRUE(w.txtQuestion->Text().startsWith(kQuestion) &&
                                   w.txtQuestion->Text().endsWith("Alpha"))
                           << w.txtQuestion->Text().toStdString() << " | " << w.txtA->Text().toStdString();
                   },
                   true},
        ChangeRoad{"a key, then Edit > Undo back to what is stored",
                   [](CardChanges&, frmMain& w) {
                       AtTheEndOfTheQuestion(w);
                       user::Type("x");
                       EXPECT_EQ(EveryChange::Moves(w), "withheld");
                       EveryChange::ChooseWithMouse(w, TestWindowMenu::EditUndo);
                       EXPECT_EQ(w.txtQuestion->Text(), kQuestion);
                   },
                   false},
        ChangeRoad{"a paste, then Ctrl+Z back to what is stored",
                   [](CardChanges&, frmMain& w) {
                       OnTheClipboard(" pasted");
                       AtTheEndOfTheQuestion(w);
                       user::Key(Qt::Key_V, Qt::ControlModifier);
                       EXPECT_EQ(EveryChange::Moves(w), "withheld");
                       user::Key(Qt::Key_Z, Qt::ControlModifier);
                       EXPECT_EQ(w.txtQuestion->Text(), kQuestion);
                   },
                   false}),
    [](const ::testing::TestParamInfo<ChangeRoad>& info) { return std::to_string(info.index); });

// The card filled from the store is no change: the moves, a new question's
// empty card, an Update that stores the change. A locked card takes no paste.
TEST_F(CardChanges, WhatTheStorePutsOnTheCardIsNoChange)
{
    frmMain& w = UnlockedAlpha();
    user::Click(w.cmdNext);
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 2");
    EXPECT_EQ(Moves(w), "offered");

    // Stored by Update: offered again, and leaving asks nothing.
    AtTheEndOfTheQuestion(w);
    user::Type(" stored");
    EXPECT_EQ(Moves(w), "withheld");
    user::Click(w.cmdSave2);
    EXPECT_EQ(Moves(w), "offered");
    EXPECT_EQ(Column("Alpha question 2 stored", "Chapter"), "Alpha");

    // New empties the card: nothing to store until something is typed.
    user::Click(w.cmdNew);
    ASSERT_EQ(w.lblState->Text(), "New");
    EXPECT_EQ(Moves(w), "offered");
    OnTheClipboard("A pasted question");
    user::Click(w.txtQuestion);
    user::Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w.txtQuestion->Text(), "A pasted question");
    EXPECT_FALSE(w.cmdExit->Widget()->isEnabled());
    EXPECT_TRUE(w.cmdSave->Visible() && w.cmdSave->Enabled());
    user::Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(w.cmdExit->Widget()->isEnabled()) << "back to the empty card";
    user::Key(Qt::Key_V, Qt::ControlModifier);
    user::Click(w.txtAnswer);
    user::Type("C");
    Modal().ClearRecord();
    Modal().AnswerYes();
    ChooseWithMouse(w, TestWindowMenu::FileExit);
    EXPECT_EQ(Asked(), 1);
    EXPECT_EQ(Column("A pasted question", "Answer"), "C") << "stored by Save";
    ForgetTheTestLeft();

    // Locked, the card takes no paste and stays unchanged.
    frmMain& locked = LoadChapterByHand("Alpha");
    ASSERT_EQ(locked.lblState->Text(), "Locked");
    OnTheClipboard(" pasted");
    OnTheClipboard(" selected", QClipboard::Selection);
    AtTheEndOfTheQuestion(locked);
    user::Key(Qt::Key_V, Qt::ControlModifier);
    user::ClickAt(locked.txtQuestion, QPoint(locked.txtQuestion->Width() - 60, 8), Qt::NoModifier,
                  Qt::MiddleButton);
    EXPECT_EQ(locked.txtQuestion->Text(), kQuestion);
    // Nor does the Edit menu change it.
    for (const auto& item : {TestWindowMenu::EditCut, TestWindowMenu::EditClear, TestWindowMenu::EditPaste}) {
        SCOPED_TRACE(item.Name().data());
        DoubleClickOnWord(locked.txtQuestion, 1);
        ASSERT_EQ(locked.txtQuestion->SelText(), "Alpha");
        ChooseWithMouse(locked, item);
        EXPECT_EQ(locked.txtQuestion->Text(), kQuestion);
    }
    EXPECT_EQ(Moves(locked), "offered");
    Modal().ClearRecord();
    user::Click(locked.cmdExit);
    EXPECT_EQ(Asked(), 0);
    EXPECT_FALSE(fw::IsOpen<frmMain>()) << "the test left";
}

} // namespace
} // namespace session_test
