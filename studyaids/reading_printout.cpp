// The reading window's Print: the loaded questions from the first, each with
// its correct option alone (all four when option D reads "All the above.")
// and its notes, on the printing centre's page frame, title, type and
// colours. The list with every option, answer and notes comes first when the
// window shows all answers. The test window is left on its question.
#include "framework/text.h"
#include "framework/windows.h"
#include "printcentre/frm_build.h"
#include "printcentre/question_printout.h"
#include "studyaids/frm_read.h"
#include "testwindow/frm_main.h"

namespace {

// Below a single option line two blank lines; below option D alone, one.
void OptionLines(printing::PrintedPages& pages, const frmMain& test)
{
    const QString answer = test.txtAnswer->Text();
    const std::pair<const char*, fw::TextEdit*> options[] = {
        {"A) ", test.txtA}, {"B) ", test.txtB}, {"C) ", test.txtC}, {"D) ", test.txtD}};
    for (int i = 0; i < 3; ++i) {
        if (fw::Same(answer, QString(QChar(u'A' + i)))) {
            pages.BodyLine(QString::fromLatin1(options[i].first) + options[i].second->Text(), 2);
            return;
        }
    }
    if (!fw::Same(answer, QStringLiteral("D")))
        return;
    if (fw::Same(test.txtD->Text(), QStringLiteral("All the above."))) {
        for (int i = 0; i < 4; ++i)
            pages.BodyLine(QString::fromLatin1(options[i].first) + options[i].second->Text(), i == 3 ? 2 : 0);
        return;
    }
    pages.BodyLine(QStringLiteral("D) ") + test.txtD->Text(), 1);
}

} // namespace

void frmRead::cmdPrint_Action()
{
    if (txtGuide->Text() == QLatin1String("Show All")) {
        frmBuild& centre = fw::Win<frmBuild>();
        centre.Show();
        centre.PrintAnswersAndNotes();
    }
    frmMain& test = fw::Win<frmMain>();
    // The printing centre opens (for its settings) only once a printer is chosen.
    printing::PrintLoadedQuestions(20, [&test](printing::PrintedPages& pages, const QString& itemLine) {
        pages.BodyLine(itemLine, 1);
        OptionLines(pages, test);
        pages.BodyLine(QStringLiteral("Notes) ") + test.txtNotes->Text(), 1);
    });
}
