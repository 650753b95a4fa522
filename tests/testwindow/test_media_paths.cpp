// A question's picture and video are found only by a bare file name inside
// "Pictures" and "Video" beside the application.
#include "testwindow/media_paths.h"

#include "framework/folders.h"
#include "tests/support/sandbox_test.h"

#include <QDir>
#include <gtest/gtest.h>

namespace testwindow_test {
namespace {

using MediaPaths = test_support::SandboxTest;

// The test checks each name three ways: whether IsBareMediaName accepts it, that PicturePath and
// VideoPath join an accepted name under the application folder, and that both give an empty path
// for a refused one.
TEST_F(MediaPaths, BareNamesLieInTheirFolderAndEverythingElseIsNoFile)
{
    struct Case {
        const char* name;
        bool accepted;
    };
    // Accepted names may hold spaces, a leading dot or letters beyond ASCII; refused ones are
    // empty, are "." or "..", hold either kind of slash or a double dot anywhere, or hold a
    // control character such as a newline or a tab.
    const Case cases[] = {
        {"engine.jpg", true},
        {"Engine Room 2.png", true},
        {"\xC3\xA9lan.mov", true}, // a name beyond ASCII
        {".hidden.jpg", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../secret.jpg", false},
        {"..\\secret.jpg", false},
        {"sub/engine.jpg", false},
        {"sub\\engine.jpg", false},
        {"/etc/passwd", false},
        {"engine..jpg", false},
        {"line\nbreak.jpg", false},
        {"tab\tname.jpg", false},
    };
    // Expected paths are built from fw::AppFolder, so "engine.jpg" must become that folder's
    // "Pictures/engine.jpg" and "Video/engine.jpg".
    const QDir app(fw::AppFolder());
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        // One test walks every case, so the trace tags each failure with the name that caused it.
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(media_paths::IsBareMediaName(name), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(media_paths::PicturePath(name), app.filePath("Pictures/" + name));
            EXPECT_EQ(media_paths::VideoPath(name), app.filePath("Video/" + name));
        } else {
            EXPECT_TRUE(media_paths::PicturePath(name).isEmpty());
            EXPECT_TRUE(media_paths::VideoPath(name).isEmpty());
        }
    }
}

} // namespace
} // namespace testwindow_test
