// The skill-sheet window's Print: a fixed part of the chosen sheet, its top
// left 2000 x 1200 pixels, onto 1200 x 700 points at the page's top left (3/5
// across, 7/12 down, whatever the picture's size). A sheet smaller than that
// part prints whole at that scale; nothing is drawn beyond its edges.
#include "framework/printer.h"
#include "studyaids/frm_skill.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kSourceWidth = 2000;
constexpr int kSourceHeight = 1200;
constexpr int kPageWidth = 1200;
constexpr int kPageHeight = 700;
} // namespace

void frmSkill::cmdPrint_Action()
{
    const auto job = fw::OpenPrinterDialog();
    if (!job)
        return;
    // A sheet missing from "Pictures" prints nothing: the job puts out no page.
    const QImage sheet = SheetPicture(txtImage->Text());
    if (sheet.isNull())
        return;
    const int width = std::min(sheet.width(), kSourceWidth);
    const int height = std::min(sheet.height(), kSourceHeight);
    const QImage part = width == sheet.width() && height == sheet.height() ? sheet : sheet.copy(0, 0, width, height);
    job->Page().DrawPicture(part, 0, 0, int(std::lround(double(width) * kPageWidth / kSourceWidth)),
                            int(std::lround(double(height) * kPageHeight / kSourceHeight)));
}
