#pragma once
#include "framework/control.h"

namespace fw {

// A movie player on a window. Playback goes through the movie service, so a
// missing file is silently nothing.
class MoviePlayer : public RectControl {
public:
    QString Movie() const { return movie_; }
    void SetMovie(const QString& path) { movie_ = path; }
    void Play();
    void Stop();
    bool Playing() const { return playing_; }
    bool ShowsText() const override { return false; }

protected:
    QWidget* CreateWidget(QWidget* content) override;

private:
    QString movie_;
    bool playing_ = false;
};

} // namespace fw
