// Long texts printed into real PDFs and read back with pdftotext -bbox: a
// word wider than its line is cut at the wrap width in every printout that
// wraps, and a flashcard side too tall for its card keeps off the next card.
// Positions are points on Letter paper, the printable area starting 18 in.
#include "tests/support/child_end.h"
#include "tests/support/same_question_door.h"
#include "tests/support/selected_rows.h"
#include "printing_centre_fixture.h"

#include "studyaids/frm_read.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace printing_test {
namespace {

constexpr double kMargin = 18;
constexpr double kPageWidth = 612;
constexpr double kBodyRight = kMargin + 50 + 468;
constexpr double kCardRight = kMargin + 150 + 288;
// pdftotext's boxes are the glyphs' advances, which may round up by a fraction.
constexpr double kSlack = 1;

struct Word {
    int page = 0;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    QString text;
};

const QString kAddress = QStringLiteral("https://example.org/") + QString("studyguide").repeated(12);
const QString kLongWord = QString("wxyz").repeated(750);

class LongTextPdf : public PrintingCentreTest {
protected:
    // The words of the PDF a printout writes, in reading order.
    std::vector<Word> PrintToPdf(const std::function<void()>& print)
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("printout.pdf");
        fw::PdfFilePrinter pdf(path);
        fw::PrinterService* recording = fw::SetPrinterService(&pdf);
        print();
        fw::SetPrinterService(recording);
        QProcess process;
        process.start("pdftotext", {"-bbox", path, "-"});
        if (!test_support::WaitForEnd(process))
            return {};
        const QString html = QString::fromUtf8(process.readAllStandardOutput());
        static const QRegularExpression tag(
            R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
        std::vector<Word> words;
        int page = 0;
        for (auto it = tag.globalMatch(html); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (m.captured(0).startsWith("<page")) {
                ++page;
                continue;
            }
            QString text = m.captured(5);
            text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
            words.push_back({page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                             m.captured(4).toDouble(), text});
        }
        return words;
    }

    static QString Joined(const std::vector<Word>& words)
    {
        QString all;
        for (const Word& w : words)
            all += w.text;
        return all;
    }

    // Chapter "Long": the first question holds the address, its option A
    // (the correct one), its notes and a term's definition the long word.
    void WriteLongBank()
    {
        test_support::BankBuilder bank;
        bank.Question("Long", "Read " + kAddress + " first.", "A")
            .Option('A', kLongWord)
            .Question("Long", "Long question 2", "B")
            .Term("Airway", kLongWord, "Long");
        WriteBank(bank);
        SetColumn("Read " + kAddress + " first.", "Memo", kLongWord);
    }
};

TEST_F(LongTextPdf, AWordWiderThanItsLineIsCutAtTheWrapWidthInEveryPrintout)
{
    WriteLongBank();
    frmBuild& centre = OpenCentre("Long");
    centre.txtPrintFont->SetText("10");
    frmMain& test = Test();

    struct Case {
        const char* printout;
        std::function<void()> print;
        double right;     // where the printout's lines end
        bool wholeWord;   // the long word printed whole (not only on a clipped card)
        bool wholeAddress;
    };
    const std::vector<Case> cases = {
        {"questions only", [&] { centre.PrintQuestions(); }, kBodyRight, true, true},
        {"questions with answers and notes", [&] { centre.PrintAnswersAndNotes(); }, kBodyRight, true, true},
        {"questions with notes", [&] { centre.PrintNotesNoAnswers(); }, kBodyRight, true, true},
        {"correct answers", [&] { centre.PushButton1->Push(); }, kBodyRight, true, false},
        {"questions with pictures", [&] { centre.cmdPrintPictures->Push(); }, kBodyRight, true, true},
        {"flashcards side 1", [&] { centre.cmdFlash1->Push(); }, kCardRight, false, true},
        {"flashcards side 2", [&] { centre.cmdFlash2->Push(); }, kCardRight, false, false},
        {"glossary", [&] { centre.cmdGlossary->Push(); }, kBodyRight, true, false},
        {"the test window's chapter print", [&] { test.cmdPrint2->Push(); }, kBodyRight, true, true},
        {"the test window's notes print", [&] { test.ShowPosition(1); test.PushButton2->Push(); }, kBodyRight, true,
         true},
        {"the test window's gathered text", [&] { test.cmdPrint->Push(); }, kBodyRight, true, true},
        {"the reading window's print",
         [&] {
             test.cmdReview1->Push();
             fw::Win<frmRead>().cmdPrint->Push();
             fw::Win<frmRead>().Close();
         },
         kBodyRight, true, true},
        {"the report of the wrongly answered questions",
         [&] {
             SetColumn("Read " + kAddress + " first.", "X", "X");
             test_support::SameQuestionDoor::FollowChapter(test, test_support::Value(chapters::RowNamed(test.ZelD, "Long")));
             test.cmdReport2->Push();
         },
         kBodyRight, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printout);
        const std::vector<Word> words = PrintToPdf(c.print);
        ASSERT_FALSE(words.empty());
        for (const Word& w : words) {
            EXPECT_GE(w.xMin, kMargin - kSlack) << w.text.left(40).toStdString();
            EXPECT_LE(w.xMax, c.right + kSlack) << "past the line's end: " << w.text.left(40).toStdString();
            EXPECT_LE(w.xMax, kPageWidth - kMargin) << "off the paper";
        }
        const QString all = Joined(words);
        EXPECT_EQ(all.contains(kLongWord), c.wholeWord) << "nothing of the word lost";
        if (c.wholeAddress) {
            EXPECT_TRUE(all.contains("Read" + kAddress + "first.")) << all.left(300).toStdString();
        }
    }
}

TEST_F(LongTextPdf, AClippedFlashcardEndsInDotsAboveTheNextCard)
{
    // Cards 1 and 3 too long even at size 6, cards 2 and 4 short at size 10.
    test_support::BankBuilder bank;
    bank.Question("Cards", "Card one", "A")
        .Option('A', QString("wxyz ").repeated(600))
        .Question("Cards", "Card two", "A")
        .Option('A', "Short two")
        .Question("Cards", "Card three", "A")
        .Option('A', kLongWord)
        .Question("Cards", "Card four", "A")
        .Option('A', "Short four");
    WriteBank(bank);
    frmBuild& centre = OpenCentre("Cards");
    centre.txtPrintFont->SetText("10");

    const std::vector<Word> words = PrintToPdf([&] { centre.cmdFlash2->Push(); });
    // Cards 1 and 3 hold only w, x, y and z (and the closing dots); card 2
    // stands at y 250 and card 4 at 600 of the printable area.
    static const QRegularExpression longText("^[wxyz]+(\\.\\.\\.)?$");
    std::vector<Word> first, third;
    const Word* two = nullptr;
    const Word* four = nullptr;
    for (const Word& w : words) {
        if (longText.match(w.text).hasMatch())
            (w.yMin < kMargin + 250 ? first : third).push_back(w);
        two = w.text == "two" ? &w : two;
        four = w.text == "four" ? &w : four;
        EXPECT_LE(w.xMax, kCardRight + kSlack) << w.text.left(40).toStdString();
    }
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(third.empty());
    ASSERT_TRUE(two && four);
    const auto bottom = [](const std::vector<Word>& ws) {
        double y = 0;
        for (const Word& w : ws)
            y = std::max(y, w.yMax);
        return y;
    };
    EXPECT_LT(bottom(first) + 2, two->yMin) << "a clear gap above card 2";
    EXPECT_LT(bottom(third) + 2, four->yMin) << "a clear gap above card 4";
    EXPECT_TRUE(first.back().text.endsWith("...")) << first.back().text.toStdString();
    EXPECT_TRUE(third.back().text.endsWith("...")) << third.back().text.toStdString();
    EXPECT_GT(first.size(), 100u) << "the card is filled before it is clipped";
}

} // namespace
} // namespace printing_test
