// A disabled label, field or button shows its text faded, whatever text
// colour a skin gave it, on the shown window.
#include "framework/controls.h"
#include "tests/support/teardown_door.h"
#include "framework/recording_services.h"
#include "framework/timer.h"
#include "framework/window_declaration.h"
#include "framework/windows.h"
#include "tests/support/user_input.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// clang-format off
#define FRMFADED_CONTROLS(X) \
    X(fw::Label, lblName, window, "Chapter name", 10, 40, 140, 22, (.bold = true)) \
    X(fw::TextField, txtName, window, "Name typed", 10, 70, 140, 22, ()) \
    X(fw::PushButton, cmdGo, window, "Go on", 10, 100, 80, 22, ())
// clang-format on

class frmFaded : public fw::Window {
public:
    static constexpr const char* kClassName = "frmFaded";
    FW_CONTROL_MEMBERS(frmFaded, FRMFADED_CONTROLS)

protected:
    void Layout() override { SetSize(200, 140); }
};

FW_DEFINE_CONTROLS(frmFaded, FRMFADED_CONTROLS)

// How far the control's text stands out from its ground, as the window
// shows it: the largest grey difference from the commonest grey.
int TextContrast(fw::Window& window, fw::RectControl* control)
{
    // Only the control's rectangle is grabbed, from the window's content as it is drawn.
    const QImage shot = window.Content()->grab(control->Widget()->geometry()).toImage();
    int counts[256] = {};
    // A 3-pixel margin is skipped on each side, so frame edges do not count.
    for (int y = 3; y < shot.height() - 3; ++y)
        for (int x = 3; x < shot.width() - 3; ++x)
            ++counts[qGray(shot.pixel(x, y))];
    // The commonest grey is taken as the ground. For example, a dark ground of grey 50 covering
    // most pixels gives 50.
    const int ground = static_cast<int>(std::max_element(counts, counts + 256) - counts);
    int contrast = 0;
    // The contrast is the grey present that lies farthest from the ground: white text (255) on 50
    // gives 205.
    for (int grey = 0; grey < 256; ++grey)
        if (counts[grey] > 0)
            contrast = std::max(contrast, std::abs(grey - ground));
    return contrast;
}

} // namespace

namespace user = test_support::user;

TEST(DisabledLook, ADisabledControlsTextIsFadedInAnyTextColourOnAnyGround)
{
    // Virtual time is on for the whole test and is switched off at its end.
    fw::timers::UseVirtualTime(true);
    auto services = fw::UseRecordingServices();
    struct Ground {
        QColor back;
        QColor text;
    };
    // Two grounds are checked: white text on a dark ground, and black text on white.
    for (const Ground& ground :
         {Ground{QColor(0x32, 0x32, 0x32), QColor(255, 255, 255)}, Ground{QColor(255, 255, 255), QColor(0, 0, 0)}}) {
        frmFaded& w = fw::Win<frmFaded>();
        w.SetBackColor(ground.back, true);
        // Only the label is given a text colour; the field and button keep their own.
        w.lblName->SetTextColor(ground.text); // as a skin colours its labels
        ASSERT_TRUE(user::Activate(w));
        for (fw::RectControl* control : std::initializer_list<fw::RectControl*>{w.lblName, w.txtName, w.cmdGo}) {
            SCOPED_TRACE(control->Name().toStdString() + " on " + ground.back.name().toStdString());
            // Each control is re-enabled first, so both of its measurements start from the enabled
            // state.
            control->SetEnabled(true);
            // Settling lets the control repaint before the grab.
            user::Settle();
            const int enabled = TextContrast(w, control);
            control->SetEnabled(false);
            user::Settle();
            const int disabled = TextContrast(w, control);
            // Disabled text must fall below two-thirds of the enabled contrast in integer terms:
            // enabled 205 gives 136, so disabled must be at most 135.
            EXPECT_GT(enabled, 120) << "the enabled text hardly shows";
            EXPECT_LT(disabled, enabled * 2 / 3) << "enabled " << enabled << ", disabled " << disabled;
        }
        // The window is closed, and closed windows are flushed, before the next ground's pass.
        test_support::TeardownDoor::CloseAll();
        fw::registry::FlushClosed();
    }
    fw::timers::UseVirtualTime(false);
}
