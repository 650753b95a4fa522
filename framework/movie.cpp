#include "framework/movie.h"

#include "framework/movie_screen.h"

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

// Qt 6.4's default media backend on Linux (GStreamer) plays nothing without
// its plugin packages; FFmpeg's decodes what the program is given. Chosen
// before the first use of Qt Multimedia (start-up), unless the user chose one.
const bool g_backendChosen = [] {
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    return true;
}();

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

    void Load(MovieScreen& screen, const QString& path) override { screen.Load(path); }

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

void LoadMovie(MovieScreen& screen, const QString& path)
{
    (void)g_backendChosen;
    Current().Load(screen, path);
}

MovieService* SetMovieService(MovieService* service)
{
    MovieService* previous = g_installed;
    g_installed = service;
    return previous;
}

} // namespace fw
