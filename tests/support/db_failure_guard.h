#pragma once
// Fails the running test on a database failure it did not expect. Every
// failed statement passes the database layer's failure hook; the guard
// watches it. A test that provokes failures on purpose says so with an
// ExpectedDbFailures scope, which records them instead.
#include "db/failure_hook.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace test_support {

// Watches for as long as it lives (a fixture member, or the environment below).
class DbFailureGuard {
public:
    DbFailureGuard();

private:
    db::FailureObservation observation_;
};

// While one lives, failures are expected: the innermost records them, and no
// guard fails the test for them.
class ExpectedDbFailures {
public:
    ExpectedDbFailures();
    ~ExpectedDbFailures();
    ExpectedDbFailures(const ExpectedDbFailures&) = delete;
    ExpectedDbFailures& operator=(const ExpectedDbFailures&) = delete;

    const std::vector<db::Failure>& Failures() const { return failures_; }

private:
    std::vector<db::Failure> failures_;
    ExpectedDbFailures* outer_;
    db::FailureObservation observation_;
};

// A guard for the whole test program:
//   ::testing::AddGlobalTestEnvironment(new test_support::DbFailureGuardEnvironment);
class DbFailureGuardEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;

private:
    std::unique_ptr<DbFailureGuard> guard_;
};

} // namespace test_support
