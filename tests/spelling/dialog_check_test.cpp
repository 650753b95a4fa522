// The dialog check: the walk from the last word back, the context line, and
// Skip, Ignore, Replace and "+" on a card with several misspellings.
#include "checking_window.h"

#include "framework/windows.h"
#include "spelling/magic_speller.h"
#include "spelling/magic_speller_interface_wnd.h"

#include <QDir>
#include <QFile>

using namespace MagicSpeller;

// Fixture for the dialog check. start sets the areas to check and then fetches the dialog through
// fw::Win. The tests expect the first misspelling to be shown as soon as start returns, and
// MagicSpeller_fieldsToCheck to be empty again once the check ends or is cancelled.
class DialogCheck : public CheckingTest {
protected:
    // Starts a check on the areas as the Spell button does, without the modal loop.
    MagicSpellerInterfaceWnd& start(const QList<fw::TextArea*>& areas)
    {
        MagicSpeller_fieldsToCheck = areas;
        return fw::Win<MagicSpellerInterfaceWnd>();
    }
    MagicSpellerInterfaceWnd& dialog() { return fw::Win<MagicSpellerInterfaceWnd>(); }
    // The word under check, read from the dialog's word field; at the end it reads "spell check
    // complete".
    QString shown() { return dialog().theWordEF->Text(); }
    QString context() { return dialog().contextFld->Text(); }
    QByteArray userDict() const
    {
        QFile file(userDictPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(DialogCheck, WalksTheAreasInOrderAndEachTextFromItsLastWord)
{
    frmChecking& w = window();
    w.txtQuestion->SetText("teh question");
    w.txtA->SetText("wrold");
    w.txtC->SetText("hello qq zz");
    w.txtNotes->SetText("notz");
    start(w.CardAreas());

    QStringList seen;
    // Skip stays enabled only while a word is shown. The loop therefore collects every stop until
    // the completion text.
    while (dialog().skipBtn->Enabled()) {
        seen << shown();
        dialog().skipBtn->Push();
    }
    // Within each area the walk runs from the last word back, so "zz" comes before "qq". txtB and
    // txtD are empty and give no stops, and the correct word "question" is passed over.
    EXPECT_EQ(seen, (QStringList{"teh", "wrold", "zz", "qq", "notz"}));
    EXPECT_EQ(shown(), "spell check complete");
    EXPECT_TRUE(MagicSpeller_fieldsToCheck.isEmpty());
}

TEST_F(DialogCheck, ShowsTheWordInItsContextAndSelectsItInItsArea)
{
    frmChecking& w = window();
    w.txtQuestion->SetText("Please check the spelling of every answre before you save the question card.");
    w.txtA->SetText("Teh patient is breathing.");
    start({w.txtQuestion, w.txtA});

    EXPECT_EQ(shown(), "answre");
    // The context here is 21 characters before the word, the 6-letter word itself, and 19 after,
    // with "..." on both sides.
    EXPECT_EQ(context(), "...he spelling of every answre before you save th...");
    EXPECT_EQ(w.txtQuestion->SelStart(), 35);
    EXPECT_EQ(w.txtQuestion->SelLength(), 6);

    dialog().skipBtn->Push();
    EXPECT_EQ(shown(), "Teh");
    // "Teh" starts the text and the whole short sentence fits, yet "..." still opens and closes
    // the context.
    EXPECT_EQ(context(), "...Teh patient is breathing....") << "opened and closed with marks at the text's start too";
    EXPECT_EQ(w.txtA->SelStart(), 0);
    EXPECT_EQ(w.txtA->SelLength(), 3);
}

TEST_F(DialogCheck, FindsWordsAtTheirTrueOffsetsWhateverSeparatesThem)
{
    frmChecking& w = window();
    w.txtA->SetText("ab  cd, ef\rgh");
    start({w.txtA});
    struct Expected {
        const char* word;
        int start;
    };
    // Offsets in "ab  cd, ef\rgh": a double space, a comma with a space, and a carriage return
    // each part words. The walk runs from gh at 11 back to ab at 0.
    for (const Expected& e : {Expected{"gh", 11}, Expected{"ef", 8}, Expected{"cd", 4}, Expected{"ab", 0}}) {
        EXPECT_EQ(shown(), e.word);
        EXPECT_EQ(w.txtA->SelStart(), e.start) << e.word;
        EXPECT_EQ(w.txtA->SelText(), e.word);
        dialog().skipBtn->Push();
    }
    EXPECT_EQ(shown(), "spell check complete");
}

TEST_F(DialogCheck, ReplaceChangesOnlyTheOccurrenceShownAndTheEarlierOneComesNext)
{
    frmChecking& w = window();
    w.txtA->SetText("teh cafe and teh patient");
    start({w.txtA});
    ASSERT_EQ(shown(), "teh");
    // The second "teh" starts at 13, after "teh cafe and ". Only that occurrence is replaced; the
    // one at 0 is reached later.
    EXPECT_EQ(w.txtA->SelStart(), 13);
    dialog().replacementEF->SetText("the");
    dialog().replaceBtn->Push();
    EXPECT_EQ(w.txtA->Text(), "teh cafe and the patient");
    EXPECT_EQ(shown(), "and") << "the word before is shown next";
    dialog().skipBtn->Push();
    EXPECT_EQ(shown(), "teh");
    EXPECT_EQ(w.txtA->SelStart(), 0);
    dialog().replacementEF->SetText("then");
    dialog().replaceBtn->Push();
    EXPECT_EQ(w.txtA->Text(), "then cafe and the patient");
    EXPECT_EQ(shown(), "spell check complete");
}

TEST_F(DialogCheck, AReplacementTakesTheAreasNormalColour)
{
    frmChecking& w = window();
    type(w.txtA, "teh wrold ");
    ASSERT_EQ(marks(w.txtA), "rrr.rrrrr.");
    // Opening the check selects "wrold", the last misspelling, and leaves the colours as typing
    // set them.
    start({w.txtA});
    ASSERT_EQ(w.txtA->SelText(), "wrold");
    EXPECT_EQ(marks(w.txtA), "rrr.rrrrr.") << "selecting the word checked nothing in the area";
    dialog().replacementEF->SetText("world");
    dialog().replaceBtn->Push();
    EXPECT_EQ(w.txtA->Text(), "teh world ");
    // The replacement "world" takes the normal colour. "teh" has not been reached yet and stays
    // red.
    EXPECT_EQ(marks(w.txtA), "rrr.......");
}

TEST_F(DialogCheck, ReplaceWithNothingDoesNothing)
{
    frmChecking& w = window();
    w.txtA->SetText("hello teh");
    start({w.txtA});
    // An empty replacement leaves both the text and the dialog where they were.
    replaceWord(QString());
    EXPECT_EQ(w.txtA->Text(), "hello teh");
    EXPECT_EQ(shown(), "teh") << "the word stays shown";
}

TEST_F(DialogCheck, IgnoredWordsPassInAnyCaseForTheRestOfTheRun)
{
    frmChecking& w = window();
    w.txtA->SetText("TEH patient teh wrold Teh");
    start({w.txtA});
    ASSERT_EQ(shown(), "Teh");
    // Ignoring "Teh" also passes "teh" and "TEH" for the rest of the run, so the next stop is
    // "wrold".
    dialog().ignoreBtn->Push();
    EXPECT_EQ(shown(), "wrold");
    dialog().skipBtn->Push();
    EXPECT_EQ(shown(), "spell check complete");
    dialog().cancelBtn->Push();

    // A later check of another text.
    w.txtB->SetText("teh");
    start({w.txtB});
    EXPECT_EQ(shown(), "spell check complete");
    // The ignore list outlives the cancelled run and matches in any case.
    EXPECT_TRUE(ignoringWord("tEH"));
}

TEST_F(DialogCheck, SkippedWordsStopTheCheckAgainWhereverTheyOccur)
{
    frmChecking& w = window();
    w.txtA->SetText("teh hello teh");
    w.txtB->SetText("teh");
    start({w.txtA, w.txtB});
    QStringList where;
    while (dialog().skipBtn->Enabled()) {
        where << QString::number(MagicSpeller_fieldsToCheck.size()) + ":" + QString::number(checkedStringWordStart);
        dialog().skipBtn->Push();
    }
    EXPECT_EQ(where, (QStringList{"2:10", "2:0", "1:0"}));
}

TEST_F(DialogCheck, AddLearnsTheWordAsOneLineAndItPassesAtOnceAlsoEarlierInTheText)
{
    frmChecking& w = window();
    type(w.txtA, "zelt hello zelt wrold ");
    start({w.txtA});
    ASSERT_EQ(shown(), "wrold");
    dialog().skipBtn->Push();
    ASSERT_EQ(shown(), "zelt");
    // "zelt" here is the second occurrence, at 11. After Add, the earlier "zelt" at 0 passes at
    // once, and its recolouring is read at offsets 11 to 14.
    dialog().addBtn->Push();
    EXPECT_EQ(userDict(), QByteArray("zelt\n"));
    EXPECT_EQ(shown(), "spell check complete") << "the earlier zelt passes now";
    EXPECT_EQ(w.txtA->Text(), "zelt hello zelt wrold ");
    EXPECT_EQ(marks(w.txtA).mid(11, 4), "....") << "the word is shown in the normal colour";
    EXPECT_FALSE(wordSpelledWrong("zelt", false));
}

TEST_F(DialogCheck, AddRefusesAWordThatWouldNotBeOneLineAndTheCheckGoesOn)
{
    frmChecking& w = window();
    w.txtA->SetText("hello\tqq wrold");
    start({w.txtA});
    ASSERT_EQ(shown(), "wrold");
    dialog().skipBtn->Push();
    ASSERT_EQ(shown(), "hello\tqq") << "a tab does not part words";
    // A word holding a tab cannot be one line in the file, so Add refuses it with the Refused
    // message and the walk moves on.
    dialog().addBtn->Push();
    EXPECT_EQ(userDict(), QByteArray());
    EXPECT_EQ(modal_.MessageTexts(), QStringList{learningMessage(Learning::Refused)});
    EXPECT_EQ(shown(), "spell check complete");
}

TEST_F(DialogCheck, AddThatCannotOpenTheUserDictionarySaysSoAndTheCheckGoesOn)
{
    frmChecking& w = window();
    w.txtA->SetText("zelt wrold");
    MagicSpellerUserDictLoc = QDir(appFolder()).filePath("missing folder/MagicSpeller user dict");
    start({w.txtA});
    dialog().addBtn->Push();
    EXPECT_EQ(modal_.MessageTexts(),
              QStringList{"The user dictionary could not be opened. The word has not been learned."});
    // When the user dictionary cannot be opened, the check does not move on and "zelt" is still
    // shown.
    EXPECT_EQ(shown(), "zelt");
}

TEST_F(DialogCheck, ClosingInTheMiddleKeepsTheCorrectionsAndTheNextCheckStartsAtTheFirstArea)
{
    frmChecking& w = window();
    w.txtQuestion->SetText("hello teh");
    w.txtA->SetText("wrold");
    start({w.txtQuestion, w.txtA});
    dialog().replacementEF->SetText("the");
    dialog().replaceBtn->Push();
    ASSERT_EQ(shown(), "wrold");
    dialog().cancelBtn->Push();
    // Cancel closes the dialog, keeps the correction already made, and clears the areas list and
    // the string under check. The next start then begins fresh at its first area.
    EXPECT_FALSE(fw::IsOpen<MagicSpellerInterfaceWnd>());
    EXPECT_EQ(w.txtQuestion->Text(), "hello the");
    EXPECT_TRUE(MagicSpeller_fieldsToCheck.isEmpty());
    EXPECT_TRUE(checkedStringText.isEmpty());

    start({w.txtA});
    EXPECT_EQ(shown(), "wrold");
}

TEST_F(DialogCheck, NoSuggestionsShowsItsRow)
{
    frmChecking& w = window();
    w.txtA->SetText("qqqqqqqqq");
    start({w.txtA});
    ASSERT_EQ(dialog().suggestionsLst->ListCount(), 1);
    EXPECT_EQ(dialog().suggestionsLst->List(0), "no suggestions");
    // The single "no suggestions" row is shown with nothing selected.
    EXPECT_EQ(dialog().suggestionsLst->ListIndex(), -1);
}

TEST_F(DialogCheck, StringModeHandsBackTheCorrectedStringsInOrder)
{
    // String mode checks strings instead of areas. "hello" has no misspelling, so after "answre"
    // the walk goes to the third string's last word.
    MagicSpeller_stringsToCheck = {"Please check the spelling of every answre before you save the question card.",
                                   "hello", "teh wrold"};
    fw::Win<MagicSpellerInterfaceWnd>();
    EXPECT_EQ(shown(), "answre");
    // The window here is wider than in area mode for the same sentence: 26 characters before the
    // word and 24 after.
    EXPECT_EQ(context(), "...eck the spelling of every answre before you save the que...");
    replaceWord("answer");
    EXPECT_EQ(shown(), "wrold");
    replaceWord("world");
    EXPECT_EQ(shown(), "teh");
    dialog().cancelBtn->Push(); // closed in the middle: the string in progress is kept as it is
    // Every string comes back in its input order: corrected, untouched, or half-done as it stood
    // at Cancel.
    EXPECT_EQ(MagicSpeller_checkedStrings,
              (QStringList{"Please check the spelling of every answer before you save the question card.", "hello",
                           "teh world"}));
    EXPECT_TRUE(MagicSpeller_stringsToCheck.isEmpty());
}
