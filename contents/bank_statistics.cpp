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
    results::BankCounts counts;
    counts.bank = results::CountAllQuestions(ZelD);
    GR = chapters::SelectQuestions(ZelD, txtK->Text());
    counts.chapter = GR.RecordCount();

    List2->DeleteAllRows();
    txtN->SetText(QString());
    rs = results::SelectQuestions(ZelD, scope, QStringLiteral("X"), QStringLiteral("X"));
    while (!rs.AtEOF()) {
        List2->AddRow(rs.Field(QStringLiteral("Question")).StringValue());
        List2->AddRow(QString());
        ++counts.incorrect;
        rs.MoveNext();
        fw::YieldToEventLoop();
    }
    const std::vector<int> remembered =
        results::CountQuestions(ZelD, scope, QStringLiteral("Remember"), {QStringLiteral("R"), QStringLiteral("X")});
    counts.unanswered = remembered[0];
    counts.answered = remembered[1];

    const results::BankStatistics s = results::DescribeStatistics(txtChapter->Text(), scope.wholeBank, counts);
    txtCC->SetText(s.answered);
    txtXX->SetText(s.percent);
    txtTC->SetText(s.correct);
    txtN->SetText(s.incorrect);
    txtUn->SetText(s.unanswered);
    staCount->SetText(s.text);
}
