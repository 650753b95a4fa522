// The hub's question-bank statistics and its list of wrongly answered
// questions, for the chosen chapter or the whole bank. Code presses the
// hidden cmdGet to refresh them.
#include "bankstats/chapter_queries.h"
#include "bankstats/question_counts.h"
#include "bankstats/statistics_text.h"
#include "contents/frm_contents.h"
#include "framework/event_loop_yield.h"

void frmContents::cmdGet_Action()
{
    const results::QuestionScope scope = results::ScopeOf(txtK->Text());
    // For the bank, the rows of a chapter named "All" would count nothing shown.
    GR = scope.wholeBank ? db::RecordSet() : chapters::SelectQuestions(ZelD, scope.chapter);
    const results::QuestionTally tally = results::TallyQuestions(ZelD, scope);
    const results::BankCounts& counts = tally.counts;

    List2->DeleteAllRows();
    txtN->SetText(QString());
    for (const QString& question : tally.wrongQuestions) {
        List2->AddRow(question);
        List2->AddRow(QString());
        fw::YieldToEventLoop();
    }

    const results::BankStatistics s = results::DescribeStatistics(txtChapter->Text(), scope.wholeBank, counts);
    txtCC->SetText(s.answered);
    txtXX->SetText(s.percent);
    txtTC->SetText(s.correct);
    txtN->SetText(s.incorrect);
    txtUn->SetText(s.unanswered);
    staCount->SetText(s.text);
}
