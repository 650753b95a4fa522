// Each printout of the printing centre once into a real PDF, read back with
// pdftotext.
#include "tests/support/child_end.h"
#include "printing_centre_fixture.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace printing_test {
namespace {

// Puts a PDF file printer in place of the recording printer for one print, then reads the file's
// text back with the external pdftotext tool.
class PdfPrintouts : public PrintingCentreTest {
protected:
    // The pages of the PDF a printout writes, as pdftotext reads them, each
    // with its runs of blanks made one.
    QStringList PrintToPdf(const std::function<void(frmBuild&)>& print)
    {
        // The temporary folder and the PDF in it are deleted when this function returns, after
        // pdftotext has already read the file.
        QTemporaryDir folder;
        const QString path = folder.filePath("printout.pdf");
        fw::PdfFilePrinter pdf(path);
        // SetPrinterService returns the service it replaces. That service is put back right after
        // printing, so the fixture's Printer() keeps working for later cases.
        fw::PrinterService* recording = fw::SetPrinterService(&pdf);
        print(fw::Win<frmBuild>());
        fw::SetPrinterService(recording);
        QProcess process;
        // "-layout" keeps text that shares a printed line on one output line, so a row like "1) A
        // B C D" reads as one run. "-" sends the text to standard output.
        process.start("pdftotext", {"-layout", path, "-"});
        // If the tool does not end properly, an empty list is returned, and the page-count
        // assertion then fails for that case.
        if (!test_support::WaitForEnd(process))
            return {};
        // pdftotext ends every page with a form feed. SkipEmptyParts drops the empty piece after
        // the last feed, so a one-page PDF gives exactly one entry.
        QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split('\f', Qt::SkipEmptyParts);
        // simplified() turns newlines and runs of spaces into single spaces. This lets an expected
        // string that spans several laid-out lines match, as in the "correct answers" case.
        for (QString& page : pages)
            page = page.simplified();
        return pages;
    }
};

TEST_F(PdfPrintouts, ThePagesHoldWhatEachPrintoutLaysOut)
{
    // A 40 by 40 picture is put on question 2 so the picture printout has an image to place.
    QDir().mkpath(AppPath("Pictures"));
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QDir(AppPath("Pictures")).filePath("alpha.png")));
    SetColumn("Alpha question 2", "Picture", "alpha.png");
    OpenCentre("Alpha");

    struct Case {
        const char* printout;
        std::function<void(frmBuild&)> print;
        QStringList expected;
        QStringList absent;
    };
    // Each case lists texts that must appear and texts that must not. In the correction key, the
    // correct answer's letter is replaced by X: question 1's answer is A, giving "1) X B C D".
    const std::vector<Case> cases = {
        {"questions with answers and notes",
         [](frmBuild& c) { c.PrintAnswersAndNotes(); },
         {"Alpha", "1) Alpha question 1", "A) Alpha question 1 A", "D) All the above.", "Answer --> C",
          "Notes) Alpha question 3 memo", "Brindleway Software"},
         {}},
        {"questions only",
         [](frmBuild& c) { c.PrintQuestions(); },
         {"4) Alpha question 4", "B) Alpha question 2 B"},
         {"Answer -->", "Notes)"}},
        {"correct answers",
         [](frmBuild& c) { c.PushButton1->Push(); },
         {"2) Alpha question 2 B) Alpha question 2 B Notes) Alpha question 2 memo", "A) Alpha question 4 A"},
         {"A) Alpha question 2 A"}},
        {"questions with pictures",
         [](frmBuild& c) { c.cmdPrintPictures->Push(); },
         {"3) Alpha question 3", "C) Alpha question 3 C"},
         {"Notes)"}},
        {"answer key", [](frmBuild& c) { c.cmdAnswers->Push(); }, {"1) A", "2) B", "3) C", "4) D"}, {"X"}},
        {"answer sheet", [](frmBuild& c) { c.cmdAnswerSheet->Push(); }, {"1) A B C D", "4) A B C D"}, {"X"}},
        {"correction key",
         [](frmBuild& c) { c.cmdCorrection->Push(); },
         {"1) X B C D", "2) A X C D", "3) A B X D", "4) A B C X"},
         {}},
        {"flashcards side 1",
         [](frmBuild& c) { c.cmdFlash1->Push(); },
         {"Alpha question 1", "Alpha question 4"},
         {"Brindleway Software", "1)"}},
        {"flashcards side 2",
         [](frmBuild& c) { c.cmdFlash2->Push(); },
         {"Alpha question 1 A", "Alpha question 3 C", "All the above."},
         {"Brindleway Software"}},
        {"one-column answer sheet",
         [](frmBuild& c) { c.AnswerSheet(); },
         {"Brindleway Software", "1) A B C D", "4) A B C D"},
         {}},
        {"the test window's chapter list",
         [](frmBuild&) { fw::Win<frmMain>().cmdPrint2->Push(); },
         {"1) Alpha question 1 A) Alpha question 1 A", "D) All the above."},
         {"Brindleway Software"}},
        {"the test window's notes list",
         [](frmBuild&) { fw::Win<frmMain>().PushButton2->Push(); },
         {"Alpha", "Notes) Alpha question 1 memo", "Brindleway Software"},
         {}},
        {"the test window's gathered text",
         [](frmBuild&) { fw::Win<frmMain>().cmdPrint->Push(); },
         {"1) Alpha question 1 A) Alpha question 1 A", "4) Alpha question 4"},
         {"Brindleway Software"}},
    };
    // All cases print from the one centre opened above, and each must come out as exactly one
    // page.
    for (const Case& c : cases) {
        const QStringList pages = PrintToPdf(c.print);
        ASSERT_EQ(pages.size(), 1) << c.printout;
        for (const QString& text : c.expected)
            EXPECT_TRUE(pages[0].contains(text)) << c.printout << ": " << text.toStdString();
        for (const QString& text : c.absent)
            EXPECT_FALSE(pages[0].contains(text)) << c.printout << ": " << text.toStdString();
    }
}

} // namespace
} // namespace printing_test
