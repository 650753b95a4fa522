// The hub's question-bank statistics and its list of wrongly answered
// questions, for the chosen chapter or the whole bank. Code presses the
// hidden cmdGet to refresh them.
#include "bankstats/question_counts.h"
#include "bankstats/statistics_text.h"
#include "contents/frm_contents.h"
#include "db/not_saved.h"
#include "framework/list_fill.h"

void frmContents::cmdGet_Action()
{
    const results::QuestionScope scope = results::ScopeOf(ChosenChapter());
    // The chapter is counted in one pass, as the bank is, whatever its size.
    const results::QuestionTally tally = results::TallyOf(ZelD, scope);

    txtN->SetText(QString());
    // Figures that could not be read are not shown as an empty bank: the
    // panel says why, the counts stay unknown (empty), and the list of wrong
    // answers says it could not be read rather than that there are none.
    wrongQuestionsUnread_ = tally.Failed();
    if (tally.Failed()) {
        List2->DeleteAllRows();
        for (fw::TextField* count : {txtCC, txtXX, txtTC, txtUn})
            count->SetText(QString());
        staCount->SetText(
            db::NotReadMessage(QStringLiteral("The statistics"), tally.failureCode, tally.failureMessage));
        List2->AddRow(QStringLiteral("The wrongly answered questions could not be read."));
        return;
    }

    // The figures first, so the panel never shows the last chapter's beside
    // the new list; the incorrect count once its list is complete.
    const results::BankStatistics s =
        results::DescribeStatistics(txtChapter->Text(), scope.wholeBank, tally.counts);
    txtCC->SetText(s.answered);
    txtXX->SetText(s.percent);
    txtTC->SetText(s.correct);
    txtUn->SetText(s.unanswered);
    staCount->SetText(s.text);

    fw::ListFill wrong(*List2);
    for (const QString& question : tally.wrongQuestions)
        if (!wrong.Add(question) || !wrong.Add(QString()))
            break;
    // A later refresh that took the list over meanwhile has set everything.
    if (!wrong.Finish())
        return;
    txtN->SetText(s.incorrect);
}
