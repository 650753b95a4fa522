#pragma once
// A built test window for the layout tests: recording services, virtual
// time, and the application and Documents folders in a temporary place whose
// resources hold small pictures of our own under the names the design uses.
#include "testwindow/frm_main.h"

#include "framework/recording_services.h"

#include <QColor>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace testwindow_test {

// The colour each resource picture of the fixture is filled with, so a test
// can tell which picture a window or canvas shows.
QColor PictureColour(const QString& pictureName);

class TestWindowFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    frmMain& Window();
    static QString AppFolder();

private:
    std::unique_ptr<fw::RecordingServices> services_;
    static QTemporaryDir* folder_;
};

} // namespace testwindow_test
