// What the vocabulary test builder does: a double-click moves a word between
// the glossary's list and the custom test, stored at once; Clear List empties
// the test; Help speaks how; Print hands over to the printing centre.
#include "db/not_saved.h"
#include "db/transaction.h"
#include "desktop/read_or_tell.h"
#include "framework/dialogs.h"
#include "framework/list_fill.h"
#include "framework/speech.h"
#include "framework/text.h"
#include "framework/windows.h"
#include "printcentre/frm_build.h"
#include "terms/frm_terms.h"
#include "terms/frm_vocab.h"
#include "terms/term_queries.h"
#include "terms/window_connection.h"

// The library stays open and unchanged beside the builder.
void frmTerms::cmdCreate_Action()
{
    fw::Win<frmVocab>().Show();
}

void frmVocab::Event_Open()
{
    if (!terms::Reconnect(ZelD)) {
        Close();
        return;
    }
    // Not read: told, and the window, being opened, closes.
    if (!ListTerms() || !desktop::ReadOrTell(term_queries::AllVocab(ZelD), cs, QStringLiteral("The vocabulary test"))) {
        Close();
        return;
    }
    txtCountWords->SetText(fw::Format(rs.RecordCount(), QStringLiteral("0")));

    int words = 0;
    fw::ListFill test(*List2);
    for (; !cs.AtEOF() && test.Add(cs.Field(QStringLiteral("Terms")).StringValue()); cs.MoveNext())
        ++words;
    // Filled afresh meanwhile by other code: its rows stand.
    if (!test.Finish())
        return;
    txtCount->SetText(fw::Format(words, QStringLiteral("0")));
    List2->SortBy(0, true);
}

// Every term of the glossary, sorted; those already in the test too.
bool frmVocab::ListTerms()
{
    if (!desktop::ReadOrTell(term_queries::AllTerms(ZelD), rs, QStringLiteral("The terms")))
        return false;
    fw::ListFill glossary(*List1);
    for (; !rs.AtEOF() && glossary.Add(rs.Field(QStringLiteral("terms")).StringValue()); rs.MoveNext()) {
    }
    if (glossary.Finish())
        List1->SortBy(0, true);
    return true;
}

// Rows dropped here are not taken: the list has no drop handler.
void frmVocab::List1_Open() {}

void frmVocab::List1_Change()
{
    txtK->SetText(List1->Text());
}

void frmVocab::List2_Change()
{
    txtTerms1->SetText(List2->Text());
    txtK->SetText(List2->Text());
}

// Below the last row nothing is chosen, and nothing moves.
void frmVocab::List1_DoubleClick()
{
    if (List1->ListIndex() >= 0)
        AddWord(List1->Text());
}

void frmVocab::List2_DoubleClick()
{
    if (List2->ListIndex() >= 0)
        RemoveWord(List2->Text());
}

// The glossary row is copied, trimmed, into the test. A term the glossary no
// longer has leaves the list and adds nothing.
void frmVocab::AddWord(const QString& term)
{
    const int listRow = List1->ListIndex();
    txtK->SetText(term);
    if (!desktop::ReadOrTell(term_queries::VocabNamed(ZelD, term), rs, QStringLiteral("The vocabulary test")))
        return;
    txtCheck->SetText(rs.Field(QStringLiteral("terms")).StringValue());
    if (!rs.AtEOF() && fw::Same(txtCheck->Text(), txtK->Text())) {
        if (!fw::AskYesNo(QStringLiteral("You already have the word ") + txtCheck->Text() +
                          QStringLiteral(" in your vocabulary test.  Do you want a duplicate word added?")))
            return;
    }
    if (!desktop::ReadOrTell(term_queries::TermsNamed(ZelD, term), cs, QStringLiteral("The term")))
        return;
    if (cs.AtEOF()) {
        List1->RemoveRow(listRow);
        return;
    }
    txtTerms2->SetText(cs.Field(QStringLiteral("terms")).StringValue());
    txtDef2->SetText(cs.Field(QStringLiteral("def")).StringValue());
    const QString word = fw::Trim(txtTerms2->Text());
    if (!term_queries::InsertVocab(ZelD, word, fw::Trim(txtDef2->Text()))) {
        fw::TellFailure(db::NotSavedMessage(ZelD));
        return;
    }
    List2->AddRow(word);
    List1->RemoveRow(listRow);
    N = fw::ToInt32(fw::Val(txtCount->Text())) + 1;
    txtCount->SetText(fw::Format(N, QStringLiteral("0")));
}

// One test row of the word goes; the word comes back to the glossary's list
// when the glossary still has it and the list does not show it yet.
void frmVocab::RemoveWord(const QString& word)
{
    const int listRow = List2->ListIndex();
    txtK->SetText(word);
    if (!desktop::ReadOrTell(term_queries::VocabNamed(ZelD, word), rs, QStringLiteral("The vocabulary test")))
        return;
    if (!rs.AtEOF() && !term_queries::DeleteVocab(ZelD, rs.Field(QStringLiteral("ID")).StringValue().toLongLong())) {
        fw::TellFailure(db::NotSavedMessage(ZelD));
        return;
    }
    if (MissingFromList1(word))
        List1->AddRow(word);
    List2->RemoveRow(listRow);
    txtCount->SetText(fw::Format(fw::ToInt32(fw::Val(txtCount->Text())) - 1, QStringLiteral("0")));
}

bool frmVocab::MissingFromList1(const QString& term)
{
    int listed = 0;
    for (int row = 0; row < List1->ListCount(); ++row)
        if (fw::Same(List1->List(row), term))
            ++listed;
    // Not read: the list is left as it is.
    int stored = listed;
    if (!desktop::ReadOrTell(term_queries::TermCountNamed(ZelD, term), stored, QStringLiteral("The terms")))
        return false;
    return stored > listed;
}

// The whole test goes in one statement. The glossary's list is not refilled:
// the cleared words are listed there again at the next opening.
void frmVocab::cmdClear_Action()
{
    if (!fw::AskYesNo(
            QStringLiteral("Do you really want to delete this vocabulary test ?  This process cannot be undone.")))
        return;
    if (!db::AllOrNothing(ZelD, [this] { return term_queries::DeleteAllVocab(ZelD); })) {
        fw::TellFailure(db::NotSavedMessage(ZelD));
        return;
    }
    List2->DeleteAllRows();
    txtCount->SetText(QStringLiteral("0"));
}

// The caption says what the next press does; it stays "Stop" after the help
// has been spoken to its end.
void frmVocab::cmdHelp_Action()
{
    if (cmdHelp->Caption() == QStringLiteral("Help")) {
        cmdHelp->SetCaption(QStringLiteral("Stop"));
        fw::Speak(QStringLiteral("To create and save a custom vocabulary test, double click on a word in the left list "
                                 "box and it will be transfered to the right list box and be added to your test."),
                  false);
        fw::Speak(
            QStringLiteral(
                "To remove a word from the test, double click on the word you want to delete in the right list box."),
            false);
        fw::Speak(
            QStringLiteral("To start a new test, click on the clear list button and all words will be erased from "
                           "your custom test."),
            false);
    } else {
        fw::Speak(QStringLiteral(" "), true);
        cmdHelp->SetCaption(QStringLiteral("Help"));
    }
}

// The printing centre learns the test from the table alone.
void frmVocab::cmdPirint_Action()
{
    fw::Win<frmBuild>().Show();
    Close();
}

void frmVocab::cmdExit_Action()
{
    Close();
}
