// The reading window driven with the mouse: from the hub's "Load Chapter" to
// the test window's "Review", a form chosen, read aloud and printed.
#include "tests/support/session_fixture.h"

#include "framework/controls.h"
#include "framework/printer.h"
#include "framework/recording_services.h"
#include "framework/speech.h"
#include "framework/windows.h"
#include "studyaids/frm_read.h"
#include "tests/support/user_input.h"

namespace session_test {
namespace {

namespace user = test_support::user;

// Adds nothing to the session fixture; the test relies on its bank with chapter Alpha of four
// questions, its speech log, its Column lookup and its recording printer.
class ReadingWindowRoad : public SessionTest {};

TEST_F(ReadingWindowRoad, TheChosenFormIsReadAloudAndTheStoredNotesArePrinted)
{
    frmMain& test = LoadChapterByHand(QStringLiteral("Alpha"));
    ASSERT_EQ(test.txtQuestion->Text(), "Alpha question 1");

    user::Click(test.cmdReview1);
    frmRead& r = fw::Win<frmRead>();
    ASSERT_TRUE(r.Visible());
    ASSERT_TRUE(user::Activate(r));
    // Opening the reading window speaks nothing; only a build does.
    EXPECT_TRUE(Speech().Calls().empty());

    user::Click(r.cmdNo);
    EXPECT_TRUE(r.cmdYes->Visible());
    const QString first = Column("Alpha question 1", "Question");
    EXPECT_TRUE(r.txtRead->Text().startsWith(first + " \r")) << r.txtRead->Text().toStdString();
    // The plain build logs one stop call and then one text per item, so four questions make five
    // entries, and spoken[1] is the first question's item.
    QStringList spoken = Speech().Texts();
    ASSERT_EQ(spoken.size(), 5) << "speech stopped, then the four items";
    EXPECT_TRUE(spoken[1].startsWith(first + " \r"));

    // No cancel is queued, so the dialog is confirmed and exactly one job is recorded.
    user::Click(r.cmdPrint);
    fw::RecordingPrinter& printer = services_->printer;
    ASSERT_EQ(printer.Jobs().size(), 1u);
    const fw::RecordedJob& job = printer.LastJob();
    for (int n = 1; n <= 4; ++n) {
        const QString question = "Alpha question " + QString::number(n);
        // Question and memo texts come from the stored rows through Column, so the printout is
        // checked against what the database holds.
        EXPECT_TRUE(job.Find(QString::number(n) + ") " + Column(question, "Question"))) << n;
        EXPECT_TRUE(job.Find("Notes) " + Column(question, "Memo"))) << n;
    }
    EXPECT_EQ(test.txtQuestion->Text(), "Alpha question 1") << "the test stays on its question";
}

} // namespace
} // namespace session_test
