#include "tests/support/sandbox_test.h"

#include "db/lock_wait.h"

#include <cstdio>
#include <cstdlib>

namespace test_support {

void SandboxTest::SetUp()
{
    sandbox_.emplace();
    services_ = &sandbox_->Services();
    ASSERT_TRUE(sandbox_->IsValid()) << "no throw-away folder";
    // A database failure the test did not expect fails it.
    dbGuard_.emplace();
    // A lock wait an earlier test ran out outside any handler is not this test's.
    db::ForgetLockWaits();
}

void SandboxTest::TearDown()
{
    services_ = nullptr;
    sandbox_.reset();
    dbGuard_.reset();
}

fw::RecordingServices& SandboxTest::Services()
{
    if (services_ == nullptr) {
        std::fputs("The sandbox's services were used outside SetUp .. TearDown.\n", stderr);
        std::abort();
    }
    return *services_;
}

void SandboxTest::WriteBank(const BankBuilder& bank)
{
    QString error;
    ASSERT_TRUE(sandbox_->WriteBank(bank, &error)) << error.toStdString();
}

void SandboxTest::InstallSample()
{
    QString error;
    ASSERT_TRUE(sandbox_->InstallSample(&error)) << error.toStdString();
}

void SandboxTest::PutPicture(const QString& file, QSize size, const QColor& colour, const char* format)
{
    ASSERT_TRUE(sandbox_->PutPicture(file, size, colour, format)) << file.toStdString();
}

void SandboxTest::FailOnHandlerErrors()
{
    sandbox_->ReportHandlerErrors(
        [](const QString& message) { ADD_FAILURE() << "handler failed: " << message.toStdString(); });
}

} // namespace test_support
