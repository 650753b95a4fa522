// The terminology library and the vocabulary test builder driven with the
// mouse and keys, from the hub's "Terminology" button to the stored rows.
#include "terms_fixture.h"

#include "contents/frm_contents.h"
#include "framework/windows.h"
#include "tests/support/user_input.h"

namespace terms_test {
namespace {

namespace user = test_support::user;

// Drives the forms through real mouse clicks and keys, so a window must be active before keys
// reach it.
class TermsRoadsTest : public TermsTest {
protected:
    // The hub up and active, then its "Terminology" button clicked.
    frmTerms& OpenLibrary()
    {
        // The hub is activated first so the click on its "Terminology" button is delivered to it;
        // the library must then be visible and active for the test's later clicks and keys.
        frmContents& hub = fw::Win<frmContents>();
        EXPECT_TRUE(user::Activate(hub));
        user::Click(hub.cmdTerms);
        frmTerms& library = Library();
        EXPECT_TRUE(library.Visible());
        EXPECT_TRUE(user::Activate(library));
        return library;
    }
    // Returns the row's index in the list, or -1 after recording a non-fatal failure when the text
    // is not there.
    static int RowOf(const fw::Listbox* list, const QString& text)
    {
        const int row = Rows(list).indexOf(text);
        EXPECT_GE(row, 0) << "no list row " << text.toStdString();
        return row;
    }
};

TEST_F(TermsRoadsTest, TheLibraryUpdatesAChosenDefinitionAndDeletesAChosenTerm)
{
    frmTerms& w = OpenLibrary();
    user::ClickRow(w.List1, RowOf(w.List1, "Cyanosis"));
    EXPECT_EQ(w.txtTerm->Text(), "Cyanosis");

    // Unlocking is what enables the editing buttons such as New.
    user::Click(w.cmdUnlock);
    EXPECT_TRUE(w.cmdNew->Enabled());
    user::Click(w.txtDef);
    // Ctrl+A selects the whole definition so the typed text replaces it instead of being added to
    // it.
    user::Key(Qt::Key_A, Qt::ControlModifier);
    user::Type("Blue lips.");
    ASSERT_TRUE(w.cmdSave->Enabled());
    user::Click(w.cmdSave);
    EXPECT_EQ(DefinitionOf("Cyanosis"), "Blue lips.");

    user::ClickRow(w.List1, RowOf(w.List1, "Apnea"));
    ASSERT_TRUE(w.cmdDelete->Enabled());
    const QString definition = w.txtDef->Text();
    // The answer is set before the click because the delete asks a modal question.
    Modal().AnswerYes();
    user::Click(w.cmdDelete);
    EXPECT_EQ(Modal().MessageTexts(), QStringList{"Do you really want to delete definition Apnea? "});
    // The card shows no term that is gone.
    EXPECT_NE(w.txtTerm->Text(), "Apnea");
    EXPECT_NE(w.lblTerm->Text(), "Apnea");
    EXPECT_NE(w.txtDef->Text(), definition);
    EXPECT_NE(w.lblDef->Text(), definition);
    // The stored terms must be the fixture's order minus "Apnea", and the count 5 is one less than
    // the six terms the builder lists on opening.
    QStringList left = kStoredOrder;
    left.removeAll("Apnea");
    EXPECT_EQ(StoredTerms(), left);
    EXPECT_FALSE(Rows(w.List1).contains("Apnea"));
    EXPECT_EQ(w.txtCount->Text(), "5");
}

TEST_F(TermsRoadsTest, TheBuilderStoresTheWordsDoubleClickedIntoTheTestAndDropsOneDoubleClickedOut)
{
    frmTerms& library = OpenLibrary();
    user::Click(library.cmdCreate);
    frmVocab& w = Builder();
    ASSERT_TRUE(w.Visible());
    ASSERT_TRUE(user::Activate(w));

    // Double-clicked words are stored in Vocab in click order, not sorted.
    for (const char* term : {"Bradycardia", "Nurse's aide", "Apnea"})
        user::DoubleClickRow(w.List1, RowOf(w.List1, term));
    EXPECT_EQ(StoredTerms("Vocab"), (QStringList{"Bradycardia", "Nurse's aide", "Apnea"}));
    EXPECT_EQ(w.txtCount->Text(), "3");

    // A double-click in the test's list removes the word from Vocab and lists it again in the
    // glossary list.
    user::DoubleClickRow(w.List2, RowOf(w.List2, "Nurse's aide"));
    EXPECT_EQ(StoredTerms("Vocab"), (QStringList{"Bradycardia", "Apnea"}));
    EXPECT_TRUE(Rows(w.List1).contains("Nurse's aide"));
    EXPECT_EQ(w.txtCount->Text(), "2");
}

} // namespace
} // namespace terms_test
