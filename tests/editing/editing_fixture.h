#pragma once
// A test on the session fixture's bank with the card's editing at hand: keys
// typed into the card's fields as the fields raise them, and the rows of a
// chapter as stored.
#include "tests/support/session_fixture.h"

#include <QString>
#include <QStringList>

namespace editing_test {

class EditingTest : public session_test::SessionTest {
protected:
    // A chapter opened and unlocked with a click on the state label.
    frmMain& OpenUnlocked(const QString& chapter);

    // One column of a chapter's rows, in stored order.
    QStringList ChapterColumn(const QString& chapter, const QString& column);
    // One column of every row of the bank, in stored order.
    QStringList BankColumn(const QString& column);
    // Whether a menu item of the test window's bar is shown.
    static bool ItemShown(const frmMain& w, fw::MenuItemName<TestWindowMenu> item);
};

// A key typed into a field of the card: the spell-checking areas raise
// their own key event, the one-line fields the plain one.
void Type(fw::TextEdit* field, const QString& key = QStringLiteral("x"));
// Text put into a field, then one key typed there.
void TypeText(fw::TextEdit* field, const QString& text);

// "1", "2", ... "n".
QStringList Numbers(int n);

} // namespace editing_test
