#pragma once
#include "framework/controls.h"
#include "framework/window_declaration.h"

namespace card {
struct CardColumn;
} // namespace card

// clang-format off
#define FRMIMAGE_CONTROLS(X) \
    X(fw::Canvas, Canvas3, window, "", 2, 0, 1082, 698, (.noFocus = true, .backdrop = "White")) \
    X(fw::Label, StaticText1, Canvas3, "Image File Name", 27, 24, 224, 17, ()) \
    X(fw::TextField, txtImage, Canvas3, "", 25, 46, 226, 20, ()) \
    X(fw::Canvas, Canvas1, Canvas3, "", 25, 78, 409, 317, (.noFocus = true)) \
    X(fw::PushButton, cmdLoad, Canvas3, "Load Image", 25, 640, 103, 20, (), Action) \
    X(fw::PushButton, cmdDelete, Canvas3, "Delete Image", 140, 640, 103, 20, (), Action) \
    X(fw::Label, StaticText2, Canvas3, "Video File Name", 509, 23, 244, 18, ()) \
    X(fw::TextField, txtVideo, Canvas3, "", 509, 46, 226, 21, ()) \
    X(fw::MoviePlayer, mov1, Canvas3, "", 509, 78, 402, 317, (.autoResize = true, .border = false, .speaker = true, .hasStep = true, .autoplay = false, .looping = false, .palindrome = false)) \
    X(fw::PushButton, cmdLoadVideo, Canvas3, "Load Video", 509, 640, 103, 20, (), Action) \
    X(fw::PushButton, cmdDeleteVideo, Canvas3, "Delete Video", 624, 640, 103, 20, (), Action) \
    X(fw::PushButton, cmdRead, Canvas3, "Help", 810, 640, 69, 20, (), Action) \
    X(fw::PushButton, cmdExit, Canvas3, "OK", 905, 640, 58, 20, (), Action)
// clang-format on

class frmMain;

// Attaches a picture and a video to the question on the test window's card,
// removes them, and previews both. The chosen file is copied into
// "Pictures" or "Video" beside the program and only its bare name is
// stored, in the test window's current row and its hidden name fields.
// Modeless, one at a time; it closes with the test window.
class frmImage : public fw::Window {
public:
    static constexpr const char* kClassName = "frmImage";

    FW_CONTROL_MEMBERS(frmImage, FRMIMAGE_CONTROLS)

protected:
    void Layout() override;
    void Event_Open() override;

private:
    // The test window when its card shows a stored question (not one being
    // entered); otherwise says so and answers nullptr.
    frmMain* CurrentQuestion();
    // Writes the name into the current row's column and its mirror field;
    // false (told to the user) when it could not be stored.
    bool StoreName(frmMain& test, const card::CardColumn& column, const QString& name);
    // Delete Image and Delete Video enabled while a picture, a video is attached.
    void FollowAttached();
};
