// Commit of the chapter-management panel: renaming a chapter, merging its
// questions into another chapter, or copying them there, with the offer to
// create a destination chapter that does not exist.
#include "contents/frm_contents.h"
#include "framework/dialogs.h"
#include "framework/event_loop_yield.h"
#include "framework/text.h"
#include "results/core/chapter_queries.h"

namespace {

// Gives every question of the set the chapter name, one committed row at a time.
void MoveQuestions(db::Database& database, db::RecordSet& questions, const QString& chapter)
{
    while (!questions.AtEOF()) {
        questions.Edit();
        questions.Field(QStringLiteral("Chapter")).SetStringValue(chapter);
        questions.Update();
        database.Commit();
        questions.MoveNext();
        fw::YieldToEventLoop();
    }
}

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
    if (!SourceChapterAgreed()) {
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
    txtRename->SetVisible(false);
    cmdRename->SetVisible(false);
    cmdNew->SetEnabled(true);
    cmdDelete->SetEnabled(true);
    cmdInput->SetEnabled(true);

    CheckList();
    if (!txtCheck->Text().isEmpty()) {
        // The look-up ignores case, so this is the same name in any capitals.
        fw::MsgBox(QStringLiteral("You have a chapter named  ") + txtCheck->Text() +
                   QStringLiteral(" If you would like to merge these chapters, please click on the Merge Button."));
        cmdCancel->Push();
        return;
    }
    cs = chapters::SelectQuestions(ZelD, source);
    MoveQuestions(ZelD, cs, destination);
    // The row keeps its high score.
    rs = chapters::FindRow(ZelD, source);
    if (!rs.AtEOF()) {
        rs.Edit();
        rs.Field(QStringLiteral("Chapter")).SetStringValue(destination);
        rs.Update();
        ZelD.Commit();
    }
    LoadList();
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
    CheckList();
    if (txtCheck->Text().isEmpty() && fw::AskYesNo(OfferToCreate(destination))) {
        CreateDestination(cmdMerge);
        return;
    }
    const QString source = txtK->Text();
    if (fw::AskYesNo(QStringLiteral("Do you really want to merge chapter ") + source + QStringLiteral(" with ") +
                     destination + QStringLiteral("? "))) {
        txtRename->SetVisible(false);
        cmdRename->SetEnabled(false);
        for (fw::PushButton* button : {cmdNew, cmdDelete, cmdInput, cmdMerge, cmdCopy})
            button->SetEnabled(true);
        cs = chapters::SelectQuestions(ZelD, source);
        MoveQuestions(ZelD, cs, destination);
        transferDone_ = true;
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
    CheckList();
    if (txtCheck->Text().isEmpty()) {
        if (fw::AskYesNo(OfferToCreate(destination)))
            CreateDestination(cmdCopy);
        return;
    }
    // A snapshot of the source: a copy into the chapter itself copies each question once.
    rs = chapters::SelectQuestions(ZelD, source);
    while (!rs.AtEOF()) {
        auto field = [this](const char* name) {
            const QString column = QString::fromLatin1(name);
            return std::pair<QString, db::Value>(column, rs.Field(column).StringValue());
        };
        ZelD.InsertRecord(QStringLiteral("Questions"),
                          {field("Question"), field("Answer"), field("QNUM"), field("Call"), field("A"), field("B"),
                           field("C"), field("D"), {QStringLiteral("Chapter"), destination}, field("Memo"),
                           field("Remember"), field("Teach"), field("FF")});
        ZelD.Commit();
        rs.MoveNext();
        fw::YieldToEventLoop();
    }
    transferDone_ = true;
    fw::MsgBox(QStringLiteral("Mission Accomplished") + fw::CR() + QStringLiteral("All questions have been copied from ") +
               source + QStringLiteral(" to ") + destination + QStringLiteral("."));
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
