// The movie player's picture: a real movie decoded on this machine (no audio
// device needed), shown paused on its first frame.
#include "mjpeg_movie.h"

#include "framework/controls.h"
#include "framework/movie.h"
#include "framework/movie_screen.h"
#include "framework/recording_services.h"
#include "framework/window_declaration.h"
#include "framework/windows.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

// clang-format off
#define FRMPLAYER_CONTROLS(X) \
    X(fw::MoviePlayer, mov1, window, "", 5, 6, 50, 40, (.autoResize = true))
// clang-format on

// A window with one movie player that takes its movie's size.
class frmPlayer : public fw::Window {
public:
    static constexpr const char* kClassName = "frmPlayer";
    FW_CONTROL_MEMBERS(frmPlayer, FRMPLAYER_CONTROLS)
};
FW_DEFINE_CONTROLS_INLINE(frmPlayer, FRMPLAYER_CONTROLS)

namespace {

// Runs the event loop until `done` or ten seconds have gone.
template <class Done> bool WaitFor(Done done)
{
    // The wait is ten seconds in all. Each round handles pending events for at most 50 ms, so done
    // is checked often.
    QDeadlineTimer deadline(10000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // done is asked once more after the loop, so the result reflects the last events handled, even
    // when the deadline ran out at the same moment.
    return done();
}

// Two colours count as near when every channel differs by less than 40, which leaves room for the
// decoded frame to differ from the colour that was written.
bool Near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
        std::abs(a.blue() - b.blue()) < 40;
}

TEST(MovieScreen, ShowsTheFirstFrameOfAMovieWithoutStartingIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("clip.avi");
    // Three frames, red then green then blue, at 160 by 120. Pixel (80, 60) is the middle of each.
    ASSERT_TRUE(framework_test::WriteMjpegMovie(path, QSize(160, 120), {Qt::red, Qt::green, Qt::blue}));
    QWidget parent;
    fw::MovieScreen screen(&parent);
    QSize told;
    // Records the size the screen reports through its callback once the movie is loaded.
    screen.onMovieSize = [&told](QSize size) { told = size; };

    screen.Load(path);
    EXPECT_TRUE(screen.HasMovie());
    // The first frame arrives through the event loop and not during Load, hence the wait.
    ASSERT_TRUE(WaitFor([&] { return !screen.Frame().isNull(); }));
    EXPECT_EQ(screen.MovieSize(), QSize(160, 120));
    EXPECT_EQ(told, QSize(160, 120));
    const QImage first = screen.Frame();
    EXPECT_TRUE(Near(first.pixelColor(80, 60), Qt::red)) << first.pixelColor(80, 60).name().toStdString();
    // Not started: the picture stays on the first frame.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 700);
    EXPECT_TRUE(Near(screen.Frame().pixelColor(80, 60), Qt::red));

    screen.Play();
    // Blue is the last of the three frames, so reaching it shows that playback went past red and
    // green.
    EXPECT_TRUE(WaitFor([&] { return Near(screen.Frame().pixelColor(80, 60), Qt::blue); }));

    // An empty path unloads the movie and clears the frame.
    screen.Load(QString());
    EXPECT_FALSE(screen.HasMovie());
    EXPECT_TRUE(screen.Frame().isNull());
}

TEST(MoviePlayer, TakesItsMoviesSizeWithItsControllerBarAndPlaysItInside)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("clip.avi");
    ASSERT_TRUE(framework_test::WriteMjpegMovie(path, QSize(96, 64), {Qt::red, Qt::green}));
    frmPlayer& w = fw::Win<frmPlayer>();
    w.mov1->SetMovie(path);
    EXPECT_FALSE(w.mov1->Playing());
    // With autoResize, the player takes the movie's width of 96 once the size is known, and that
    // size also comes through the event loop.
    EXPECT_TRUE(WaitFor([&] { return w.mov1->Width() == 96; }));
    // The height adds the controller bar below the picture: 64 plus kBarHeight.
    EXPECT_EQ(w.mov1->Height(), 64 + fw::MovieScreen::kBarHeight);
    // Resizing keeps the place given in the control list, x 5.
    EXPECT_EQ(w.mov1->Left(), 5);
    w.mov1->Play();
    EXPECT_TRUE(w.mov1->Playing());
    w.mov1->Stop();
    EXPECT_FALSE(w.mov1->Playing());
    // The window is closed and the closed windows are flushed while the movie file in dir still
    // exists.
    w.Close();
    fw::registry::FlushClosed();
}

TEST(MovieScreen, AMissingFileIsAnEmptyScreen)
{
    QWidget parent;
    fw::MovieScreen screen(&parent);
    // A path that doesn't exist leaves the screen without a movie, and Play and Stop afterwards
    // must do nothing.
    screen.Load(QDir::temp().filePath("no-such-movie-here.avi"));
    EXPECT_FALSE(screen.HasMovie());
    screen.Play();
    screen.Stop();
    EXPECT_TRUE(screen.Frame().isNull());
}

TEST(MovieScreen, TheRecordingServiceTakesTheLoadInstead)
{
    fw::RecordingMovie movie;
    // SetMovieService returns the service it replaces. That service is put back right after the
    // one load, so only that load is recorded.
    fw::MovieService* previous = fw::SetMovieService(&movie);
    QWidget parent;
    fw::MovieScreen screen(&parent);
    fw::LoadMovie(screen, "/nowhere/clip.avi");
    fw::SetMovieService(previous);
    EXPECT_EQ(movie.Loads(), QStringList({"/nowhere/clip.avi"}));
    // The load went to the recording service alone: there were no play or stop calls, and the
    // screen itself loaded nothing.
    EXPECT_TRUE(movie.Calls().empty());
    EXPECT_FALSE(screen.HasMovie());
}

} // namespace
