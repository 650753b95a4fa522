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
    // The choice as the question names it: the test leaving below shows the
    // hub its own session.
    const bool wholeBank = ChosenChapter().IsWholeBank();
    const chapters::Condition questions = chapters::QuestionsOfRow(txtK->Text());
    const QString question = wholeBank
        ? QStringLiteral("Are you sure you want to delete the Question Memory For The Entire Database? ")
        : QStringLiteral("Are you sure you want to delete the Question Memory For This Chapter? ");
    const QString why = QStringLiteral(
        "The Question Memory remembers all the questions you incorrectly answered and displays the statitics on the "
        "Table Of Content Window.  Deleting it will reset your questions statistics to 0.");
    const bool reset = fw::MsgBox(question + fw::CR() + fw::CR() + why, fw::kYesNo | fw::kQuestionIcon) == fw::kYes;
    // A test window open on the old memory would show stale marks: it
    // leaves first through its way out, its session stored; kept by the user
    // for typing not stored, nothing is reset.
    if (!frmMain::LeaveOpenTest(frmMain::Road::kBackToHub).Stored())
        return;
    if (reset) {
        fw::SetCursor(fw::MouseCursor::kWait);
        const QString forget = QStringLiteral("UPDATE Questions SET X = '', Remember = 'R'");
        // The questions the statistics count.
        const chapters::Statement ofChapter = chapters::Statement(forget + QStringLiteral(" WHERE ")).Of(questions);
        const bool forgotten = db::AllOrNothing(ZelD, [&] {
            return wholeBank ? ZelD.SQLExecute(forget) : ZelD.SQLExecute(ofChapter.Sql(), ofChapter.Values());
        });
        fw::SetCursor(fw::MouseCursor::kStandard);
        if (!forgotten)
            fw::TellFailure(db::NotSavedMessage(ZelD));
    }
    cmdGet->Push();
}
