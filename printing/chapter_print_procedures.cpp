// The test window's own print procedures: fixed sizes, colours and places,
// none of the printing centre's settings. Each refuses the whole bank, and
// each walks a copy of the test's rows, so the test window stays on the
// position it showed before. Each starts by the printouts' shared rule
// (centre_printout.h): none while another printout runs, whose rows it must
// not change either, and the printer dialog before anything is drawn.
#include "printing/chapter_print_procedures.h"

#include "db/rows_view.h"
#include "desktop/database_connection.h"
#include "framework/dialogs.h"
#include "framework/event_loop_yield.h"
#include "framework/printer.h"
#include "printcentre/centre_printout.h"
#include "framework/text.h"
#include "printcentre/printed_pages.h"
#include "printcentre/loaded_questions_walk.h"
#include "session/card.h"
#include "session/question_queries.h"
#include "session/session_owner.h"
#include "testwindow/frm_main.h"

namespace printing {

// The chapter printouts come back to the question the window showed, by
// its key (a drilled or searched question's position in the chapter is
// another's), else to its position: they alone in this folder hold the test
// window's same-question reload token.
struct ChapterPrintReload {
    static bool ReadAgain(frmMain& test)
    {
        const QString key = card::HasCurrentRow(test.Questions()) ? test.Session().KeyOf(test.Questions()) : QString();
        const int position = test.CardPosition();
        return test.ReadChapterAgain(frmMain::SameQuestionReload(), [&test, &key, position](db::RowsView rows) {
            const int found = question_queries::PositionOfKey(rows, key, test.Session().Copies());
            return found > 0 ? found : position;
        });
    }
};

namespace {

constexpr int kLeft = 50;
constexpr int kTop = 50;
constexpr int kWrap = 468;
constexpr double kSize = 10;
constexpr int kBlockHeight = 540;
// "Print" keeps at least the item line and five text lines together.
constexpr int kOptionsReserveLines = 5;

bool RefusesWholeBank(const frmMain& test)
{
    if (!test.Chapter().IsWholeBank())
        return false;
    fw::MsgBox(QStringLiteral("Brindleway Recommends That You Print One Chapter At A Time"));
    return true;
}

// The window's chapter read afresh, on the position the window showed;
// false, told, when it cannot be read: nothing is then printed.
bool SelectChapterAnew(frmMain& test)
{
    return ChapterPrintReload::ReadAgain(test);
}

using loaded_questions_walk::CardText;

// The next item's number into txtN, and its item line.
QString NextItemLine(frmMain& test, const db::RowsCopy& row, int& item)
{
    ++item;
    test.SetItemNumber(item);
    return fw::Format(item, QStringLiteral("0")) + QStringLiteral(") ") + CardText(row, questions::Question);
}

QStringList OptionLines(const db::RowsCopy& row)
{
    return {QStringLiteral("A) ") + CardText(row, questions::A), QStringLiteral("B) ") + CardText(row, questions::B),
            QStringLiteral("C) ") + CardText(row, questions::C), QStringLiteral("D) ") + CardText(row, questions::D)};
}

// The item line and option D spaced, the other options not; then, when
// asked, the notes line, spaced.
std::vector<BodyText> ItemTexts(const db::RowsCopy& row, const QString& itemLine, bool notes)
{
    std::vector<BodyText> item = {{itemLine, 1}};
    const QStringList options = OptionLines(row);
    for (int i = 0; i < options.size(); ++i)
        item.push_back({options[i], i == options.size() - 1 ? 1 : 0});
    if (notes)
        item.push_back({QStringLiteral("Notes) ") + CardText(row, questions::Memo), 1});
    return item;
}

// "Print": the chapter's questions with their options at size 10, without
// a page head, through a fresh connection that the test window keeps, with
// its record sets. An item is measured with its wrapped options before it is
// drawn.
void PrintChapterOptions(frmMain& test)
{
    if (PrintoutRunning())
        return;
    db::Database fresh;
    if (desktop::ConnectToQuestionDatabase(fresh) != desktop::Connected::kYes)
        return; // the user has been told; the window keeps its connection
    test.UseConnection(std::move(fresh));
    if (RefusesWholeBank(test) || !SelectChapterAnew(test))
        return;
    RunTestWindowPrintout([&test](fw::PrintJob& job) {
        PageLook look;
        look.head = false;
        look.bodySize = kSize;
        PrintedPages pages(job, look, *test.txtP);

        int item = 0;
        loaded_questions_walk::Progress progress(test);
        loaded_questions_walk::FromFirst(
            test,
            [&](const db::RowsCopy& row) {
                const std::vector<BodyText> texts = ItemTexts(row, NextItemLine(test, row, item), false);
                pages.BreakBeforeItem(texts, kOptionsReserveLines);
                pages.BodyLines(texts);
                progress.Show(row);
            },
            1);
    });
}

// "Print Nootes": from the question on the card to the set's end, each with
// its options and notes, under a head with the chapter as title, the footer
// line in red and the rest in dark grey.
void PrintNotesFromHere(frmMain& test)
{
    if (PrintoutRunning() || RefusesWholeBank(test))
        return;
    RunTestWindowPrintout([&test](fw::PrintJob& job) {
        // A page is titled with the chapter of the question printed on it first.
        QString chapter;
        PageLook look;
        look.title = [&chapter] { return chapter; };
        look.titleColor = QColor(255, 0, 0);
        look.textColor = QColor(51, 51, 51);
        look.bodySize = kSize;
        PrintedPages pages(job, look, *test.txtP);

        int item = 0;
        loaded_questions_walk::Progress progress(test);
        loaded_questions_walk::FromCard(test, [&](const db::RowsCopy& row) {
            chapter = loaded_questions_walk::FieldText(row, questions::Chapter);
            const std::vector<BodyText> texts = ItemTexts(row, NextItemLine(test, row, item), true);
            test.SetPageNumber(pages.NextPageCounter());
            pages.BreakBeforeItem(texts, PrintedPages::kItemReserveLines);
            pages.BodyLines(texts);
            progress.Show(row);
        }, 1);
    });
}

// The lines of `text` at the pen's size and width, in blocks of at most
// `height` points each.
QStringList Blocks(const fw::Graphics& g, const QString& text, int height)
{
    QStringList blocks;
    QStringList block;
    const int perBlock = std::max(1, height / std::max(1, g.TextHeight()));
    for (const QString& line : g.WrappedLines(text, kWrap)) {
        block << line;
        if (block.size() == perBlock) {
            blocks << block.join(QLatin1Char('\r'));
            block.clear();
        }
    }
    if (!block.isEmpty())
        blocks << block.join(QLatin1Char('\r'));
    return blocks;
}

// "Print" (the text one): the chapter's questions and options gathered in
// the hidden text area, then printed from it in blocks of a page each.
void PrintChapterText(frmMain& test)
{
    if (PrintoutRunning() || RefusesWholeBank(test) || !SelectChapterAnew(test))
        return;
    RunTestWindowPrintout([&test](fw::PrintJob& job) {
        const QString cr(QLatin1Char('\r'));
        int item = 0;
        loaded_questions_walk::Progress progress(test);
        loaded_questions_walk::FromFirst(
            test,
            [&](const db::RowsCopy& row) {
                const QString itemLine = NextItemLine(test, row, item);
                const QString block = itemLine + cr + cr + OptionLines(row).join(cr) + cr + cr;
                test.txtPrintBox->SetText(test.txtPrintBox->Text() + block);
                progress.Show(row);
            },
            1);
        test.txtPrintBox->SetTextSize(kSize);
        if (!test.txtPrintBox->Text().isEmpty()) {
            fw::Graphics& g = job.Page();
            g.SetTextSize(kSize);
            const QStringList blocks = Blocks(g, test.txtPrintBox->Text(), kBlockHeight);
            for (int i = 0; i < blocks.size(); ++i) {
                if (i > 0)
                    job.NextPage();
                job.Page().DrawString(blocks[i], kLeft, kTop, kWrap);
                fw::YieldToEventLoop();
            }
        }
        test.txtPrintBox->SetText(QString());
    });
}

} // namespace

void AddChapterPrintProcedures(frmMain& test)
{
    test.On(frmMain::cmdPrint2_Action, [&test] { PrintChapterOptions(test); });
    test.On(frmMain::PushButton2_Action, [&test] { PrintNotesFromHere(test); });
    test.On(frmMain::cmdPrint_Action, [&test] { PrintChapterText(test); });
}

} // namespace printing
