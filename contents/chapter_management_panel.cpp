// The hub's chapter-management panel: adding and deleting chapters, and the
// states in which a rename, merge or copy waits for its Commit.
#include "contents/frm_contents.h"
#include "framework/dialogs.h"
#include "framework/event_loop_yield.h"
#include "framework/text.h"
#include "results/core/chapter_queries.h"

// The panel works on the chapter last clicked in the list. The chapter field,
// the chosen-chapter field, the panel's source field and the list's selected
// row must all name it, or an operation could change a chapter the user did
// not name (after "Find All", a test, a Save or a Delete they part ways).
bool frmContents::SourceChapterAgreed() const
{
    const QString source = txtK->Text();
    return !source.isEmpty() && txtChapter->Text() == source && txtNewChapter->Text() == source &&
           List1->ListIndex() >= 0 && List1->Text() == source;
}

void frmContents::cmdNew_Action()
{
    txtNewChapter->SetText(QString());
    txtNewChapter->SetEnabled(true);
    cmdNew->SetEnabled(false);
    cmdSave->SetEnabled(true);
    cmdDelete->SetEnabled(false);
    txtNewChapter->SetFocus();
    lblSource->SetText(QStringLiteral("Enter New Chapter Name Below"));
}

// The name is stored trimmed and listed as typed; it is not tested, so an
// empty or repeated name is stored too.
void frmContents::cmdSave_Action()
{
    if (!ConnectOrQuit())
        return;
    ZelD.InsertRecord(QStringLiteral("Chapters"), {{QStringLiteral("Chapter"), fw::Trim(txtNewChapter->Text())}});
    ZelD.Commit();
    List1->AddRow(txtNewChapter->Text());
    cmdSave->SetEnabled(false);
    cmdNew->SetEnabled(true);
    cmdDelete->SetEnabled(true);
}

void frmContents::cmdDelete_Action()
{
    if (!SourceChapterAgreed()) {
        fw::MsgBox(QStringLiteral("Please select a chapter on the list to delete."));
        return;
    }
    const QString chapter = txtK->Text();
    if (!fw::AskYesNo(QStringLiteral("Do you really want to delete chapter ") + chapter +
                      QStringLiteral("? This process will remove not only the chapter, but all the questions "
                                     "associated with this chapter.  This process cannot be undone.")))
        return;

    cs = chapters::SelectQuestions(ZelD, chapter);
    while (!cs.AtEOF()) {
        // Deleting moves the cursor onto the next row.
        cs.DeleteRecord();
        ZelD.Commit();
        fw::YieldToEventLoop();
    }
    rs = chapters::FindRow(ZelD, chapter);
    if (!rs.AtEOF()) {
        rs.DeleteRecord();
        ZelD.Commit();
    }
    if (List1->ListIndex() >= 0)
        List1->RemoveRow(List1->ListIndex());
    cmdDelete->SetEnabled(false);
}

void frmContents::MakeOperationPending(const QString& operation)
{
    lblSelect->SetText(operation);
    lblSource->SetText(QStringLiteral("Source Chapter"));
    txtRename->SetVisible(true);
    txtRename->SetFocus();
    lblDes->SetVisible(true);
    cmdRename->SetVisible(true);
    cmdRename->SetEnabled(true);
    for (fw::PushButton* button : {cmdNew, cmdDelete, cmdInput, cmdMerge, cmdCopy})
        button->SetEnabled(false);
}

void frmContents::cmdCopy_Action()
{
    MakeOperationPending(QStringLiteral("Copy"));
}

void frmContents::cmdMerge_Action()
{
    MakeOperationPending(QStringLiteral("Merge"));
}

void frmContents::cmdInput_Action()
{
    MakeOperationPending(QStringLiteral("Rename"));
}

void frmContents::cmdCancel_Action()
{
    lblSelect->SetText(QString());
    lblSource->SetText(QStringLiteral("Source"));
    txtRename->SetText(QString());
    txtRename->SetVisible(false);
    lblDes->SetVisible(false);
    cmdRename->SetVisible(false);
    for (fw::PushButton* button : {cmdNew, cmdDelete, cmdInput, cmdMerge, cmdCopy})
        button->SetEnabled(true);
    List1->SetFocus();
}

void frmContents::LoadList()
{
    List1->DeleteAllRows();
    rs = ZelD.SQLSelect(QStringLiteral("select ID, Chapter, Line from Chapters"));
    while (!rs.AtEOF()) {
        List1->AddRow(rs.Field(QStringLiteral("Chapter")).StringValue());
        rs.MoveNext();
        fw::YieldToEventLoop();
    }
}

// The destination as stored, in its own capitals; empty when there is none.
void frmContents::CheckList()
{
    db::RecordSet found = chapters::FindRow(ZelD, DestinationChapter());
    txtCheck->SetText(found.Field(QStringLiteral("Chapter")).StringValue());
}

void frmContents::CallMessage()
{
    fw::MsgBox(QStringLiteral("Cannot Delete Or Rename A Core Chapter"));
}
