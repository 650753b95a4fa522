// A text field holds one line of any length, however the user brings text
// in: a line break typed, pasted, pasted with the middle button or dropped
// becomes a blank, and a long paste is taken whole, never cut.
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
#define FRMFIELDINPUT_CONTROLS(X) \
    X(fw::TextField, txtName, window, "", 10, 10, 300, 22, ()) \
    X(fw::TextField, txtLetter, window, "", 10, 40, 40, 22, (.limit = 1)) \
    X(fw::TextArea, txtMany, window, "", 10, 70, 300, 100, ())
// clang-format on

class frmFieldInput : public fw::Window {
public:
    static constexpr const char* kClassName = "frmFieldInput";
    FW_CONTROL_MEMBERS(frmFieldInput, FRMFIELDINPUT_CONTROLS)

protected:
    void Layout() override { SetSize(320, 180); }
};

FW_DEFINE_CONTROLS(frmFieldInput, FRMFIELDINPUT_CONTROLS)

class TextFieldInput : public test_support::FrameworkWindowTest {};

} // namespace

namespace user = test_support::user;

TEST_F(TextFieldInput, TakesNoLineBreakFromTheUser)
{
    struct Road {
        const char* name;
        // Puts a break between "ab" and "cd" as the road does; the caret
        // stands after "ab", the field holding "ab" and the focus.
        std::function<void(fw::TextField* field)> breakIn;
        QString held;
    };
    const Road roads[] = {
        {"Return", [](fw::TextField*) { user::Key(Qt::Key_Return); }, "abcd"},
        {"Ctrl+V of LF",
         [](fw::TextField*) {
             QGuiApplication::clipboard()->setText("1\n2");
             user::Key(Qt::Key_V, Qt::ControlModifier);
         },
         "ab1 2cd"},
        {"Ctrl+V of CR LF and CR",
         [](fw::TextField*) {
             QGuiApplication::clipboard()->setText("1\r\n2\r3");
             user::Key(Qt::Key_V, Qt::ControlModifier);
         },
         "ab1 2 3cd"},
        {"Paste command of a line and a paragraph separator",
         [](fw::TextField* field) {
             QGuiApplication::clipboard()->setText(QString("1") + QChar(0x2028) + "2" + QChar(0x2029) + "3");
             field->Paste();
         },
         "ab1 2 3cd"},
        {"middle button",
         [](fw::TextField* field) {
             QGuiApplication::clipboard()->setText("1\n2", QClipboard::Selection);
             user::Settle();
             // Right of the text: pasted after "ab".
             user::ClickAt(field, QPoint(200, field->Height() / 2), Qt::NoModifier, Qt::MiddleButton);
         },
         "ab1 2cd"},
    };
    frmFieldInput& w = fw::Win<frmFieldInput>();
    ASSERT_TRUE(user::Activate(w));
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        w.txtName->SetText(QString());
        user::Click(w.txtName);
        user::Type("ab");
        road.breakIn(w.txtName);
        user::Type("cd");
        EXPECT_EQ(w.txtName->Text(), road.held);
    }
}

TEST_F(TextFieldInput, TextDroppedOnItLosesItsLineBreaks)
{
    frmFieldInput& w = fw::Win<frmFieldInput>();
    ASSERT_TRUE(user::Activate(w));
    w.txtName->SetText("<>");
    w.txtMany->SetText("one\rtwo");
    user::Click(w.txtMany);
    w.txtMany->SelectAll();
    user::Settle();
    user::Drag(w.txtMany, QPoint(12, 10), w.txtName, QPoint(8, w.txtName->Height() / 2));
    EXPECT_EQ(w.txtName->Text().count(QChar(13)), 0) << w.txtName->Text().toStdString();
    EXPECT_TRUE(w.txtName->Text().contains("one two")) << w.txtName->Text().toStdString();
}

// A hidden field carries the program's own text, a teach text with its
// paragraphs: what code sets is kept whole.
TEST_F(TextFieldInput, TextSetFromCodeKeepsItsLineBreaks)
{
    frmFieldInput& w = fw::Win<frmFieldInput>();
    ASSERT_TRUE(user::Activate(w));
    w.txtName->SetText("Taught\r\nthere\rand here");
    EXPECT_EQ(w.txtName->Text(), "Taught\r\nthere\rand here");
}

TEST_F(TextFieldInput, ALongPasteIsTakenWhole)
{
    QString pasted;
    for (int i = 0; pasted.size() < 100000; ++i)
        pasted += QString::number(i % 10);
    frmFieldInput& w = fw::Win<frmFieldInput>();
    ASSERT_TRUE(user::Activate(w));
    user::Click(w.txtName);
    user::Type("<");
    QGuiApplication::clipboard()->setText(pasted);
    user::Key(Qt::Key_V, Qt::ControlModifier);
    user::Type(">");
    EXPECT_EQ(w.txtName->Text().size(), 100002);
    EXPECT_EQ(w.txtName->Text(), "<" + pasted + ">");

    w.txtName->SetText(pasted + pasted);
    EXPECT_EQ(w.txtName->Text().size(), 200000) << "set from code, also whole";
    user::Click(w.txtName);
    user::Key(Qt::Key_End);
    user::Type("!");
    EXPECT_EQ(w.txtName->Text(), pasted + pasted + "!");
}

// A field given a limit of its own keeps it.
TEST_F(TextFieldInput, AFieldsOwnLimitStays)
{
    frmFieldInput& w = fw::Win<frmFieldInput>();
    ASSERT_TRUE(user::Activate(w));
    user::Click(w.txtLetter);
    user::Type("BC");
    EXPECT_EQ(w.txtLetter->Text(), "B");
}
