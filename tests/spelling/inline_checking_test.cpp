// Checking as the user types: a word is marked when the key after it ends
// it, and loses its mark when it is worked on or corrected.
#include "tests/support/case_printer.h"
#include "checking_window.h"

#include "spelling/magic_speller.h"

using namespace MagicSpeller;

class InlineChecking : public CheckingTest {};

TEST_F(InlineChecking, AMisspellingEndedByABlankTurnsRedAndWhatFollowsIsTypedInTheNormalColour)
{
    frmChecking& w = window();
    type(w.txtA, "teh ");
    EXPECT_EQ(marks(w.txtA), "rrr.");
    EXPECT_EQ(w.txtA->SelStart(), 4) << "the caret stays after the blank";
    EXPECT_EQ(w.txtA->SelLength(), 0);

    type(w.txtA, "patient.");
    EXPECT_EQ(w.txtA->Text(), "teh patient.");
    EXPECT_EQ(marks(w.txtA), "rrr.........");
}

TEST_F(InlineChecking, OnlyKeysThatEndAWordCheckIt)
{
    struct Case {
        const char* typed;
        const char* marks;
    };
    const Case cases[] = {
        {"teh ", "rrr."},   {"teh,", "rrr."},     {"teh)", "rrr."}, {"teh-", "rrrr"}, // the hyphen belongs to the word
        {"teh\r", "...."},  {"teh\t", "..."},     {"teh?", "...."}, {"teh'", "...."},
        {"the ", "...."},   {"x ", ".."},         {"teh", "..."},   {"teh? ", "rrr.."}, // a blank after "?" checks it
        {"teh?!", "rrr.."}, {"teh?? ", "......"},
    };
    frmChecking& w = window();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        w.txtB->SetText(QString());
        type(w.txtB, QString::fromLatin1(c.typed));
        EXPECT_EQ(marks(w.txtB), QString::fromLatin1(c.marks));
    }
}

TEST_F(InlineChecking, CorrectingAMarkedWordClearsTheMark)
{
    frmChecking& w = window();
    type(w.txtA, "teh patient");
    ASSERT_EQ(marks(w.txtA), "rrr........");

    // Into the word: it loses its mark while it is worked on.
    click(w.txtA, 2);
    EXPECT_EQ(marks(w.txtA), "...........");
    // Away again without a change: it is checked again.
    click(w.txtA, 9);
    EXPECT_EQ(marks(w.txtA), "rrr........");

    // Corrected: "teh" becomes "the" and stays unmarked once the caret leaves it.
    click(w.txtA, 3);
    type(w.txtA, "\b\bhe");
    click(w.txtA, 9);
    EXPECT_EQ(w.txtA->Text(), "the patient");
    EXPECT_EQ(marks(w.txtA), "...........");
}

TEST_F(InlineChecking, BackspaceNeverMarksAWord)
{
    frmChecking& w = window();
    type(w.txtA, "teh patiant ");
    ASSERT_EQ(marks(w.txtA), "rrr.rrrrrrr.");
    // The last character deleted: its former place lies beyond the text, and
    // what is left of the red word stays red.
    type(w.txtA, "\b");
    EXPECT_EQ(marks(w.txtA), "rrr.rrrrrrr");
    // Into "teh": it is worked on, and "patiant", which the caret left, is checked.
    click(w.txtA, 3);
    EXPECT_EQ(marks(w.txtA), "....rrrrrrr");
    // A Backspace gives the word at the caret's former place the normal
    // colour, misspelled as it is.
    type(w.txtA, "\b");
    EXPECT_EQ(w.txtA->Text(), "te patiant");
    EXPECT_EQ(marks(w.txtA), "..........");
}

TEST_F(InlineChecking, ArrowKeysMoveTheMarkLikeClicks)
{
    frmChecking& w = window();
    type(w.txtA, "teh cat");
    click(w.txtA, 5);
    type(w.txtA, "<<<<"); // into "teh", from its end
    EXPECT_EQ(w.txtA->SelStart(), 1);
    EXPECT_EQ(marks(w.txtA).left(3), "...");
    type(w.txtA, ">>>>");
    EXPECT_EQ(marks(w.txtA).left(3), "rrr");
}

TEST_F(InlineChecking, ASelectionTakesTheNormalColourAndCommandAChecksNothing)
{
    frmChecking& w = window();
    type(w.txtA, "teh wrold ");
    ASSERT_EQ(marks(w.txtA), "rrr.rrrrr.");
    select(w.txtA, 2, 4);
    EXPECT_EQ(marks(w.txtA), "rr....rrr.");

    type(w.txtC, "teh ");
    typeCommand(w.txtC, QLatin1Char('a'));
    EXPECT_EQ(w.txtC->SelStart(), 0);
    EXPECT_EQ(w.txtC->SelLength(), 4);
}

TEST_F(InlineChecking, OneLetterWordsAndEmptyAreasAreNeverMarked)
{
    frmChecking& w = window();
    type(w.txtA, "q ");
    EXPECT_EQ(marks(w.txtA), "..");
    type(w.txtA, "\b\b");
    EXPECT_TRUE(w.txtA->Text().isEmpty());
    type(w.txtA, "z");
    EXPECT_EQ(marks(w.txtA), ".");
}

TEST_F(InlineChecking, NothingIsMarkedWithoutADictionary)
{
    MagicSpellerDB.reset();
    frmChecking& w = window();
    type(w.txtA, "teh wrold ");
    EXPECT_EQ(marks(w.txtA), "..........");
}

TEST_F(InlineChecking, TheChosenTextColourIsKeptForWordsThatPass)
{
    frmChecking& w = window();
    w.txtA->SetTextColor(QColor(0, 0, 200));
    type(w.txtA, "teh patient ");
    EXPECT_EQ(marks(w.txtA), "rrr.........");
    EXPECT_EQ(w.txtA->TextColorAt(5), QColor(0, 0, 200));
}

TEST_F(InlineChecking, TheOwnerSeesEveryKeyAndTheAreaStillTakesIt)
{
    frmChecking& w = window();
    type(w.txtNotes, "ab c");
    EXPECT_EQ(w.keysSeen, (QStringList{"a", "b", " ", "c"}));
    EXPECT_EQ(w.txtNotes->Text(), "ab c");
}

// ---- the word at a position, found whole

struct WordAt {
    const char* text;
    int position;
    const char* word;
    int start;
};
using test_support::PrintTo;

class WordUnderTheCaret : public CheckingTest, public ::testing::WithParamInterface<WordAt> {};

TEST_P(WordUnderTheCaret, IsFoundWhole)
{
    const WordAt& c = GetParam();
    frmChecking& w = window();
    w.txtA->SetText(QString::fromUtf8(c.text));
    theField = w.txtA;
    originPos = c.position;
    getThisWord();
    EXPECT_EQ(thisWord, QString::fromUtf8(c.word));
    EXPECT_EQ(w.txtA->SelStart(), c.start);
    EXPECT_EQ(w.txtA->SelLength(), thisWord.size());
}

const std::string kLongWord(70, 'x');
const std::string kLongText = std::string(40, 'a') + " " + kLongWord + " end";

INSTANTIATE_TEST_SUITE_P(
    Positions, WordUnderTheCaret,
    ::testing::Values(WordAt{"hello world", 0, "hello", 0}, WordAt{"hello world", 3, "hello", 0},
                      WordAt{"hello world", 5, "hello", 0}, WordAt{"hello world", 6, "world", 6},
                      WordAt{"hello world", 11, "world", 6},
                      // One separator back: the word before it.
                      WordAt{"hello  world", 6, "hello", 0}, WordAt{"wrnog? ", 6, "wrnog", 0},
                      WordAt{"wrnog?", 6, "wrnog", 0}, WordAt{"hello   world", 7, "", 7},
                      WordAt{"hello world", 12, "", 11},
                      // A final word is checked as itself, near or far from the start.
                      WordAt{"The patient was given a cup of cafe au lait, then café", 54, "café", 50},
                      WordAt{"The patient was given a cup of coffee and then vitamin B12", 58, "B12", 55},
                      WordAt{"The patient was given a cup of coffee and then vitamin B12", 55, "B12", 55},
                      WordAt{"(see p. 5)", 4, "see", 1}, WordAt{"well-known", 9, "well-known", 0},
                      WordAt{kLongText.c_str(), 100, kLongWord.c_str(), 41},
                      WordAt{kLongText.c_str(), 41, kLongWord.c_str(), 41}));
