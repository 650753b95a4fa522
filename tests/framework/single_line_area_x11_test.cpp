// A single-line text area holds one line, however a line break comes at it:
// typed with Return or Enter, pasted, pasted with the middle button, dropped
// or set from code. A multi-line area beside it keeps every break.
#include "framework/controls.h"
#include "framework/window_declaration.h"
#include "framework/windows.h"
#include "tests/support/framework_window_test.h"
#include "tests/support/user_input.h"

#include <QClipboard>
#include <QGuiApplication>
#include <functional>
#include <gtest/gtest.h>

namespace {

// clang-format off
#define FRMONELINE_CONTROLS(X) \
    X(fw::TextArea, txtOne, window, "", 10, 10, 300, 24, (.singleLine = true)) \
    X(fw::TextArea, txtMany, window, "", 10, 44, 300, 120, ())
// clang-format on

class frmOneLine : public fw::Window {
public:
    static constexpr const char* kClassName = "frmOneLine";
    FW_CONTROL_MEMBERS(frmOneLine, FRMONELINE_CONTROLS)

protected:
    void Layout() override { SetSize(320, 180); }
};

FW_DEFINE_CONTROLS(frmOneLine, FRMONELINE_CONTROLS)

class SingleLineArea : public test_support::FrameworkWindowTest {};

} // namespace

namespace user = test_support::user;

TEST_F(SingleLineArea, TakesNoLineBreakWhileTheMultiLineAreaKeepsThem)
{
    const QString cr(QChar(13));
    struct Road {
        const char* name;
        // Puts a break between "ab" and "cd" into the area as the road does;
        // the caret stands after "ab", the area holding "ab" and the focus.
        std::function<void(frmOneLine& w, fw::TextArea* area)> breakIn;
        QString one;  // what the single-line area then holds
        QString many; // what the multi-line area holds
    };
    const Road roads[] = {
        {"Return", [](frmOneLine&, fw::TextArea*) { user::Key(Qt::Key_Return); }, "abcd", "ab" + cr + "cd"},
        {"Enter", [](frmOneLine&, fw::TextArea*) { user::Key(Qt::Key_Enter, Qt::KeypadModifier); }, "abcd",
         "ab" + cr + "cd"},
        {"Shift+Return", [](frmOneLine&, fw::TextArea*) { user::Key(Qt::Key_Return, Qt::ShiftModifier); }, "abcd",
         "ab" + cr + "cd"},
        {"Ctrl+V of LF",
         [](frmOneLine&, fw::TextArea*) {
             QGuiApplication::clipboard()->setText("1\n2");
             user::Key(Qt::Key_V, Qt::ControlModifier);
         },
         "ab1 2cd", "ab1" + cr + "2cd"},
        {"Ctrl+V of CR LF and CR",
         [](frmOneLine&, fw::TextArea*) {
             QGuiApplication::clipboard()->setText("1\r\n2\r3");
             user::Key(Qt::Key_V, Qt::ControlModifier);
         },
         "ab1 2 3cd", "ab1" + cr + "2" + cr + "3cd"},
        {"Paste command of a paragraph break",
         [](frmOneLine&, fw::TextArea* area) {
             QGuiApplication::clipboard()->setText(QString("1") + QChar(0x2029) + "2");
             area->Paste();
         },
         "ab1 2cd", "ab1" + cr + "2cd"},
        {"middle button",
         [](frmOneLine&, fw::TextArea* area) {
             QGuiApplication::clipboard()->setText("1\n2", QClipboard::Selection);
             user::Settle();
             // Right of the text: pasted after "ab".
             user::ClickAt(area, QPoint(80, 10), Qt::NoModifier, Qt::MiddleButton);
         },
         "ab1 2cd", "ab1" + cr + "2cd"},
        {"set from code", [](frmOneLine&, fw::TextArea* area) { area->SetSelText("\r"); }, "ab cd",
         "ab" + cr + "cd"},
    };
    frmOneLine& w = fw::Win<frmOneLine>();
    ASSERT_TRUE(user::Activate(w));
    for (const Road& road : roads) {
        for (fw::TextArea* area : {w.txtOne, w.txtMany}) {
            SCOPED_TRACE(std::string(road.name) + (area == w.txtOne ? " into one line" : " into many"));
            area->SetText(QString());
            user::Click(area);
            user::Type("ab");
            road.breakIn(w, area);
            user::Type("cd");
            EXPECT_EQ(area->Text(), area == w.txtOne ? road.one : road.many);
        }
    }
    w.txtOne->SetText("x\ry\r\nz");
    EXPECT_EQ(w.txtOne->Text(), "x y z");
}

// Text dragged out of the multi-line area and dropped on the single-line one
// loses its line break there.
TEST_F(SingleLineArea, TextDroppedOnItLosesItsLineBreaks)
{
    frmOneLine& w = fw::Win<frmOneLine>();
    ASSERT_TRUE(user::Activate(w));
    w.txtOne->SetText("<>");
    w.txtMany->SetText("one\rtwo");
    user::Click(w.txtMany);
    w.txtMany->SelectAll();
    user::Settle();
    user::Drag(w.txtMany, QPoint(12, 10), w.txtOne, QPoint(8, w.txtOne->Height() / 2));
    EXPECT_EQ(w.txtOne->Text().count(QChar(13)), 0) << w.txtOne->Text().toStdString();
    EXPECT_TRUE(w.txtOne->Text().contains("one two")) << w.txtOne->Text().toStdString();
}
