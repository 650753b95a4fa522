#include "framework/movie_player.h"

#include "framework/movie.h"

#include <QFileInfo>
#include <QWidget>

namespace fw {

QWidget* MoviePlayer::CreateWidget(QWidget* content)
{
    auto* w = new QWidget(content);
    w->setAutoFillBackground(true);
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 0));
    w->setPalette(palette);
    return w;
}

void MoviePlayer::Play()
{
    if (movie_.isEmpty() || !QFileInfo(movie_).isFile()) {
        playing_ = false;
        return;
    }
    playing_ = true;
    PlayMovie(movie_);
}

void MoviePlayer::Stop()
{
    if (!playing_)
        return;
    playing_ = false;
    StopMovie();
}

} // namespace fw
