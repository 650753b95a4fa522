// Pasting with Ctrl+V into a field and a text area on a real X server.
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
#define FRMPASTE_CONTROLS(X) \
    X(fw::TextField, txtField, window, "", 10, 10, 300, 22, ()) \
    X(fw::TextArea, txtArea, window, "", 10, 40, 300, 120, ())
// clang-format on

class frmPaste : public fw::Window {
public:
    static constexpr const char* kClassName = "frmPaste";
    FW_CONTROL_MEMBERS(frmPaste, FRMPASTE_CONTROLS)

protected:
    void Layout() override { SetSize(320, 170); }
};

FW_DEFINE_CONTROLS(frmPaste, FRMPASTE_CONTROLS)

class TextPaste : public test_support::FrameworkWindowTest {};
class TextAreaPaste : public test_support::FrameworkWindowTest {};

} // namespace

namespace user = test_support::user;

// Control characters other than tab and line breaks are left out of the text;
// the field holds one line.
TEST_F(TextPaste, ControlCharactersArePastedIntoNeitherFieldNorArea)
{
    struct Case {
        QString pasted;
        QString field;
        QString area;
    };
    const QChar nul(0);
    const Case cases[] = {
        {QString("ab") + nul + "cd", "abcd", "abcd"},
        {QString("a\x01\x1b"
                 "b\tc\x7f"),
         "ab\tc", "ab\tc"},
        {QString("one") + QChar(0x85) + "two\nthree", "onetwo three", "onetwo\rthree"},
        {QString(nul), "", ""},
    };
    frmPaste& w = fw::Win<frmPaste>();
    ASSERT_TRUE(user::Activate(w));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        for (fw::TextEdit* edit : {static_cast<fw::TextEdit*>(w.txtField), static_cast<fw::TextEdit*>(w.txtArea)}) {
            edit->SetText("<>");
            user::Click(edit);
            edit->SetSelStart(1);
            QGuiApplication::clipboard()->setText(c.pasted);
            user::Key(Qt::Key_V, Qt::ControlModifier);
            const QString& expected = edit == w.txtField ? c.field : c.area;
            EXPECT_EQ(edit->Text(), "<" + expected + ">");
            EXPECT_EQ(edit->SelStart(), 1 + expected.size()) << "the caret after the pasted text";
        }
    }
}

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
        frmPaste& w = fw::Win<frmPaste>();
        ASSERT_TRUE(user::Activate(w));
        w.txtArea->SetText(QStringLiteral("one two"));
        if (c.clipboard)
            QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
        else
            QGuiApplication::clipboard()->clear();
        user::Settle();
        user::Click(w.txtArea);
        user::Key(Qt::Key_End, Qt::ControlModifier);
        user::Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(w.txtArea->Text(), c.expected);
        w.Close();
        fw::registry::FlushClosed();
    }
}
