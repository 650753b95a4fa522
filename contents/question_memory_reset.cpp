// The hidden "Reset Stats": forgets which questions of the chosen chapter, or
// of the whole bank, were answered wrongly, and marks them all unanswered.
#include "bankstats/question_counts.h"
#include "chapters/chapter_queries.h"
#include "chapters/chapter_statement.h"
#include "contents/frm_contents.h"
#include "db/not_saved.h"
#include "db/transaction.h"
#include "framework/cursor.h"
#include "framework/dialogs.h"
#include "framework/text.h"
#include "framework/windows.h"
#include "testwindow/frm_main.h"

void frmContents::cmdReset_Action()
{
    const bool wholeBank = ChosenChapter().IsWholeBank();
    const QString question = wholeBank
        ? QStringLiteral("Are you sure you want to delete the Question Memory For The Entire Database? ")
        : QStringLiteral("Are you sure you want to delete the Question Memory For This Chapter? ");
    const QString why = QStringLiteral(
        "The Question Memory remembers all the questions you incorrectly answered and displays the statitics on the "
        "Table Of Content Window.  Deleting it will reset your questions statistics to 0.");
    if (fw::MsgBox(question + fw::CR() + fw::CR() + why, fw::kYesNo | fw::kQuestionIcon) == fw::kYes) {
        fw::SetCursor(fw::MouseCursor::kWait);
        const QString forget = QStringLiteral("UPDATE Questions SET X = '', Remember = 'R'");
        // The questions the statistics count.
        const chapters::Statement ofChapter =
            chapters::Statement(forget + QStringLiteral(" WHERE ")).Of(chapters::QuestionsOfRow(txtK->Text()));
        const bool reset = db::AllOrNothing(ZelD, [&] {
            return wholeBank ? ZelD.SQLExecute(forget) : ZelD.SQLExecute(ofChapter.Sql(), ofChapter.Values());
        });
        fw::SetCursor(fw::MouseCursor::kStandard);
        if (!reset)
            fw::MsgBox(db::NotSavedMessage(ZelD));
    }
    // A test window open on the old memory would show stale marks: it
    // leaves through its way out, its session stored.
    if (fw::IsOpen<frmMain>())
        fw::Win<frmMain>().LeaveForHub();
    cmdGet->Push();
}
