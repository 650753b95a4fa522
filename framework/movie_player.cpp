/*
 * Keeps the player's file and playing flag, and sends loading and playback to its MovieScreen once
 * the widget exists, else to the movie service's PlayMovie and StopMovie.
 */
#include "framework/movie_player.h"

#include "framework/movie.h"
#include "framework/movie_screen.h"

#include <QFileInfo>

namespace fw {

QWidget* MoviePlayer::CreateWidget(QWidget* content)
{
    screen_ = new MovieScreen(content);
    screen_->onMovieSize = [this](QSize size) {
        if (AutoResize)
            SetBounds(Left(), Top(), size.width(), size.height() + MovieScreen::kBarHeight);
    };
    if (!movie_.isEmpty())
        LoadMovie(*screen_, movie_);
    return screen_;
}

void MoviePlayer::SetMovie(const QString& path)
{
    movie_ = path;
    playing_ = false;
    if (screen_)
        LoadMovie(*screen_, path);
}

void MoviePlayer::Play()
{
    if (movie_.isEmpty() || !QFileInfo(movie_).isFile()) {
        playing_ = false;
        return;
    }
    playing_ = true;
    // Without a loaded screen the file plays through the movie service, so Stop calls StopMovie
    // only while playing_ is set.
    if (screen_ && screen_->HasMovie())
        screen_->Play();
    else
        PlayMovie(movie_);
}

void MoviePlayer::Stop()
{
    if (screen_)
        screen_->Stop();
    if (!playing_)
        return;
    playing_ = false;
    StopMovie();
}

} // namespace fw
