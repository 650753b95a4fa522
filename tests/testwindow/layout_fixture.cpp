#include "layout_fixture.h"

#include "desktop/menu_bars.h"
#include "framework/windows.h"

namespace testwindow_test {

QColor PictureColour(const QString& pictureName)
{
    if (pictureName == QLatin1String("BrindlewayNite"))
        return QColor(20, 30, 90);
    if (pictureName == QLatin1String("Bluffc"))
        return QColor(200, 180, 120);
    if (pictureName == QLatin1String("radOff"))
        return QColor(40, 200, 40);
    if (pictureName == QLatin1String("Beach3"))
        return QColor(230, 120, 30);
    return QColor();
}

namespace {
// Sizes that cover what each picture is drawn on, as the real ones do.
QSize PictureSize(const QString& name)
{
    if (name == QLatin1String("BrindlewayNite"))
        return QSize(1280, 800);
    if (name == QLatin1String("Bluffc"))
        return QSize(808, 542);
    if (name == QLatin1String("Beach3"))
        return QSize(383, 231);
    return QSize(22, 21);
}
} // namespace

// There is no question database here: the window's opening stops at the
// hub's "Cannot open the database." and ends the (recorded) program, so the
// controls stay as the layout made them.
void TestWindowFixture::SetUp()
{
    SandboxTest::SetUp();
    for (const char* name : {"BrindlewayNite", "Bluffc", "radOff", "Beach3"}) {
        const QString picture = QLatin1String(name);
        PutPicture(picture + ".jpg", PictureSize(picture), PictureColour(picture));
    }
}

frmMain& TestWindowFixture::Window()
{
    return fw::Win<frmMain>();
}

} // namespace testwindow_test
