// Commit of the chapter-management panel: renaming a chapter, merging its
// questions into another chapter, or copying them there, with the offer to
// create a destination chapter that does not exist.
#include "chapters/chapter_queries.h"
#include "contents/chapter_changes.h"
#include "contents/chapter_name_taken.h"
#include "contents/frm_contents.h"
#include "db/not_saved.h"
#include "db/transaction.h"
#include "framework/dialogs.h"
#include "framework/text.h"

namespace {

QString OfferToCreate(const QString& destination)
{
    return QStringLiteral("You have no chapter named ") + destination + QStringLiteral(".") + fw::CR() +
        QStringLiteral("Would you like me to create it for you?");
}

} // namespace

// Stored trimmed, so looked up trimmed: a chapter just created is found again.
QString frmContents::DestinationChapter() const
{
    return fw::Trim(txtRename->Text());
}

void frmContents::cmdRename_Action()
{
    const QString operation = lblSelect->Text();
    if (fw::Same(operation, QStringLiteral("Copy")))
        CallCopy();
    else if (fw::Same(operation, QStringLiteral("Rename")))
        RenameChapter();
    else
        MergeChapter();
}

void frmContents::RenameChapter()
{
    // The list row names the Chapters row: a name may have twins in other capitals.
    const QVariant tag = List1->RowTag(List1->ListIndex());
    if (!SourceChapterAgreed() || !tag.isValid()) {
        fw::MsgBox(QStringLiteral("Please select a chapter on the list to rename."));
        return;
    }
    const QString destination = DestinationChapter();
    if (destination.isEmpty()) {
        fw::MsgBox(QStringLiteral("Please type your new chapter name in the box."));
        txtRename->SetFocus();
        return;
    }
    const QString source = txtK->Text();
    if (!fw::AskYesNo(QStringLiteral("Do you really want to rename chapter ") + source + QStringLiteral(" to ") +
                      destination + QStringLiteral("? "))) {
        cmdCancel->Push();
        return;
    }
    // Not read: told, and the panel stays for Commit once more.
    if (!CheckList())
        return;
    txtRename->SetVisible(false);
    cmdRename->SetVisible(false);
    cmdNew->SetEnabled(true);
    cmdDelete->SetEnabled(true);
    cmdInput->SetEnabled(true);

    if (!txtCheck->Text().isEmpty()) {
        // The look-up ignores case, so this is the same name in any capitals.
        fw::MsgBox(chapters::NameTakenMessage(txtCheck->Text()));
        cmdCancel->Push();
        return;
    }
    // The questions and the row (which keeps its high score) together, or neither.
    if (!db::AllOrNothing(ZelD, [&] { return chapters::RenameChapter(ZelD, tag.toLongLong(), source, destination); })) {
        fw::TellFailure(db::NotSavedMessage(ZelD));
        cmdCancel->Push();
        return;
    }
    LoadList();
    // The last session may have moved with the chapter: shown, and printed, by its new name.
    GetScore();
    // The chapter stays the chosen one, under its new name, and its figures
    // are read again: the last session may already have chosen its row.
    for (int row = 0; row < List1->ListCount(); ++row) {
        if (List1->List(row) == destination) {
            if (List1->ListIndex() == row)
                List1_Change();
            else
                List1->SetListIndex(row);
            break;
        }
    }
    cmdCancel->Push();
}

void frmContents::MergeChapter()
{
    transferDone_ = false;
    if (!SourceChapterAgreed()) {
        fw::MsgBox(QStringLiteral("Please select a chapter from the list to move questions from"));
        return;
    }
    const QString destination = DestinationChapter();
    if (destination.isEmpty()) {
        fw::MsgBox(QStringLiteral("Please type in your detination chapter."));
        txtRename->SetFocus();
        return;
    }
    // A destination not read is no destination missing: told, nothing offered.
    if (!CheckList())
        return;
    if (txtCheck->Text().isEmpty() && fw::AskYesNo(OfferToCreate(destination))) {
        CreateDestination(cmdMerge);
        return;
    }
    const QString source = txtK->Text();
    const QString landing = chapters::LandingChapter(ZelD, destination);
    if (landing.isEmpty()) {
        txtRename->SetFocus();
        return;
    }
    if (fw::AskYesNo(QStringLiteral("Do you really want to merge chapter ") + source + QStringLiteral(" with ") +
                     destination + QStringLiteral("? "))) {
        txtRename->SetVisible(false);
        cmdRename->SetEnabled(false);
        for (fw::PushButton* button : {cmdNew, cmdDelete, cmdInput, cmdMerge, cmdCopy})
            button->SetEnabled(true);
        transferDone_ = db::AllOrNothing(ZelD, [&] { return chapters::MoveQuestions(ZelD, source, landing); });
        if (!transferDone_)
            fw::TellFailure(db::NotSavedMessage(ZelD));
    }
    cmdCancel->Push();
}

void frmContents::CallCopy()
{
    transferDone_ = false;
    const QString source = txtK->Text();
    const QString destination = DestinationChapter();
    if (!fw::AskYesNo(QStringLiteral("Are you sure you want to copy the questions from ") + source +
                      QStringLiteral(" to ") + destination + QStringLiteral("?")))
        return;
    if (!SourceChapterAgreed()) {
        fw::MsgBox(QStringLiteral("Please select a chapter on the list to copy."));
        return;
    }
    if (destination.isEmpty()) {
        fw::MsgBox(QStringLiteral("Please type in your detination chapter."));
        txtRename->SetFocus();
        return;
    }
    if (!CheckList())
        return;
    if (txtCheck->Text().isEmpty()) {
        if (fw::AskYesNo(OfferToCreate(destination)))
            CreateDestination(cmdCopy);
        return;
    }
    const QString landing = chapters::LandingChapter(ZelD, destination);
    if (landing.isEmpty()) {
        txtRename->SetFocus();
        return;
    }
    if (!db::AllOrNothing(ZelD, [&] { return chapters::CopyQuestions(ZelD, source, landing); })) {
        fw::TellFailure(db::NotSavedMessage(ZelD));
        cmdCancel->Push();
        return;
    }
    transferDone_ = true;
    fw::MsgBox(QStringLiteral("Mission Accomplished") + fw::CR() +
               QStringLiteral("All questions have been copied from ") + source + QStringLiteral(" to ") + landing +
               QStringLiteral("."));
    cmdCancel->Push();
}

// Adds the destination as a user would (Add New Chapter, Save), then runs the
// pending merge or copy again from its start, which now finds it.
void frmContents::CreateDestination(fw::PushButton* operation)
{
    const QString destination = DestinationChapter();
    const QString source = txtChapter->Text();
    cmdNew->SetEnabled(true);
    cmdSave->SetEnabled(true);
    cmdNew->Push();
    txtNewChapter->SetText(destination);
    cmdSave->Push();
    if (!CheckList() || txtCheck->Text().isEmpty()) {
        // Save refused the name or could not store it, and has said why.
        txtNewChapter->SetText(source);
        cmdSave->SetEnabled(false);
        cmdCancel->Push();
        return;
    }
    operation->SetEnabled(true);
    cmdInput->SetEnabled(true);
    txtNewChapter->SetText(source);
    operation->Push();
    cmdRename->Push();
    if (!transferDone_)
        return;
    const QString created = QStringLiteral(" Chapter ") + destination + QStringLiteral(" has been created.") + fw::CR();
    if (operation == cmdMerge)
        fw::MsgBox(created + QStringLiteral("All ") + source + QStringLiteral(" questions have been merged with ") +
                   destination + QStringLiteral(" questions."));
    else
        fw::MsgBox(created + QStringLiteral("All ") + source + QStringLiteral(" questions have been copied to ") +
                   destination);
}
