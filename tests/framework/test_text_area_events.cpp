// A text area tells of what the user does (typing, keys and clicks raise
// SelChange) and not of what code sets; what follows its text hears of every
// change of it, whoever made it; colours are set for a stretch and
// read per character; a kind of an upper layer handles events itself before
// its window sees them. Windows are put back where they stood and resized
// from code even when the user cannot resize them.
#include "framework/controls.h"
#include "framework/timer.h"
#include "framework/window_declaration.h"
#include "framework/windows.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextEdit>
#include "tests/support/framework_window_test.h"

#include <gtest/gtest.h>

namespace {

// A text area that answers its keys itself and tells its window of each
// under an event of its own.
class EchoingArea : public fw::TextArea {
public:
    static constexpr const char* kRegisteredKind = "echoing text area";
    struct EventSet : fw::Event {
        static constexpr fw::EventFlag<fw::signatures::Plain> Echo{fw::Events::Kind(0)};
    };
    QStringList KindEventNames() const override { return {QStringLiteral("Echo")}; }
    QStringList heard;

protected:
    bool HandlesItself(const QString& event) const override { return event == QLatin1String("KeyDown"); }
    bool Handle(const QString& event, fw::EventArgs& args) override
    {
        heard << args.key;
        RaiseToOwner(QStringLiteral("Echo"), args);
        (void)event;
        return false;
    }
};

// clang-format off
#define FRMAREAS_CONTROLS(X) \
    X(fw::TextArea, txtBody, window, "", 10, 10, 300, 100, (), SelChange, TextChange) \
    X(EchoingArea, txtEcho, window, "", 10, 120, 300, 60, (), KeyDown, Echo)
// clang-format on

class frmAreas : public fw::Window {
public:
    static constexpr const char* kClassName = "frmAreas";
    FW_CONTROL_MEMBERS(frmAreas, FRMAREAS_CONTROLS)
    QStringList log;

protected:
    void Layout() override
    {
        SetSize(320, 200);
        SetResizable(false);
    }
};

FW_DEFINE_CONTROLS(frmAreas, FRMAREAS_CONTROLS)

void frmAreas::txtBody_SelChange()
{
    log << QStringLiteral("sel %1+%2").arg(txtBody->SelStart()).arg(txtBody->SelLength());
}
void frmAreas::txtBody_TextChange()
{
    log << QStringLiteral("text");
}
bool frmAreas::txtEcho_KeyDown(fw::EventArgs& e)
{
    log << "plain " + e.key;
    return false;
}
void frmAreas::txtEcho_Echo()
{
    log << QStringLiteral("echo");
}

class TextAreaEvents : public test_support::FrameworkWindowTest {
protected:
    static void key(QWidget* widget, int qtKey, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &press);
    }
};

TEST_F(TextAreaEvents, TheUsersTypingAndCaretMovesRaiseOneSelChangeEach)
{
    frmAreas& w = fw::Win<frmAreas>();
    w.log.clear();
    key(w.txtBody->Widget(), Qt::Key_A, "a");
    key(w.txtBody->Widget(), Qt::Key_B, "b");
    key(w.txtBody->Widget(), Qt::Key_Left, QString());
    auto* edit = qobject_cast<QTextEdit*>(w.txtBody->Widget());
    QTextCursor c = edit->textCursor();
    c.setPosition(0);
    c.setPosition(2, QTextCursor::KeepAnchor);
    edit->setTextCursor(c);
    EXPECT_EQ(w.log, (QStringList{"sel 1+0", "text", "sel 2+0", "text", "sel 1+0", "sel 0+2"}));
}

TEST_F(TextAreaEvents, WhatCodeSetsRaisesNoSelChangeAndColoursRaiseNothing)
{
    frmAreas& w = fw::Win<frmAreas>();
    w.log.clear();
    w.txtBody->SetText("hello world");
    w.txtBody->SetSelStart(6);
    w.txtBody->SetSelLength(5);
    w.txtBody->SetSelText("there");
    EXPECT_EQ(w.log, (QStringList{"text", "text"})) << "text set by code still tells of the change";
    w.log.clear();
    w.txtBody->SetSelTextColor(QColor(255, 0, 0));
    w.txtBody->SetRangeTextColor(0, 2, QColor(0, 0, 255));
    w.txtBody->SetTextColor(QColor(0, 128, 0));
    EXPECT_TRUE(w.log.isEmpty()) << w.log.join(", ").toStdString();
}

// What follows an area's text hears of every change, typed or set, whether
// or not the window binds TextChange, and of no colour.
TEST_F(TextAreaEvents, AFollowerHearsEveryChangeOfTheTextAndNoColour)
{
    frmAreas& w = fw::Win<frmAreas>();
    QStringList heard;
    w.txtEcho->FollowText([&] { heard << w.txtEcho->Text(); });
    w.txtEcho->SetText("ab");
    key(w.txtEcho->Widget(), Qt::Key_C, "c");
    w.txtEcho->SetSelStart(0);
    w.txtEcho->SetSelLength(1);
    w.txtEcho->SetSelText("x");
    EXPECT_EQ(heard, (QStringList{"ab", "cab", "xab"})) << "the caret stood before the text set";
    w.txtEcho->SetRangeTextColor(0, 2, QColor(255, 0, 0));
    w.txtEcho->SetTextColor(QColor(0, 128, 0));
    EXPECT_EQ(heard.size(), 3);
    w.txtEcho->Undo();
    EXPECT_EQ(heard.last(), "cab");
}

TEST_F(TextAreaEvents, StretchesKeepTheirOwnColour)
{
    frmAreas& w = fw::Win<frmAreas>();
    w.txtBody->SetText("ab\rcd ef");
    w.txtBody->SetRangeTextColor(3, 2, QColor(255, 0, 0));
    w.txtBody->SetRangeTextColor(0, 1, QColor(0, 0, 255));
    const QColor plain = w.txtBody->TextColor();
    const QList<QColor> expected{QColor(0, 0, 255), plain, plain, QColor(255, 0, 0),
                                 QColor(255, 0, 0), plain, plain, plain};
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(w.txtBody->TextColorAt(i), expected[i]) << "at " << i;
    EXPECT_EQ(w.txtBody->SelStart(), 0) << "colouring leaves the selection alone";
    EXPECT_EQ(w.txtBody->SelLength(), 0);
}

TEST_F(TextAreaEvents, AKindHandlesItsOwnEventsBeforeTheWindowSeesThem)
{
    frmAreas& w = fw::Win<frmAreas>();
    EXPECT_TRUE(w.txtEcho->Handles("KeyDown"));
    EXPECT_FALSE(w.txtEcho->Handles("MouseDown"));
    w.log.clear();
    key(w.txtEcho->Widget(), Qt::Key_X, "x");
    EXPECT_EQ(w.txtEcho->heard, QStringList{"x"});
    EXPECT_EQ(w.log, QStringList{"echo"}) << "the plain KeyDown handler is not run by a kind that handles it";
    EXPECT_EQ(w.txtEcho->Text(), "x");
}

TEST_F(TextAreaEvents, AWindowIsPutBackWhereItStoodAndResizedFromCode)
{
    frmAreas& w = fw::Win<frmAreas>();
    w.SetPosition(130, 70);
    EXPECT_EQ(w.Left(), 130);
    EXPECT_EQ(w.Top(), 70);
    w.SetHeight(245);
    EXPECT_EQ(w.Height(), 245);
    EXPECT_EQ(w.Content()->height(), 245);
    w.SetHeight(200);
    EXPECT_EQ(w.Content()->height(), 200);
}

} // namespace
