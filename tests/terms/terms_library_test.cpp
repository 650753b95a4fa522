// The terminology library over the glossary: opening, choosing, the search,
// New/Update/Delete behind the lock, reading aloud.
#include "tests/support/case_printer.h"
#include "terms_fixture.h"

#include "framework/dialogs.h"
#include "framework/speech.h"
#include "framework/windows.h"

namespace terms_test {
namespace {

using LibraryTest = TermsTest;

// The message expected when Update or Delete is pressed while no stored term is shown.
const QString kNothingStored = QStringLiteral("Nothing was stored. Please select a term on the list to update.");
const QString kNoTermFound = QStringLiteral("No Term Found");
const QString kNoSearchMatch =
    QStringLiteral("No term matches the search. Type a whole term, or the start of one followed by %.");

// Sorts a copy with the locale's collation, the order the library's list is expected in. For
// example, kStoredOrder starts with Tachycardia, but the sorted copy starts with Apnea.
QStringList Sorted(QStringList rows)
{
    std::sort(rows.begin(), rows.end(), [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; });
    return rows;
}

TEST_F(LibraryTest, OpensOnTheSortedListWithTheTablesFirstRowShown)
{
    frmTerms& w = Library();
    // The list is sorted, yet no row is chosen. The card shows the table's first row, Tachycardia,
    // rather than the list's first, Apnea.
    EXPECT_EQ(Rows(w.List1), Sorted(kStoredOrder));
    EXPECT_EQ(w.List1->ListIndex(), -1);
    EXPECT_EQ(w.txtCount->Text(), "6");
    EXPECT_EQ(w.txtTerm->Text(), "Tachycardia");
    EXPECT_EQ(w.lblTerm->Text(), "Tachycardia");
    EXPECT_EQ(w.txtDef->Text(), "Tachycardia means something.");
    EXPECT_EQ(w.lblDef->Text(), "Tachycardia means something.");
    EXPECT_FALSE(w.txtTerm->ReadOnly());
    EXPECT_FALSE(w.txtDef->ReadOnly());
    EXPECT_EQ(w.cmdUnlock->Caption(), "Unlock");
    EXPECT_FALSE(w.cmdNew->Enabled());
    EXPECT_FALSE(w.cmdSave->Enabled());
    EXPECT_FALSE(w.cmdDelete->Enabled());
    EXPECT_TRUE(w.UnboundEvents().isEmpty()) << w.UnboundEvents().join(", ").toStdString();
}

TEST_F(LibraryTest, ShowingItAgainWhileOpenChangesNothing)
{
    frmTerms& w = Library();
    // An unsaved edit and a chosen row must both survive a second Show on the open window.
    Choose(w.List1, "Cyanosis");
    Type(w.txtDef, "edited, not stored");
    w.Show();
    EXPECT_EQ(&fw::Win<frmTerms>(), &w);
    EXPECT_EQ(w.txtDef->Text(), "edited, not stored");
    EXPECT_EQ(w.List1->Text(), "Cyanosis");
}

TEST_F(LibraryTest, ChoosingARowShowsItsTermAndOffersDelete)
{
    frmTerms& w = Library();
    // Choosing a row puts the term into the hidden txtK as well as on the card.
    Choose(w.List1, "Bradycardia");
    EXPECT_EQ(w.txtK->Text(), "Bradycardia");
    EXPECT_EQ(w.txtTerm->Text(), "Bradycardia");
    EXPECT_EQ(w.lblDef->Text(), "Bradycardia means something.");
    EXPECT_TRUE(w.cmdDelete->Enabled());
}

TEST_F(LibraryTest, ATermBeyondAToZIsFoundInEitherCase)
{
    // The term is stored in upper case, so the search below must match ö against Ö, a letter
    // outside A to Z.
    ASSERT_TRUE(Db().SQLExecute("UPDATE Terms SET terms = 'ÖDEM' WHERE terms = 'Ödem'"));
    frmTerms& w = Library();
    Choose(w.List1, "ÖDEM");
    EXPECT_EQ(w.txtDef->Text(), "Ödem means something.");
    Type(w.txtSearch, "ödem");
    EXPECT_EQ(w.txtTerm->Text(), "ÖDEM");
}

struct SearchCase {
    const char* typed;
    const char* shown; // the term shown afterwards; empty when nothing matched
};
using test_support::PrintTo;

// Each case types its pattern after Apnea is chosen. An empty shown value means nothing matched.
class SearchTest : public LibraryTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(SearchTest, ShowsTheFirstMatchOfTheWholePattern)
{
    frmTerms& w = Library();
    Choose(w.List1, "Apnea");
    Type(w.txtSearch, GetParam().typed);
    const QString shown = GetParam().shown;
    EXPECT_EQ(w.txtTerm->Text(), shown);
    // The term label shows "No Term Found" and the definition label shows the search hint only
    // when nothing matched.
    EXPECT_EQ(w.lblTerm->Text(), shown.isEmpty() ? kNoTermFound : shown);
    if (shown.isEmpty()) {
        EXPECT_EQ(w.txtDef->Text(), "");
        EXPECT_EQ(w.lblDef->Text(), kNoSearchMatch);
        EXPECT_FALSE(w.cmdDelete->Enabled()) << "no term shown to delete";
    }
    EXPECT_EQ(w.lblSearch->Text(), "Click To Clear");
    EXPECT_EQ(w.List1->Text(), "Apnea"); // the list and its choice stay
    EXPECT_EQ(w.txtCount->Text(), "6");
}

// Worked case: "%card%" matches both Tachycardia and Bradycardia. Tachycardia is expected because
// it comes first in table order, although Bradycardia sorts first. "Brady" without % matches
// nothing because the whole term is compared.
INSTANTIATE_TEST_SUITE_P(Patterns, SearchTest,
                         ::testing::Values(SearchCase{"cyanosis", "Cyanosis"},         // a whole term, another case
                                           SearchCase{"Brady", ""},                    // only the start: nothing
                                           SearchCase{"brady%", "Bradycardia"},        // the user's per cent sign
                                           SearchCase{"_pnea", "Apnea"},               // the user's underscore
                                           SearchCase{"%card%", "Tachycardia"},        // first in the table's order
                                           SearchCase{"nurse's aide", "Nurse's aide"}, // a quote is a character
                                           SearchCase{"x' OR '1'='1", ""}));           // and never SQL

// SQLite refuses a LIKE pattern over 50,000 bytes: a longer term is found as
// it stands, in either case, and the search never passes for no match.
TEST_F(LibraryTest, ATermLongerThanALikePatternIsFound)
{
    // 60,003 bytes is over the 50,000-byte limit, so this term cannot be searched through a LIKE
    // pattern. Typing it in upper case also checks the case-insensitive path.
    const QString longTerm = QString(30000, QChar(0x00F6)) + "dem"; // 60,003 bytes in UTF-8
    ASSERT_TRUE(Db().SQLExecute("UPDATE Terms SET terms = ? WHERE terms = 'Cyanosis'", {longTerm}));
    frmTerms& w = Library();
    Choose(w.List1, "Apnea");
    Type(w.txtSearch, longTerm.toUpper());
    EXPECT_EQ(w.txtTerm->Text(), longTerm);
    // The search label still switches to "Click To Clear", as it does after any search.
    EXPECT_EQ(w.lblSearch->Text(), "Click To Clear");
}

TEST_F(LibraryTest, ClickToClearEmptiesTheSearchButKeepsTheFoundTerm)
{
    frmTerms& w = Library();
    Type(w.txtSearch, "cyanosis");
    fw::EventArgs press;
    EXPECT_FALSE(w.lblSearch->Raise("MouseDown", press));
    // Clearing empties only the search field and resets its label; the card keeps Cyanosis.
    EXPECT_EQ(w.txtSearch->Text(), "");
    EXPECT_EQ(w.lblSearch->Text(), "Search");
    EXPECT_EQ(w.txtTerm->Text(), "Cyanosis");
}

TEST_F(LibraryTest, TheLockSwitchesTheEditButtonsAndTheTextAreas)
{
    frmTerms& w = Library();
    // The text areas start editable before any push. Only the second push, which closes the lock,
    // makes them read-only.
    w.cmdUnlock->Push();
    EXPECT_EQ(w.cmdUnlock->Caption(), "Lock");
    EXPECT_TRUE(w.cmdNew->Enabled());
    EXPECT_TRUE(w.cmdSave->Enabled());
    EXPECT_TRUE(w.cmdDelete->Enabled());
    EXPECT_FALSE(w.txtTerm->ReadOnly());

    w.cmdUnlock->Push();
    EXPECT_EQ(w.cmdUnlock->Caption(), "Unlock");
    EXPECT_FALSE(w.cmdNew->Enabled());
    EXPECT_FALSE(w.cmdSave->Enabled());
    EXPECT_FALSE(w.cmdDelete->Enabled());
    EXPECT_TRUE(w.txtTerm->ReadOnly());
    EXPECT_TRUE(w.txtDef->ReadOnly());
}

TEST_F(LibraryTest, KeysInTheDefinitionOfferUpdateAndKeysInTheTermChangeNoButton)
{
    frmTerms& w = Library();
    w.cmdUnlock->Push();
    // Typing in the term field updates its label live but leaves New and Delete enabled.
    Type(w.txtTerm, "Tachy");
    EXPECT_EQ(w.lblTerm->Text(), "Tachy");
    EXPECT_TRUE(w.cmdNew->Enabled());
    EXPECT_TRUE(w.cmdDelete->Enabled());

    // Retyping the same definition still raises KeyUp. That is enough to turn off New and Delete
    // and turn on Update.
    Type(w.txtDef, w.txtDef->Text()); // a key that changes nothing
    EXPECT_FALSE(w.cmdNew->Enabled());
    EXPECT_TRUE(w.cmdSave->Enabled());
    EXPECT_FALSE(w.cmdDelete->Enabled());
}

TEST_F(LibraryTest, NewThenUpdateTwiceStoresOneRowAndChangesIt)
{
    frmTerms& w = Library();
    w.cmdUnlock->Push();
    // New raises the shown count from 6 to 7 before anything is stored, and marks insert mode in
    // the hidden txtLook.
    w.cmdNew->Push();
    EXPECT_EQ(w.txtCount->Text(), "7");
    EXPECT_EQ(w.txtLook->Text(), "New");
    EXPECT_EQ(w.txtTerm->Text(), "");
    EXPECT_EQ(w.lblDef->Text(), "");
    // Spaces are typed around both texts, so the checks below show Update storing them trimmed.
    Type(w.txtTerm, "  Pulse ");
    Type(w.txtDef, " The beat of the heart. ");
    w.cmdSave->Push();

    EXPECT_EQ(CountWhere("SELECT COUNT(*) FROM Terms WHERE terms = 'Pulse'"), 1);
    EXPECT_EQ(DefinitionOf("Pulse"), "The beat of the heart.");
    EXPECT_EQ(Rows(w.List1).last(), "Pulse"); // the stored text, appended
    EXPECT_EQ(w.txtTerm->Text(), "Pulse");
    EXPECT_NE(w.txtLook->Text(), "New");
    EXPECT_FALSE(w.cmdSave->Enabled());
    EXPECT_TRUE(w.cmdNew->Enabled());
    EXPECT_TRUE(w.cmdDelete->Enabled());

    Type(w.txtDef, "The heart's beat, felt at an artery.");
    // The second Update rewrites the same row: still one Pulse row and 7 rows in all.
    w.cmdSave->Push();
    EXPECT_EQ(CountWhere("SELECT COUNT(*) FROM Terms WHERE terms = 'Pulse'"), 1);
    EXPECT_EQ(DefinitionOf("Pulse"), "The heart's beat, felt at an artery.");
    EXPECT_EQ(CountWhere("SELECT COUNT(*) FROM Terms"), 7);
    EXPECT_EQ(w.txtCount->Text(), "7");
}

TEST_F(LibraryTest, ChoosingAnotherTermAfterNewLeavesInsertMode)
{
    frmTerms& w = Library();
    w.cmdUnlock->Push();
    w.cmdNew->Push();
    // Choosing Apnea after New must leave insert mode. Update then rewrites Apnea instead of
    // adding a row, so the stored terms stay exactly kStoredOrder.
    Choose(w.List1, "Apnea");
    Type(w.txtDef, "Breathing stops for a while.");
    w.cmdSave->Push();
    EXPECT_EQ(StoredTerms(), kStoredOrder);
    EXPECT_EQ(DefinitionOf("Apnea"), "Breathing stops for a while.");
}

TEST_F(LibraryTest, SearchingAfterNewLeavesInsertMode)
{
    frmTerms& w = Library();
    w.cmdUnlock->Push();
    w.cmdNew->Push();
    // A search after New must also leave insert mode, so Update writes to the found Apnea row.
    Type(w.txtSearch, "apnea");
    Type(w.txtDef, "Found and changed.");
    w.cmdSave->Push();
    EXPECT_EQ(StoredTerms(), kStoredOrder);
    EXPECT_EQ(DefinitionOf("Apnea"), "Found and changed.");
}

TEST_F(LibraryTest, UpdateOfAChangedTermRenamesItsRowAndItsListRow)
{
    frmTerms& w = Library();
    Choose(w.List1, "Cyanosis");
    // The trailing space is trimmed. The row is renamed to "Cyanosis (central)", and the list
    // still has 6 rows.
    Type(w.txtTerm, "Cyanosis (central) ");
    Type(w.txtDef, "Blue lips.");
    w.cmdSave->Push();
    EXPECT_EQ(CountWhere("SELECT COUNT(*) FROM Terms WHERE terms = 'Cyanosis'"), 0);
    EXPECT_EQ(DefinitionOf("Cyanosis (central)"), "Blue lips.");
    EXPECT_TRUE(Rows(w.List1).contains("Cyanosis (central)"));
    EXPECT_FALSE(Rows(w.List1).contains("Cyanosis"));
    EXPECT_EQ(w.List1->ListCount(), 6);
}

TEST_F(LibraryTest, DeleteRemovesTheShownTermNotTheChosenListRow)
{
    frmTerms& w = Library();
    // Apnea stays chosen in the list while the search puts Cyanosis on the card. Delete must act
    // on the card's term.
    Choose(w.List1, "Apnea");
    Type(w.txtSearch, "cyanosis");
    Modal().AnswerYes();
    w.cmdDelete->Push();

    ASSERT_EQ(Modal().MessageTexts(), QStringList{"Do you really want to delete definition Cyanosis? "});
    // A single Yes/No question with a question icon is expected.
    EXPECT_EQ(Modal().Shown().front().buttons, fw::kYesNo | fw::kQuestionIcon);
    QStringList left = kStoredOrder;
    left.removeAll("Cyanosis");
    EXPECT_EQ(StoredTerms(), left);
    EXPECT_FALSE(Rows(w.List1).contains("Cyanosis"));
    EXPECT_TRUE(Rows(w.List1).contains("Apnea"));
    EXPECT_EQ(w.List1->Text(), "Apnea");
    // The count falls from 6 to 5, Delete turns off and every card text is emptied.
    EXPECT_EQ(w.txtCount->Text(), "5");
    EXPECT_FALSE(w.cmdDelete->Enabled());
    EXPECT_EQ(w.txtTerm->Text() + w.txtDef->Text() + w.lblTerm->Text() + w.lblDef->Text(), "")
        << "the card shows no deleted term";

    // The deleted row is no longer the shown one: Update is not offered, and
    // pressed all the same it writes nothing and says so.
    Type(w.txtDef, "Written to no row.");
    EXPECT_FALSE(w.cmdSave->Enabled());
    w.cmdSave->Push();
    EXPECT_EQ(StoredTerms(), left);
    EXPECT_EQ(Modal().MessageTexts().back(), kNothingStored);
}

TEST_F(LibraryTest, DeleteOfTheChosenTermRemovesOnlyTheFirstOfTwoRows)
{
    // A second row differing only in case is added, making 7. Deleting the chosen Apnea removes
    // only the first row, leaving "apnea" in the table and the list, and a count of 6.
    ASSERT_TRUE(Db().SQLExecute("INSERT INTO Terms (terms, def) VALUES ('apnea', 'second copy')"));
    frmTerms& w = Library();
    Choose(w.List1, "Apnea");
    Modal().AnswerYes();
    w.cmdDelete->Push();
    EXPECT_EQ(CountWhere("SELECT COUNT(*) FROM Terms WHERE UPPER(terms) = 'APNEA'"), 1);
    EXPECT_EQ(DefinitionOf("apnea"), "second copy");
    EXPECT_EQ(Rows(w.List1).count("Apnea"), 0);
    EXPECT_EQ(Rows(w.List1).count("apnea"), 1);
    EXPECT_EQ(w.txtCount->Text(), "6");
}

TEST_F(LibraryTest, DeleteAnsweredNoChangesNothing)
{
    frmTerms& w = Library();
    Choose(w.List1, "Apnea");
    // Answering No leaves the rows, the list and Delete as they were.
    Modal().AnswerNo();
    w.cmdDelete->Push();
    EXPECT_EQ(StoredTerms(), kStoredOrder);
    EXPECT_EQ(w.List1->ListCount(), 6);
    EXPECT_TRUE(w.cmdDelete->Enabled());
}

TEST_F(LibraryTest, WithNothingFoundUpdateAndDeleteWriteNothing)
{
    frmTerms& w = Library();
    // A search with no match empties the card. Afterwards Update stays off even after typing,
    // while New stays on.
    Type(w.txtSearch, "nothing like it");
    EXPECT_EQ(w.txtTerm->Text(), ""); // no earlier term passes for the one found
    w.cmdUnlock->Push();
    EXPECT_TRUE(w.cmdNew->Enabled());
    EXPECT_FALSE(w.cmdSave->Enabled());
    EXPECT_FALSE(w.cmdDelete->Enabled());
    Type(w.txtDef, "Not to be written.");
    EXPECT_FALSE(w.cmdSave->Enabled());
    EXPECT_TRUE(w.cmdNew->Enabled()) << "a new term can still be added";
    // Update is pushed by code, then the lock is closed and reopened and Delete is pushed. Across
    // these pushes exactly one message, kNothingStored, is expected, and no delete question.
    w.cmdSave->Push(); // pressed by code all the same
    w.cmdUnlock->Push();
    w.cmdUnlock->Push();
    w.cmdDelete->Push();
    EXPECT_EQ(Modal().MessageTexts(), QStringList{kNothingStored});
    EXPECT_EQ(StoredTerms(), kStoredOrder);
    EXPECT_EQ(DefinitionOf("Tachycardia"), "Tachycardia means something.");
}

// What no term shown took away comes back with the next term shown, unless
// the lock has been closed meanwhile.
TEST_F(LibraryTest, UpdateAndDeleteComeBackWithTheNextTermShown)
{
    // Each case starts unlocked with a search that finds nothing and may close the lock. It then
    // shows Apnea one way and checks which edit buttons come back.
    struct Case {
        const char* name;
        bool lockedMeanwhile;
        void (*show)(frmTerms& w);
        bool update; // offered afterwards
        bool remove;
    };
    const Case cases[] = {
        {"found by a search", false, [](frmTerms& w) { Type(w.txtSearch, "apnea"); }, true, true},
        {"chosen in the list", false, [](frmTerms& w) { Choose(w.List1, "Apnea"); }, true, true},
        {"found with the lock closed", true, [](frmTerms& w) { Type(w.txtSearch, "apnea"); }, false, false},
        // a choice in the list offers Delete, as it always does
        {"chosen with the lock closed", true, [](frmTerms& w) { Choose(w.List1, "Apnea"); }, false, true},
    };
    // Each case ends by closing and flushing the window, so the next Library() call starts from a
    // new window.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmTerms& w = Library();
        w.cmdUnlock->Push();
        Type(w.txtSearch, "nothing like it");
        ASSERT_FALSE(w.cmdSave->Enabled());
        ASSERT_FALSE(w.cmdDelete->Enabled());
        if (c.lockedMeanwhile)
            w.cmdUnlock->Push();
        c.show(w);
        EXPECT_EQ(w.txtTerm->Text(), "Apnea");
        EXPECT_EQ(w.cmdSave->Enabled(), c.update);
        EXPECT_EQ(w.cmdDelete->Enabled(), c.remove);
        w.Close();
        fw::registry::FlushClosed();
    }
}

TEST_F(LibraryTest, NewTwiceRaisesTheCountAndDeleteSetsItBack)
{
    frmTerms& w = Library();
    w.cmdUnlock->Push();
    w.cmdNew->Push();
    w.cmdNew->Push();
    // Two presses of New raise the count to 8 with nothing stored. Deleting Apnea then sets it to
    // 5, the rows actually left, not 8 minus 1.
    EXPECT_EQ(w.txtCount->Text(), "8");
    Choose(w.List1, "Apnea");
    Modal().AnswerYes();
    w.cmdDelete->Push();
    EXPECT_EQ(w.txtCount->Text(), "5");
}

TEST_F(LibraryTest, ReadStopsSpeechThenSpeaksTermAndDefinition)
{
    frmTerms& w = Library();
    Choose(w.List1, "Apnea");
    Type(w.txtDef, "Not stored yet");
    w.cmdRead->Push();
    // A single space is spoken first with the second flag true, then the term and the definition.
    // The definition is the card's typed text, not the stored one.
    EXPECT_EQ(Speech().Calls(),
              (std::vector<fw::Utterance>{{" ", true}, {"Apnea !", false}, {"Not stored yet .", false}}));
}

TEST_F(LibraryTest, ExitClosesTheWindowAndShowBuildsItAfresh)
{
    frmTerms& w = Library();
    Choose(w.List1, "Apnea");
    w.cmdExit->Push();
    EXPECT_TRUE(w.Closed());
    fw::registry::FlushClosed();
    // After Exit and a flush, Library() gives a window that again has no row chosen and shows
    // Tachycardia.
    EXPECT_EQ(Library().List1->ListIndex(), -1);
    EXPECT_EQ(Library().txtTerm->Text(), "Tachycardia");
}

TEST_F(LibraryTest, CreateCustomTestOpensTheBuilderBesideTheLibrary)
{
    frmTerms& w = Library();
    // The library must stay visible while the builder opens.
    w.cmdCreate->Push();
    ASSERT_TRUE(fw::IsOpen<frmVocab>());
    EXPECT_TRUE(Builder().Visible());
    EXPECT_TRUE(w.Visible());
}

} // namespace
} // namespace terms_test
