// The reading window's Print on the recording printer (at the body size 10 a
// line is 12 points high): the review list from the first question with the
// correct option alone and the notes, the printing centre's list first when
// all answers are shown, and the test window left on its question.
#include "tests/support/session_fixture.h"

#include "db/mark_columns.h"
#include "framework/printer.h"
#include "framework/recording_services.h"
#include "framework/windows.h"
#include "printcentre/frm_build.h"
#include "studyaids/frm_read.h"

namespace session_test {
namespace {

class ReadingPrintoutTest : public SessionTest {
protected:
    // The session fixture's Alpha (answers A to D, option D of the fourth
    // "All the above."), the reading window opened on its third question.
    frmRead& OpenOnAlpha()
    {
        SetSetting("fontItal", "10");
        frmMain& w = OpenTest("Alpha");
        w.ShowPosition(3);
        w.cmdReview1->Push();
        return fw::Win<frmRead>();
    }
    fw::RecordingPrinter& Printer() { return services_->printer; }

    // A job's body lines on page 1 with their y (no head or footer).
    static std::vector<std::pair<QString, int>> Body(const fw::RecordedJob& job)
    {
        std::vector<std::pair<QString, int>> body;
        for (const fw::PrintedText& t : job.texts)
            if (t.page == 1 && t.y != 730 && t.y != 20)
                body.emplace_back(t.text, t.y);
        return body;
    }

    void ExpectTestOnThree()
    {
        frmMain& w = Test();
        EXPECT_EQ(w.txtSet->Text(), "3");
        EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 3");
        EXPECT_EQ(w.Questions().Text(questions::Question), "Alpha question 3");
        EXPECT_EQ(w.Marks().Text(mark_table::ID), "3");
        EXPECT_EQ(w.ProgressBar1->Value(), 3);
    }
};

TEST_F(ReadingPrintoutTest, PrintsEveryQuestionWithItsCorrectOptionAndNotes)
{
    frmRead& r = OpenOnAlpha();
    r.cmdPrint->Push();
    ASSERT_EQ(Printer().DialogsShown(), 1);
    const fw::RecordedJob& job = Printer().LastJob();
    EXPECT_EQ(job.pages, 1);
    const std::vector<std::pair<QString, int>> expected = {
        {"1) Alpha question 1", 50},
        {"A) Alpha question 1 A", 74},
        {"Notes) Alpha question 1 memo", 110},
        {"2) Alpha question 2", 134},
        {"B) Alpha question 2 B", 158},
        {"Notes) Alpha question 2 memo", 194},
        {"3) Alpha question 3", 218},
        {"C) Alpha question 3 C", 242},
        {"Notes) Alpha question 3 memo", 278},
        // Option D "All the above.": all four, the D line followed by two blank lines.
        {"4) Alpha question 4", 302},
        {"A) Alpha question 4 A", 326},
        {"B) Alpha question 4 B", 338},
        {"C) Alpha question 4 C", 350},
        {"D) All the above.", 362},
        {"Notes) Alpha question 4 memo", 398},
    };
    EXPECT_EQ(Body(job), expected);
    EXPECT_TRUE(job.Find("Brindleway Software"));
    const fw::PrintedText* title = job.Find("Alpha");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->y, 20);
    EXPECT_EQ(Test().txtN->Text(), "4");
    ExpectTestOnThree();
    // Only the review list, without its window's own text or mode changing.
    EXPECT_TRUE(r.txtGuide->Text().isEmpty());
}

TEST_F(ReadingPrintoutTest, ASingleOptionDHasOneBlankLineBelowIt)
{
    SetColumn("Alpha question 4", "D", "None of these");
    OpenOnAlpha().cmdPrint->Push();
    const auto body = Body(Printer().LastJob());
    ASSERT_GE(body.size(), 12u);
    EXPECT_EQ(body[10], (std::pair<QString, int>{"D) None of these", 326}));
    EXPECT_EQ(body[11], (std::pair<QString, int>{"Notes) Alpha question 4 memo", 350}));
    EXPECT_EQ(body.size(), 12u);
}

TEST_F(ReadingPrintoutTest, ShowAllPrintsThePrintingCentresListFirst)
{
    frmRead& r = OpenOnAlpha();
    r.PushButton1->Push();
    r.cmdPrint->Push();
    EXPECT_EQ(Printer().DialogsShown(), 2);
    ASSERT_EQ(Printer().Jobs().size(), 2u);
    EXPECT_TRUE(Printer().Jobs()[0].Find("Answer -->  A"));
    EXPECT_TRUE(Printer().Jobs()[1].Find("A) Alpha question 1 A"));
    EXPECT_FALSE(Printer().Jobs()[1].Find("Answer -->  A"));
    EXPECT_TRUE(fw::Win<frmBuild>().Visible());
    ExpectTestOnThree();
}

TEST_F(ReadingPrintoutTest, CancellingPrintsNothingAndMovesNothing)
{
    frmRead& r = OpenOnAlpha();
    r.PushButton1->Push();
    Printer().AnswerCancel();
    Printer().AnswerCancel();
    r.cmdPrint->Push();
    EXPECT_EQ(Printer().DialogsShown(), 2);
    EXPECT_TRUE(Printer().Jobs().empty());
    ExpectTestOnThree();
}

} // namespace
} // namespace session_test
