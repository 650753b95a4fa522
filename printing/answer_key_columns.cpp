// "Print Answers", "Print Answer Sheets" and "Print Answer Sheet Correction
// Key": one short line a question, 25 double-spaced lines a column, four
// columns a page, read straight from the loaded set without showing each row.
#include "db/answer_letter.h"
#include "db/rows_view.h"
#include "framework/printer.h"
#include "framework/text.h"
#include "framework/windows.h"
#include "printcentre/centre_printout.h"
#include "printcentre/frm_build.h"
#include "printcentre/loaded_questions_walk.h"
#include "printing/centre_buttons.h"
#include "testwindow/frm_main.h"

#include <functional>

namespace {

constexpr int kTop = 50;
constexpr int kLinesInColumn = 25;

struct KeyLook {
    int left;                                           // x of the title, footer line and first column
    bool setsFace;                                      // the correction key keeps the page's own face
    bool readsAnswer;                                   // the answer sheet reads no column
    std::function<QString(const QString& answer)> tail; // what follows the row number
};

// The letter of the correct option, upper-case; an answer outside A to D is
// printed as it is stored, so that it shows on the key to be mended.
QString AnswerKeyTail(const QString& answer)
{
    return QStringLiteral(")  ") + answer;
}

QString CorrectionTail(const QString& answer)
{
    QStringList letters = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    // No option named: the unmarked line of the answer sheet.
    if (const int option = questions::OptionOf(answer); option >= 0)
        letters[option] = QStringLiteral("X");
    return QStringLiteral(")  ") + letters.join(QStringLiteral("   "));
}

QString SheetTail(const QString&)
{
    return QStringLiteral(")  A   B   C   D");
}

// The head of a page: title, footer line and page number, all in the title
// colour, at the key's left edge; the page number goes through frmBuild.txtP.
void KeyPageHead(fw::Graphics& g, frmBuild& centre, int left, int number)
{
    g.SetForeColor(centre.recTitleColor->FillColor());
    g.SetTextSize(15);
    g.DrawString(centre.txtTestTitle->Text(), left, 20, 0);
    g.SetTextSize(10);
    g.DrawString(QStringLiteral("Brindleway Software"), left, 730, 0);
    centre.txtP->SetText(fw::Format(number, QStringLiteral("0")));
    g.DrawString(centre.txtP->Text(), 300, 730, 0);
}

void DrawKeyColumns(frmBuild& centre, const KeyLook& look, fw::PrintJob& job, frmMain& test)
{
    fw::Graphics& g = job.Page();
    if (look.setsFace)
        g.SetTextFont(centre.txtFont->Text());
    int page = 1;
    KeyPageHead(g, centre, look.left, page);
    const int step = g.Width() / 4;
    int x = look.left;
    int y = kTop;
    int lines = 0;
    bool pageFull = false;
    g.SetForeColor(centre.recTextColor->FillColor());

    int number = 1;
    const auto line = [&](const db::RowsCopy& row) {
        // A full page is followed by a new one only when a row is left for it.
        if (pageFull) {
            job.NextPage();
            fw::Graphics& next = job.Page();
            KeyPageHead(next, centre, look.left, ++page);
            pageFull = false;
        }
        const QString answer =
            look.readsAnswer ? questions::AnswerLetter(row.Field(questions::Answer).StringValue()) : QString();
        fw::Graphics& pen = job.Page();
        pen.SetTextSize(10);
        pen.SetForeColor(centre.recTextColor->FillColor());
        pen.DrawString(QString::number(number) + look.tail(answer), x, y, 0);
        y += 2 * pen.TextHeight();
        if (++lines >= kLinesInColumn) {
            y = kTop;
            x += step;
            lines = 0;
            if (x > pen.Width() - 4) {
                x = look.left;
                pageFull = true;
            }
        }
        ++number;
    };
    loaded_questions_walk::FromFirst(test, line, 1);
}

void PrintKeyColumns(frmBuild& centre, const KeyLook& look)
{
    printing::RunCentrePrintout(centre,
                                [&](fw::PrintJob& job, frmMain& test) { DrawKeyColumns(centre, look, job, test); });
}

} // namespace

namespace printing {

void PrintAnswerKey(frmBuild& centre)
{
    PrintKeyColumns(centre, {40, true, true, AnswerKeyTail});
}

void PrintAnswerSheets(frmBuild& centre)
{
    PrintKeyColumns(centre, {30, true, false, SheetTail});
}

void PrintCorrectionKey(frmBuild& centre)
{
    PrintKeyColumns(centre, {30, false, true, CorrectionTail});
}

} // namespace printing
