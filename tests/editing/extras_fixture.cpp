/*
 * Carries out the extras fixture. It opens a test window whose Update press records the teach,
 * image and video text instead of running, and writes and reads files either beside the program or
 * at absolute paths.
 */
#include "extras_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace extras_test {

frmMain& ExtrasTest::OpenRecorded(const QString& chapter)
{
    frmMain& w = OpenTest(chapter);
    // The handler holds the window by reference, so presses are recorded only while that window
    // lives.
    w.cmdSave2->Bind(QStringLiteral("Action"), [this, &w](fw::EventArgs&) {
        updates_.push_back({w.txtTeach->Text(), w.txtImage->Text(), w.txtVideo->Text()});
        return false;
    });
    return w;
}

QString ExtrasTest::PutFile(const QString& path, const QByteArray& content)
{
    // A relative path is resolved with AppPath, and any missing folders on the way are made first.
    const QString full = QFileInfo(path).isAbsolute() ? path : AppPath(path);
    EXPECT_TRUE(QDir().mkpath(QFileInfo(full).absolutePath()));
    QFile file(full);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << full.toStdString();
    file.write(content);
    return full;
}

QString ExtrasTest::PutPictureFile(const QString& path, QSize size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    // PutFile makes the folders and an empty file, and the image is then saved over it as PNG,
    // whatever the extension: "Pictures/x.jpg" holds PNG data.
    const QString full = PutFile(path, QByteArray());
    EXPECT_TRUE(image.save(full, "PNG"));
    return full;
}

QByteArray ExtrasTest::FileContent(const QString& path) const
{
    QFile file(QFileInfo(path).isAbsolute() ? path : AppPath(path));
    // A missing or unreadable file gives an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace extras_test
