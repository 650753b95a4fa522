#include "terms/term_printouts.h"

#include "db/record_set.h"
#include "desktop/read_or_tell.h"
#include "desktop/typed_count.h"
#include "framework/dialogs.h"
#include "framework/event_loop_yield.h"
#include "framework/printer.h"
#include "framework/text.h"
#include "printcentre/centre_printout.h"
#include "printcentre/frm_build.h"
#include "printcentre/printed_pages.h"
#include "printcentre/question_printout.h"
#include "terms/term_queries.h"
#include "terms/whole_count.h"
#include "terms/window_connection.h"

#include <functional>
#include <limits>
#include <optional>

namespace terms {

namespace {

constexpr int kTitleY = 20;
constexpr int kAnswerWrap = 504;
// The blank a student writes on, and the height the step below it is measured by.
const QString kAnswerLine = QString(75, QChar('_')) + QChar(' ');
const QString kAnswerStep = QString(74, QChar('_'));

struct Printout {
    QString defaultTitle;
    // The line of the current row, from the centre's item number, term and definition.
    std::function<QString(const frmBuild&)> line;
    bool answerLine;
    // Text lines that must still fit below a row's line for it to stay on the page.
    int reserve;
};

QString NumberedTerm(const frmBuild& centre)
{
    return centre.txtN->Text() + QStringLiteral(") ") + centre.txtTerms->Text();
}

QString AnswerIs(const frmBuild& centre)
{
    return centre.txtN->Text() + QStringLiteral(")  The Answer Is -->  ") + centre.txtDef->Text();
}

// Read for every row: ticking "Number?" while it prints counts from the next row.
QString GlossaryLine(const frmBuild& centre)
{
    const QString line = centre.txtTerms->Text() + QStringLiteral("  -  ") + centre.txtDef->Text();
    return centre.chkNumbered->Value() ? centre.txtN->Text() + QStringLiteral(") ") + line : line;
}

const Printout kCustomTest{QStringLiteral("Custom Vocab Test"), &NumberedTerm, true, 10};
const Printout kCustomJeopardy{QStringLiteral("Custom Jeopardy Vocab Test"), &AnswerIs, true, 10};
const Printout kGlossary{QStringLiteral("Glossary"), &GlossaryLine, false, 5};
const Printout kRandomTest{QStringLiteral("Random Terminology Test"), &NumberedTerm, true, 5};
const Printout kRandomJeopardy{QStringLiteral("Random Jeopardy Test"), &AnswerIs, true, 5};

// The height a text takes wrapped at `wrapWidth`: a single line needs no
// wrapping, which is measured word by word.
int LineHeight(const fw::Graphics& g, const QString& text, int wrapWidth)
{
    const bool oneLine = !text.contains(QChar('\r')) && !text.contains(QChar('\n')) && g.StringWidth(text) <= wrapWidth;
    return oneLine ? g.TextHeight() : g.StringHeight(text, wrapWidth);
}

// A new page when the row's line and the reserve do not fit below the
// current line; a fresh page keeps the row, however tall.
void BreakBeforeRow(printing::PrintedPages& pages, const QString& line, int reserve)
{
    if (pages.PageNumber() == 0) {
        pages.BeginFirstPage();
        return;
    }
    pages.UseBodyType();
    fw::Graphics& g = pages.Page();
    const int need = LineHeight(g, line, printing::PrintedPages::kWrap) + reserve * g.TextHeight();
    if (pages.Y() > printing::PrintedPages::kTop && pages.Bottom() < pages.Y() + need)
        pages.NewPage();
}

// Below the row's line, in the body's type.
void DrawAnswerLine(printing::PrintedPages& pages)
{
    fw::Graphics& g = pages.Page();
    const int y = pages.Y();
    pages.Block(kAnswerLine, printing::PrintedPages::kLeft, y, kAnswerWrap);
    // The step is the blank's own height, one text line under it.
    pages.SetY(pages.Y() - g.StringHeight(kAnswerLine, kAnswerWrap) + g.StringHeight(kAnswerStep, kAnswerWrap) +
               g.TextHeight());
}

// The frame every term printout shares: title, the rows, the printer dialog,
// then one line (and answer line) per row. The rows are the printout's own:
// the centre's record set stays its settings row.
void Print(frmBuild& centre, const Printout& printout, const std::function<db::Selected()>& rows)
{
    // Not read: told, and nothing is printed.
    db::RecordSet terms;
    if (!desktop::ReadOrTell(rows(), terms, QStringLiteral("The terms")))
        return;
    if (centre.optDefaultTitle->Value())
        centre.txtTestTitle->SetText(printout.defaultTitle);
    const auto job = fw::OpenPrinterDialog();
    if (!job)
        return;
    printing::PrintedPages pages(*job, printing::CentreLook(centre, kTitleY), *centre.txtP);
    int item = 0;
    for (; !terms.AtEOF(); terms.MoveNext()) {
        ++item;
        centre.txtN->SetText(fw::Format(item, QStringLiteral("0")));
        centre.txtTerms->SetText(terms.Field(QStringLiteral("Terms")).StringValue());
        centre.txtDef->SetText(terms.Field(QStringLiteral("Def")).StringValue());
        const QString line = printout.line(centre);
        BreakBeforeRow(pages, line, printout.reserve);
        pages.BodyLine(line, 1);
        if (printout.answerLine)
            DrawAnswerLine(pages);
        fw::YieldToEventLoop();
    }
}

// One printout at a time: a press while one runs waits for it to end.
void PrintOnce(const std::function<void()>& print)
{
    if (printing::PrintoutRunning())
        return;
    const printing::RunningPrintout running;
    print();
}

// The count typed beside the button, as a whole number; anything else is
// refused with the focus back in the field.
std::optional<qint64> TypedCount(fw::TextField& field)
{
    const std::optional<qint64> count = WholeCount(field.Text());
    if (!count) {
        fw::MsgBox(desktop::CountRefusal(field.Text(), std::numeric_limits<qint64>::max()));
        field.SetFocus();
    }
    return count;
}

// The random printouts draw on a fresh connection of the centre.
void PrintRandom(frmBuild& centre, const Printout& printout, fw::TextField& countField)
{
    PrintOnce([&] {
        // Cancel on the busy prompt gives up the printout: its select would
        // only wait for the same lock again.
        if (!Reconnect(centre.ZelD, OnCancel::kGiveUp))
            return;
        const std::optional<qint64> count = TypedCount(countField);
        if (!count)
            return;
        Print(centre, printout, [&] { return term_queries::RandomTerms(centre.ZelD, *count); });
    });
}

} // namespace

void PrintCustomTest(frmBuild& centre)
{
    PrintOnce([&] { Print(centre, kCustomTest, [&] { return term_queries::AllVocab(centre.ZelD); }); });
}

void PrintCustomJeopardy(frmBuild& centre)
{
    PrintOnce([&] { Print(centre, kCustomJeopardy, [&] { return term_queries::AllVocab(centre.ZelD); }); });
}

void PrintGlossary(frmBuild& centre)
{
    PrintOnce([&] { Print(centre, kGlossary, [&] { return term_queries::TermsInOrder(centre.ZelD); }); });
}

void PrintRandomTermTest(frmBuild& centre)
{
    PrintRandom(centre, kRandomTest, *centre.txtRanTest);
}

void PrintRandomJeopardy(frmBuild& centre)
{
    PrintRandom(centre, kRandomJeopardy, *centre.txtJep);
}

} // namespace terms
