#include "test_window_fixture.h"

#include "appearance/picture_resources.h"
#include "framework/dispatch.h"
#include "framework/folders.h"
#include "framework/pictures.h"
#include "framework/timer.h"
#include "framework/windows.h"
#include "desktop/menu_bars.h"

#include <QDir>
#include <QImage>

namespace testwindow_test {

QTemporaryDir* TestWindowFixture::folder_ = nullptr;

QColor PictureColour(const QString& pictureName)
{
    if (pictureName == QLatin1String("BrindlewayNite")) return QColor(20, 30, 90);
    if (pictureName == QLatin1String("Bluffc")) return QColor(200, 180, 120);
    if (pictureName == QLatin1String("radOff")) return QColor(40, 200, 40);
    if (pictureName == QLatin1String("Beach3")) return QColor(230, 120, 30);
    return QColor();
}

namespace {
// Sizes that cover what each picture is drawn on, as the real ones do.
QSize PictureSize(const QString& name)
{
    if (name == QLatin1String("BrindlewayNite")) return QSize(1280, 800);
    if (name == QLatin1String("Bluffc")) return QSize(808, 542);
    if (name == QLatin1String("Beach3")) return QSize(383, 231);
    return QSize(22, 21);
}
} // namespace

void TestWindowFixture::SetUpTestSuite()
{
    folder_ = new QTemporaryDir;
    ASSERT_TRUE(folder_->isValid());
    const QDir root(folder_->path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("resources")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("Documents")));
    for (const char* name : {"BrindlewayNite", "Bluffc", "radOff", "Beach3"}) {
        QImage picture(PictureSize(QLatin1String(name)), QImage::Format_RGB32);
        picture.fill(PictureColour(QLatin1String(name)));
        // The loaders read the exact file names, which end in ".jpg"; PNG data
        // under that name reads just as well and keeps the colours exact.
        ASSERT_TRUE(picture.save(root.filePath(QStringLiteral("resources/%1.jpg").arg(QLatin1String(name))), "PNG"));
    }
    fw::SetAppFolder(folder_->path());
    fw::SetDocumentsFolder(root.filePath(QStringLiteral("Documents")));
    appearance::ForgetPictures();
    fw::ClearPictureCache();
}

void TestWindowFixture::TearDownTestSuite()
{
    appearance::ForgetPictures();
    fw::ClearPictureCache();
    fw::SetAppFolder(QString());
    fw::SetDocumentsFolder(QString());
    delete folder_;
    folder_ = nullptr;
}

// There is no question database here: the window's opening stops at the
// hub's "Cannot open the database." and ends the (recorded) program, so the
// controls stay as the layout made them.
void TestWindowFixture::SetUp()
{
    fw::ResetQuit();
    services_ = fw::UseRecordingServices();
    fw::timers::UseVirtualTime(true);
}

void TestWindowFixture::TearDown()
{
    fw::registry::CloseAll();
    fw::registry::FlushClosed();
    fw::timers::UseVirtualTime(false);
    services_.reset();
    fw::ResetQuit();
}

frmMain& TestWindowFixture::Window()
{
    return fw::Win<frmMain>();
}

QString TestWindowFixture::AppFolder()
{
    return folder_->path();
}

} // namespace testwindow_test
