#pragma once
// A fresh hub per test, built with nothing real behind it: recorded services,
// a virtual clock and throw-away folders. There is no question database, so the hub's opening
// stops at its first step and the controls stay as the layout made them.
#include "contents/frm_contents.h"
#include "framework/dispatch.h"
#include "framework/folders.h"
#include "framework/menu.h"
#include "framework/recording_services.h"
#include "framework/timer.h"
#include "framework/windows.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class ContentsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(appDir_.isValid() && docsDir_.isValid());
        fw::timers::UseVirtualTime(true);
        fw::SetAppFolder(appDir_.path());
        fw::SetDocumentsFolder(docsDir_.path());
    }
    void TearDown() override
    {
        fw::registry::CloseAll();
        fw::registry::FlushClosed();
        fw::timers::UseVirtualTime(false);
        fw::ResetQuit();
    }

    std::unique_ptr<fw::RecordingServices> services_ = fw::UseRecordingServices();
    QTemporaryDir appDir_;
    QTemporaryDir docsDir_;
};
