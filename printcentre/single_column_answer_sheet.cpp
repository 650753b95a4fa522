// The one-column answer sheet: a numbered line "N)  A B C D" for each loaded
// question, on pages whose later titles are the chapter of their first line.
#include "db/rows_view.h"
#include "framework/printer.h"
#include "framework/text.h"
#include "printcentre/centre_printout.h"
#include "printcentre/frm_build.h"
#include "printcentre/loaded_questions_walk.h"
#include "testwindow/frm_main.h"

namespace {

constexpr int kLeft = 50;
constexpr int kTop = 50;
constexpr int kWrap = 468;
constexpr int kReserveLines = 8;

// Title and footer line in the title colour, the page number in the text
// colour, which the lines then keep.
void SheetPageHead(fw::Graphics& g, const frmBuild& centre, const QString& title, int page)
{
    g.SetTextSize(15);
    g.SetForeColor(centre.recTitleColor->FillColor());
    g.DrawString(title, kLeft, 20, 0);
    g.SetTextSize(10);
    g.DrawString(QStringLiteral("Brindleway Software"), kLeft, 730, 0);
    g.SetForeColor(centre.recTextColor->FillColor());
    g.DrawString(fw::Format(page, QStringLiteral("0")), 300, 730, 0);
}

} // namespace

void frmBuild::AnswerSheet()
{
    printing::RunCentrePrintout(*this, [this](fw::PrintJob& job, frmMain& test) {
        int item = 0;
        int pageCounter = 0; // after page 1's head: the number of the next page
        int y = kTop;
        loaded_questions_walk::Progress progress(test);
        const auto line = [&](const db::RowsCopy& row) {
            fw::Graphics& g = job.Page();
            if (item == 0)
                g.SetTextSize(10);
            ++item;
            test.SetItemNumber(item);
            test.SetPageNumber(pageCounter);
            g.SetTextFont(txtFont->Text());
            if (pageCounter == 0) {
                test.SetPageNumber(1);
                SheetPageHead(g, *this, txtTestTitle->Text(), 1);
                pageCounter = 2;
            }
            const QString text = fw::Format(item, QStringLiteral("0")) + QStringLiteral(")  A B C D");
            // A new page when the line and eight text lines do not fit; a page
            // that has no line yet takes the line whatever its size.
            if (y > kTop && g.Height() < y + g.StringHeight(text, kWrap) + kReserveLines * g.TextHeight()) {
                job.NextPage();
                y = kTop;
                test.SetPageNumber(pageCounter);
                // The chapter of the row about to be printed titles the page.
                SheetPageHead(job.Page(), *this, loaded_questions_walk::FieldText(row, questions::Chapter), pageCounter);
                ++pageCounter;
            }
            fw::Graphics& page = job.Page();
            page.DrawString(text, kLeft, y, kWrap);
            y += page.StringHeight(text, kWrap) + page.TextHeight();
            progress.Show(row);
        };
        loaded_questions_walk::FromFirst(test, line, 1);
    });
}
