// "Print Question And Correct Answer": each question with only its correct
// option (all four when the answer is D and D reads "All the above.") and
// its notes.
#include "framework/windows.h"
#include "printcentre/frm_build.h"
#include "printcentre/question_printout.h"
#include "printing/centre_buttons.h"
#include "testwindow/frm_main.h"

namespace {

void PrintCorrectOption(printing::PrintedPages& pages, const frmMain& test)
{
    const QString answer = test.txtAnswer->Text();
    if (answer == QLatin1String("A")) {
        pages.BodyLine(QStringLiteral("A) ") + test.txtA->Text(), 2);
    } else if (answer == QLatin1String("B")) {
        pages.BodyLine(QStringLiteral("B) ") + test.txtB->Text(), 2);
    } else if (answer == QLatin1String("C")) {
        pages.BodyLine(QStringLiteral("C) ") + test.txtC->Text(), 2);
    } else if (answer == QLatin1String("D")) {
        if (test.txtD->Text() == QLatin1String("All the above.")) {
            pages.BodyLine(QStringLiteral("A) ") + test.txtA->Text());
            pages.BodyLine(QStringLiteral("B) ") + test.txtB->Text());
            pages.BodyLine(QStringLiteral("C) ") + test.txtC->Text());
            pages.BodyLine(QStringLiteral("D) ") + test.txtD->Text(), 2);
        } else {
            pages.BodyLine(QStringLiteral("D) ") + test.txtD->Text(), 1);
        }
    }
    // Any other answer letter has no option to print.
}

} // namespace

namespace printing {

void PrintCorrectAnswers(frmBuild& centre)
{
    PrintLoadedQuestions(centre, 20, [](printing::PrintedPages& pages, const QString& itemLine) {
        const frmMain& test = fw::Win<frmMain>();
        pages.BodyLine(itemLine, 1);
        PrintCorrectOption(pages, test);
        pages.BodyLine(QStringLiteral("Notes) ") + test.txtNotes->Text(), 1);
    });
}

} // namespace printing
