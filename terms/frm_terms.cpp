/*
 * Sets up the terminology library's window as a resizable, white frame centred on the main screen,
 * and defines its controls from the FRMTERMS_CONTROLS table.
 */
#include "terms/frm_terms.h"

#include "desktop/window_placement.h"

#include <QColor>

void frmTerms::Layout()
{
    SetTitle(QStringLiteral("Terminology Library"));
    SetSize(1115, 566);
    SetMinimumSize(64, 64);
    SetMaximumSize(32000, 32000);
    SetResizable(true);
    SetTitleButtons(/*closeBox=*/true, /*minimize=*/true, /*maximize=*/true);
    SetBackColor(QColor(255, 255, 255), true);
    desktop::CentreOnMainScreen(*this);
}

FW_DEFINE_CONTROLS(frmTerms, FRMTERMS_CONTROLS)
