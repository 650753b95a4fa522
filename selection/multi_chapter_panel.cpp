#include "selection/multi_chapter_panel.h"

#include "chapters/chapter_queries.h"
#include "chapters/chapter_statement.h"
#include "db/not_saved.h"
#include "desktop/read_or_tell.h"
#include "framework/cursor.h"
#include "framework/dialogs.h"
#include "framework/list_fill.h"
#include "framework/speech.h"
#include "framework/text.h"
#include "selection/listed_chapter.h"
#include "selection/question_count.h"
#include "testwindow/frm_main.h"

#include <initializer_list>
#include <optional>

namespace selection {

namespace {

// Every chapter of the bank available, none chosen: each opening starts here.
// Chapters that cannot be read are told, and leave the lists and the choice
// as they were (false).
bool LoadChapterLists(frmMain& w)
{
    std::vector<chapters::ChapterRow> listed;
    if (!desktop::ReadOrTell(chapters::ListedRows(w.ZelD), listed, QStringLiteral("The chapters")))
        return false;
    fw::ListFill available(*w.List11);
    w.List12->DeleteAllRows();
    for (const chapters::ChapterRow& chapter : listed)
        if (!available.Add(chapter.Name(), chapter.RowId()))
            break;
    available.Finish();
    w.NZ = 0;
    w.txtCount2->SetText(QStringLiteral("0"));
    return true;
}

// Chapters that cannot be read are told, and no panel opens on an empty list
// of them: the card stays.
void OpenPanel(frmMain& w)
{
    w.cmdCancel2->Push(); // the saved-sessions panel closes first
    if (!LoadChapterLists(w))
        return;
    w.canChapters->SetVisible(true);
    w.Canvas1->SetVisible(false);
}

void ClearBox(frmMain& w)
{
    w.SetLoadedCount(0);
    LoadChapterLists(w); // told; the lists stay as they were
}

void ClosePanel(frmMain& w)
{
    w.canChapters->SetVisible(false);
    w.Canvas1->SetVisible(true);
    for (fw::RectControl* option : std::initializer_list<fw::RectControl*>{w.txtA, w.txtB, w.txtC, w.txtD})
        option->SetVisible(true);
}

// The double-clicked list's chosen row goes to the end of the other list.
void MoveChapter(frmMain& w, fw::Listbox* from, fw::Listbox* to)
{
    const int row = from->ListIndex();
    if (row < 0 || w.txtList->Text().isEmpty())
        return;
    to->AddRow(from->List(row));
    to->SetRowTag(to->ListCount() - 1, from->RowTag(row));
    from->RemoveRow(row);
    w.NZ = w.List12->ListCount();
    w.txtCount2->SetText(fw::Format(w.NZ, QStringLiteral("0")));
}

void Include(frmMain& w)
{
    MoveChapter(w, w.List11, w.List12);
}

void LeaveOut(frmMain& w)
{
    MoveChapter(w, w.List12, w.List11);
}

void PickAvailable(frmMain& w)
{
    w.txtList->SetText(w.List11->Text());
}

void PickIncluded(frmMain& w)
{
    w.txtList->SetText(w.List12->Text());
}

// The included rows, each its Chapters row; the refused read when a row
// named only cannot be read.
db::Read<std::vector<chapters::ChapterRow>> IncludedChapters(frmMain& w)
{
    std::vector<chapters::ChapterRow> included;
    for (int row = 0; row < w.List12->ListCount(); ++row) {
        const QVariant key = w.List12->RowTag(row);
        const db::Read<chapters::ChapterRow> named = key.isValid()
            ? chapters::ChapterRow::Listed(key.toLongLong(), w.List12->List(row))
            : chapters::RowNamed(w.ZelD, w.List12->List(row));
        chapters::ChapterRow chapter;
        if (!named.Into(chapter))
            return named.Refused();
        included.push_back(chapter);
    }
    return included;
}

// Questions of the window's own chapter row alone (included once or more),
// or of others.
frmMain::QuestionSet DrawnFrom(const frmMain& w, const std::vector<chapters::ChapterRow>& included)
{
    for (const chapters::ChapterRow& chapter : included)
        if (!(chapter == w.Chapter()))
            return frmMain::QuestionSet::Other();
    return included.empty() ? frmMain::QuestionSet::Other() : frmMain::QuestionSet::OfChapter();
}

void CreateTest(frmMain& w)
{
    const std::optional<int> count = QuestionCount(w.txtNum->Text());
    if (!count) {
        fw::MsgBox(RefusalOf(w.txtNum->Text()));
        w.txtNum->SetText(QString());
        w.txtNum->SetFocus();
        return;
    }
    if (*count == 0) {
        fw::MsgBox(NoQuestionsMessage());
        w.txtNum->SetFocus();
        return;
    }
    // A chapter the table of contents has changed since the lists were read
    // is told, and the lists are read again for the user to choose anew; one
    // that could not be read is told once, the lists left as they were.
    for (int row = 0; row < w.List12->ListCount(); ++row) {
        const listed_chapter::Verdict gone =
            listed_chapter::Gone(w.ZelD, w.List12->List(row), w.List12->RowTag(row));
        if (!gone.told.isEmpty()) {
            if (gone.read) {
                fw::MsgBox(gone.told);
                LoadChapterLists(w);
            } else {
                fw::TellFailure(gone.told); // the lists stay as they were
            }
            return;
        }
    }
    std::vector<chapters::ChapterRow> included;
    db::RecordSet drawn;
    const db::Read<std::vector<chapters::ChapterRow>> named = IncludedChapters(w);
    const db::Selected selected =
        named.Into(included) ? SelectRandomFromChapters(w.ZelD, included, *count) : named.Refused();
    if (!selected.Into(drawn)) {
        // The panel stays open; the reason in plain words below the old message.
        fw::TellFailure(QStringLiteral("Error: Record Set returns NIL") + fw::CR() +
                        db::NotReadMessage(QStringLiteral("The questions"), selected));
        return;
    }
    // Kept by the user for the card's typing: the panel stays open.
    if (!w.StartQuestions(drawn, DrawnFrom(w, included)))
        return;
    w.Show();
    w.Canvas1->SetVisible(true);
    w.canChapters->SetVisible(false);
}

bool CountKey(frmMain& w, fw::EventArgs& e)
{
    if (e.key == QString(fw::kCR))
        w.cmdCreate->Push();
    return false;
}

void SpokenHelp(frmMain& w)
{
    const QString caption = w.cmdHelp->Caption();
    if (caption == QLatin1String("Help")) {
        fw::Speak(QStringLiteral("To make a random test from multiple chapters, double click on a chapter title in the "
                                 "left list box and it will transfer to the right list box."),
                  false);
        fw::Speak(QStringLiteral("Then enter the number of questions you would like to select from your chapters."),
                  false);
        fw::Speak(QStringLiteral("Finally, click the Create Test Button."), false);
        w.cmdHelp->SetCaption(QStringLiteral("Stop"));
    } else if (caption == QLatin1String("Stop")) {
        fw::Speak(QStringLiteral(" "), true);
        w.cmdHelp->SetCaption(QStringLiteral("Help"));
    }
}

void FingerOverAvailable(frmMain& w)
{
    fw::SetControlCursor(w.List11->Widget(), fw::MouseCursor::kFinger);
}

void FingerOverIncluded(frmMain& w)
{
    fw::SetControlCursor(w.List12->Widget(), fw::MouseCursor::kFinger);
}

} // namespace

db::Selected SelectRandomFromChapters(db::Database& database, const std::vector<chapters::ChapterRow>& chosen,
                                      int count)
{
    chapters::Statement select(QStringLiteral("SELECT * FROM Questions WHERE ("));
    for (const chapters::ChapterRow& chapter : chosen) {
        if (&chapter != &chosen.front())
            select.Then(QStringLiteral(" OR "));
        select.Of(chapters::QuestionsOf(chapter));
    }
    if (chosen.empty())
        select.Then(QStringLiteral("0"));
    select.Then(QStringLiteral(") ORDER BY random() LIMIT ?"), {count});
    return database.SQLSelect(select.Sql(), select.Values());
}

void AddMultiChapterPanel(frmMain& test)
{
    test.On(frmMain::_RandomMultiple_Action, [&test] { OpenPanel(test); });
    test.On(frmMain::cmdLoadList_Action, [&test] { LoadChapterLists(test); });
    test.On(frmMain::cmdClear_Action, [&test] { ClearBox(test); });
    test.On(frmMain::cmdCancel1_Action, [&test] { ClosePanel(test); });
    test.On(frmMain::cmdCreate_Action, [&test] { CreateTest(test); });
    test.On(frmMain::cmdHelp_Action, [&test] { SpokenHelp(test); });
    test.On(frmMain::txtNum_KeyDown, [&test](fw::EventArgs& e) { return CountKey(test, e); });
    test.On(frmMain::List11_Change, [&test] { PickAvailable(test); });
    test.On(frmMain::List12_Change, [&test] { PickIncluded(test); });
    test.On(frmMain::List11_DoubleClick, [&test] { Include(test); });
    test.On(frmMain::List12_DoubleClick, [&test] { LeaveOut(test); });
    test.On(frmMain::List11_MouseEnter, [&test] { FingerOverAvailable(test); });
    test.On(frmMain::List12_MouseEnter, [&test] { FingerOverIncluded(test); });
    test.On(frmMain::List12_Open, [] {});
    // Chapters move by double-click only: a drop on the included list changes nothing.
    test.On(frmMain::List12_DropObject, [](fw::EventArgs&) {});
}

} // namespace selection
