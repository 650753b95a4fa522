// The hub's skin: the pop-up that chooses it, the picture stretched over the
// window, the colour sets of the labels standing on it and the colours of
// the two lists' rows. txtSkin holds the current skin's name.
#include "contents/frm_contents.h"

#include "framework/graphics.h"

#include <QColor>
#include <initializer_list>

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kGray(120, 125, 129);

} // namespace

void frmContents::cmbSkin_Change()
{
    const QString chosen = cmbSkin->Text();
    const appearance::Skin* skin = appearance::FindSkin(chosen);
    // The caption row (or anything else outside the table) is no choice.
    if (!skin)
        return;
    SetBackdrop(appearance::ImageOf(skin->hubPicture));
    ApplyLabelSet(skin->hubLabels);
    txtSkin->SetText(chosen);
    RepaintLists();

    // Stored only when there is a settings row to hold it; without one the
    // choice holds until the hub is closed.
    db::RecordSet settings = ZelD.SQLSelect(QStringLiteral("select * from Settings1"));
    if (!settings.AtEOF()) {
        settings.Edit();
        settings.Field(QStringLiteral("skin")).SetStringValue(txtSkin->Text().trimmed());
        settings.Update();
        ZelD.Commit();
    }
    Refresh();
}

void frmContents::RepaintLists()
{
    List1->Refresh();
    List2->Refresh();
}

void frmContents::Event_Paint(fw::Graphics& g)
{
    if (const appearance::Skin* skin = appearance::FindSkin(txtSkin->Text()))
        appearance::PaintStretched(g, skin->hubPicture, HasBackColor() ? BackColor() : QColor());
}

void frmContents::Event_Resized()
{
    Refresh();
}

void frmContents::Event_Resizing()
{
    Refresh();
}

void frmContents::ApplyLabelSet(appearance::LabelSet set)
{
    switch (set) {
    case appearance::LabelSet::kWhite: CallWhite(); break;
    case appearance::LabelSet::kBlack: CallBlack(); break;
    case appearance::LabelSet::kMixed: CallMixColors(); break;
    }
}

namespace {

// The seventeen labels on the skin; the chapter-management panel's four
// stay black in the mixed set.
void ColourLabels(frmContents& w, const QColor& colour, const QColor& panelColour)
{
    const std::initializer_list<fw::RectControl*> onTheSkin = {
        w.lblChapter, w.Reset, w.lblScore, w.txtLastScore, w.lblPercent, w.lbl1, w.staScores,
        w.staScores2, w.lbl5,  w.txtChk,   w.lbl2,         w.staCount,   w.lbl3,
    };
    for (fw::RectControl* label : onTheSkin)
        label->SetTextColor(colour);
    const std::initializer_list<fw::RectControl*> panel = {w.lbl4, w.lblSelect, w.lblSource, w.lblDes};
    for (fw::RectControl* label : panel)
        label->SetTextColor(panelColour);
}

} // namespace

void frmContents::CallWhite()
{
    ColourLabels(*this, kWhite, kWhite);
}

void frmContents::CallBlack()
{
    ColourLabels(*this, kBlack, kBlack);
}

void frmContents::CallMixColors()
{
    ColourLabels(*this, kWhite, kBlack);
}

void frmContents::CallGray()
{
    ColourLabels(*this, kGray, kGray);
}

// ---- the lists' rows in the skin's colours (both lists alike)

namespace {

bool PaintCellText(const QString& skin, fw::EventArgs& e)
{
    if (e.g)
        e.g->SetForeColor(appearance::ListTextColour(skin));
    return false;
}

bool PaintCellBackground(const QString& skin, const fw::Listbox& list, fw::EventArgs& e)
{
    const QColor colour = appearance::ListRowColour(skin, e.row == list.ListIndex());
    if (colour.isValid() && e.g) {
        e.g->SetForeColor(colour);
        // The whole list's size from the cell's corner: it covers the cell.
        e.g->FillRect(0, 0, list.Width(), list.Height());
    }
    return true;
}

} // namespace

bool frmContents::List1_CellTextPaint(fw::EventArgs& e)
{
    return PaintCellText(txtSkin->Text(), e);
}

bool frmContents::List1_CellBackgroundPaint(fw::EventArgs& e)
{
    return PaintCellBackground(txtSkin->Text(), *List1, e);
}

bool frmContents::List2_CellTextPaint(fw::EventArgs& e)
{
    return PaintCellText(txtSkin->Text(), e);
}

bool frmContents::List2_CellBackgroundPaint(fw::EventArgs& e)
{
    return PaintCellBackground(txtSkin->Text(), *List2, e);
}
