// The four question lists of "Choose Print Options", printed with "Build Test ".
#include "db/answer_letter.h"
#include "db/rows_view.h"
#include "printcentre/frm_build.h"
#include "printcentre/question_printout.h"
#include "printcentre/loaded_questions_walk.h"

namespace {

// What an item holds beyond the question and its four options.
struct ListLines {
    bool answer = false;
    bool notes = false;
};

// The item line and the options; then the answer and the notes as asked.
// Blank lines follow the question, option D, the answer and the notes.
void PrintList(frmBuild& centre, int titleY, ListLines lines)
{
    printing::PrintLoadedQuestions(
        centre, titleY, [lines](printing::PrintedPages& pages, const QString& itemLine, const db::RowsCopy& row) {
            pages.BodyLine(itemLine, 1);
            pages.BodyLine(QStringLiteral("A) ") + loaded_questions_walk::CardText(row, questions::A));
            pages.BodyLine(QStringLiteral("B) ") + loaded_questions_walk::CardText(row, questions::B));
            pages.BodyLine(QStringLiteral("C) ") + loaded_questions_walk::CardText(row, questions::C));
            pages.BodyLine(QStringLiteral("D) ") + loaded_questions_walk::CardText(row, questions::D), 1);
            if (lines.answer)
                pages.BodyLine(QStringLiteral("Answer -->  ") +
                                   questions::AnswerLetter(loaded_questions_walk::CardText(row, questions::Answer)),
                               1);
            if (lines.notes)
                pages.BodyLine(QStringLiteral("Notes) ") + loaded_questions_walk::CardText(row, questions::Memo), 1);
        });
}

} // namespace

void frmBuild::PrintQuestions()
{
    // Its title stands 20 points lower than the other lists'.
    PrintList(*this, 40, {});
}

void frmBuild::PrintAnswers()
{
    PrintList(*this, 20, {.answer = true});
}

void frmBuild::PrintNotesNoAnswers()
{
    PrintList(*this, 20, {.notes = true});
}

void frmBuild::PrintAnswersAndNotes()
{
    PrintList(*this, 20, {.answer = true, .notes = true});
}

// Any choice of list makes "Build Test " ready.
void frmBuild::optNoAnswers_Action()
{
    cmdBuild->SetEnabled(true);
}

void frmBuild::optAnswers_Action()
{
    cmdBuild->SetEnabled(true);
}

void frmBuild::optNotes_Action()
{
    cmdBuild->SetEnabled(true);
}

void frmBuild::optNotesAnswers_Action()
{
    cmdBuild->SetEnabled(true);
}

void frmBuild::cmdBuild_Action()
{
    if (Printing())
        return;
    if (optNotes->Value())
        PrintNotesNoAnswers();
    if (optNotesAnswers->Value())
        PrintAnswersAndNotes();
    if (optAnswers->Value())
        PrintAnswers();
    if (optNoAnswers->Value())
        PrintQuestions();
}
