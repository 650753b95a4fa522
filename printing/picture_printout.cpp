// "Print Questions With Images": each question with its four options and,
// under it, the question's picture from the folder "Pictures" beside the
// program. An item is measured whole and never split; a picture too wide
// for the page or too tall for a page's room is scaled down, keeping its
// shape, so that every item fits a page.
#include "db/rows_view.h"
#include "framework/pictures.h"
#include "printcentre/frm_build.h"
#include "printcentre/question_printout.h"
#include "printcentre/loaded_questions_walk.h"
#include "printing/centre_buttons.h"
#include "testwindow/media_paths.h"

#include <QImage>
#include <QSize>

namespace {

using printing::PrintedPages;

// The question's picture; a null one when it names none, names no bare file
// or the file cannot be read as a picture.
QImage QuestionPicture(const QString& name)
{
    if (name.isEmpty())
        return QImage();
    const QString path = media_paths::PicturePath(name);
    if (path.isEmpty())
        return QImage();
    const fw::PicturePtr picture = fw::PictureFromFile(path);
    return picture ? picture->Image() : QImage();
}

// The picture's printed size: its own, unless that does not fit `room`.
QSize PrintedSize(const QImage& picture, const QSize& room)
{
    const QSize own = picture.size();
    if (own.width() <= room.width() && own.height() <= room.height())
        return own;
    return own.scaled(room.expandedTo(QSize(1, 1)), Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

void PrintItemWithPicture(PrintedPages& pages, const QString& itemLine, const db::RowsCopy& row)
{
    // Every page after the first is headed by the chapter of the question opening it.
    pages.Look().title = [&row] { return loaded_questions_walk::CardText(row, questions::Chapter); };

    const QStringList options = {QStringLiteral("A) ") + loaded_questions_walk::CardText(row, questions::A),
                                 QStringLiteral("B) ") + loaded_questions_walk::CardText(row, questions::B),
                                 QStringLiteral("C) ") + loaded_questions_walk::CardText(row, questions::C),
                                 QStringLiteral("D) ") + loaded_questions_walk::CardText(row, questions::D)};
    pages.UseBodyType();
    fw::Graphics& g = pages.Page();
    int textHeight = g.StringHeight(itemLine, PrintedPages::kWrap) + g.TextHeight();
    for (const QString& option : options)
        textHeight += g.StringHeight(option, PrintedPages::kWrap);
    textHeight += g.TextHeight();

    const QImage picture = QuestionPicture(loaded_questions_walk::CardText(row, questions::Picture));
    QSize size;
    int block = textHeight;
    if (!picture.isNull()) {
        const QSize room(g.Width() - PrintedPages::kLeft, pages.Bottom() - PrintedPages::kTop - textHeight);
        size = PrintedSize(picture, room);
        block += size.height() + 3 * g.TextHeight();
    }
    // A fresh page has no more room than the next one would.
    if (pages.Y() > PrintedPages::kTop && pages.Bottom() < pages.Y() + block)
        pages.NewPage();

    pages.BodyLine(itemLine, 1);
    for (int i = 0; i < options.size(); ++i)
        pages.BodyLine(options[i], i == options.size() - 1 ? 1 : 0);
    if (!picture.isNull()) {
        g.DrawPicture(picture, PrintedPages::kLeft, pages.Y(), size.width(), size.height());
        pages.SetY(pages.Y() + size.height() + 3 * g.TextHeight());
    }
}

} // namespace

namespace printing {

void PrintPictures(frmBuild& centre)
{
    PrintLoadedQuestions(centre, 20, &PrintItemWithPicture, ItemBreak::kByBlock);
}

} // namespace printing
