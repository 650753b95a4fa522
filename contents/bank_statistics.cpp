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
    // The bank is counted in one pass; a chapter's counts come from its rows,
    // read once into GR, and the bank's count from SQLite's count of the
    // table. For the bank, GR (the rows of a chapter named "All") would
    // count nothing shown.
    results::QuestionTally tally;
    if (scope.wholeBank) {
        GR = db::RecordSet();
        tally = results::TallyTheBank(ZelD);
    } else {
        GR = chapters::SelectQuestions(ZelD, scope.chapter);
        tally = results::TallyRows(GR);
        tally.counts.bank = results::CountAllQuestions(ZelD);
    }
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
