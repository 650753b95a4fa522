/*
 * Draws the frames a QMediaPlayer's video sink delivers, scaled to fit above a controller bar.
 * Load replaces the player and clears the picture; each frame then passes through ShowFrame, which
 * stores it, reports the first size through onMovieSize and refreshes the bar. UpdateBar shows the
 * bar only once there is a player and a known frame size.
 */
#include "framework/movie_screen.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMediaDevices>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QPainter>
#include <QToolButton>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace fw {

namespace {

// Step uses this when the movie reports no frame rate; 40 ms is one frame at 25 frames per second.
constexpr qint64 kFallbackFrameMs = 40;

} // namespace

MovieScreen::MovieScreen(QWidget* parent) : QWidget(parent)
{
    bar_ = new QWidget(this);
    bar_->setAutoFillBackground(true); // the controls stay readable over whatever lies below
    auto* layout = new QHBoxLayout(bar_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    auto button = [this, layout](const QString& text) {
        auto* b = new QToolButton(bar_);
        b->setText(text);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(b);
        return b;
    };
    playButton_ = button(QStringLiteral("\u25B6"));
    QToolButton* back = button(QStringLiteral("\u25C0|"));
    QToolButton* on = button(QStringLiteral("|\u25B6"));
    layout->addStretch(1);
    // A playing movie pauses; any other state goes to Play, which does nothing without a player.
    connect(playButton_, &QToolButton::clicked, this, [this] {
        if (player_ && player_->playbackState() == QMediaPlayer::PlayingState)
            Pause();
        else
            Play();
    });
    connect(back, &QToolButton::clicked, this, [this] { Step(-1); });
    connect(on, &QToolButton::clicked, this, [this] { Step(1); });
    bar_->hide();
}

MovieScreen::~MovieScreen() = default;

void MovieScreen::Load(const QString& path)
{
    // deleteLater puts off the deletion to the event loop, while player_ is cleared at once so
    // HasMovie and the bar see no movie.
    if (player_) {
        player_->stop();
        player_->deleteLater();
        player_ = nullptr;
    }
    frame_ = QImage();
    movieSize_ = QSize();
    bar_->hide();
    update();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    player_ = new QMediaPlayer(this);
    auto* sink = new QVideoSink(player_);
    player_->setVideoSink(sink);
    connect(sink, &QVideoSink::videoFrameChanged, this, &MovieScreen::ShowFrame);
    // Without an audio device the movie plays silent.
    if (!QMediaDevices::audioOutputs().isEmpty())
        player_->setAudioOutput(new QAudioOutput(player_));
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        // Paused on the first frame: shown, not started.
        if (status == QMediaPlayer::LoadedMedia && player_->playbackState() == QMediaPlayer::StoppedState)
            player_->pause();
        UpdateBar();
    });
    connect(player_, &QMediaPlayer::playbackStateChanged, this, [this] { UpdateBar(); });
    player_->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

void MovieScreen::Play()
{
    if (player_)
        player_->play();
}

void MovieScreen::Pause()
{
    if (player_)
        player_->pause();
}

void MovieScreen::Stop()
{
    if (player_)
        player_->stop();
}

void MovieScreen::Step(int frames)
{
    if (!player_)
        return;
    player_->pause();
    const qreal rate = player_->metaData().value(QMediaMetaData::VideoFrameRate).toReal();
    // The division truncates: at 29.97 frames per second one step is 33 ms. A rate of 0 or a
    // missing key (toReal gives 0) uses kFallbackFrameMs.
    const qint64 frameMs = rate > 0 ? qint64(1000 / rate) : kFallbackFrameMs;
    // The position is clamped to 0 through the duration, so stepping back from the start stays at
    // 0.
    player_->setPosition(qBound<qint64>(0, player_->position() + frames * frameMs, player_->duration()));
}

void MovieScreen::ShowFrame(const QVideoFrame& frame)
{
    const QImage image = frame.toImage();
    if (image.isNull())
        return;
    frame_ = image;
    // Only the first non-null frame after Load sets movieSize_, so onMovieSize fires once per
    // loaded movie.
    if (movieSize_.isEmpty()) {
        movieSize_ = image.size();
        if (onMovieSize)
            onMovieSize(movieSize_);
    }
    UpdateBar();
    update();
}

void MovieScreen::UpdateBar()
{
    const bool playing = player_ && player_->playbackState() == QMediaPlayer::PlayingState;
    playButton_->setText(playing ? QStringLiteral("\u275A\u275A") : QStringLiteral("\u25B6"));
    // The bar stays hidden until a frame gives a size, so a file with no picture shows no bar.
    bar_->setVisible(player_ && !movieSize_.isEmpty());
}

void MovieScreen::resizeEvent(QResizeEvent*)
{
    bar_->setGeometry(0, qMax(0, height() - kBarHeight), width(), kBarHeight);
}

void MovieScreen::paintEvent(QPaintEvent*)
{
    if (frame_.isNull())
        return;
    QPainter painter(this);
    // The bar's strip is left out only while it shows; a 320x240 frame in a 400x220 area scales to
    // 293x220, centred at x 53.
    const QRect area(0, 0, width(), qMax(0, height() - (bar_->isVisible() ? kBarHeight : 0)));
    QSize size = frame_.size();
    size.scale(area.size(), Qt::KeepAspectRatio);
    const QRect target(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2,
                       size.width(), size.height());
    painter.fillRect(area, Qt::black);
    painter.drawImage(target, frame_);
}

} // namespace fw
