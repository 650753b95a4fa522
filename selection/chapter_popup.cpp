// The chapter pop-up of the test window: choosing a chapter (or "All") turns
// the window into a new test of it. The new-test reset clears the answered
// marks, puts the counters and every cursor back on the first question and
// offers the renumber item that fits the choice.
#include "framework/dialogs.h"
#include "desktop/menu_bars.h"
#include "desktop/read_or_tell.h"
#include "framework/text.h"
#include "framework/window_extensions.h"
#include "selection/listed_chapter.h"
#include "selection/set_loading.h"
#include "selection/loader_registration.h"
#include "session/chapter_popup_rows.h"
#include "session/question_queries.h"
#include "testwindow/frm_main.h"

namespace selection {

namespace {

// A row the table of contents has since changed is not loaded: the user is
// told, the pop-up goes back to its heading (which starts nothing) and its
// rows are read again; the test goes on. A row that could not be read is told
// once, the rows left as they were.
bool StillListed(frmMain& w, const QString& name, const QVariant& row)
{
    const listed_chapter::Verdict gone = listed_chapter::Gone(w.ZelD, name, row);
    if (gone.told.isEmpty())
        return true;
    w.cmb1->SetListIndex(0);
    if (gone.read) {
        chapter_popup_rows::Fill(w);
        fw::MsgBox(gone.told);
    } else {
        fw::TellFailure(gone.told);
    }
    return false;
}

void ChooseChapter(frmMain& w)
{
    const QString name = w.cmb1->Text();
    if (name == QStringLiteral("List Of Chapters"))
        return;
    // The row chosen, not the first of its name: a twin in other capitals is
    // another chapter.
    const QVariant row = w.cmb1->RowTag(w.cmb1->ListIndex());
    if (!StillListed(w, name, row))
        return;
    const db::Read<chapters::ChapterRow> named = question_queries::IsWholeBank(name) ? chapters::ChapterRow::WholeBank()
        : row.isValid() ? chapters::ChapterRow::Listed(row.toLongLong(), name)
                        : chapters::RowNamed(w.ZelD, name);
    // The new test is read before anything of the running one changes: what
    // cannot be read is told, and the test goes on as it was.
    chapters::ChapterRow chosen;
    question_queries::NewTestRows read;
    if (!desktop::ReadOrTell(named, chosen) || !desktop::ReadOrTell(question_queries::ReadNewTest(w.ZelD, chosen), read))
        return;

    // The test it replaces is filed first, as the Exit button files it; when
    // it cannot be, the test goes on and the pop-up is back on its heading.
    // The new start clears the answered marks and hides the letter and the
    // verdict.
    const bool wholeBank = chosen.IsWholeBank();
    if (!w.StartQuestions(std::move(read.questions), frmMain::QuestionSet::NewTest(chosen))) {
        w.cmb1->SetListIndex(0);
        return;
    }
    w.SetBankCount(read.bankCount);

    desktop::ShowItem(TestWindowMenu::QuestionsLockQuestions, false);
    w.cmdSave2->SetVisible(false);
    desktop::OfferItem(TestWindowMenu::RenumberDatabase, wholeBank);
    desktop::OfferItem(TestWindowMenu::RenumberQuestions, !wholeBank);
    w.ApplyType();
}

void AddChapterPopup(frmMain& w)
{
    w.On(frmMain::cmb1_Change, [&w] { ChooseChapter(w); });
}

} // namespace

void RegisterChapterPopup()
{
    fw::Extend<frmMain>(&AddChapterPopup);
}

} // namespace selection
