#include "terms/frm_vocab.h"

#include "appearance/picture_resources.h"
#include "desktop/window_placement.h"

#include <QColor>

// A fixed window: its controls never move or scale.
void frmVocab::Layout()
{
    if (fw::PicturePtr backdrop = White())
        SetBackdrop(backdrop->Image());
    SetTitle(QStringLiteral("Create Vocabulary Test"));
    SetSize(703, 511);
    SetMinimumSize(64, 64);
    SetMaximumSize(32000, 32000);
    SetResizable(false);
    SetTitleButtons(/*closeBox=*/true, /*minimize=*/true, /*maximize=*/false);
    SetBackColor(QColor(255, 255, 255), false);
    desktop::CentreOnMainScreen(*this);
}

FW_DEFINE_CONTROLS(frmVocab, FRMVOCAB_CONTROLS)
