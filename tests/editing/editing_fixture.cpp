/*
 * Helpers for the editing tests: a chapter opened and then unlocked through the state label, keys
 * raised the way each card field raises them, and one column of the stored Questions rows read in
 * ID order. It also provides the visibility of a menu item and the list "1".."n" that the
 * numbering checks compare against.
 */
#include "tests/support/selected_rows.h"
#include "editing_fixture.h"

#include "framework/menu.h"
#include "spelling/magic_speller_ta.h"

namespace editing_test {

frmMain& EditingTest::OpenUnlocked(const QString& chapter)
{
    frmMain& w = OpenTest(chapter);
    fw::EventArgs click;
    w.lblState->Raise(QStringLiteral("MouseDown"), click);
    EXPECT_EQ(w.lblState->Text(), "Unlocked");
    return w;
}

void Type(fw::TextEdit* field, const QString& key)
{
    fw::EventArgs e;
    e.key = key;
    // Spell-checking areas get their own key-down event and no key-up; other fields get KeyDown
    // then KeyUp. In both cases a true result, a swallowed key, fails the check.
    const bool area = dynamic_cast<MagicSpellerTA*>(field) != nullptr;
    EXPECT_FALSE(field->Raise(area ? QStringLiteral("MagicSpellerTA_KeyDown") : QStringLiteral("KeyDown"), e))
        << "a key is never swallowed";
    if (!area)
        field->Raise(QStringLiteral("KeyUp"), e);
}

void TypeText(fw::TextEdit* field, const QString& text)
{
    field->SetText(text);
    // The text's last character is typed as the key, so the handlers run after the text has
    // changed; for empty text the key is empty too.
    Type(field, text.right(1));
}

QStringList EditingTest::ChapterColumn(const QString& chapter, const QString& column)
{
    db::RecordSet rows =
        test_support::Rows(Db().SQLSelect("SELECT \"" + column + "\" FROM Questions WHERE Chapter = ? ORDER BY ID", {chapter}));
    QStringList values;
    for (; !rows.AtEOF(); rows.MoveNext())
        values << rows.IdxField(1).StringValue();
    return values;
}

QStringList EditingTest::BankColumn(const QString& column)
{
    db::RecordSet rows = test_support::Rows(Db().SQLSelect("SELECT \"" + column + "\" FROM Questions ORDER BY ID"));
    QStringList values;
    for (; !rows.AtEOF(); rows.MoveNext())
        values << rows.IdxField(1).StringValue();
    return values;
}

bool EditingTest::ItemShown(const frmMain& w, fw::MenuItemName<TestWindowMenu> item)
{
    return w.Menu(item)->Visible();
}

// Numbers(3) gives "1","2","3"; zero or less gives an empty list.
QStringList Numbers(int n)
{
    QStringList numbers;
    for (int i = 1; i <= n; ++i)
        numbers << QString::number(i);
    return numbers;
}

} // namespace editing_test
