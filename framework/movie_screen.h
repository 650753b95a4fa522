#pragma once
#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>

class QMediaPlayer;
class QToolButton;
class QVideoFrame;

namespace fw {

// The picture of a movie player: the movie's frames drawn over the control,
// with a controller bar (play or pause, a frame back, a frame on) below them
// once a movie is in. Nothing in it shows nothing: no black box, no bar.
// Sound goes out only where there is an audio device; without one the movie
// plays silent. A file that gives no picture leaves the screen empty.
class MovieScreen : public QWidget {
public:
    explicit MovieScreen(QWidget* parent);
    ~MovieScreen() override;

    // Opens the file paused on its first frame (not started); an empty path
    // takes the movie out.
    void Load(const QString& path);
    void Play();
    void Pause();
    void Stop();
    bool HasMovie() const { return player_ != nullptr; }
    // The frame on show; null before the first one.
    QImage Frame() const { return frame_; }
    // The movie's picture size, known from its first frame (empty before).
    QSize MovieSize() const { return movieSize_; }

    // Height of the controller bar under the picture.
    static constexpr int kBarHeight = 20;
    // Told the movie's picture size when the first frame arrives.
    std::function<void(QSize)> onMovieSize;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowFrame(const QVideoFrame& frame);
    void Step(int frames);
    void UpdateBar();

    QMediaPlayer* player_ = nullptr; // a child of the screen
    QImage frame_;
    QSize movieSize_;
    QWidget* bar_ = nullptr;
    QToolButton* playButton_ = nullptr;
};

} // namespace fw
