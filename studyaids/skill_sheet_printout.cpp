// The skill-sheet window's Print: the chosen sheet on one page, as large as
// the page's printable area allows with its shape kept.
#include "framework/printer.h"
#include "studyaids/frm_skill.h"

#include <algorithm>

void frmSkill::cmdPrint_Action()
{
    const auto job = fw::OpenPrinterDialog();
    if (!job)
        return;
    // A sheet missing from "Pictures" prints nothing: the job puts out no page.
    const QImage sheet = SheetPicture(txtImage->Text());
    if (sheet.isNull())
        return;
    fw::Graphics& page = job->Page();
    const double scale = std::min(double(page.Width()) / sheet.width(), double(page.Height()) / sheet.height());
    page.DrawPicture(sheet, 0, 0, int(sheet.width() * scale), int(sheet.height() * scale));
}
