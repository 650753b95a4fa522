// The checking area's contextual menu: the suggestions for the word under
// the mouse and Learn, told apart by what they do.
#include "tests/support/case_printer.h"
#include "checking_window.h"

#include "spelling/magic_speller.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTextEdit>
#include <QTimer>
#include <functional>

using namespace MagicSpeller;

// Fixture that drives an area's contextual menu by raising its framework events directly, with no
// popup shown. openMenuAt must come before choose, because choose reads the chosen item's text
// from lastMenu_, which only openMenuAt fills.
class ContextualMenu : public CheckingTest {
protected:
    // The result of one contextual click: the item texts the handlers appended, and the value
    // Raise returned, which the tests read as whether a menu would be shown.
    struct Menu {
        QStringList items;
        bool shown = false;
    };
    // A contextual click on the character at `position`.
    Menu openMenuAt(fw::TextArea* area, int position)
    {
        auto* edit = qobject_cast<QTextEdit*>(area->Widget());
        QTextCursor cursor(edit->document());
        cursor.setPosition(position);
        // The cursor rectangle at `position` is the caret gap before that character. One pixel
        // right of its centre falls on the character at `position`, not on the one before it.
        const QPoint inViewport = edit->cursorRect(cursor).center() + QPoint(1, 0);
        // cursorRect is in viewport coordinates, but the event's x and y are given here in the
        // edit widget's own coordinates.
        const QPoint inArea = edit->viewport()->mapTo(edit, inViewport);
        Menu menu;
        fw::EventArgs args;
        args.x = inArea.x();
        args.y = inArea.y();
        // The handlers append to this list through the pointer: first the area's items, then the
        // owner's, as the tests' item orders show.
        args.menu = &menu.items;
        menu.shown = area->Raise(QStringLiteral("ConstructContextualMenu"), args);
        // Kept so that choose can look items up by index even when the caller throws the returned
        // Menu away.
        lastMenu_ = menu.items;
        return menu;
    }
    // Chooses the item at that place of the menu last opened.
    void choose(fw::TextArea* area, int index)
    {
        fw::EventArgs pick;
        pick.item = lastMenu_.at(index);
        pick.itemIndex = index;
        // Both the text and the index are sent. When two items share a text (a suggestion "Learn"
        // and the Learn item, or two "Copy"), only the index tells which one was chosen.
        area->Raise(QStringLiteral("ContextualMenuAction"), pick);
    }
    // A missing or unreadable user dictionary reads as empty, the same as an empty file.
    QByteArray userDict() const
    {
        QFile file(userDictPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList lastMenu_;
};

TEST_F(ContextualMenu, AMisspelledWordOffersItsSuggestionsASeparatorAndLearn)
{
    frmChecking& w = window();
    w.txtNotes->SetText("hello teh patient");
    // "teh" spans offsets 6 to 8, so position 7 is inside it. The menu is the suggestions, "-",
    // Learn, and then the owner's Copy.
    const Menu menu = openMenuAt(w.txtNotes, 7);
    ASSERT_GE(menu.items.size(), 4);
    EXPECT_EQ(menu.items.front(), "the");
    EXPECT_TRUE(menu.items.contains("then"));
    EXPECT_EQ(menu.items.mid(menu.items.size() - 3), (QStringList{"-", "Learn", "Copy"}))
        << "the owner's items follow the area's";
    EXPECT_TRUE(menu.shown);
    EXPECT_EQ(w.txtNotes->SelText(), "teh") << "the word under the mouse is selected";
}

TEST_F(ContextualMenu, ACorrectWordSaysSoAndChoosingThatPutsTheCaretBack)
{
    frmChecking& w = window();
    w.txtNotes->SetText("hello teh patient");
    click(w.txtNotes, 4);
    // Position 12 lies inside "patient" (offsets 10 to 16), a correct word. Choosing the lone "no
    // spelling error" item must restore the caret that the earlier click put at 4.
    const Menu menu = openMenuAt(w.txtNotes, 12);
    EXPECT_EQ(menu.items, (QStringList{"no spelling error", "Copy"}));
    choose(w.txtNotes, 0);
    EXPECT_EQ(w.txtNotes->SelStart(), 4);
    EXPECT_EQ(w.txtNotes->SelLength(), 0);
    EXPECT_TRUE(w.ownerMenuActions.isEmpty());
}

TEST_F(ContextualMenu, AWordWithoutSuggestionsOffersNoSuggestionsWhichDoesNothing)
{
    frmChecking& w = window();
    w.txtNotes->SetText("hello qqqqqqqqq");
    // "qqqqqqqqq" spans offsets 6 to 14, so position 9 is inside the unknown word.
    const Menu menu = openMenuAt(w.txtNotes, 9);
    EXPECT_EQ(menu.items, (QStringList{"no suggestions", "-", "Learn", "Copy"}));
    choose(w.txtNotes, 0);
    EXPECT_EQ(w.txtNotes->Text(), "hello qqqqqqqqq");
}

TEST_F(ContextualMenu, ASuggestionReplacesTheWordAndTheCaretShiftsWithIt)
{
    frmChecking& w = window();
    type(w.txtNotes, "teh wrold hello");
    // Typing checks each word as it ends: "teh" and "wrold" are red and the spaces keep the area's
    // colour.
    ASSERT_EQ(marks(w.txtNotes), "rrr.rrrrr......");
    click(w.txtNotes, 12); // inside "hello", after the word to be replaced
    openMenuAt(w.txtNotes, 1);
    const int then = static_cast<int>(lastMenu_.indexOf("then"));
    ASSERT_GE(then, 0);
    // "teh" (3 characters) becomes "then" (4), so text after it moves one place. The caret at 12
    // goes to 13, "then " is recoloured, and "wrold" stays red.
    choose(w.txtNotes, then);
    EXPECT_EQ(w.txtNotes->Text(), "then wrold hello");
    EXPECT_EQ(w.txtNotes->SelStart(), 13) << "the caret stays in hello, one character on";
    EXPECT_EQ(marks(w.txtNotes), ".....rrrrr......");
    EXPECT_TRUE(w.ownerMenuActions.isEmpty()) << "the owner never sees the area's own items";
}

TEST_F(ContextualMenu, LearnWritesTheWordAsOneLineAndItPassesFromThenOn)
{
    frmChecking& w = window();
    type(w.txtNotes, "zelt hello ");
    ASSERT_EQ(marks(w.txtNotes), "rrrr.......");
    // The file now ends without a line break. Learn must add one before the word, giving
    // "mark\nzelt\n", and both words pass afterwards.
    appendToUserDictFile("mark"); // another writer left its last line unended
    openMenuAt(w.txtNotes, 2);
    choose(w.txtNotes, static_cast<int>(lastMenu_.indexOf("Learn")));
    EXPECT_EQ(userDict(), QByteArray("mark\nzelt\n"));
    EXPECT_EQ(marks(w.txtNotes), "...........");
    EXPECT_FALSE(wordSpelledWrong("zelt", false));
    EXPECT_FALSE(wordSpelledWrong("mark", false));
    EXPECT_TRUE(modal_.MessageTexts().isEmpty());
}

TEST_F(ContextualMenu, ASuggestionSpelledLearnReplacesTheWordAndLearnsNothing)
{
    openWords(words() << "Learn");
    frmChecking& w = window();
    w.txtNotes->SetText("Leqrn it");
    openMenuAt(w.txtNotes, 1);
    ASSERT_GE(lastMenu_.count("Learn"), 2) << lastMenu_.join(",").toStdString();
    // The suggestions come before the separator and the Learn item, so indexOf finds the
    // suggestion "Learn". That replaces the word and writes nothing.
    choose(w.txtNotes, static_cast<int>(lastMenu_.indexOf("Learn")));
    EXPECT_EQ(w.txtNotes->Text(), "Learn it");
    EXPECT_EQ(userDict(), QByteArray());
}

TEST_F(ContextualMenu, AnOwnersItemGoesToTheOwnerOnly)
{
    openWords(words() << "Copy");
    frmChecking& w = window();
    w.txtNotes->SetText("Ccopy it");
    openMenuAt(w.txtNotes, 1);
    // The suggestion "Copy" comes first and the owner's Copy last. The owner item reaches only
    // ownerMenuActions and leaves the text alone; the suggestion replaces the word and adds
    // nothing to the owner's list.
    const int suggestion = static_cast<int>(lastMenu_.indexOf("Copy"));
    const int owners = static_cast<int>(lastMenu_.lastIndexOf("Copy"));
    ASSERT_LT(suggestion, owners) << lastMenu_.join(",").toStdString();
    choose(w.txtNotes, owners);
    EXPECT_EQ(w.ownerMenuActions, QStringList{"Copy"});
    EXPECT_EQ(w.txtNotes->Text(), "Ccopy it");
    choose(w.txtNotes, suggestion);
    EXPECT_EQ(w.txtNotes->Text(), "Copy it");
    EXPECT_EQ(w.ownerMenuActions, QStringList{"Copy"});
}

// One failing Learn: the text and the position of the word, how the user dictionary location is
// spoiled before the menu opens, and the single message expected.
struct FailedLearning {
    const char* name;
    const char* text;
    int position;
    bool userDictFolderMissing;
    bool userDictUnset;
    const char* message;
};
using test_support::PrintTo;

class LearnThatFails : public ContextualMenu, public ::testing::WithParamInterface<FailedLearning> {};

TEST_P(LearnThatFails, SaysWhyWritesNothingAndTheProgramGoesOn)
{
    const FailedLearning& c = GetParam();
    frmChecking& w = window();
    w.txtNotes->SetText(QString::fromUtf8(c.text));
    // A location inside a folder that does not exist gives the "could not be opened" message.
    // Clearing it instead gives "could not be found".
    if (c.userDictFolderMissing)
        MagicSpellerUserDictLoc = QDir(appFolder()).filePath("missing folder/MagicSpeller user dict");
    if (c.userDictUnset)
        MagicSpellerUserDictLoc.clear();
    // The caret goes to 0 first, because opening the menu selects the word under the mouse and the
    // failure must put the caret back.
    click(w.txtNotes, 0);
    openMenuAt(w.txtNotes, c.position);
    choose(w.txtNotes, static_cast<int>(lastMenu_.indexOf("Learn")));
    EXPECT_EQ(modal_.MessageTexts(), QStringList{QString::fromUtf8(c.message)});
    EXPECT_EQ(userDict(), QByteArray());
    EXPECT_EQ(w.txtNotes->SelStart(), 0) << "the caret went back";
    EXPECT_FALSE(gDisableInlineChecking) << "checking is resumed";
}

// In the Tab case, the tab does not part words, so the word under position 1 is "ze\tlt" and Learn
// refuses it. Each case's name field becomes its test name through the lambda.
INSTANTIATE_TEST_SUITE_P(
    Cases, LearnThatFails,
    ::testing::Values(FailedLearning{"NotOpened", "zelt it", 1, true, false,
                                     "The user dictionary could not be opened. The word has not been learned."},
                      FailedLearning{"NotFound", "zelt it", 1, false, true,
                                     "The user dictionary could not be found. The word has not been learned."},
                      FailedLearning{
                          "Tab", "ze\tlt it", 1, false, false,
                          "A word holding a line break, a tab or another control character cannot be learned. The "
                          "word has not been learned."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContextualMenu, AnOwnerThatShowsNoMenuStillGetsTheWordSelected)
{
    frmChecking& w = window();
    w.txtA->SetText("hello teh");
    // txtA's owner handles no events, so Raise returns false. The word is still selected.
    const Menu menu = openMenuAt(w.txtA, 7);
    EXPECT_FALSE(menu.shown);
    EXPECT_EQ(w.txtA->SelText(), "teh");
}

TEST_F(ContextualMenu, WithoutADictionaryOnlyTheOwnersItemsAreOffered)
{
    // With no dictionary open the area adds nothing to the menu, and only the owner's Copy
    // remains.
    MagicSpellerDB.reset();
    frmChecking& w = window();
    w.txtNotes->SetText("hello teh");
    EXPECT_EQ(openMenuAt(w.txtNotes, 7).items, QStringList{"Copy"});
}

// The platform's own contextual click, through the window's event filter.
class RealContextualClick : public ContextualMenu {
protected:
    // Right-clicks the character at `position`; `pick`, when given, runs while the menu is up.
    void rightClick(fw::TextArea* area, int position, const std::function<void(QMenu*)>& pick = {})
    {
        auto* edit = qobject_cast<QTextEdit*>(area->Widget());
        QTextCursor cursor(edit->document());
        cursor.setPosition(position);
        const QPoint at = edit->cursorRect(cursor).center() + QPoint(1, 0);
        // The shown menu blocks inside sendEvent below. pick is therefore queued on a zero-delay
        // timer, which fires from the menu's own event loop while the menu is the active popup.
        if (pick)
            QTimer::singleShot(0, [pick] { pick(qobject_cast<QMenu*>(QApplication::activePopupWidget())); });
        // A mouse-caused context event, at the character's point in viewport coordinates and at
        // the matching global point.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, edit->viewport()->mapToGlobal(at));
        QApplication::sendEvent(edit->viewport(), &event);
    }
};

TEST_F(RealContextualClick, ChoosingASuggestionFromTheShownMenuReplacesTheWord)
{
    frmChecking& w = window();
    // The window is shown so that the platform's menu can pop up over it.
    w.Show();
    w.txtNotes->SetText("hello teh");
    QStringList offered;
    rightClick(w.txtNotes, 7, [&](QMenu* menu) {
        ASSERT_TRUE(menu);
        for (QAction* action : menu->actions())
            offered << (action->isSeparator() ? QStringLiteral("-") : action->text());
        menu->setActiveAction(menu->actions().front());
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(menu, &enter);
    });
    ASSERT_FALSE(offered.isEmpty());
    EXPECT_EQ(offered.front(), "the");
    EXPECT_EQ(offered.mid(offered.size() - 3), (QStringList{"-", "Learn", "Copy"}));
    EXPECT_EQ(w.txtNotes->Text(), "hello the");
}

TEST_F(RealContextualClick, AnOwnersEditItemLeftToThePlatformDoesItsWork)
{
    frmChecking& w = window();
    w.Show();
    // The owner leaves its Copy item to the platform. Choosing it must still be reported to the
    // owner, and it must also copy the selection.
    w.ownerTakesItems = false;
    w.txtNotes->SetText("hello teh");
    // The clipboard is cleared first, so that text left over from earlier cannot make the
    // clipboard check pass.
    QApplication::clipboard()->clear();
    rightClick(w.txtNotes, 2, [&](QMenu* menu) {
        ASSERT_TRUE(menu);
        // The last action is the owner's Copy. Position 2 is inside "hello", so the right-click
        // selects that word and Copy copies it.
        menu->setActiveAction(menu->actions().back());
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(menu, &enter);
    });
    EXPECT_EQ(w.ownerMenuActions, QStringList{"Copy"});
    EXPECT_EQ(QApplication::clipboard()->text(), "hello") << "Copy copied the word the click selected";
}

TEST_F(RealContextualClick, AnAreaWhoseOwnerShowsNoMenuStillSelectsTheWord)
{
    frmChecking& w = window();
    w.txtA->SetText("hello teh");
    // A menu shown by mistake is closed, not waited on; the closing goes with
    // the test, never firing in the next.
    QTimer mistake;
    mistake.setSingleShot(true);
    QObject::connect(&mistake, &QTimer::timeout, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    // After 2000 ms any popup still up is closed. The timer is local, so it is destroyed at the
    // end of this test.
    mistake.start(2000);
    rightClick(w.txtA, 7);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(w.txtA->SelText(), "teh");
}
