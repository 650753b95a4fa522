// Pasting into a text area driven with the keys on a real X server.
#include "framework/controls.h"
#include "framework/recording_services.h"
#include "framework/timer.h"
#include "framework/window_declaration.h"
#include "framework/windows.h"
#include "tests/support/framework_window_test.h"
#include "tests/support/user_input.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

// clang-format off
#define FRMNOTE_CONTROLS(X) \
    X(fw::TextArea, txtNote, window, "", 10, 10, 300, 150, (), )
// clang-format on

class frmNote : public fw::Window {
public:
    static constexpr const char* kClassName = "frmNote";
    FW_CONTROL_MEMBERS(FRMNOTE_CONTROLS)

protected:
    void Layout() override { SetSize(320, 170); }
};

FW_DEFINE_CONTROLS(frmNote, FRMNOTE_CONTROLS)

class TextAreaPaste : public test_support::FrameworkWindowTest {};

} // namespace

namespace user = test_support::user;

// Ctrl+V at the end of the area's text: an empty clipboard (nobody owns it)
// pastes nothing and must not bring the program down; text on it goes in.
TEST_F(TextAreaPaste, ControlVPastesTheClipboardsTextAndNothingWhenItIsEmpty)
{
    struct Case {
        const char* clipboard; // nullptr: the clipboard cleared, no owner
        const char* expected;
    };
    const Case cases[] = {{nullptr, "one two"}, {" three", "one two three"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipboard ? c.clipboard : "empty clipboard");
        frmNote& w = fw::Win<frmNote>();
        ASSERT_TRUE(user::Activate(w));
        w.txtNote->SetText(QStringLiteral("one two"));
        if (c.clipboard)
            QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
        else
            QGuiApplication::clipboard()->clear();
        user::Settle();
        user::Click(w.txtNote);
        user::Key(Qt::Key_End, Qt::ControlModifier);
        user::Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(w.txtNote->Text(), c.expected);
        w.Close();
        fw::registry::FlushClosed();
    }
}
