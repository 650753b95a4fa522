// The skill-sheet window: its sixteen titles, a chosen sheet shown stretched
// to 400 x 500, a missing sheet, and the sheets the build draws.
#include "tests/support/child_end.h"
#include "tests/support/hub_fixture.h"

#include "framework/controls.h"
#include "framework/folders.h"
#include "framework/printer.h"
#include "framework/recording_services.h"
#include "framework/windows.h"
#include "studyaids/frm_skill.h"
#include "studyaids/skill_sheet_table.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace hub_test {
namespace {

class SkillSheetsTest : public TwoChapterHubTest {
protected:
    void SetUp() override
    {
        TwoChapterHubTest::SetUp();
        FailOnHandlerErrors();
        // Sheets are read from Pictures under the app folder. Making only the folder lets each
        // test write just the files it needs, so every other sheet is missing.
        ASSERT_TRUE(QDir().mkpath(AppPath("Pictures")));
    }

    // A sheet picture in "Pictures": the left half `left`, the right half `right`.
    void PutSheet(const QString& file, QSize size, const QColor& left, const QColor& right)
    {
        QImage image(size, QImage::Format_RGB32);
        QPainter p(&image);
        p.fillRect(0, 0, size.width() / 2, size.height(), left);
        // The right half is width - width/2 wide, so an odd width still fills every column: for
        // 1001 the halves are 500 and 501.
        p.fillRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height(), right);
        // The painter must end before the save so that all its drawing is in the image.
        p.end();
        // PNG data under the sheet's name keeps the colours exact.
        ASSERT_TRUE(image.save(AppPath("Pictures/" + file), "PNG"));
    }

    frmSkill& Open()
    {
        // The hub is made before the window because the window copies the hub's backdrop when it
        // opens.
        Hub();
        return fw::Win<frmSkill>();
    }

    static void Choose(frmSkill& w, const QString& title)
    {
        // The row is found by its text, so tests never depend on the table's order. An unknown
        // title records a failure but lets the test go on.
        for (int row = 0; row < w.List1->ListCount(); ++row)
            if (w.List1->List(row) == title)
                return w.List1->SetListIndex(row);
        ADD_FAILURE() << "no sheet " << title.toStdString();
    }

    // fromRgba keeps the alpha, so a transparent pixel never compares equal to an opaque colour.
    static QColor At(const QImage& image, int x, int y) { return QColor::fromRgba(image.pixel(x, y)); }
};

TEST_F(SkillSheetsTest, OpensOnTheSixteenTitlesWithNothingChosen)
{
    frmSkill& w = Open();
    QStringList titles;
    for (const skill_sheets::Sheet& sheet : skill_sheets::kSheets)
        titles << sheet.title;
    EXPECT_EQ(ListRows(w.List1), titles);
    EXPECT_EQ(titles.size(), 16);
    // -1 is no row chosen, so there is no title, no picture and nothing to print.
    EXPECT_EQ(w.List1->ListIndex(), -1);
    EXPECT_FALSE(w.cmdPrint->Enabled());
    EXPECT_TRUE(w.txtTitle->Text().isEmpty());
    EXPECT_TRUE(w.txtImage->Text().isEmpty());
    EXPECT_TRUE(w.Canvas4->Backdrop().isNull());
    EXPECT_EQ(w.Backdrop(), Hub().Backdrop());
    EXPECT_EQ(w.Title(), "National Registry Skill Sheets");
}

TEST_F(SkillSheetsTest, TheHubsSkinPictureIsTakenOnceAtOpening)
{
    QImage skin(20, 20, QImage::Format_RGB32);
    skin.fill(Qt::darkGreen);
    Hub().SetBackdrop(skin);
    frmSkill& w = Open();
    EXPECT_EQ(w.Backdrop(), skin);
    QImage other(20, 20, QImage::Format_RGB32);
    other.fill(Qt::darkRed);
    // The hub's picture changes after the window has opened, and the window must keep the one it
    // took.
    Hub().SetBackdrop(other);
    EXPECT_EQ(w.Backdrop(), skin);
}

TEST_F(SkillSheetsTest, AChosenSheetIsStretchedTo400By500)
{
    PutSheet("O2.jpg", QSize(1000, 500), Qt::red, Qt::blue);
    frmSkill& w = Open();
    Choose(w, "Oxygen Administration");
    EXPECT_EQ(w.txtImage->Text(), "O2.jpg");
    EXPECT_EQ(w.txtTitle->Text(), "Oxygen Administration");
    EXPECT_TRUE(w.cmdPrint->Enabled());
    const QImage shown = w.Canvas4->Backdrop();
    // The canvas is a pixel wider and four pixels taller than the 400 x 500 area the sheet is
    // drawn into.
    ASSERT_EQ(shown.size(), QSize(401, 504));
    // The landscape sheet squeezed across and stretched down: its halves meet at 200.
    EXPECT_EQ(At(shown, 5, 5), QColor(Qt::red));
    EXPECT_EQ(At(shown, 195, 495), QColor(Qt::red));
    EXPECT_EQ(At(shown, 205, 5), QColor(Qt::blue));
    EXPECT_EQ(At(shown, 399, 499), QColor(Qt::blue));
    // The strip beyond 400 x 500 stays blank.
    EXPECT_EQ(qAlpha(shown.pixel(400, 10)), 0);
    EXPECT_EQ(qAlpha(shown.pixel(10, 502)), 0);
}

TEST_F(SkillSheetsTest, EachChoiceReadsTheFileAgain)
{
    // Each sheet is a single colour, so pixel (100, 100) tells which file was read.
    PutSheet("Bag.jpg", QSize(400, 500), Qt::red, Qt::red);
    PutSheet("Card.jpg", QSize(400, 500), Qt::green, Qt::green);
    frmSkill& w = Open();
    Choose(w, "Bag Valve Mask - Apneac Patient");
    EXPECT_EQ(At(w.Canvas4->Backdrop(), 100, 100), QColor(Qt::red));
    Choose(w, "Cardiac Arrest Management/AED");
    EXPECT_EQ(At(w.Canvas4->Backdrop(), 100, 100), QColor(Qt::green));
    // Bag.jpg is rewritten after its first read, so seeing blue shows the window holds no cached
    // copy.
    PutSheet("Bag.jpg", QSize(400, 500), Qt::blue, Qt::blue);
    Choose(w, "Bag Valve Mask - Apneac Patient");
    EXPECT_EQ(At(w.Canvas4->Backdrop(), 100, 100), QColor(Qt::blue));
}

TEST_F(SkillSheetsTest, ClearingTheChoiceKeepsTheSheetInSight)
{
    PutSheet("Med.jpg", QSize(400, 500), Qt::red, Qt::red);
    frmSkill& w = Open();
    Choose(w, "Patient Assessment/Management - Medical");
    // Index -1 clears the choice: the title and the print button go, but the last file name and
    // picture stay.
    w.List1->SetListIndex(-1);
    EXPECT_TRUE(w.txtTitle->Text().isEmpty());
    EXPECT_FALSE(w.cmdPrint->Enabled());
    EXPECT_EQ(w.txtImage->Text(), "Med.jpg");
    EXPECT_EQ(At(w.Canvas4->Backdrop(), 100, 100), QColor(Qt::red));
}

TEST_F(SkillSheetsTest, AMissingSheetShowsNothing)
{
    PutSheet("Med.jpg", QSize(400, 500), Qt::red, Qt::red);
    // Tra.jpg exists but is empty, so it cannot be decoded as a picture.
    ASSERT_TRUE(QFile(AppPath("Pictures/Tra.jpg")).open(QIODevice::WriteOnly)); // not a picture
    frmSkill& w = Open();
    for (const QString title : {"Ventilation Management - Endotracheal", "Patient Assessment/Management - Trauma"}) {
        // Medical is chosen before each title so that a picture is on the canvas first. The null
        // check then shows the new choice replaced it rather than leaving it.
        Choose(w, "Patient Assessment/Management - Medical");
        Choose(w, title);
        EXPECT_TRUE(w.Canvas4->Backdrop().isNull()) << title.toStdString();
        // Print stays enabled without a picture; pushing it then gives a job with no pages.
        EXPECT_TRUE(w.cmdPrint->Enabled());
    }
}

TEST_F(SkillSheetsTest, ExitCloses)
{
    frmSkill& w = Open();
    w.PushButton1->Push();
    EXPECT_FALSE(fw::IsOpen<frmSkill>());
}

// The pictures the build draws beside the program.
TEST_F(SkillSheetsTest, TheBuildDrawsEverySheet)
{
    // The app folder becomes the build's output, where the real sheets were drawn, instead of the
    // test sandbox.
    fw::SetAppFolder(QStringLiteral(ZELTMARK_BUILT_APP_FOLDER));
    for (const skill_sheets::Sheet& sheet : skill_sheets::kSheets) {
        const QImage picture = frmSkill::SheetPicture(sheet.file);
        EXPECT_EQ(picture.size(), QSize(800, 1000)) << sheet.file;
    }
}

} // namespace
} // namespace hub_test

namespace hub_test {
namespace {

class SkillSheetPrintTest : public SkillSheetsTest {
protected:
    // The recording printer keeps every print dialog and job the window asks for.
    fw::RecordingPrinter& Printer() { return services_->printer; }
};

// The sheet's top left 2000 x 1200 pixels go onto 1200 x 700 points at the
// page's top left: 3/5 across, 7/12 down.
TEST_F(SkillSheetPrintTest, AFixedPartOfTheSheetPrintsAtAFixedScale)
{
    struct Case {
        QSize picture;
        QSize printed;
        QSize drawn; // the part of the picture drawn
    };
    // Worked: 800 x 1000 gives 800*3/5 = 480 by 1000*7/12 = 583.3, shown as 583; 400 x 500 gives
    // 240 by 291.7, shown as 292. 3000 x 1500 is cut to its top left 2000 x 1200 and prints at the
    // full 1200 x 700.
    for (const Case& c : {Case{{800, 1000}, {480, 583}, {800, 1000}}, Case{{2000, 1200}, {1200, 700}, {2000, 1200}},
                          Case{{3000, 1500}, {1200, 700}, {2000, 1200}}, Case{{400, 500}, {240, 292}, {400, 500}}}) {
        PutSheet("O2.jpg", c.picture, Qt::red, Qt::blue);
        frmSkill& w = Open();
        Choose(w, "Oxygen Administration");
        // Clearing before each push keeps earlier cases' jobs out of LastJob.
        Printer().Clear();
        w.cmdPrint->Push();
        const fw::RecordedJob& job = Printer().LastJob();
        EXPECT_EQ(job.pages, 1);
        ASSERT_EQ(job.pictures.size(), 1u);
        const fw::PrintedPicture& printed = job.pictures[0];
        EXPECT_EQ(QSize(printed.width, printed.height), c.printed) << c.picture.width();
        EXPECT_EQ(printed.x, 0);
        EXPECT_EQ(printed.y, 0);
        EXPECT_EQ(printed.pictureSize, c.drawn);
    }
}

TEST_F(SkillSheetPrintTest, AMissingSheetPrintsNothing)
{
    // No sheet file was written, so the chosen sheet is missing.
    frmSkill& w = Open();
    Choose(w, "Oxygen Administration");
    w.cmdPrint->Push();
    // A job is still made, but it has no pages and no pictures.
    ASSERT_EQ(Printer().Jobs().size(), 1u);
    EXPECT_EQ(Printer().LastJob().pages, 0);
    EXPECT_TRUE(Printer().LastJob().pictures.empty());
}

TEST_F(SkillSheetPrintTest, CancellingPrintsNothing)
{
    PutSheet("O2.jpg", QSize(400, 500), Qt::red, Qt::red);
    frmSkill& w = Open();
    Choose(w, "Oxygen Administration");
    // The print dialog is answered Cancel: no job is made, and the choice stays.
    Printer().AnswerCancel();
    w.cmdPrint->Push();
    EXPECT_EQ(Printer().DialogsShown(), 1);
    EXPECT_TRUE(Printer().Jobs().empty());
    EXPECT_EQ(w.txtTitle->Text(), "Oxygen Administration");
}

} // namespace
} // namespace hub_test

namespace hub_test {
namespace {

// pdfinfo's "Pages:" of a file; -1 when it cannot be read.
int PdfPages(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    // -1 when pdfinfo cannot start, does not end or exits with an error.
    if (!test_support::WaitForEnd(process) || process.exitCode() != 0)
        return -1;
    // pdfinfo prints a line such as "Pages:          1", and the capture takes its digits. Output
    // without that line gives -1.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                              .match(QString::fromUtf8(process.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// A sheet the build draws, printed into a real PDF file.
TEST_F(SkillSheetsTest, ABuiltSheetPrintsToAPdfOfOnePage)
{
    fw::SetAppFolder(QStringLiteral(ZELTMARK_BUILT_APP_FOLDER));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    fw::PdfFilePrinter printer(pdf);
    // Jobs go to a real PDF file. The previous printer service is put back after the push so later
    // tests get their own.
    fw::PrinterService* previous = fw::SetPrinterService(&printer);
    frmSkill& w = Open();
    Choose(w, "Oxygen Administration");
    w.cmdPrint->Push();
    fw::SetPrinterService(previous);
    EXPECT_EQ(PdfPages(pdf), 1);
}

} // namespace
} // namespace hub_test
