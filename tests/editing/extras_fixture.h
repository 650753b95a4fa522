#pragma once
// The session fixture with what the editing tests look at besides the
// database: the presses of the test window's "Update" (whose write-back is
// another feature's) and the files in "Pictures" and "Video".
#include "tests/support/session_fixture.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace extras_test {

// What the card held when "Update" was pressed.
struct UpdatePress {
    QString teach;
    QString image;
    QString video;
    bool operator==(const UpdatePress&) const = default;
};

class ExtrasTest : public session_test::SessionTest {
protected:
    // The test window on the chapter, its "Update" recorded instead of run.
    frmMain& OpenRecorded(const QString& chapter);
    const std::vector<UpdatePress>& UpdatePresses() const { return updates_; }

    // A file beside the program ("Pictures/x.jpg") or anywhere (an absolute path).
    QString PutFile(const QString& path, const QByteArray& content);
    // A picture of one colour saved as PNG under the given path.
    QString PutPictureFile(const QString& path, QSize size, const QColor& colour);
    QByteArray FileContent(const QString& path) const;

private:
    std::vector<UpdatePress> updates_;
};

} // namespace extras_test
