#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace fw {

class MovieScreen;

// Plays a sound or movie file from start to end (the start-up sound, a
// question's video). A file that is not there is silently nothing.
class MovieService {
public:
    virtual ~MovieService() = default;
    // Starts the file, replacing whatever was playing.
    virtual void Play(const QString& path) = 0;
    virtual void Stop() = 0;
    // Puts a movie into a player's picture, paused on its first frame; an
    // empty path takes it out.
    virtual void Load(MovieScreen& screen, const QString& path) = 0;
};

void PlayMovie(const QString& path);
void StopMovie();
void LoadMovie(MovieScreen& screen, const QString& path);

// Replaces the service; returns the one it replaced (nullptr when that was
// the real one). nullptr restores the real one.
MovieService* SetMovieService(MovieService* service);

struct MovieCall {
    enum Kind { kPlay, kStop } kind = kPlay;
    QString path; // kPlay only
    bool operator==(const MovieCall&) const = default;
};

// Records every call instead of playing.
class RecordingMovie : public MovieService {
public:
    void Play(const QString& path) override { calls_.push_back({MovieCall::kPlay, path}); }
    void Stop() override { calls_.push_back({MovieCall::kStop, {}}); }
    void Load(MovieScreen&, const QString& path) override { loads_.push_back(path); }
    // Sounds and movies played and stopped.
    const std::vector<MovieCall>& Calls() const { return calls_; }
    // Movies put into players' pictures, in order ("" took one out).
    const QStringList& Loads() const { return loads_; }

private:
    std::vector<MovieCall> calls_;
    QStringList loads_;
};

} // namespace fw
