// The reading window's Print: the loaded questions from the first, each with
// its correct option alone (all four when option D reads "All the above.")
// and its notes, on the printing centre's page frame, title, type and
// colours. The list with every option, answer and notes comes first when the
// window shows all answers. The test window is left on its question.
#include "db/answer_letter.h"
#include "db/rows_view.h"
#include "framework/text.h"
#include "framework/windows.h"
#include "printcentre/frm_build.h"
#include "printcentre/question_printout.h"
#include "printcentre/loaded_questions_walk.h"
#include "studyaids/frm_read.h"

namespace {

using loaded_questions_walk::CardText;

// Below a single option line two blank lines; below option D alone, one.
void OptionLines(printing::PrintedPages& pages, const db::RowsCopy& row)
{
    const int option = questions::OptionOf(CardText(row, questions::Answer));
    const questions::Column options[] = {questions::A, questions::B, questions::C, questions::D};
    const auto line = [&row, &options](int i) {
        return QString(options[i].Name()) + QStringLiteral(") ") + CardText(row, options[i]);
    };
    if (option < 0)
        return;
    if (option < 3) {
        pages.BodyLine(line(option), 2);
        return;
    }
    if (fw::Same(CardText(row, questions::D), QStringLiteral("All the above."))) {
        for (int i = 0; i < 4; ++i)
            pages.BodyLine(line(i), i == 3 ? 2 : 0);
        return;
    }
    pages.BodyLine(line(3), 1);
}

} // namespace

void frmRead::cmdPrint_Action()
{
    if (txtGuide->Text() == QLatin1String("Show All")) {
        frmBuild& centre = fw::Win<frmBuild>();
        centre.Show();
        centre.PrintAnswersAndNotes();
    }
    // The printing centre opens (for its settings) only once a printer is chosen.
    printing::PrintLoadedQuestions(
        20, [](printing::PrintedPages& pages, const QString& itemLine, const db::RowsCopy& row) {
            pages.BodyLine(itemLine, 1);
            OptionLines(pages, row);
            pages.BodyLine(QStringLiteral("Notes) ") + CardText(row, questions::Memo), 1);
        });
}
