// The hub's skin: the pop-up that chooses it, the picture stretched over the
// window, the colour sets of the labels standing on it and the colours of
// the two lists' rows. txtSkin holds the current skin's name.
#include "contents/frm_contents.h"

#include "db/not_saved.h"
#include "framework/dialogs.h"
#include "framework/graphics.h"
#include "framework/windows.h"
#include "testwindow/frm_main.h"
#include "testwindow/settings_row.h"

#include <QColor>
#include <initializer_list>

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kGray(120, 125, 129);

// Stores the skin in the settings row; when that cannot be done the user is
// told so, and false is returned.
bool StoreSkin(db::Database& connection, const QString& skin)
{
    const db::Selected selected = settings_row::Select(connection);
    db::RecordSet row;
    if (!selected.Into(row)) {
        fw::TellFailure(db::NotSavedMessage(selected));
        return false;
    }
    if (row.AtEOF()) {
        // The installed bank always holds the row; without it nothing can keep the choice.
        fw::TellFailure(db::NotSavedMessage(0, QStringLiteral("the database has no settings row")));
        return false;
    }
    settings_row::Write write(row, settings_row::Writer::SkinChoice);
    write.SetText(settings1::skin, skin);
    if (write.Store(connection))
        return true;
    fw::MsgBox(row.Error() ? db::NotSavedMessage(row.ErrorCode(), row.ErrorMessage())
                           : db::NotSavedMessage(connection));
    return false;
}

} // namespace

void frmContents::cmbSkin_Change()
{
    const QString chosen = cmbSkin->Text();
    const appearance::Skin* skin = appearance::FindSkin(chosen);
    // The caption row (or anything else outside the table) is no choice.
    if (!skin)
        return;
    // Stored first: a choice the file does not keep is told, and the hub goes
    // on wearing the skin the file holds, the pop-up back on its caption.
    if (!StoreSkin(ZelD, chosen)) {
        cmbSkin->SetListIndex(0);
        return;
    }
    SetBackdrop(appearance::ImageOf(skin->hubPicture));
    ApplyLabelSet(skin->hubLabels);
    txtSkin->SetText(chosen);
    if (fw::IsOpen<frmMain>())
        fw::Win<frmMain>().FollowHubSkin(chosen);
    RepaintLists();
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
        // The rows' colour over the whole list's size from the cell's corner:
        // the rows below paint over it, and below the last row it is the
        // list's empty part, which stays in the rows' colour also while the
        // last row is the chosen one. Then the cell in its own colour. Where
        // the other rows are not filled, only the chosen row's cell is.
        const QColor rows = appearance::ListRowColour(skin, false);
        if (rows.isValid()) {
            e.g->SetForeColor(rows);
            e.g->FillRect(0, 0, list.Width(), list.Height());
        }
        e.g->SetForeColor(colour);
        e.g->FillRect(0, 0, e.g->Width(), e.g->Height());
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
