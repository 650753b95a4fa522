/*
 * Implements the failure guards over the database failure hook. A file-local pointer names the
 * innermost ExpectedDbFailures scope. Each scope sets itself there when made and restores its
 * outer scope when destroyed, so scopes must end in the reverse order of their making. The guard's
 * observer fails the test only while no scope is set.
 */
#include "tests/support/db_failure_guard.h"

namespace test_support {

namespace {

// The innermost scope that expects failures, if any.
ExpectedDbFailures* expecting = nullptr;

} // namespace

DbFailureGuard::DbFailureGuard()
    : observation_([](const db::Failure& failure) {
          if (expecting)
              return;
          ADD_FAILURE() << "unexpected database failure at " << failure.stage.toStdString() << ", SQLite code "
                        << failure.code << ": " << failure.message.toStdString()
                        << "\n  SQL: " << failure.sql.toStdString();
      })
{}

ExpectedDbFailures::ExpectedDbFailures()
    : outer_(expecting),
      observation_([this](const db::Failure& failure) {
          // Every live scope observes each failure, but only the innermost records it, so an outer
          // scope never sees a nested scope's failures.
          if (expecting == this)
              failures_.push_back(failure);
      })
{
    expecting = this;
}

ExpectedDbFailures::~ExpectedDbFailures()
{
    // Restoring the saved outer scope assumes this scope ends before any scope made inside it.
    expecting = outer_;
}

void DbFailureGuardEnvironment::SetUp()
{
    // Made once for the whole program, the guard then watches every test until TearDown.
    guard_ = std::make_unique<DbFailureGuard>();
}

void DbFailureGuardEnvironment::TearDown()
{
    guard_.reset();
}

} // namespace test_support
