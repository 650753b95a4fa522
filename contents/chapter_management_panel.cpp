// The hub's chapter-management panel: adding and deleting chapters, and the
// states in which a rename, merge or copy waits for its Commit.
#include "chapters/chapter_queries.h"
#include "chapters/chapter_statement.h"
#include "contents/chapter_changes.h"
#include "contents/chapter_name_taken.h"
#include "contents/frm_contents.h"
#include "db/chapter_columns.h"
#include "db/not_saved.h"
#include "db/question_columns.h"
#include "db/transaction.h"
#include "desktop/read_or_tell.h"
#include "framework/dialogs.h"
#include "framework/list_fill.h"
#include "framework/text.h"
#include "framework/windows.h"
#include "session/question_queries.h"
#include "session/session_owner.h"
#include "testwindow/frm_main.h"

#include <QSet>

namespace {

// Whether the open test stands on the chapter's row or holds any of its
// questions. Its answers, marks, high score and session go to those rows by
// rowid, and SQLite gives the next rows added the ids of the last ones
// deleted: once deleted, the test's writes would land on strangers.
db::Read<bool> OpenTestHolds(db::Database& database, qint64 row, const QString& chapter)
{
    if (!fw::IsOpen<frmMain>())
        return false;
    frmMain& test = fw::Win<frmMain>();
    const std::optional<chapters::ChapterRow> tested = test.HighScoreRow();
    if (test.Chapter().RowId() == row || (tested && tested->RowId() == row))
        return true;
    QSet<QString> held;
    const question_queries::RowNames names(test.Questions(), test.Session().Copies());
    for (db::RowsCopy loaded = test.Questions().Duplicate(); !loaded.AtEOF(); loaded.MoveNext())
        held.insert(names.Of(loaded).key);
    const chapters::Statement select =
        chapters::Statement(QStringLiteral("SELECT ID FROM Questions WHERE ")).Of(chapters::QuestionsOfRow(chapter));
    const db::Selected selected = database.SQLSelect(select.Sql(), select.Values());
    db::RecordSet own;
    if (!selected.Into(own))
        return selected;
    for (; !own.AtEOF(); own.MoveNext()) {
        if (held.contains(own.Field(questions::ID).StringValue()))
            return true;
    }
    return false;
}

} // namespace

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

// The name is stored and listed trimmed, so what is listed can be chosen
// and deleted. A name that is empty, or that a chapter has already in any
// capitals, is refused; the entry stays open for another name.
void frmContents::cmdSave_Action()
{
    if (!ConnectOrQuit())
        return;
    const QString name = fw::Trim(txtNewChapter->Text());
    if (name.isEmpty()) {
        fw::MsgBox(QStringLiteral("Please type your new chapter name in the box."));
        txtNewChapter->SetFocus();
        return;
    }
    db::RecordSet twin;
    if (!desktop::ReadOrTell(chapters::FindRow(ZelD, name), twin, QStringLiteral("The chapters")))
        return;
    if (!twin.AtEOF()) {
        fw::MsgBox(chapters::NameTakenMessage(twin.Field(chapter_table::Chapter).StringValue()));
        txtNewChapter->SetFocus();
        return;
    }
    if (!chapters::AddChapter(ZelD, name)) {
        fw::TellFailure(db::NotSavedMessage(ZelD));
        return;
    }
    // The row just added is listed by its rowid, read back at once; when that
    // is refused the list is read again.
    db::RecordSet added;
    if (ZelD.SQLSelect(QStringLiteral("SELECT last_insert_rowid() AS RowKey")).Into(added)) {
        List1->AddRow(name);
        List1->SetRowTag(List1->ListCount() - 1, added.Field(QStringLiteral("RowKey")).StringValue().toLongLong());
    } else {
        LoadList();
    }
    // A choice no row had (the last session's chapter, deleted since) stands
    // for the row added under its name.
    chapters::ChapterRow addedRow;
    if (!chosen_.IsWholeBank() && !chosen_.IsListed() &&
        RowOfChoice(chosen_.Name(), List1->ListIndex()).Into(addedRow))
        chosen_ = addedRow;
    cmdSave->SetEnabled(false);
    cmdNew->SetEnabled(true);
    cmdDelete->SetEnabled(true);
}

void frmContents::cmdDelete_Action()
{
    // The list row names the Chapters row: a name may have twins in other capitals.
    const QVariant tag = List1->RowTag(List1->ListIndex());
    if (!SourceChapterAgreed() || !tag.isValid()) {
        fw::MsgBox(QStringLiteral("Please select a chapter on the list to delete."));
        return;
    }
    const QString chapter = txtK->Text();
    const qint64 row = tag.toLongLong();
    bool held = true;
    if (!desktop::ReadOrTell(OpenTestHolds(ZelD, row, chapter), held, QStringLiteral("The chapter's questions")))
        return;
    if (held) {
        fw::MsgBox(QStringLiteral("Chapter ") + chapter +
                   QStringLiteral(" is in use by the open test. Please exit the test before deleting it."));
        return;
    }
    if (!fw::AskYesNo(QStringLiteral("Do you really want to delete chapter ") + chapter +
                      QStringLiteral("? This process will remove not only the chapter, but all the questions "
                                     "associated with this chapter.  This process cannot be undone.")))
        return;

    if (!db::AllOrNothing(ZelD, [&] { return chapters::DeleteChapter(ZelD, row, chapter); })) {
        fw::TellFailure(db::NotSavedMessage(ZelD));
        return;
    }
    for (int listed = 0; listed < List1->ListCount(); ++listed) {
        if (List1->RowTag(listed).toLongLong() == row) {
            List1->RemoveRow(listed);
            break;
        }
    }
    // The deleted chapter can no longer be the chosen one: the whole bank is.
    ChooseChapter(QStringLiteral("All"));
    cmdDelete->SetEnabled(false);
    cmdGet->Push();
    GetLastScore();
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
    // Chapters that could not be read are not shown as none: the list stays
    // (the statistics, read next, tell why).
    std::vector<chapters::ChapterRow> listed;
    if (!chapters::ListedRows(ZelD).Into(listed))
        return;
    fw::ListFill rows(*List1);
    for (const chapters::ChapterRow& chapter : listed)
        if (!rows.Add(chapter.Name(), chapter.RowId()))
            break;
}

// The destination as stored, in its own capitals; empty when there is none.
bool frmContents::CheckList()
{
    db::RecordSet found;
    if (!desktop::ReadOrTell(chapters::FindRow(ZelD, DestinationChapter()), found, QStringLiteral("The chapters")))
        return false;
    txtCheck->SetText(found.Field(chapter_table::Chapter).StringValue());
    return true;
}

