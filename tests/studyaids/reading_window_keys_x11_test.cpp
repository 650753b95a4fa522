// The reading window opened with the test window's "Review" button: where it
// opens, and Escape on its cancel button.
#include "tests/support/session_fixture.h"

#include "framework/controls.h"
#include "framework/windows.h"
#include "studyaids/frm_read.h"
#include "tests/support/user_input.h"

#include <QWidget>

namespace session_test {
namespace {

namespace user = test_support::user;

class ReadingWindowInput : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        test_support::BankBuilder bank;
        bank.Chapter("Gamma", 3);
        WriteBank(bank);
    }
};

QPoint Middle(const fw::Window& window)
{
    return window.NativeWindow()->frameGeometry().center();
}

TEST_F(ReadingWindowInput, OpensCentredOverTheTestWindowAndEscapePressesRead)
{
    frmMain& test = OpenTest("Gamma");
    ASSERT_TRUE(user::Activate(test));
    test.SetPosition(200, 150);
    user::Settle();
    user::Click(test.cmdReview1);
    ASSERT_TRUE(fw::IsOpen<frmRead>());
    frmRead& r = fw::Win<frmRead>();
    ASSERT_TRUE(user::Activate(r));
    const QPoint offset = Middle(r) - Middle(test);
    // The two frames differ by their menu bars at most.
    EXPECT_LE(std::abs(offset.x()), 2) << offset.x();
    EXPECT_LE(std::abs(offset.y()), 20) << offset.y();

    user::Click(r.PushButton1);
    ASSERT_FALSE(r.txtGuide->Text().isEmpty()) << "the four-option list is not shown";
    const QString allOptions = r.txtRead->Text();
    user::Key(Qt::Key_Escape);
    // Read: the four-option list turned plain, without numbers.
    EXPECT_TRUE(r.txtGuide->Text().isEmpty());
    EXPECT_NE(r.txtRead->Text(), allOptions);
    EXPECT_TRUE(r.txtRead->Text().startsWith("Gamma question 1 \r\rGamma question 1 B \r\r"))
        << r.txtRead->Text().toStdString();
}

} // namespace
} // namespace session_test
