#pragma once
#include "framework/control.h"

namespace fw {

// A movie player on a window. Playback goes through the movie service, so a
// missing file is silently nothing.
class MoviePlayer : public RectControl {
public:
    static constexpr ControlKind kKind = ControlKind::MoviePlayer;
    QString Movie() const { return movie_; }
    void SetMovie(const QString& path) { movie_ = path; }
    void Play();
    void Stop();
    bool Playing() const { return playing_; }
    bool ShowsText() const override { return false; }

    // Design settings of the player, kept for the code that plays movies.
    bool AutoResize = false; // take the movie's size when a movie is set
    bool Border = true;
    bool Speaker = true;
    bool HasStep = false;
    bool AutoPlay = false;
    bool Looping = false;
    bool Palindrome = false;
    int PlayerType = 0;
    int Controller = 0;

protected:
    QWidget* CreateWidget(QWidget* content) override;

private:
    QString movie_;
    bool playing_ = false;
};

} // namespace fw
