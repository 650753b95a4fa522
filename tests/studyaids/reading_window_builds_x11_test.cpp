// The reading window driven with the mouse from a running test: its builds
// after the opening list the loaded questions from the first, and its Print
// opens the printing centre only once the printer dialog is confirmed.
#include "tests/support/session_fixture.h"

#include "framework/printer.h"
#include "framework/recording_services.h"
#include "framework/windows.h"
#include "printcentre/frm_build.h"
#include "studyaids/frm_read.h"
#include "tests/support/user_input.h"

namespace session_test {
namespace {

namespace user = test_support::user;

// The numbers and questions of the items of a review text, as "N) question".
QStringList NumberedItems(const QString& text)
{
    QStringList items;
    for (const QString& line : text.split(QLatin1Char('\r')))
        if (line.contains(") Gamma question ") && !line.contains("teach"))
            items << line.trimmed();
    return items;
}

QStringList Expected(int first, int last)
{
    QStringList items;
    for (int q = first; q <= last; ++q)
        items << QString::number(q - first + 1) + ") Gamma question " + QString::number(q);
    return items;
}

class ReadingWindowUserTest : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        test_support::BankBuilder bank;
        bank.Chapter("Gamma", 10);
        WriteBank(bank);
    }

    // The test on Gamma at `position`, and the reading window opened with
    // the test window's Review button.
    frmRead& ReviewFrom(int position)
    {
        frmMain& w = OpenTest("Gamma");
        w.ShowPosition(position);
        EXPECT_TRUE(user::Activate(w));
        user::Click(w.cmdReview1);
        EXPECT_TRUE(fw::IsOpen<frmRead>());
        frmRead& r = fw::Win<frmRead>();
        EXPECT_TRUE(user::Activate(r));
        return r;
    }
    fw::RecordingPrinter& Printer() { return services_->printer; }
};

TEST_F(ReadingWindowUserTest, BuildsAfterTheOpeningListEveryQuestionFromTheFirst)
{
    frmRead& r = ReviewFrom(4);
    frmMain& w = Test();
    EXPECT_EQ(NumberedItems(r.txtRead->Text()), Expected(4, 10));

    user::Click(r.cmdNo);
    EXPECT_TRUE(r.txtRead->Text().startsWith("Gamma question 1 \r\r"));
    EXPECT_EQ(w.txtN->Text(), "10");
    user::Click(r.cmdYes);
    EXPECT_EQ(NumberedItems(r.txtRead->Text()), Expected(1, 10));
    EXPECT_EQ(w.txtSet->Text(), "4");
    EXPECT_EQ(w.txtQuestion->Text(), "Gamma question 4");

    // Moved on in the test window, the next build starts where it stands.
    ASSERT_TRUE(user::Activate(w));
    user::Click(w.cmdNext);
    ASSERT_EQ(w.txtSet->Text(), "5");
    ASSERT_TRUE(user::Activate(r));
    user::Click(r.cmdNo);
    user::Click(r.cmdYes);
    EXPECT_EQ(NumberedItems(r.txtRead->Text()), Expected(1, 10)) << "after a build: from the first again";
    ASSERT_TRUE(user::Activate(w));
    user::Click(w.cmdNext);
    ASSERT_TRUE(user::Activate(r));
    user::Click(r.cmdNo);
    EXPECT_TRUE(r.txtRead->Text().startsWith("Gamma question 6 \r\r"));
    EXPECT_EQ(w.txtSet->Text(), "6");
}

TEST_F(ReadingWindowUserTest, PrintOpensThePrintingCentreOnlyOnceTheDialogIsConfirmed)
{
    frmRead& r = ReviewFrom(3);
    ASSERT_FALSE(fw::IsOpen<frmBuild>());

    Printer().AnswerCancel();
    user::Click(r.cmdPrint);
    EXPECT_EQ(Printer().DialogsShown(), 1);
    EXPECT_TRUE(Printer().Jobs().empty());
    EXPECT_FALSE(fw::IsOpen<frmBuild>()) << "cancelled: the centre stays closed";

    bool centreOpenWhileDrawing = false;
    Printer().WhileDrawing([&] { centreOpenWhileDrawing = fw::IsOpen<frmBuild>(); });
    ASSERT_TRUE(user::Activate(r));
    user::Click(r.cmdPrint);
    EXPECT_EQ(Printer().DialogsShown(), 2);
    ASSERT_EQ(Printer().Jobs().size(), 1u);
    EXPECT_TRUE(Printer().LastJob().Find("1) Gamma question 1"));
    EXPECT_TRUE(centreOpenWhileDrawing);
    EXPECT_TRUE(fw::IsOpen<frmBuild>());
    EXPECT_EQ(Test().txtSet->Text(), "3");
}

} // namespace
} // namespace session_test
