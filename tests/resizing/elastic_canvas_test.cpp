// The elastic canvas's painting rule: its Paint handler first, then the
// source picture stretched over the whole canvas unless the handler painted.
#include "tests/support/case_printer.h"
#include "framework/graphics.h"
#include "framework/window_declaration.h"
#include "resizing/elastic_canvas.h"
#include "tests/resizing/elastic_test_window.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace {

const QColor kRed(255, 0, 0), kBlue(0, 0, 255), kGreen(0, 255, 0), kYellow(255, 255, 0);
const QColor kHandlerColor(0, 128, 128);
const QColor kUnpainted(255, 0, 255);

enum class HandlerAnswer { kPaintedItself, kLeftToTheCanvas };

// clang-format off
#define FRMCANVAS_CONTROLS(X) \
    X(ElasticCanvas, picPlain, window, "", 0, 0, 300, 300, ()) \
    X(ElasticCanvas, picHooked, window, "", 300, 0, 300, 300, (), ByExtension(Paint))
// clang-format on

class frmCanvas : public ElasticWindow {
public:
    static constexpr const char* kClassName = "frmCanvas";
    HandlerAnswer answer = HandlerAnswer::kLeftToTheCanvas;
    int hookedPaints = 0;

    FW_CONTROL_MEMBERS(frmCanvas, FRMCANVAS_CONTROLS)

    ElasticCanvas& Canvas(const char* name) const { return *Get<ElasticCanvas>(QString::fromUtf8(name)); }

protected:
    void Layout() override { SetSize(600, 300); }
    void AddHandlers() override
    {
        On(picHooked_Paint, [this](fw::EventArgs& e) {
            ++hookedPaints;
            e.g->Painter().fillRect(0, 0, e.g->Width(), e.g->Height(), kHandlerColor);
            return answer == HandlerAnswer::kPaintedItself;
        });
    }
    void Event_Open() override { ResizeMode(0); }
};

FW_DEFINE_CONTROLS_INLINE(frmCanvas, FRMCANVAS_CONTROLS)

// A 100 x 50 picture in four colours, one per quadrant; with transparentRight
// its right half is see-through.
fw::PicturePtr Quadrants(bool transparentRight = false)
{
    QImage image(100, 50, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.fillRect(0, 0, 50, 25, kRed);
    p.fillRect(0, 25, 50, 25, kGreen);
    if (!transparentRight) {
        p.fillRect(50, 0, 50, 25, kBlue);
        p.fillRect(50, 25, 50, 25, kYellow);
    }
    p.end();
    return std::make_shared<const fw::Picture>(image);
}

// What the canvas paints now, over a background it does not paint itself.
QImage Render(ElasticCanvas& canvas)
{
    QImage shot(canvas.Width(), canvas.Height(), QImage::Format_ARGB32);
    shot.fill(kUnpainted);
    canvas.Widget()->render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    return shot;
}

class ElasticCanvasTest : public ElasticWindowTest {
protected:
    void SetUp() override
    {
        ElasticWindowTest::SetUp();
        window_ = &fw::Win<frmCanvas>();
    }
    frmCanvas* window_ = nullptr;
};

TEST_F(ElasticCanvasTest, StartsWithoutAPictureAndDrawsNothing)
{
    ElasticCanvas& plain = window_->Canvas("picPlain");
    EXPECT_EQ(plain.SourceImage(), nullptr);
    const QImage shot = Render(plain);
    EXPECT_EQ(shot.pixelColor(0, 0), kUnpainted);
    EXPECT_EQ(shot.pixelColor(299, 299), kUnpainted);
}

TEST_F(ElasticCanvasTest, StretchesThePictureOverTheWholeCanvasInEachDirection)
{
    ElasticCanvas& plain = window_->Canvas("picPlain");
    plain.SetSourceImage(Quadrants());
    const QImage shot = Render(plain);
    // Three times across and six times down: the quadrants meet at (150, 150).
    struct Probe {
        int x, y;
        QColor color;
    };
    for (const Probe& p :
         {Probe{0, 0, kRed}, Probe{140, 140, kRed}, Probe{160, 140, kBlue}, Probe{299, 0, kBlue},
          Probe{140, 160, kGreen}, Probe{0, 299, kGreen}, Probe{160, 160, kYellow}, Probe{299, 299, kYellow}})
        EXPECT_EQ(shot.pixelColor(p.x, p.y), p.color) << p.x << ", " << p.y;
}

struct HookCase {
    const char* what;
    HandlerAnswer answer;
    QColor left, right; // what shows in the left and right half
};
using test_support::PrintTo;

class ElasticCanvasHookTest : public ElasticCanvasTest, public ::testing::WithParamInterface<HookCase> {};

TEST_P(ElasticCanvasHookTest, HandlerPaintsFirstAndDecidesAboutThePicture)
{
    const HookCase c = GetParam();
    ElasticCanvas& hooked = window_->Canvas("picHooked");
    hooked.SetSourceImage(Quadrants(/*transparentRight=*/true));
    window_->answer = c.answer;
    window_->hookedPaints = 0;
    const QImage shot = Render(hooked);
    EXPECT_EQ(window_->hookedPaints, 1) << c.what;
    EXPECT_EQ(shot.pixelColor(10, 10), c.left) << c.what;
    EXPECT_EQ(shot.pixelColor(290, 10), c.right) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ElasticCanvasHookTest,
    ::testing::Values(
        // The picture goes over the handler's drawing, which shows where the picture is clear.
        HookCase{"handler left it to the canvas", HandlerAnswer::kLeftToTheCanvas, kRed, kHandlerColor},
        HookCase{"handler painted itself", HandlerAnswer::kPaintedItself, kHandlerColor, kHandlerColor}));

TEST_F(ElasticCanvasTest, AfterTheWindowDoublesTheCanvasTheNextPaintFillsTheNewWidth)
{
    ElasticCanvas& plain = window_->Canvas("picPlain");
    plain.SetSourceImage(Quadrants());
    window_->SetSize(1200, 300);
    ASSERT_EQ(plain.Width(), 600);
    const QImage shot = Render(plain);
    EXPECT_EQ(shot.pixelColor(290, 10), kRed);
    EXPECT_EQ(shot.pixelColor(310, 10), kBlue);
    EXPECT_EQ(shot.pixelColor(599, 299), kYellow);
}

TEST_F(ElasticCanvasTest, SettingThePictureAsksForNoRepaint)
{
    ElasticCanvas& hooked = window_->Canvas("picHooked");
    QCoreApplication::processEvents(); // whatever showing the window asked for
    window_->hookedPaints = 0;
    const fw::PicturePtr first = Quadrants();
    hooked.SetSourceImage(first);
    QCoreApplication::processEvents();
    EXPECT_EQ(window_->hookedPaints, 0);
    EXPECT_EQ(hooked.SourceImage(), first);

    hooked.SetSourceImage(nullptr); // the canvas lets go of the picture it held
    EXPECT_EQ(first.use_count(), 1);
}

} // namespace
