// What the terminology library does over the glossary: the sorted list, the
// shown term, the search, reading aloud, and New/Update/Delete behind the lock.
#include "db/not_saved.h"
#include "desktop/list_editor.h"
#include "desktop/read_or_tell.h"
#include "framework/dialogs.h"
#include "framework/list_fill.h"
#include "framework/speech.h"
#include "framework/text.h"
#include "terms/frm_terms.h"
#include "terms/term_queries.h"
#include "terms/window_connection.h"

namespace {

// Any other text is edit mode; this is the field's design text.
const QString kEditMode = QStringLiteral("txtLook");

// The card's words when a look-up finds no term.
const QString kNoTermFound = QStringLiteral("No Term Found");
const QString kNoSearchMatch =
    QStringLiteral("No term matches the search. Type a whole term, or the start of one followed by %.");
const QString kChosenTermGone = QStringLiteral("The chosen term is no longer in the library.");

} // namespace

void frmTerms::Event_Open()
{
    ResizeMode(0);
    if (!terms::Reconnect(ZelD)) {
        Close();
        return;
    }
    txtDef->SetReadOnly(false);
    txtTerm->SetReadOnly(false);

    // Not read: told, and the library, being opened, closes.
    if (!desktop::ReadOrTell(term_queries::AllTerms(ZelD), rs, QStringLiteral("The terms"))) {
        Close();
        return;
    }
    fw::ListFill terms(*List1);
    for (; !rs.AtEOF() && terms.Add(rs.Field(QStringLiteral("terms")).StringValue()); rs.MoveNext()) {
    }
    terms.Finish();
    // The table's first row is shown while no list row is chosen.
    rs.MoveFirst();
    UpDateDisplay();
    List1->SortBy(0, true);
    txtCount->SetText(fw::Format(rs.RecordCount(), QStringLiteral("0")));
}

bool frmTerms::HasShownRow() const
{
    return !rs.AtEOF() && !rs.AtBOF();
}

bool frmTerms::InsertMode() const
{
    return desktop::InsertsNewRow(desktop::ListEditorOf(*this));
}

void frmTerms::LeaveInsertMode()
{
    txtLook->SetText(kEditMode);
}

// Update changes and Delete removes only the row the card shows, so with
// none shown neither is offered (Update stays for a new term being typed).
// What is taken back here comes back with the next term shown.
void frmTerms::WithholdEditsWithoutTerm()
{
    if (HasShownRow())
        return;
    if (cmdDelete->Enabled()) {
        cmdDelete->SetEnabled(false);
        deleteWithheld_ = true;
    }
    if (!InsertMode() && cmdSave->Enabled()) {
        cmdSave->SetEnabled(false);
        updateWithheld_ = true;
    }
}

void frmTerms::OfferWithheldEdits()
{
    if (updateWithheld_)
        cmdSave->SetEnabled(true);
    if (deleteWithheld_)
        cmdDelete->SetEnabled(true);
    ForgetWithheldEdits();
}

void frmTerms::ForgetWithheldEdits()
{
    updateWithheld_ = false;
    deleteWithheld_ = false;
}

// The card shows no term, and says why: texts from an earlier term would pass
// for the one found.
void frmTerms::ShowNoTerm(const QString& title, const QString& why)
{
    rs = db::RecordSet();
    for (fw::TextArea* area : {txtTerm, txtDef})
        area->SetText(QString());
    lblTerm->SetText(title);
    lblDef->SetText(why);
    WithholdEditsWithoutTerm();
}

// With no current row the display keeps what it showed; the roads that can
// find nothing empty it themselves (ShowNoTerm).
void frmTerms::UpDateDisplay()
{
    if (!HasShownRow())
        return;
    const QString term = rs.Field(QStringLiteral("terms")).StringValue();
    const QString definition = rs.Field(QStringLiteral("def")).StringValue();
    txtTerm->SetText(term);
    txtDef->SetText(definition);
    lblTerm->SetText(term);
    lblDef->SetText(definition);
}

// Each choice is looked up afresh, on a fresh connection.
void frmTerms::List1_Change()
{
    // Cancel on the busy prompt gives up this look-up, which would only wait
    // for the same lock again; the card keeps the term it shows.
    if (!terms::Reconnect(ZelD, terms::OnCancel::kGiveUp))
        return;
    cmdDelete->SetEnabled(true);
    txtK->SetText(List1->Text());
    LeaveInsertMode();
    // A click below the rows chooses none: nothing chosen, nothing shown.
    if (List1->ListIndex() < 0) {
        ShowNoTerm(QString(), QString());
        return;
    }
    // Refused: told, and the card keeps its term and its row.
    if (!desktop::ReadOrTell(term_queries::TermsNamed(ZelD, txtK->Text()), rs, QStringLiteral("The term"))) {
        WithholdEditsWithoutTerm();
        return;
    }
    if (!HasShownRow()) {
        ShowNoTerm(kNoTermFound, kChosenTermGone);
        return;
    }
    UpDateDisplay();
    OfferWithheldEdits();
}

void frmTerms::txtTerm_KeyUp(fw::EventArgs&)
{
    lblTerm->SetText(txtTerm->Text());
}

// Every key, also one that changes nothing, offers Update, when there is a
// term shown or a new one being typed to store.
void frmTerms::txtDef_KeyUp(fw::EventArgs&)
{
    lblDef->SetText(txtDef->Text());
    if (HasShownRow() || InsertMode())
        desktop::OfferUpdate(desktop::ListEditorOf(*this));
}

void frmTerms::cmdUnlock_Action()
{
    ForgetWithheldEdits();
    desktop::SwitchLock(desktop::ListEditorOf(*this));
    WithholdEditsWithoutTerm();
}

// The count goes up now, before anything is stored. While the new term is
// typed no stored row is shown, so Delete has nothing to remove.
void frmTerms::cmdNew_Action()
{
    desktop::StartNewRow(desktop::ListEditorOf(*this));
    ForgetWithheldEdits();
    rs = db::RecordSet();
}

void frmTerms::cmdSave_Action()
{
    if (InsertMode())
        InsertShownTexts();
    else
        UpdateShownRow();
}

// The new row becomes the shown one and the window goes back to edit mode,
// so a second Update changes it instead of storing it again.
void frmTerms::InsertShownTexts()
{
    if (!term_queries::InsertTerm(ZelD, fw::Trim(txtTerm->Text()), fw::Trim(txtDef->Text()))) {
        ShowNotSaved();
        return;
    }
    if (!desktop::ReadOrTell(term_queries::LastInsertedTerm(ZelD), rs, QStringLiteral("The new term")))
        return;
    List1->AddRow(rs.Field(QStringLiteral("terms")).StringValue());
    desktop::RowStored(desktop::ListEditorOf(*this));
    LeaveInsertMode();
    UpDateDisplay();
}

// The shown row takes the trimmed texts; its list row follows the stored term.
void frmTerms::UpdateShownRow()
{
    // Not offered then, but pressed all the same: the texts belong to no row.
    if (!HasShownRow()) {
        fw::MsgBox(QStringLiteral("Nothing was stored. Please select a term on the list to update."));
        return;
    }
    const QString before = rs.Field(QStringLiteral("terms")).StringValue();
    rs.Edit();
    rs.Field(QStringLiteral("Terms")).SetStringValue(fw::Trim(txtTerm->Text()));
    rs.Field(QStringLiteral("Def")).SetStringValue(fw::Trim(txtDef->Text()));
    if (!rs.Update()) {
        fw::TellFailure(db::NotSavedMessage(rs.ErrorCode(), rs.ErrorMessage()));
        UpDateDisplay();
        return;
    }
    const int row = ListRowOf(before);
    if (row >= 0)
        List1->SetCell(row, 0, rs.Field(QStringLiteral("terms")).StringValue());
    desktop::RowStored(desktop::ListEditorOf(*this));
    UpDateDisplay();
}

// Removes the shown term's row, by its ID, and the list row that shows it,
// whichever row happens to be chosen, and empties the card.
void frmTerms::cmdDelete_Action()
{
    if (!HasShownRow())
        return;
    const QString term = rs.Field(QStringLiteral("terms")).StringValue();
    if (!fw::AskYesNo(QStringLiteral("Do you really want to delete definition ") + term + QStringLiteral("? ")))
        return;
    if (!term_queries::DeleteTerm(ZelD, rs.Field(QStringLiteral("ID")).StringValue().toLongLong())) {
        ShowNotSaved();
        return;
    }
    const int row = ListRowOf(term);
    if (row >= 0)
        List1->RemoveRow(row);
    int count = 0;
    if (desktop::ReadOrTell(term_queries::TermCount(ZelD), count, QStringLiteral("The number of terms")))
        txtCount->SetText(fw::Format(count, QStringLiteral("0")));
    // The card shows no term that is gone.
    ShowNoTerm(QString(), QString());
}

int frmTerms::ListRowOf(const QString& text) const
{
    if (List1->ListIndex() >= 0 && List1->Text() == text)
        return List1->ListIndex();
    for (int row = 0; row < List1->ListCount(); ++row)
        if (List1->List(row) == text)
            return row;
    return -1;
}

void frmTerms::ShowNotSaved()
{
    fw::TellFailure(db::NotSavedMessage(ZelD));
}

// The whole text is the pattern: % and _ are the user's own wildcards.
void frmTerms::txtSearch_KeyUp(fw::EventArgs&)
{
    LeaveInsertMode();
    // A refused search is told; the term shown stays.
    if (!desktop::ReadOrTell(term_queries::TermsLike(ZelD, txtSearch->Text()), rs, QStringLiteral("The search"))) {
        WithholdEditsWithoutTerm();
        return;
    }
    if (HasShownRow()) {
        UpDateDisplay();
        OfferWithheldEdits();
    } else {
        ShowNoTerm(kNoTermFound, kNoSearchMatch);
    }
    lblSearch->SetText(QStringLiteral("Click To Clear"));
}

// The shown term stays; no search runs.
bool frmTerms::lblSearch_MouseDown(fw::EventArgs&)
{
    txtSearch->SetText(QString());
    lblSearch->SetText(QStringLiteral("Search"));
    return false;
}

void frmTerms::cmdRead_Action()
{
    fw::Speak(QStringLiteral(" "), true);
    fw::Speak(txtTerm->Text() + QStringLiteral(" !"), false);
    fw::Speak(txtDef->Text() + QStringLiteral(" ."), false);
}

// Speech goes on after the window has gone.
void frmTerms::cmdExit_Action()
{
    Close();
}
