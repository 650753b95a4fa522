// The control record, the error report and the busy-pointer switch.
#include "tests/support/case_printer.h"
#include "resizing/auto_wait_cursor.h"
#include "resizing/elastic_errors.h"
#include "resizing/elastic_window_control.h"

#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>
#include <typeinfo>

namespace {

// A new record is all zero and not marked NotARec. SetTextSize stores 0 as 13 and any other size
// as given.
TEST(ElasticWindowControlTest, StartsEmptyAndStoresSizeZeroAsThirteen)
{
    ElasticWindowControl r;
    EXPECT_EQ(r.ControlType(), 0);
    EXPECT_EQ(r.Left(), 0);
    EXPECT_EQ(r.Top(), 0);
    EXPECT_EQ(r.Width(), 0);
    EXPECT_EQ(r.Height(), 0);
    EXPECT_EQ(r.TextSize(), 0);
    EXPECT_FALSE(r.NotARec());
    EXPECT_FALSE(r.Visible());

    r.SetTextSize(0);
    EXPECT_EQ(r.TextSize(), 13);
    r.SetTextSize(11);
    EXPECT_EQ(r.TextSize(), 11);
}

// The exception to raise, the type name the report should give, and the expected what() text.
struct ErrorCase {
    const char* what;
    std::function<void()> raise;
    QString typeName;
    QString message;
};
using test_support::PrintTo;

class ErrorReportTest : public ::testing::TestWithParam<ErrorCase> {};

// Each raise must throw. The report must map the exception's type to a name and keep what() as the
// message.
TEST_P(ErrorReportTest, NamesTheErrorsTypeAndMessage)
{
    const ErrorCase& c = GetParam();
    try {
        c.raise();
        FAIL() << c.what << " raised nothing";
    } catch (const std::exception& e) {
        EXPECT_EQ(resizing::ErrorTypeName(e), c.typeName) << c.what;
        EXPECT_EQ(QString::fromUtf8(e.what()), c.message) << c.what;
    }
}

// Standard exceptions join the kit's names: bad_cast becomes Illegal Cast, out_of_range Out Of
// Bounds and bad_alloc Out Of Memory. Both RuntimeError and logic_error fall to Runtime Exception.
INSTANTIATE_TEST_SUITE_P(
    Errors, ErrorReportTest,
    ::testing::Values(
        ErrorCase{"missing control", [] { throw resizing::NilObjectException(""); }, "Nil Object Exception", ""},
        ErrorCase{"wrong kind", [] { throw resizing::IllegalCastException("not a line"); }, "Illegal Cast Exception",
                  "not a line"},
        ErrorCase{"bad cast", [] { throw std::bad_cast(); }, "Illegal Cast Exception", "std::bad_cast"},
        ErrorCase{"index", [] { throw std::out_of_range("index 9"); }, "Out Of Bounds Exception", "index 9"},
        ErrorCase{"memory", [] { throw std::bad_alloc(); }, "Out Of Memory Exception", "std::bad_alloc"},
        ErrorCase{"program error", [] { throw fw::RuntimeError("oops"); }, "Runtime Exception", "oops"},
        ErrorCase{"framework refusal", [] { throw std::logic_error("no such control"); }, "Runtime Exception",
                  "no such control"}));

// The report has a fixed heading, an empty line, a Type line and a Message line. Each ends in a
// newline, even when the message is empty.
TEST(ErrorReportTextTest, HasFourLinesTheSecondEmptyEachEnded)
{
    EXPECT_EQ(resizing::ErrorReportText("Nil Object Exception", ""),
              "An Elastic Window error occurred.\n\nType: Nil Object Exception\nMessage: \n");
    EXPECT_EQ(resizing::ErrorReportText(resizing::UnknownErrorTypeName(), "x"),
              "An Elastic Window error occurred.\n\nType: Unknown Exception\nMessage: x\n");
}

// The switch counts its holders. Each AutoWaitCursorOff keeps it off until destroyed, and a holder
// unwound by an exception still lets go.
TEST(AutoWaitCursorTest, ComesBackOnOnlyWhenEveryHolderHasLetGo)
{
    ASSERT_TRUE(resizing::AutoWaitCursorEnabled());
    {
        resizing::AutoWaitCursorOff outer;
        EXPECT_FALSE(resizing::AutoWaitCursorEnabled());
        try {
            resizing::AutoWaitCursorOff inner;
            throw std::runtime_error("midway");
        } catch (const std::runtime_error&) {
        }
        EXPECT_FALSE(resizing::AutoWaitCursorEnabled());
    }
    EXPECT_TRUE(resizing::AutoWaitCursorEnabled());
    resizing::EnableAutoWaitCursor(); // one too many does not hold it on for later
    // After the extra Enable, a single Disable is still enough to turn it off.
    resizing::DisableAutoWaitCursor();
    EXPECT_FALSE(resizing::AutoWaitCursorEnabled());
    resizing::EnableAutoWaitCursor();
    EXPECT_TRUE(resizing::AutoWaitCursorEnabled());
}

} // namespace
