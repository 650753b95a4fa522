// The chapter review editor: listing and showing the reviews of Recall, the
// edit lock, New, Update and Delete, Paste, reading aloud and Exit.
//
// The list rows carry their review's ID, so the review shown is the one the
// user chose, and Update and Delete reach that row and no other. Whenever
// nothing is shown that the table holds (no row chosen, the review just
// deleted) rs has no current row: Update says it stored nothing, Delete
// writes nothing.
#include "studyaids/frm_review.h"

#include "contents/frm_contents.h"
#include "desktop/read_or_tell.h"
#include "db/not_saved.h"
#include "desktop/list_editor.h"
#include "desktop/window_placement.h"
#include "framework/dialogs.h"
#include "framework/list_fill.h"
#include "framework/speech.h"
#include "framework/text.h"
#include "framework/windows.h"
#include "studyaids/recall_reviews.h"
#include "studyaids/study_connection.h"

FW_DEFINE_CONTROLS(frmReview, FRMREVIEW_CONTROLS)

namespace {

// txtLook's design text: Update changes the review shown.
const QString kChangeMode = QStringLiteral("txtLook");

QString IdOf(const db::RecordSet& review)
{
    return review.Field(QStringLiteral("ID")).StringValue();
}

QString TitleOf(const db::RecordSet& review)
{
    return review.Field(QStringLiteral("Chapter")).StringValue();
}

} // namespace

void frmReview::Layout()
{
    SetTitle(QStringLiteral("Brindleway Chapter Review"));
    SetSize(1115, 566);
    SetResizable(false);
    SetTitleButtons(true, true, false);
    SetBackColor(QColor(255, 255, 255), true);
    desktop::CentreOnMainScreen(*this);
}

void frmReview::Event_Open()
{
    if (!study_connection::Reconnect(ZelD)) {
        Close();
        return;
    }
    txtDef->SetReadOnly(false);
    txtTerm->SetReadOnly(false);
    // Not read: told, and the window, being opened, closes.
    if (!desktop::ReadOrTell(recall_reviews::SelectAll(ZelD), rs, QStringLiteral("The chapter reviews"))) {
        Close();
        return;
    }
    fw::ListFill reviews(*List1);
    for (; !rs.AtEOF() && reviews.Add(TitleOf(rs), IdOf(rs)); rs.MoveNext()) {
    }
    reviews.Finish();
    rs.MoveFirst();
    UpDateDisplay();
    CountReviews();
}

// Closing by the close box ends like Exit.
void frmReview::Event_Close()
{
    fw::Speak(QStringLiteral(" "), true);
    if (fw::IsOpen<frmContents>())
        fw::Win<frmContents>().Show();
}

void frmReview::UpDateDisplay()
{
    if (rs.AtEOF())
        return;
    txtTerm->SetText(TitleOf(rs));
    txtDef->SetText(rs.Field(QStringLiteral("Time")).StringValue());
    lblTerm->SetText(txtTerm->Text());
    lblDef->SetText(txtDef->Text());
}

int frmReview::ListRowOf(const QString& id) const
{
    for (int row = 0; row < List1->ListCount(); ++row)
        if (List1->RowTag(row).toString() == id)
            return row;
    return -1;
}

void frmReview::CountReviews()
{
    db::RecordSet reviews;
    if (recall_reviews::SelectAll(ZelD).Into(reviews))
        txtCount->SetText(fw::Format(reviews.RecordCount(), QStringLiteral("0")));
}

// Choosing a review ends the entering of a new one: Update changes the
// review chosen.
void frmReview::List1_Change()
{
    cmdDelete->SetEnabled(true);
    txtLook->SetText(kChangeMode);
    if (!study_connection::Reconnect(ZelD))
        return;
    txtK->SetText(List1->Text());
    const int row = List1->ListIndex();
    if (row < 0)
        rs = db::RecordSet();
    else if (!desktop::ReadOrTell(recall_reviews::SelectById(ZelD, List1->RowTag(row).toString()), rs,
                                  QStringLiteral("The chapter review")))
        return;
    if (rs.AtEOF())
        cmdDelete->SetEnabled(false);
    UpDateDisplay();
}

void frmReview::txtTerm_KeyUp(fw::EventArgs&)
{
    lblTerm->SetText(txtTerm->Text());
}

void frmReview::txtDef_KeyUp(fw::EventArgs&)
{
    lblDef->SetText(txtDef->Text());
    desktop::OfferUpdate(desktop::ListEditorOf(*this));
}

void frmReview::cmdUnlock_Action()
{
    desktop::SwitchLock(desktop::ListEditorOf(*this));
}

// While the new review is typed no stored one is shown, so Delete has
// nothing to remove.
void frmReview::cmdNew_Action()
{
    desktop::StartNewRow(desktop::ListEditorOf(*this));
    rs = db::RecordSet();
}

void frmReview::cmdSave_Action()
{
    if (desktop::InsertsNewRow(desktop::ListEditorOf(*this)))
        InsertReview();
    else
        ChangeReview();
}

// The new review becomes the one shown, with its stored (trimmed) texts; a
// later Update changes it rather than adding another.
void frmReview::InsertReview()
{
    db::RecordSet inserted = recall_reviews::Insert(ZelD, fw::Trim(txtTerm->Text()), fw::Trim(txtDef->Text()));
    if (inserted.AtEOF()) {
        fw::TellFailure(db::NotSavedMessage(ZelD));
        CountReviews();
        return;
    }
    rs = inserted;
    List1->AddRow(TitleOf(rs));
    List1->SetRowTag(List1->ListCount() - 1, IdOf(rs));
    desktop::RowStored(desktop::ListEditorOf(*this));
    txtLook->SetText(kChangeMode);
    UpDateDisplay();
    CountReviews();
}

void frmReview::ChangeReview()
{
    if (rs.AtEOF()) {
        fw::MsgBox(QStringLiteral("Nothing was stored. Please select a review on the list to update."));
        return;
    }
    desktop::RowStored(desktop::ListEditorOf(*this));
    if (!recall_reviews::Change(ZelD, rs, fw::Trim(txtTerm->Text()), fw::Trim(txtDef->Text()))) {
        fw::TellFailure(db::NotSavedMessage(ZelD));
        // The screen goes back to what the table holds.
        if (recall_reviews::SelectById(ZelD, IdOf(rs)).Into(rs))
            UpDateDisplay();
        return;
    }
    const int row = ListRowOf(IdOf(rs));
    if (row >= 0)
        List1->SetCell(row, 0, TitleOf(rs));
    UpDateDisplay();
}

// Deletes the review shown (the first row of Recall is emptied instead, as
// it keeps the hub's window mode), and its list row, whichever row is chosen.
void frmReview::cmdDelete_Action()
{
    if (rs.AtEOF())
        return;
    if (!fw::AskYesNo(QStringLiteral("Do you really want to delete definition ") + txtTerm->Text() +
                      QStringLiteral("? ")))
        return;
    const QString id = IdOf(rs);
    if (!recall_reviews::Delete(ZelD, rs)) {
        fw::TellFailure(db::NotSavedMessage(ZelD));
        return;
    }
    db::RecordSet emptied;
    if (!desktop::ReadOrTell(recall_reviews::SelectById(ZelD, id), emptied, QStringLiteral("The chapter review")))
        return;
    if (!emptied.AtEOF()) {
        // The first row stays, emptied: its list row shows it so.
        rs = emptied;
        List1->SetCell(ListRowOf(id), 0, TitleOf(rs));
        UpDateDisplay();
    } else {
        // Nothing left to change, and the card shows no review that is gone.
        rs = db::RecordSet();
        List1->RemoveRow(ListRowOf(id));
        for (fw::TextArea* area : {txtTerm, txtDef})
            area->SetText(QString());
        for (fw::Label* label : {lblTerm, lblDef})
            label->SetText(QString());
    }
    CountReviews();
    cmdDelete->SetEnabled(false);
}

void frmReview::PushButton1_Action()
{
    txtDef->Paste();
}

void frmReview::cmdRead_Action()
{
    fw::Speak(QStringLiteral(" "), true);
    fw::Speak(txtTerm->Text() + QStringLiteral(" !"), false);
    fw::Speak(txtDef->Text() + QStringLiteral(" ."), false);
}

void frmReview::cmdExit_Action()
{
    Close();
}
