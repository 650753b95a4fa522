// "Print Questions With Images" on the recording printer: at size 10 a line
// is 12 points, the page's room ends at the footer's top (720), and the page
// is 576 points wide.
#include "printing_centre_fixture.h"

#include <QDir>
#include <QImage>

namespace printing_test {
namespace {

class PicturePrintout : public PrintingCentreTest {
protected:
    // A picture of that size in the folder "Pictures" beside the program.
    void PutQuestionPicture(const QString& file, QSize size)
    {
        QDir().mkpath(AppPath("Pictures"));
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        ASSERT_TRUE(picture.save(QDir(AppPath("Pictures")).filePath(file), "PNG"));
    }

    // Chapter "Pics": one question for each picture name, in order.
    void WritePictureBank(const QStringList& pictures)
    {
        test_support::BankBuilder bank;
        for (int i = 0; i < pictures.size(); ++i) {
            db::BankQuestion q = test_support::MadeQuestion("Pics", QStringLiteral("Q%1").arg(i + 1));
            q.question = QStringLiteral("Q%1").arg(i + 1);
            bank.Question(q);
        }
        WriteBank(bank);
        for (int i = 0; i < pictures.size(); ++i)
            SetColumn(QStringLiteral("Q%1").arg(i + 1), "Picture", pictures[i]);
    }

    const fw::RecordedJob& PrintPictures()
    {
        OpenCentre("Pics").cmdPrintPictures->Push();
        return Printer().LastJob();
    }
};

TEST_F(PicturePrintout, APictureStandsUnderOptionDAndTheNextItemThreeLinesBelowIt)
{
    PutQuestionPicture("small.png", QSize(100, 60));
    WritePictureBank({"", "small.png", ""});
    const fw::RecordedJob& job = PrintPictures();
    // An item without a picture: question, blank, A to D, blank: 84 points.
    EXPECT_EQ(job.Find("1) Q1")->y, 50);
    EXPECT_EQ(job.Find("D) Q1 D")->y, 50 + 60);
    EXPECT_EQ(job.Find("2) Q2")->y, 134);
    ASSERT_EQ(job.pictures.size(), 1u);
    const fw::PrintedPicture& picture = job.pictures[0];
    EXPECT_EQ(std::tie(picture.x, picture.y, picture.width, picture.height), std::make_tuple(50, 134 + 84, 100, 60));
    EXPECT_EQ(job.Find("3) Q3")->y, 218 + 60 + 36);
    EXPECT_FALSE(job.Find("Answer -->  B")) << "no answer line";
    EXPECT_FALSE(job.Find("Notes) Q1 memo")) << "no notes line";
}

TEST_F(PicturePrintout, APictureIsScaledDownKeepingItsShapeOnlyWhenItDoesNotFitAPage)
{
    struct Case {
        QSize own;
        QSize printed;
    };
    // Room: 526 points across (576 - 50), 586 down (720 - 50 - the 84 of the item's text).
    const std::vector<Case> cases = {
        {{526, 586}, {526, 586}},
        {{1052, 100}, {526, 50}},
        {{100, 1172}, {50, 586}},
        {{2000, 2000}, {526, 526}},
    };
    QStringList names;
    for (const Case& c : cases) {
        names << QStringLiteral("p%1x%2.png").arg(c.own.width()).arg(c.own.height());
        PutQuestionPicture(names.back(), c.own);
    }
    WritePictureBank(names);
    const fw::RecordedJob& job = PrintPictures();
    ASSERT_EQ(job.pictures.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(job.pictures[i].pictureSize, cases[i].own);
        EXPECT_EQ(QSize(job.pictures[i].width, job.pictures[i].height), cases[i].printed) << i;
        EXPECT_LE(job.pictures[i].y + job.pictures[i].height, 720) << "nothing over the footer";
    }
    // The first item fills page 1 and is not pushed off it; each later one takes a page.
    EXPECT_EQ(job.Find("1) Q1")->page, 1);
    EXPECT_EQ(job.Find("1) Q1")->y, 50);
    EXPECT_EQ(job.pages, 4);
}

TEST_F(PicturePrintout, AMissingPictureOrAnUnsafeNamePrintsTheItemWithoutOne)
{
    PutQuestionPicture("there.png", QSize(10, 10));
    QFile::copy(QDir(AppPath("Pictures")).filePath("there.png"), AppPath("outside.png"));
    WritePictureBank({"missing.png", "../outside.png", "   ", "there.png", "Q5"});
    const fw::RecordedJob& job = PrintPictures();
    ASSERT_EQ(job.pictures.size(), 1u);
    EXPECT_EQ(job.pictures[0].y, 50 + 3 * 84 + 84);
    EXPECT_EQ(job.Find("4) Q4")->y, 50 + 3 * 84);
    EXPECT_EQ(job.Find("5) Q5")->y, 50 + 4 * 84 + 10 + 36);
}

TEST_F(PicturePrintout, AnItemThatDoesNotFitWholeBeginsAPageHeadedByItsChapter)
{
    PutQuestionPicture("tall.png", QSize(50, 500));
    WritePictureBank({"", "tall.png", ""});
    frmBuild& centre = OpenCentre("Pics");
    centre.txtTestTitle->SetText("My Title");
    centre.cmdPrintPictures->Push();
    const fw::RecordedJob& job = Printer().LastJob();
    // Item 2 needs 84 + 500 + 36 = 620 below y 134: past 720; item 3 then
    // needs 84 below 670.
    EXPECT_EQ(job.pages, 3);
    EXPECT_EQ(job.TextsOnPage(1).mid(0, 3), (QStringList{"My Title", "Brindleway Software", "1"}));
    EXPECT_EQ(job.TextsOnPage(2).mid(0, 3), (QStringList{"Pics", "Brindleway Software", "2"}));
    EXPECT_EQ(job.Find("2) Q2")->page, 2);
    EXPECT_EQ(job.Find("2) Q2")->y, 50);
    EXPECT_EQ(job.pictures[0].page, 2);
    EXPECT_EQ(job.Find("3) Q3")->page, 3);
    EXPECT_EQ(job.Find("3) Q3")->y, 50);
    EXPECT_EQ(job.TextsOnPage(3).first(), "Pics");
}

TEST_F(PicturePrintout, ItLeavesTheTestWindowOnItsQuestion)
{
    WritePictureBank({"", "", ""});
    frmBuild& centre = OpenCentre("Pics");
    Test().ShowPosition(2);
    centre.cmdPrintPictures->Push();
    EXPECT_EQ(Test().txtQuestion->Text(), "Q2");
    EXPECT_EQ(Test().txtSet->Text(), "2");
    EXPECT_EQ(Test().txtN->Text(), "3");
}

} // namespace
} // namespace printing_test
