// The hub's question-bank statistics and its list of wrongly answered
// questions, for the chosen chapter or the whole bank. Code presses the
// hidden cmdGet to refresh them.
#include "bankstats/question_counts.h"
#include "bankstats/statistics_text.h"
#include "chapters/chapter_queries.h"
#include "contents/frm_contents.h"
#include "db/not_saved.h"
#include "framework/event_loop_yield.h"

namespace {

// The statistics of the scope, or the failure of the first read that failed.
results::QuestionTally TallyOf(frmContents& hub, const results::QuestionScope& scope)
{
    // The bank is counted in one pass; a chapter's counts come from its rows,
    // read once into GR, and the bank's count from SQLite's count of the
    // table. For the bank, GR (the rows of a chapter named "All") would
    // count nothing shown.
    if (scope.wholeBank) {
        hub.GR = db::RecordSet();
        return results::TallyTheBank(hub.ZelD);
    }
    auto notRead = [](const db::Selected& refused) {
        results::QuestionTally tally;
        tally.failureCode = refused.ErrorCode();
        tally.failureMessage = refused.ErrorMessage();
        return tally;
    };
    const db::Selected questions = chapters::SelectQuestions(hub.ZelD, scope.chapter);
    db::RecordSet rows;
    if (!questions.Into(rows))
        return notRead(questions);
    const db::Read<int> counted = results::CountAllQuestions(hub.ZelD);
    int bank = 0;
    if (!counted.Into(bank))
        return notRead(counted.Refused());
    hub.GR = rows;
    results::QuestionTally tally = results::TallyRows(hub.GR);
    tally.counts.bank = bank;
    return tally;
}

} // namespace

void frmContents::cmdGet_Action()
{
    const results::QuestionScope scope = results::ScopeOf(ChosenChapter());
    const results::QuestionTally tally = TallyOf(*this, scope);

    List2->DeleteAllRows();
    txtN->SetText(QString());
    // Figures that could not be read are not shown as an empty bank: the
    // panel says why, the counts stay unknown (empty), and the list of wrong
    // answers says it could not be read rather than that there are none.
    wrongQuestionsUnread_ = tally.Failed();
    if (tally.Failed()) {
        for (fw::TextField* count : {txtCC, txtXX, txtTC, txtUn})
            count->SetText(QString());
        staCount->SetText(
            db::NotReadMessage(QStringLiteral("The statistics"), tally.failureCode, tally.failureMessage));
        List2->AddRow(QStringLiteral("The wrongly answered questions could not be read."));
        return;
    }
    for (const QString& question : tally.wrongQuestions) {
        List2->AddRow(question);
        List2->AddRow(QString());
        fw::YieldToEventLoop();
    }

    const results::BankCounts& counts = tally.counts;
    const results::BankStatistics s = results::DescribeStatistics(txtChapter->Text(), scope.wholeBank, counts);
    txtCC->SetText(s.answered);
    txtXX->SetText(s.percent);
    txtTC->SetText(s.correct);
    txtN->SetText(s.incorrect);
    txtUn->SetText(s.unanswered);
    staCount->SetText(s.text);
}
