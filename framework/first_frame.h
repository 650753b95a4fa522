#pragma once
// A window's first frame on the screen is its content, not what lay beneath
// it. On X11 a newly mapped window shows nothing of its own until the program
// has received the exposure and painted; so, just before mapping, the content
// is drawn once into a picture that the X server paints as the window's
// background as it maps it. Internal to the framework.

class QWidget;

namespace fw {

// Called as `frame` (a top-level, laid out at its final size) is about to be
// mapped. Does nothing off X11, or when the picture cannot be handed over as
// it is (another pixel layout); the background goes back to none once the
// window is exposed, so later resizes behave as before.
void PaintFirstFrame(QWidget& frame);

} // namespace fw
