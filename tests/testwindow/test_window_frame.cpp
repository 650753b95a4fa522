// The test window's own properties, its menu bar and backdrop, and a picture
// of the whole window as it is built.
#include "layout_fixture.h"

#include "appearance/picture_resources.h"
#include "desktop/menu_bars.h"
#include "framework/menu.h"
#include "framework/windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <stdexcept>

namespace testwindow_test {
namespace {

using WindowFrame = TestWindowFixture;

// Each value is one that frmMain::Layout sets; BackColor stays white while HasBackColor is false,
// because the colour is kept but not painted.
TEST_F(WindowFrame, PropertiesOfTheDesign)
{
    frmMain& w = Window();
    EXPECT_EQ(w.ClassName(), "frmMain");
    EXPECT_EQ(w.Title(), "Ardenvale Zeltmark Quorvane Version 4.0 - Apple Version");
    EXPECT_EQ(w.Width(), 1277);
    EXPECT_EQ(w.Height(), 765);
    EXPECT_EQ(w.MinWidth(), 64);
    EXPECT_EQ(w.MinHeight(), 64);
    EXPECT_EQ(w.MaxWidth(), 32000);
    EXPECT_EQ(w.MaxHeight(), 32000);
    EXPECT_TRUE(w.Resizable());
    EXPECT_FALSE(w.HasCloseBox());
    EXPECT_TRUE(w.HasMinimizeButton());
    EXPECT_TRUE(w.HasMaximizeButton());
    EXPECT_FALSE(w.HasBackColor());
    EXPECT_EQ(w.BackColor(), QColor(255, 255, 255));
    EXPECT_TRUE(w.Visible());
}

// A close event sent straight to the native window, as a window manager would send it, must leave
// the window open; processEvents lets any queued close run before the checks.
TEST_F(WindowFrame, TheWindowManagersCloseRequestIsRefused)
{
    frmMain& w = Window();
    QCloseEvent request;
    QApplication::sendEvent(w.NativeWindow(), &request);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.Closed());
    EXPECT_TRUE(fw::IsOpen<frmMain>());
}

// The window's Menu lookup for File > Exit must give the very item found in the shared MenuBar2,
// not one of its own.
TEST_F(WindowFrame, MenuBar2IsTheWindowsBar)
{
    frmMain& w = Window();
    EXPECT_EQ(w.MenuBar(), &MenuBar2());
    ASSERT_NE(w.Menu(TestWindowMenu::FileExit), nullptr);
    EXPECT_EQ(w.Menu(TestWindowMenu::FileExit), MenuBar2().Find(TestWindowMenu::FileExit));
}

// Each fixture picture is filled with its own colour, so the pixel at the corner tells which
// picture a backdrop holds; canvases the design gives no picture must stay null.
TEST_F(WindowFrame, BackdropsOfTheWindowAndItsCanvases)
{
    frmMain& w = Window();
    ASSERT_FALSE(w.Backdrop().isNull());
    EXPECT_EQ(w.Backdrop(), BrindlewayNite()->Image());
    EXPECT_EQ(w.Backdrop().pixelColor(0, 0), PictureColour("BrindlewayNite"));

    EXPECT_EQ(w.Canvas1->Backdrop().pixelColor(0, 0), PictureColour("Bluffc"));
    for (const fw::Canvas* image : {w.radA, w.radB, w.radC, w.radD})
        EXPECT_EQ(image->Backdrop().pixelColor(0, 0), PictureColour("radOff")) << image->Name().toStdString();
    EXPECT_EQ(w.canFont->Backdrop().pixelColor(0, 0), PictureColour("Beach3"));
    for (const fw::Canvas* plain : {w.canChapters, w.CanRecall, w.Canvas4})
        EXPECT_TRUE(plain->Backdrop().isNull()) << plain->Name().toStdString();
}

// Without the resource pictures the window is still built, without backdrops.
using MissingPictures = test_support::SandboxTest;

// The sandbox has no resource pictures, so every picture lookup fails; the window must still build
// all 218 controls and leave each backdrop null.
TEST_F(MissingPictures, WindowIsBuiltWithoutBackdrops)
{
    frmMain& w = fw::Win<frmMain>();
    EXPECT_EQ(w.ControlCount(), 218);
    EXPECT_TRUE(w.Backdrop().isNull());
    for (const fw::Canvas* canvas : {w.Canvas1, w.radA, w.radB, w.radC, w.radD, w.canFont})
        EXPECT_TRUE(canvas->Backdrop().isNull()) << canvas->Name().toStdString();
}

// The window as it looks when built. Set ZELTMARK_SCREENSHOT_DIR to keep the
// picture (frmMain.png) for a look by eye.
TEST_F(WindowFrame, ScreenshotShowsTheDesignedLayout)
{
    frmMain& w = Window();
    // The content widget is grabbed, and its picture must match the design's 1277 by 765.
    const QImage shot = w.Content()->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.width(), 1277);
    EXPECT_EQ(shot.height(), 765);

    // Where no control stands the backdrop shows; the card's canvas shows its picture.
    EXPECT_EQ(shot.pixelColor(900, 200), PictureColour("BrindlewayNite"));
    // The point (30, 300) lies on the card's canvas, so the Bluffc colour shows there rather than
    // the backdrop's.
    EXPECT_EQ(shot.pixelColor(30, 300), PictureColour("Bluffc"));

    const QString dir = qEnvironmentVariable("ZELTMARK_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        const QString path = QDir(dir).filePath("frmMain.png");
        // The kept picture is grabbed from the native window, not from the content; a failed save
        // fails the test and reports the path.
        EXPECT_TRUE(w.NativeWindow()->grab().save(path)) << path.toStdString();
    }
}

} // namespace
} // namespace testwindow_test
