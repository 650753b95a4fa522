// "Print Question And Correct Answer": each question with only its correct
// option (all four when the answer is D and D reads "All the above.") and
// its notes.
#include "db/answer_letter.h"
#include "db/rows_view.h"
#include "printcentre/frm_build.h"
#include "printcentre/question_printout.h"
#include "printcentre/loaded_questions_walk.h"
#include "printing/centre_buttons.h"

namespace {

void PrintCorrectOption(printing::PrintedPages& pages, const db::RowsCopy& row)
{
    const int option = questions::OptionOf(row.Field(questions::Answer).StringValue());
    if (option == 0) {
        pages.BodyLine(QStringLiteral("A) ") + loaded_questions_walk::CardText(row, questions::A), 2);
    } else if (option == 1) {
        pages.BodyLine(QStringLiteral("B) ") + loaded_questions_walk::CardText(row, questions::B), 2);
    } else if (option == 2) {
        pages.BodyLine(QStringLiteral("C) ") + loaded_questions_walk::CardText(row, questions::C), 2);
    } else if (option == 3) {
        if (loaded_questions_walk::CardText(row, questions::D) == QLatin1String("All the above.")) {
            pages.BodyLine(QStringLiteral("A) ") + loaded_questions_walk::CardText(row, questions::A));
            pages.BodyLine(QStringLiteral("B) ") + loaded_questions_walk::CardText(row, questions::B));
            pages.BodyLine(QStringLiteral("C) ") + loaded_questions_walk::CardText(row, questions::C));
            pages.BodyLine(QStringLiteral("D) ") + loaded_questions_walk::CardText(row, questions::D), 2);
        } else {
            pages.BodyLine(QStringLiteral("D) ") + loaded_questions_walk::CardText(row, questions::D), 1);
        }
    }
    // Any other answer letter has no option to print.
}

} // namespace

namespace printing {

void PrintCorrectAnswers(frmBuild& centre)
{
    PrintLoadedQuestions(
        centre, 20, [](printing::PrintedPages& pages, const QString& itemLine, const db::RowsCopy& row) {
            pages.BodyLine(itemLine, 1);
            PrintCorrectOption(pages, row);
            pages.BodyLine(QStringLiteral("Notes) ") + loaded_questions_walk::CardText(row, questions::Memo), 1);
        });
}

} // namespace printing
