#include "framework/movie.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPointer>
#include <QUrl>

namespace fw {
namespace {

// One Qt Multimedia player, made on first use and owned by the application
// object so that it goes before Qt does. Playback errors (no audio device,
// an unreadable file) end in silence.
class QtMovie : public MovieService {
public:
    void Play(const QString& path) override
    {
        if (path.isEmpty() || !QFileInfo(path).isFile() || !EnsurePlayer())
            return;
        player_->stop();
        player_->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
        player_->play();
    }

    void Stop() override
    {
        if (player_)
            player_->stop();
    }

private:
    bool EnsurePlayer()
    {
        if (!player_) {
            QCoreApplication* app = QCoreApplication::instance();
            if (!app)
                return false;
            // Qt's media backends crash when there is nowhere to play to.
            if (QMediaDevices::audioOutputs().isEmpty())
                return false;
            player_ = new QMediaPlayer(app);
            player_->setAudioOutput(new QAudioOutput(player_));
        }
        return true;
    }

    QPointer<QMediaPlayer> player_;
};

MovieService* g_installed = nullptr;

MovieService& Current()
{
    if (g_installed)
        return *g_installed;
    static QtMovie real;
    return real;
}

} // namespace

void PlayMovie(const QString& path)
{
    Current().Play(path);
}

void StopMovie()
{
    Current().Stop();
}

MovieService* SetMovieService(MovieService* service)
{
    MovieService* previous = g_installed;
    g_installed = service;
    return previous;
}

} // namespace fw
