#pragma once
// A built test window for the layout tests: a sandbox whose resources hold
// small pictures of our own under the names the design uses.
#include "tests/support/sandbox_test.h"
#include "testwindow/frm_main.h"

#include <QColor>
#include <QString>

namespace testwindow_test {

// The colour each resource picture of the fixture is filled with, so a test
// can tell which picture a window or canvas shows.
QColor PictureColour(const QString& pictureName);

class TestWindowFixture : public test_support::SandboxTest {
protected:
    void SetUp() override;

    frmMain& Window();
};

} // namespace testwindow_test
