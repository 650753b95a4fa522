#pragma once
#include "framework/control.h"

namespace fw {

class MovieScreen;

// A movie player on a window: the movie's frames inside the control, with a
// controller bar, paused on the first frame until played. Loading and
// playback go through the movie service, so a missing file is silently
// nothing (an empty player).
class MoviePlayer : public RectControl {
public:
    static constexpr ControlKind kKind = ControlKind::MoviePlayer;
    QString Movie() const { return movie_; }
    // Opens the file into the player (not started); with AutoResize the
    // player takes the movie's size once its first frame is in.
    void SetMovie(const QString& path);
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
    MovieScreen* screen_ = nullptr;
    bool playing_ = false;
};

} // namespace fw
