#pragma once
#include <QString>
#include <vector>

namespace fw {

// Plays a sound or movie file from start to end (the start-up sound, a
// question's video). A file that is not there is silently nothing.
class MovieService {
public:
    virtual ~MovieService() = default;
    // Starts the file, replacing whatever was playing.
    virtual void Play(const QString& path) = 0;
    virtual void Stop() = 0;
};

void PlayMovie(const QString& path);
void StopMovie();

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
    const std::vector<MovieCall>& Calls() const { return calls_; }

private:
    std::vector<MovieCall> calls_;
};

} // namespace fw
