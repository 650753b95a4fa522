/*
 * Test fixture and a test window for spell-checking text areas. The frmChecking handlers record
 * menu items, chosen menu actions and key codes in members, and return flags that each test sets.
 * CheckingTest turns on virtual timers and opens a fixed word list before each test, then closes
 * windows and restores real time afterward. Helpers drive a text area with synthetic key
 * press/release pairs and cursor selections, and read its per-character colours back as a string.
 */
#include "checking_window.h"
#include "tests/support/teardown_door.h"

#include "framework/timer.h"
#include "framework/windows.h"
#include "spelling/magic_speller.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextEdit>

FW_DEFINE_CONTROLS(frmChecking, FRMCHECKING_CONTROLS)

void frmChecking::cmdSpell_Action()
{
    // The static field list is set before the check starts, so the check that follows covers
    // CardAreas().
    MagicSpeller::MagicSpeller_fieldsToCheck = CardAreas();
    MagicSpeller::MagicSpeller_checkSpelling();
}

bool frmChecking::txtNotes_MagicSpeller_ConstructContextualMenu(fw::EventArgs& e)
{
    // Appends only when a menu is supplied; whether the menu shows comes from showNotesMenu.
    if (e.menu)
        *e.menu << QStringLiteral("Copy");
    return showNotesMenu;
}

bool frmChecking::txtNotes_MagicSpeller_ContextualMenuAction(fw::EventArgs& e)
{
    // Every chosen item is logged; ownerTakesItems decides the return value.
    ownerMenuActions << e.item;
    return ownerTakesItems;
}

bool frmChecking::txtNotes_MagicSpellerTA_KeyDown(fw::EventArgs& e)
{
    keysSeen << e.key;
    return true; // the area takes the key all the same
}

void CheckingTest::SetUp()
{
    SpellerTest::SetUp();
    // Virtual time stays on for the whole test and is switched off in TearDown.
    fw::timers::UseVirtualTime(true);
    openWords(words());
}

void CheckingTest::TearDown()
{
    // Windows are closed and the closed ones flushed before virtual time is turned off and the
    // base fixture tears down.
    test_support::TeardownDoor::CloseAll();
    fw::registry::FlushClosed();
    fw::timers::UseVirtualTime(false);
    SpellerTest::TearDown();
}

QStringList CheckingTest::words()
{
    return {"the",   "patient", "is",     "breathing", "please", "check",    "spelling", "of",
            "every", "answer",  "before", "you",       "save",   "question", "card",     "hello",
            "world", "a",       "cafe",   "then",      "there",  "word",     "words",    "test",
            "tests", "learn",   "lean",   "yearn",     "copy",   "coy",      "sort",     "short"};
}

frmChecking& CheckingTest::window()
{
    return fw::Win<frmChecking>();
}

namespace {

void sendKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(widget, &release);
}

QTextEdit* editOf(fw::TextArea* area)
{
    return qobject_cast<QTextEdit*>(area->Widget());
}

} // namespace

void CheckingTest::type(fw::TextArea* area, const QString& keys)
{
    for (const QChar c : keys) {
        // A few characters act as controls: '\b' is Backspace, '<' and '>' are the arrow keys, so
        // they can't be typed as literal text.
        switch (c.unicode()) {
        case '\b': sendKey(area->Widget(), Qt::Key_Backspace, Qt::NoModifier, QString()); break;
        case '\r': sendKey(area->Widget(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); break;
        case '\t': sendKey(area->Widget(), Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")); break;
        case '<': sendKey(area->Widget(), Qt::Key_Left, Qt::NoModifier, QString()); break;
        case '>': sendKey(area->Widget(), Qt::Key_Right, Qt::NoModifier, QString()); break;
        default: {
            // ASCII letters map onto Qt::Key_A..Key_Z, so 'c' gives Key_A + ('C' - 'A') = Key_C.
            // Every other character uses its own code point.
            const int key = c.isLetter() && c.unicode() < 128 ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode();
            sendKey(area->Widget(), key, Qt::NoModifier, QString(c));
        }
        }
    }
}

void CheckingTest::typeCommand(fw::TextArea* area, QChar letter)
{
    // The event text is the control character, so 'c' gives 'C' - 'A' + 1 = 3.
    sendKey(area->Widget(), Qt::Key_A + (letter.toUpper().unicode() - 'A'), Qt::ControlModifier,
            QString(QChar(letter.toUpper().unicode() - 'A' + 1)));
}

void CheckingTest::click(fw::TextArea* area, int position)
{
    // A zero-length selection only moves the caret.
    select(area, position, 0);
}

void CheckingTest::select(fw::TextArea* area, int start, int length)
{
    QTextEdit* edit = editOf(area);
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(start);
    // The anchor stays at start and the caret ends at start + length.
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
}

QString CheckingTest::marks(const fw::TextArea* area) const
{
    QString out;
    const int length = static_cast<int>(area->Text().size());
    for (int i = 0; i < length; ++i) {
        const QColor colour = area->TextColorAt(i);
        // Pure red gives 'r', the area's default colour gives '.', and anything else gives '?'.
        // For example, "hte is" with "hte" marked gives "rrr...".
        if (colour == QColor(255, 0, 0))
            out += QLatin1Char('r');
        else if (colour == area->TextColor())
            out += QLatin1Char('.');
        else
            out += QLatin1Char('?');
    }
    return out;
}
