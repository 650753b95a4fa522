// A contextual click on the window's surface moves on while the card is locked;
// one on a control does not.
#include "tests/support/session_fixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace session_test {
namespace {

class WindowClick : public SessionTest {
protected:
    // A press on the window's own surface, as the mouse delivers it.
    void Press(frmMain& w, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPointF at(1000, 500);
        QMouseEvent press(QEvent::MouseButtonPress, at, w.Content()->mapToGlobal(at), button, button, modifiers);
        QApplication::sendEvent(w.Content(), &press);
    }

    // A right press in the middle of a control, as the mouse delivers it: a
    // control that does not take the press lets it travel up to the window.
    void RightPressOn(fw::RectControl* control)
    {
        QWidget* widget = control->Widget();
        const QPointF at(widget->width() / 2, widget->height() / 2);
        QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                          Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
    }
};

TEST_F(WindowClick, ASecondaryClickWhileLockedShowsTheNextQuestion)
{
    frmMain& w = OpenTest("Alpha");
    Press(w, Qt::RightButton);
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 2");
    Press(w, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 3");
    EXPECT_EQ(w.txtSet->Text(), "3");
}

TEST_F(WindowClick, AContextualClickOnAControlDoesNothing)
{
    frmMain& w = OpenTest("Alpha");
    const std::pair<const char*, fw::RectControl*> controls[] = {
        {"a label", w.lblDate}, {"a group box", w.GroupBox14}, {"the card's backdrop", w.Canvas1}};
    for (const auto& [what, control] : controls) {
        ASSERT_TRUE(control->Widget()->isVisible()) << what;
        RightPressOn(control);
        EXPECT_EQ(w.txtSet->Text(), "1") << what;
    }
    Press(w, Qt::RightButton);
    EXPECT_EQ(w.txtSet->Text(), "2") << "the window's own surface still moves on";
}

TEST_F(WindowClick, APlainClickDoesNothing)
{
    frmMain& w = OpenTest("Alpha");
    Press(w, Qt::LeftButton);
    EXPECT_EQ(w.txtSet->Text(), "1");
}

TEST_F(WindowClick, NothingHappensWhileTheCardIsBeingEdited)
{
    frmMain& w = OpenTest("Alpha");
    for (const char* state : {"Unlocked", "New"}) {
        w.lblState->SetText(state);
        Press(w, Qt::RightButton);
        EXPECT_EQ(w.txtSet->Text(), "1") << state;
    }
}

TEST_F(WindowClick, AtTheLastQuestionItSaysSo)
{
    frmMain& w = OpenTest("Beta");
    w.cmdLast->Push();
    Press(w, Qt::RightButton);
    EXPECT_EQ(Modal().MessageTexts(), QStringList({"This is the last question."}));
    EXPECT_EQ(w.txtSet->Text(), "2");
}

} // namespace
} // namespace session_test
