// Text dragged out of a text area, through the X server's devices as the
// mouse gives it: the drop takes it, and the area lets go of the button with
// the drop. Qt's area went on as if the button were held after a drag whose
// first move had left it: its scrolling timer moved the pointer again a
// moment later, which began a second drag with the button up, and that drag
// took the user's next click as its drop.
#include "framework/controls.h"
#include "framework/window_declaration.h"
#include "framework/windows.h"
#include "tests/support/child_end.h"
#include "tests/support/device_input.h"
#include "tests/support/framework_window_test.h"
#include "tests/support/user_input.h"

#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <xcb/xcb.h>

namespace {

// clang-format off
#define FRMDRAGS_CONTROLS(X) \
    X(fw::TextArea, txtAbove, window, "", 10, 10, 300, 40, ()) \
    X(fw::TextArea, txtFrom, window, "", 10, 120, 300, 40, ()) \
    X(fw::TextArea, txtBelow, window, "", 10, 230, 300, 40, ()) \
    X(fw::PushButton, cmdNext, window, "Next", 10, 290, 80, 22, (), Action)
// clang-format on

int& NextClicks()
{
    static int clicks = 0;
    return clicks;
}

class frmDrags : public fw::Window {
public:
    static constexpr const char* kClassName = "frmDrags";
    FW_CONTROL_MEMBERS(frmDrags, FRMDRAGS_CONTROLS)

protected:
    void Layout() override { SetSize(320, 320); }
};

FW_DEFINE_CONTROLS(frmDrags, FRMDRAGS_CONTROLS)

void frmDrags::cmdNext_Action()
{
    ++NextClicks();
}

class TextAreaDrag : public test_support::FrameworkWindowTest {};

// Where a character of the area's text is drawn, in the area's coordinates.
QPoint AtCharacter(fw::TextArea* area, int offset)
{
    auto* edit = qobject_cast<QTextEdit*>(area->Widget());
    if (!edit)
        return {};
    QTextCursor at(edit->document());
    at.setPosition(offset);
    return edit->viewport()->mapTo(edit, edit->cursorRect(at).center() + QPoint(2, 0));
}

// Runs the event loop until `done`, bounded by the thread's sleep.
template <typename Done>
bool Until(Done done)
{
    return test_support::UntilAsleepFor(test_support::kChildAsleepBoundMs,
                                        [&](int slice) { return QTest::qWaitFor(done, slice); });
}

} // namespace

namespace user = test_support::user;

TEST_F(TextAreaDrag, TheDropTakesTheTextAndTheNextClickTakesTheButton)
{
    struct Case {
        const char* name;
        fw::TextArea* frmDrags::*to;
    };
    // Either way the word leaves the area before the drop.
    const Case cases[] = {
        {"up, to the area above", &frmDrags::txtAbove},
        {"down, to the area below", &frmDrags::txtBelow},
    };
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(xcb_connect(nullptr, nullptr),
                                                                                  xcb_disconnect);
    test_support::DeviceInput devices(connection.get());
    frmDrags& w = fw::Win<frmDrags>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(devices.Usable());
        ASSERT_TRUE(user::Activate(w));
        fw::TextArea* to = w.*c.to;
        to->SetText(QString());
        w.txtFrom->SetText("Alpha beta");
        user::Click(w.txtFrom);
        w.txtFrom->SetSelStart(0);
        w.txtFrom->SetSelLength(5);
        user::Settle();
        ASSERT_EQ(w.txtFrom->SelText(), "Alpha");

        user::Drag(w.txtFrom, AtCharacter(w.txtFrom, 2), to, QPoint(200, 20));
        EXPECT_EQ(to->Text(), "Alpha");
        EXPECT_EQ(w.txtFrom->Text(), " beta");

        // Qt's area scrolls on a timer of 100 ms while it takes the button
        // as held; a timer started after the drop and due later fires after
        // it. A drag begun meanwhile fails the test (user::WatchDrags).
        QTimer later;
        later.setSingleShot(true);
        later.start(300);
        EXPECT_TRUE(Until([&] { return !later.isActive(); }));

        NextClicks() = 0;
        QWidget* next = w.cmdNext->Widget();
        devices.Click(next->mapToGlobal(next->rect().center()));
        EXPECT_TRUE(Until([] { return NextClicks() == 1; })) << "the click after the drop never reached the button";
        user::Settle();
        EXPECT_EQ(NextClicks(), 1);
    }
}
