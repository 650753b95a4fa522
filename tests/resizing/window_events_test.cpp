// The order of the kit's work and the window's own events, live resizing,
// and what happens when a pass fails.
#include "resizing/auto_wait_cursor.h"
#include "resizing/elastic_errors.h"
#include "tests/resizing/elastic_test_window.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

namespace {

using WindowEventsTest = ElasticWindowTest;

TEST_F(WindowEventsTest, ResizesDuringOpenReachTheWindowButTheForcedPassComesAfter)
{
    int goLeftAfterResizeInOpen = -1;
    frmElastic::onOpen = [&](frmElastic& w) {
        w.SetSize(1200, 900); // a window that enlarges itself as it opens
        goLeftAfterResizeInOpen = w.Rect("cmdGo").Left();
    };
    frmElastic& w = Open(800, 600);
    EXPECT_EQ(goLeftAfterResizeInOpen, 100);
    ASSERT_GE(w.events.size(), 3);
    EXPECT_EQ(w.events.mid(0, 3), (QStringList{"open", "resizing", "resized"}));
    // Laid out for the size the window had when its Open returned.
    EXPECT_EQ(w.Rect("cmdGo").Left(), 150);
    EXPECT_EQ(w.Rect("cmdGo").TextSize(), 18);
}

TEST_F(WindowEventsTest, ResizingAndResizedRunAfterTheControlsAreRescaled)
{
    frmElastic& w = Open(800, 600);
    w.events.clear();
    w.goLeftAtResizeEvents.clear();
    w.SetSize(1200, 900);
    EXPECT_EQ(w.events, (QStringList{"resizing", "resized"}));
    EXPECT_EQ(w.goLeftAtResizeEvents, (std::vector<int>{150, 150}));

    // Raised every time, also when the size needs no pass.
    w.OnResized();
    EXPECT_EQ(w.events.last(), "resized");
}

TEST_F(WindowEventsTest, ResizedAloneAlsoRescalesBeforeTheWindowSeesIt)
{
    frmElastic& w = Open(800, 600);
    frmElastic::onlySettledSizes = true;
    w.goLeftAtResizeEvents.clear();
    w.SetSize(1200, 900);
    EXPECT_EQ(w.goLeftAtResizeEvents, (std::vector<int>{100, 150})); // Resizing, then Resized
}

TEST_F(WindowEventsTest, ActivateIsPassedOn)
{
    frmElastic& w = Open();
    w.events.clear();
    w.OnActivate();
    EXPECT_EQ(w.events, QStringList{"activate"});
}

TEST_F(WindowEventsTest, LiveResizingKeepsTheLayoutFollowingTheDrag)
{
    frmElastic& w = Open(800, 600);
    ASSERT_TRUE(w.Visible());
    w.events.clear();
    w.goLeftAtResizeEvents.clear();
    QWidget* frame = w.NativeWindow();
    const QSize chrome = frame->size() - QSize(w.Width(), w.Height());

    // The user drags the size box through two sizes.
    frame->resize(QSize(1000, 750) + chrome);
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(w.Width(), 1000);
    EXPECT_EQ(w.Rect("cmdGo").Left(), 125);
    frame->resize(QSize(1200, 900) + chrome);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(w.Rect("cmdGo").Left(), 150);
    EXPECT_EQ(w.Rect("cmdGo").TextSize(), 18);
    ASSERT_GE(w.goLeftAtResizeEvents.size(), 2u);
    EXPECT_EQ(w.events.first(), "resizing");
    EXPECT_EQ(w.goLeftAtResizeEvents.front(), 125);

    // Resized follows once the drag has settled (150 ms, a coarse timer's 5%
    // more at most): before a timer started now and due later, as timers that
    // are due fire in the order of their due times however busy the machine.
    bool later = false;
    QTimer::singleShot(200, Qt::PreciseTimer, [&later] { later = true; });
    while (!later)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(w.events.count("resized"), 1);
    EXPECT_EQ(w.goLeftAtResizeEvents.back(), 150);
}

TEST_F(WindowEventsTest, AFailingPassIsReportedAndTheWindowGoesOn)
{
    frmElastic& w = Open(800, 600);
    w.events.clear();
    BrittleLabel::refuseFonts = true;
    w.SetSize(1200, 900);

    EXPECT_EQ(services_->modal.MessageTexts(),
              QStringList{resizing::ErrorReportText("Runtime Exception", "type refused")});
    // Controls before the failing one have their new place, those after it their old one.
    EXPECT_EQ(w.Rect("cmdGo").Left(), 150);
    EXPECT_EQ(w.Rect("lblBrittle").Left(), 900); // placed before its type failed
    EXPECT_EQ(w.Rect("lblLast").Left(), 700);
    // The window's own events still ran, and the busy pointer is back on.
    EXPECT_EQ(w.events, (QStringList{"resizing", "resized"}));
    EXPECT_TRUE(resizing::AutoWaitCursorEnabled());

    // The failed pass counts as done for its size.
    w.OnResizing();
    EXPECT_EQ(w.Rect("lblLast").Left(), 700);
    EXPECT_EQ(services_->modal.MessageTexts().size(), 1);

    BrittleLabel::refuseFonts = false;
    w.ResizeFonts(true, true);
    EXPECT_EQ(w.Rect("lblLast").Left(), 1050);
    EXPECT_EQ(w.Rect("lblBrittle").TextSize(), 18);
    EXPECT_EQ(services_->modal.MessageTexts().size(), 1);
}

} // namespace
