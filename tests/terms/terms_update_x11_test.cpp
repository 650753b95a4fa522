// Update in the terminology library with the mouse and keys: a pasted
// definition is stored without control characters, and a changed term is
// stored on one line, as shown.
#include "terms_fixture.h"

#include "framework/windows.h"
#include "tests/support/user_input.h"

#include <QClipboard>
#include <QGuiApplication>

namespace terms_test {
namespace {

namespace user = test_support::user;

// A NUL pasted into the definition never reaches the glossary.
TEST_F(TermsTest, APastedDefinitionIsStoredWithoutControlCharacters)
{
    frmTerms& w = Library();
    ASSERT_TRUE(user::Activate(w));
    user::Click(w.cmdUnlock);
    for (int row = 0; row < w.List1->ListCount(); ++row)
        if (w.List1->List(row) == "Apnea")
            user::ClickRow(w.List1, row);
    ASSERT_EQ(w.txtTerm->Text(), "Apnea");
    user::Click(w.txtDef);
    user::Key(Qt::Key_A, Qt::ControlModifier);
    QGuiApplication::clipboard()->setText(QStringLiteral("No breathing") + QChar(0) + QStringLiteral(" at all."));
    user::Key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(w.cmdSave->Enabled());
    user::Click(w.cmdSave);
    EXPECT_EQ(DefinitionOf("Apnea"), "No breathing at all.");
    EXPECT_EQ(CountWhere("SELECT COUNT(*) FROM Terms WHERE instr(def, char(0)) > 0"), 0);
}

// The term is one line: Return types nothing and a pasted line break becomes
// a blank, so the changed term is stored as shown and found by its name.
TEST_F(TermsTest, TheChangedTermIsStoredOnOneLineAndFoundByItsName)
{
    struct Case {
        const char* name;
        const char* chosen;
        void (*input)();
        QString stored;
    };
    const Case cases[] = {
        {"Return typed",
         "Apnea",
         [] {
             user::Key(Qt::Key_Return);
             user::Type("Zq");
         },
         "ApneaZq"},
        {"line breaks pasted",
         "Cyanosis",
         [] {
             QGuiApplication::clipboard()->setText("\nZq\r\nYy");
             user::Key(Qt::Key_V, Qt::ControlModifier);
         },
         "Cyanosis Zq Yy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmTerms& w = Library();
        ASSERT_TRUE(user::Activate(w));
        const QString definition = DefinitionOf(c.chosen);
        user::ClickRow(w.List1, user::RowOf(w.List1, c.chosen));
        user::Click(w.cmdUnlock);
        user::Click(w.txtTerm);
        user::Key(Qt::Key_End);
        c.input();
        EXPECT_EQ(w.txtTerm->Text(), c.stored) << "shown as it is stored";
        ASSERT_TRUE(w.cmdSave->Enabled());
        user::Click(w.cmdSave);

        EXPECT_TRUE(StoredTerms().contains(c.stored)) << StoredTerms().join("|").toStdString();
        EXPECT_EQ(CountWhere("SELECT COUNT(*) FROM Terms WHERE instr(terms, char(13)) + instr(terms, char(10)) > 0"),
                  0);
        user::ClickRow(w.List1, 0);
        user::ClickRow(w.List1, user::RowOf(w.List1, c.stored));
        EXPECT_EQ(w.txtTerm->Text(), c.stored);
        EXPECT_EQ(w.txtDef->Text(), definition) << "the look-up by name finds the row";
        w.Close();
        fw::registry::FlushClosed();
    }
}

} // namespace
} // namespace terms_test
