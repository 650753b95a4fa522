// Flashcards: four cards a page in one column, side 1 the questions, side 2
// their correct options at the same places, for printing on the two sides of
// the same sheets; and the spoken directions for doing so.
#include "db/rows_view.h"
#include "framework/graphics.h"
#include "framework/printer.h"
#include "framework/speech.h"
#include "framework/text.h"
#include "framework/windows.h"
#include "printcentre/centre_printout.h"
#include "printcentre/frm_build.h"
#include "printcentre/printed_pages.h"
#include "printcentre/loaded_questions_walk.h"
#include "printing/centre_buttons.h"
#include "testwindow/frm_main.h"

#include <algorithm>

namespace {

constexpr int kCardX = 150;
constexpr int kFirstCardY = 75;
constexpr int kCardStep = 175; // from one card's first line to the next card's
constexpr int kCardWrap = 288;
constexpr int kCardsOnPage = 4;
constexpr double kSmallestSize = 6;
constexpr double kDefaultSize = 12; // what "the page's default size" is shrunk from

enum class Side { kQuestion, kAnswer };

constexpr int kCardGap = 4; // clear space between a card's last line and the next card's first
const QString kGoesOn = QStringLiteral("...");

// How far the next card's first line rises above its place: its type is the
// chosen size at most.
int NextCardRise(fw::Graphics& g, double chosen)
{
    const double size = g.TextSize();
    g.SetTextSize(chosen);
    const int rise = g.TextAscent();
    g.SetTextSize(size);
    return rise;
}

// The lines a side may take in the current type: the last one's descent stays
// a gap above the next card's first line and on the page.
int LinesOnCard(fw::Graphics& g, int y, int nextRise)
{
    const int lineHeight = std::max(1, g.TextHeight());
    const int onCard = (kCardStep - nextRise - kCardGap - g.TextDescent()) / lineHeight + 1;
    const int onPage = (g.Height() - g.TextDescent() - y) / lineHeight + 1;
    return std::max(1, std::min(onCard, onPage));
}

// The size a card is drawn in: the chosen size, or smaller (not below 6) until
// both its sides fit their box, so that the two sides of a card match.
double CardSize(fw::Graphics& g, double chosen, const QStringList& sides, int y, int nextRise)
{
    const auto fits = [&](double size) {
        g.SetTextSize(size);
        const int lines = LinesOnCard(g, y, nextRise);
        return std::all_of(sides.begin(), sides.end(),
                           [&](const QString& text) { return g.WrappedLines(text, kCardWrap).size() <= lines; });
    };
    if (fits(chosen))
        return chosen;
    double size = chosen > 0 ? chosen : kDefaultSize;
    while (size - 1 >= kSmallestSize && !fits(size))
        size -= 1;
    return std::max(size, kSmallestSize);
}

// A clipped side's last line, ending in "..." within the card's width: it
// is shortened by whole characters as users see them, as the wrap cuts.
QString GoesOn(const fw::Graphics& g, const QString& line)
{
    const qsizetype kept =
        fw::FittingCharacters(line, kCardWrap, [&g](const QString& start) { return g.StringWidth(start + kGoesOn); });
    return line.left(kept) + kGoesOn;
}

// Draws a card's side at its place. A text still too tall at the smallest
// size keeps only the lines that fit its card (and the page), the last of
// them ending in "...", so it never runs into the next card.
void DrawSide(fw::Graphics& g, const QString& text, int y, int nextRise)
{
    QStringList lines = g.WrappedLines(text, kCardWrap);
    const int fitting = LinesOnCard(g, y, nextRise);
    if (lines.size() <= fitting) {
        g.DrawString(text, kCardX, y, kCardWrap);
        return;
    }
    lines = lines.mid(0, fitting);
    lines.back() = GoesOn(g, lines.back());
    g.DrawString(lines.join(QLatin1Char('\r')), kCardX, y, kCardWrap);
}

void PrintFlashcards(frmBuild& centre, Side side, fw::PrintJob& job, frmMain& test)
{
    const double chosenSize = printing::BodySize(centre.txtPrintFont->Text());

    int cardPlace = 1;
    int pageCounter = 0;
    int nextRise = -1;
    loaded_questions_walk::Progress progress(test);
    const auto card = [&](const db::RowsCopy& row) {
        // A page is begun only for a card that goes on it.
        if (cardPlace > kCardsOnPage) {
            job.NextPage();
            ++pageCounter;
            cardPlace = 1;
        }
        fw::Graphics& g = job.Page();
        test.SetPageNumber(pageCounter);
        g.SetTextFont(centre.txtFont->Text());
        if (pageCounter == 0) {
            test.SetPageNumber(1);
            pageCounter = 2;
        }
        const QString question = loaded_questions_walk::CardText(row, questions::Question);
        const QString option = loaded_questions_walk::CorrectOptionText(row);
        const int y = kFirstCardY + (cardPlace - 1) * kCardStep;
        // Measured once: the chosen size does not change while cards print.
        if (nextRise < 0)
            nextRise = NextCardRise(g, chosenSize);
        g.SetTextSize(CardSize(g, chosenSize, {question, option}, y, nextRise));
        g.SetForeColor(centre.recTextColor->FillColor());
        DrawSide(g, side == Side::kQuestion ? question : option, y, nextRise);
        ++cardPlace;
        progress.Show(row);
    };
    loaded_questions_walk::FromFirst(test, card, 1);
}

} // namespace

namespace printing {

void PrintFlashcardQuestions(frmBuild& centre)
{
    RunCentrePrintout(
        centre, [&centre](fw::PrintJob& job, frmMain& test) { PrintFlashcards(centre, Side::kQuestion, job, test); });
}

void PrintFlashcardAnswers(frmBuild& centre)
{
    RunCentrePrintout(
        centre, [&centre](fw::PrintJob& job, frmMain& test) { PrintFlashcards(centre, Side::kAnswer, job, test); });
}

// The caption says what a press does: "Help" speaks the directions, "Stop"
// cuts them off. It does not follow the speech ending by itself.
void ReadFlashcardDirections(frmBuild& centre)
{
    if (centre.cmdRead->Caption() == QLatin1String("Help")) {
        for (const char* sentence :
             {"When making flashcards it is important that you know that the software does not automatically format "
              "the paper for you.  Its simply reads your questions and converts them to flashcards in the same order "
              "they are displayed.",
              "So. it is important that you follow these directions. First, print side one of the flash cards. Remove "
              "the paper from the printer and take the first sheet on top and lay it on a table.",
              " Place the next sheet in the stack on top of the sheet on the table.  Repeat this until all the sheets "
              "are on the table.",
              "The paper should now placed back into the print in the correct orientation.",
              "Print side two.  You paper should be in the correct order."})
            fw::Speak(QString::fromLatin1(sentence), false);
        centre.cmdRead->SetCaption(QStringLiteral("Stop"));
    } else if (centre.cmdRead->Caption() == QLatin1String("Stop")) {
        fw::Speak(QStringLiteral(" "), true);
        centre.cmdRead->SetCaption(QStringLiteral("Help"));
    }
}

} // namespace printing
