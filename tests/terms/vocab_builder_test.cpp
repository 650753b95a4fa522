// The vocabulary test builder: moving words between the glossary and the
// custom test, the duplicate question, Clear List, the spoken help, Print.
#include "tests/support/selected_rows.h"
#include "tests/support/case_printer.h"
#include "terms_fixture.h"

#include "framework/speech.h"
#include "framework/windows.h"
#include "printcentre/frm_build.h"

namespace terms_test {
namespace {

using BuilderTest = TermsTest;

// Vocab rows are added before the builder opens so it reads them; List1 still lists all 6 glossary
// terms, while List2 shows the test sorted, "Apnea" before "Cyanosis" although "Cyanosis" was
// added first.
TEST_F(BuilderTest, OpensOnTheGlossaryAndTheStoredTestBothSorted)
{
    AddVocabRow("Cyanosis", "Blue.");
    AddVocabRow("Apnea", "No breath.");
    frmVocab& w = Builder();
    EXPECT_EQ(w.List1->ListCount(), 6); // the words of the test are listed too
    EXPECT_EQ(w.List1->List(0), "Apnea");
    EXPECT_EQ(w.txtCountWords->Text(), "6");
    EXPECT_EQ(Rows(w.List2), (QStringList{"Apnea", "Cyanosis"}));
    EXPECT_EQ(w.txtCount->Text(), "2");
}

// The stored row takes the term's definition from the glossary; N and txtCount go to 1, while
// txtCountWords stays 6 although List1 lost a row.
TEST_F(BuilderTest, ADoubleClickMovesATermIntoTheTest)
{
    frmVocab& w = Builder();
    DoubleClick(w.List1, "Bradycardia");
    EXPECT_EQ(StoredTerms("Vocab"), QStringList{"Bradycardia"});
    EXPECT_EQ(test_support::Rows(Db().SQLSelect("SELECT Def FROM Vocab")).IdxField(1).StringValue(), "Bradycardia means something.");
    EXPECT_EQ(Rows(w.List2), QStringList{"Bradycardia"});
    EXPECT_FALSE(Rows(w.List1).contains("Bradycardia"));
    EXPECT_EQ(w.txtCount->Text(), "1");
    EXPECT_EQ(w.N, 1);
    EXPECT_EQ(w.txtCountWords->Text(), "6");
}

// List1 shows the padded glossary text " Apnea  ", but Vocab stores term and definition without
// the surrounding blanks.
TEST_F(BuilderTest, TheGlossaryTextIsStoredTrimmed)
{
    ASSERT_TRUE(Db().SQLExecute("UPDATE Terms SET terms = ' Apnea  ', def = ' Pause. ' WHERE terms = 'Apnea'"));
    frmVocab& w = Builder();
    DoubleClick(w.List1, " Apnea  ");
    EXPECT_EQ(StoredTerms("Vocab"), QStringList{"Apnea"});
    EXPECT_EQ(test_support::Rows(Db().SQLSelect("SELECT Def FROM Vocab")).IdxField(1).StringValue(), "Pause.");
    EXPECT_EQ(Rows(w.List2), QStringList{"Apnea"});
}

// One answer to the duplicate question: yes is the answer given, rows the number of Vocab rows
// expected after it.
struct DuplicateCase {
    bool yes;
    int rows;
};
using test_support::PrintTo;

class DuplicateTest : public BuilderTest, public ::testing::WithParamInterface<DuplicateCase> {};

TEST_P(DuplicateTest, ADuplicateIsAddedOnlyOnYes)
{
    // The earlier row is stored in lowercase, so the duplicate check matches "Apnea" regardless of
    // case.
    AddVocabRow("apnea", "Stored earlier in another case.");
    frmVocab& w = Builder();
    // Set before the double-click because the question is modal.
    GetParam().yes ? Modal().AnswerYes() : Modal().AnswerNo();
    DoubleClick(w.List1, "Apnea");
    ASSERT_EQ(
        Modal().MessageTexts(),
        QStringList{"You already have the word apnea in your vocabulary test.  Do you want a duplicate word added?"});
    EXPECT_EQ(Modal().Shown().front().buttons, fw::kYesNo | fw::kQuestionIcon);
    EXPECT_EQ(StoredTerms("Vocab").size(), GetParam().rows);
    EXPECT_EQ(w.List2->ListCount(), GetParam().rows);
    EXPECT_EQ(w.txtCount->Text(), QString::number(GetParam().rows));
    // On Yes the term leaves List1; on No it stays there.
    EXPECT_EQ(Rows(w.List1).contains("Apnea"), !GetParam().yes);
}

INSTANTIATE_TEST_SUITE_P(Answers, DuplicateTest, ::testing::Values(DuplicateCase{true, 2}, DuplicateCase{false, 1}));

// Removing a word appends it to the end of List1 instead of sorting it in, and clears txtTerms1.
TEST_F(BuilderTest, ADoubleClickInTheTestRemovesOneRowAndListsTheTermAgain)
{
    frmVocab& w = Builder();
    DoubleClick(w.List1, "Apnea");
    DoubleClick(w.List1, "Cyanosis");
    DoubleClick(w.List2, "Apnea");
    EXPECT_EQ(StoredTerms("Vocab"), QStringList{"Cyanosis"});
    EXPECT_EQ(Rows(w.List2), QStringList{"Cyanosis"});
    EXPECT_EQ(Rows(w.List1).last(), "Apnea"); // appended, not sorted in
    EXPECT_EQ(w.txtCount->Text(), "1");
    EXPECT_EQ(w.txtTerms1->Text(), "");
}

// With two equal rows one double-click deletes only one, and since List1 already lists "Apnea" it
// is not listed a second time.
TEST_F(BuilderTest, RemovingOneOfTwoEqualWordsDeletesOneRowAndListsTheTermOnce)
{
    AddVocabRow("Apnea", "first");
    AddVocabRow("Apnea", "second");
    frmVocab& w = Builder();
    w.List2->SetListIndex(0);
    w.List2->Raise("DoubleClick");
    EXPECT_EQ(StoredTerms("Vocab"), QStringList{"Apnea"});
    EXPECT_EQ(Rows(w.List1).count("Apnea"), 1); // the glossary has it once, the list shows it once
    EXPECT_EQ(w.txtCount->Text(), "1");
}

// A term deleted from Terms after the builder opened is not stored on a double-click; it just
// leaves List1.
TEST_F(BuilderTest, ATermGoneFromTheGlossaryIsSkipped)
{
    frmVocab& w = Builder();
    ASSERT_TRUE(Db().SQLExecute("DELETE FROM Terms WHERE terms = 'Apnea'"));
    DoubleClick(w.List1, "Apnea");
    EXPECT_TRUE(StoredTerms("Vocab").isEmpty());
    EXPECT_EQ(w.List2->ListCount(), 0);
    EXPECT_FALSE(Rows(w.List1).contains("Apnea"));
    EXPECT_EQ(w.txtCount->Text(), "0");
}

// A Vocab word with no glossary row is removed from the test and not put back in List1.
TEST_F(BuilderTest, AWordWhoseTermLeftTheGlossaryDoesNotComeBackToItsList)
{
    AddVocabRow("Retired", "No longer in the glossary.");
    frmVocab& w = Builder();
    DoubleClick(w.List2, "Retired");
    EXPECT_TRUE(StoredTerms("Vocab").isEmpty());
    EXPECT_FALSE(Rows(w.List1).contains("Retired"));
    EXPECT_EQ(w.List2->ListCount(), 0);
}

// With no row chosen, a double-click on either list stores and moves nothing.
TEST_F(BuilderTest, ADoubleClickBelowTheLastRowMovesNothing)
{
    frmVocab& w = Builder();
    w.List1->Raise("DoubleClick");
    w.List2->Raise("DoubleClick");
    EXPECT_TRUE(StoredTerms("Vocab").isEmpty());
    EXPECT_EQ(w.List1->ListCount(), 6);
}

// The count adds one to whatever txtCount shows: "7" becomes "8", and text that is no number
// counts as 0, so "many" becomes "1".
TEST_F(BuilderTest, TheCountFollowsItsOwnText)
{
    frmVocab& w = Builder();
    w.txtCount->SetText("7");
    DoubleClick(w.List1, "Apnea");
    EXPECT_EQ(w.txtCount->Text(), "8");
    w.txtCount->SetText("many");
    DoubleClick(w.List1, "Cyanosis");
    EXPECT_EQ(w.txtCount->Text(), "1");
}

// Two stored rows plus "Cyanosis" give 3; No keeps all 3, Yes empties Vocab and List2 and resets
// txtCount to "0".
TEST_F(BuilderTest, ClearListEmptiesTheTestOnYesOnly)
{
    AddVocabRow("Apnea", "x");
    AddVocabRow("Shock", "y");
    frmVocab& w = Builder();
    DoubleClick(w.List1, "Cyanosis");

    Modal().AnswerNo();
    w.cmdClear->Push();
    EXPECT_EQ(StoredTerms("Vocab").size(), 3);
    EXPECT_EQ(w.List2->ListCount(), 3);

    Modal().AnswerYes();
    w.cmdClear->Push();
    EXPECT_EQ(Modal().MessageTexts().last(),
              "Do you really want to delete this vocabulary test ?  This process cannot be undone.");
    EXPECT_TRUE(StoredTerms("Vocab").isEmpty());
    EXPECT_EQ(w.List2->ListCount(), 0);
    EXPECT_EQ(w.txtCount->Text(), "0");
    EXPECT_EQ(w.List1->ListCount(), 5);
    EXPECT_FALSE(Rows(w.List1).contains("Cyanosis")) << "the word moved in is listed again only at the next opening";

    w.Close();
    fw::registry::FlushClosed();
    EXPECT_EQ(Rows(Builder().List1).size(), 6);
    EXPECT_TRUE(Rows(Builder().List1).contains("Cyanosis"));
}

// Help queues three sentences without interrupting and turns its caption to "Stop"; pushing it
// again speaks one blank with interrupt set, which cuts the speech off, and the caption goes back
// to "Help".
TEST_F(BuilderTest, HelpSpeaksThreeSentencesAndStopStopsThem)
{
    frmVocab& w = Builder();
    w.cmdHelp->Push();
    EXPECT_EQ(w.cmdHelp->Caption(), "Stop");
    ASSERT_EQ(Speech().Calls().size(), 3u);
    for (const fw::Utterance& u : Speech().Calls())
        EXPECT_FALSE(u.interrupt);
    EXPECT_TRUE(Speech().Calls()[0].text.startsWith("To create and save a custom vocabulary test, double click"));
    EXPECT_TRUE(Speech().Calls()[0].text.contains("it will be transfered to the right list box"));
    EXPECT_TRUE(Speech().Calls()[2].text.endsWith("all words will be erased from your custom test."));

    Speech().Clear();
    w.cmdHelp->Push();
    EXPECT_EQ(Speech().Calls(), (std::vector<fw::Utterance>{{" ", true}}));
    EXPECT_EQ(w.cmdHelp->Caption(), "Help");
}

// Print hands over to the printing centre; the builder is closed, not just hidden.
TEST_F(BuilderTest, PrintOpensThePrintingCentreAndClosesTheBuilder)
{
    frmVocab& w = Builder();
    w.cmdPirint->Push();
    EXPECT_TRUE(fw::IsOpen<frmBuild>());
    EXPECT_TRUE(w.Closed());
}

// Exit closes the window but keeps what was stored in Vocab.
TEST_F(BuilderTest, ExitClosesTheBuilderAndLeavesTheTest)
{
    frmVocab& w = Builder();
    DoubleClick(w.List1, "Apnea");
    w.cmdExit->Push();
    EXPECT_TRUE(w.Closed());
    EXPECT_EQ(StoredTerms("Vocab"), QStringList{"Apnea"});
}

} // namespace
} // namespace terms_test
