/*
 * Builds the printing centre's page look from its controls and prints the test window's loaded
 * rows under it, each item numbered, counted into the test window and drawn by the caller's block.
 * Both PrintLoadedQuestions overloads hand PrintRows to RunCentrePrintout; they differ only in
 * whether the printing centre is passed in or supplied by the runner.
 */
#include "printcentre/question_printout.h"

#include "db/rows_view.h"
#include "framework/text.h"
#include "framework/windows.h"
#include "printcentre/centre_printout.h"
#include "printcentre/frm_build.h"
#include "printcentre/loaded_questions_walk.h"
#include "testwindow/frm_main.h"

namespace printing {

PageLook CentreLook(frmBuild& centre, int titleY)
{
    PageLook look;
    // The title is read through a reference each time a page head is drawn, so the centre must
    // outlive the printout, and a title edited meanwhile shows on later pages.
    look.title = [&centre] { return centre.txtTestTitle->Text(); };
    look.titleY = titleY;
    look.titleColor = centre.recTitleColor->FillColor();
    look.textColor = centre.recTextColor->FillColor();
    look.face = centre.txtFont->Text();
    look.bodySize = BodySize(centre.txtPrintFont->Text());
    return look;
}

namespace {

void PrintRows(fw::PrintJob& job, frmMain& test, frmBuild& centre, int titleY, const ItemBlock& block,
               ItemBreak itemBreak)
{
    PrintedPages pages(job, CentreLook(centre, titleY), *test.txtP);
    loaded_questions_walk::Progress progress(test);

    int item = 0;
    // The trailing 1 lets other events be handled after every row.
    loaded_questions_walk::FromFirst(
        test,
        [&](const db::RowsCopy& row) {
            // The item count starts afresh in each printout, so the first row prints as "1) ".
            ++item;
            test.SetItemNumber(item);
            test.SetPageNumber(pages.NextPageCounter());
            // The first item is measured in the page head's type, later ones in the body's.
            if (pages.PageNumber() == 0)
                pages.BeginFirstPage();
            else
                pages.Page().SetTextFont(pages.Look().face);
            const QString itemLine = fw::Format(item, QStringLiteral("0")) + QStringLiteral(") ") +
                loaded_questions_walk::CardText(row, questions::Question);
            if (itemBreak == ItemBreak::kItemLine)
                pages.BreakBeforeItem(itemLine);
            block(pages, itemLine, row);
            progress.Show(row);
        },
        1);
}

} // namespace

bool PrintLoadedQuestions(frmBuild& centre, int titleY, const ItemBlock& block, ItemBreak itemBreak)
{
    return RunCentrePrintout(
        centre, [&](fw::PrintJob& job, frmMain& test) { PrintRows(job, test, centre, titleY, block, itemBreak); });
}

bool PrintLoadedQuestions(int titleY, const ItemBlock& block, ItemBreak itemBreak)
{
    return RunCentrePrintout([&](fw::PrintJob& job, frmMain& test, frmBuild& centre) {
        PrintRows(job, test, centre, titleY, block, itemBreak);
    });
}

} // namespace printing
