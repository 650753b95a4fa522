#pragma once
// The fixture every window test starts from: a fresh Sandbox per test.
#include "tests/support/bank_builder.h"
#include "tests/support/db_failure_guard.h"
#include "tests/support/sandbox.h"

#include <QColor>
#include <QSize>
#include <QString>
#include <gtest/gtest.h>
#include <optional>

namespace test_support {

// A test in its own Sandbox. A database failure the test did not expect
// fails it; so does an escaping exception of a handler, once the test (or its
// fixture) calls FailOnHandlerErrors().
class SandboxTest : public ::testing::Test {
protected:
    void SetUp() override;
    // Closes every window and ends the sandbox, before the derived fixture's
    // members (its own connections) go.
    void TearDown() override;

    Sandbox& Box() { return *sandbox_; }
    QString AppPath(const QString& name) const { return sandbox_->AppPath(name); }
    QString DatabasePath() const { return sandbox_->DatabasePath(); }
    // The sandbox's claim of that database, to connect the test's own connections through.
    const db::BankClaim& Claim() const { return sandbox_->Claim(); }

    // The question database in Documents: the given bank, or the sample.
    void WriteBank(const BankBuilder& bank);
    void InstallSample();
    // A picture of one colour in the resources folder.
    void PutPicture(const QString& file, QSize size, const QColor& colour, const char* format = "PNG");

    void FailOnHandlerErrors();

    // The recording services exist from SetUp to TearDown; a fixture member
    // initialised from them, before SetUp, stops the test program here.
    fw::RecordingServices& Services();
    fw::ScriptedModal& Modal() { return Services().modal; }
    fw::RecordingSpeech& Speech() { return Services().speech; }
    fw::FakeClock& Clock() { return Services().clock; }
    fw::RecordingWeb& Web() { return Services().web; }

    // The sandbox's recording services, while the test runs.
    fw::RecordingServices* services_ = nullptr;

private:
    std::optional<Sandbox> sandbox_;
    std::optional<DbFailureGuard> dbGuard_;
};

} // namespace test_support
