#pragma once
// The fixture of a test of the framework's own windows: timers on a virtual
// clock, the services recording, and every window closed and let go after
// the test.
#include "framework/recording_services.h"
#include "tests/support/teardown_door.h"
#include "framework/timer.h"
#include "framework/windows.h"

#include <gtest/gtest.h>
#include <memory>

namespace test_support {

class FrameworkWindowTest : public ::testing::Test {
protected:
    void SetUp() override { fw::timers::UseVirtualTime(true); }
    void TearDown() override
    {
        test_support::TeardownDoor::CloseAll();
        fw::registry::FlushClosed();
        fw::timers::UseVirtualTime(false);
    }

    std::unique_ptr<fw::RecordingServices> services_ = fw::UseRecordingServices();
};

} // namespace test_support
