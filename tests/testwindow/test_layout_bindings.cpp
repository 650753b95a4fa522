// Every event the design lists for a control is bound to the window's
// handler named after the control and the event; no other event is bound.
#include "layout_fixture.h"

#include <QSet>
#include <QStringList>

namespace testwindow_test {
namespace {

using LayoutBindings = TestWindowFixture;

// Decodes the design row's events field against the event names the control's kind offers; every
// test here uses it for the design's list.
QStringList ListedEvents(const fw::ControlRow& tableRow, const fw::Control* control)
{
    return fw::EventNames(tableRow.events, control->KindEventNames());
}

TEST_F(LayoutBindings, EveryListedEventReachesItsHandler)
{
    frmMain& w = Window();
    // The window must report no listed event that failed to bind before the handlers are checked
    // one by one.
    EXPECT_TRUE(w.UnboundEvents().isEmpty()) << w.UnboundEvents().join(", ").toStdString();

    int bindings = 0;
    for (const fw::ControlRow& tableRow : frmMain::Design()) {
        const fw::Control* control = w.Find(QString::fromUtf8(tableRow.name));
        for (const QString& event : ListedEvents(tableRow, control)) {
            // The handler is named control, underscore, event, e.g. "lblA_MouseDown"; both the
            // window's handler and the control's binding must exist.
            const QString handler = control->Name() + "_" + event;
            EXPECT_TRUE(w.HasHandlerNamed(handler)) << handler.toStdString();
            EXPECT_TRUE(control->HasHandler(event)) << handler.toStdString();
            ++bindings;
        }
    }
    // Pins the total over the whole design, so an event added to or dropped from the listing is
    // noticed.
    EXPECT_EQ(bindings, 125);
}

TEST_F(LayoutBindings, NoEventIsBoundThatTheDesignDoesNotList)
{
    frmMain& w = Window();
    QSet<QString> everyEvent;
    for (const fw::ControlRow& tableRow : frmMain::Design())
        for (const QString& e : ListedEvents(tableRow, w.Find(QString::fromUtf8(tableRow.name))))
            everyEvent.insert(e);
    // These four are added so a stray binding of them is caught even when no row lists them.
    everyEvent << "MouseUp"
               << "TextChange"
               << "SelChange"
               << "Paint";

    for (const fw::ControlRow& tableRow : frmMain::Design()) {
        const fw::Control* control = w.Find(QString::fromUtf8(tableRow.name));
        const QStringList listed = ListedEvents(tableRow, control);
        // Any event known anywhere but not listed for this control must stay unbound on it.
        for (const QString& event : everyEvent) {
            if (!listed.contains(event)) {
                EXPECT_FALSE(control->HasHandler(event)) << tableRow.name << " " << event.toStdString();
            }
        }
    }
}

// Bindings the design makes on purpose where a neighbour differs.
TEST_F(LayoutBindings, TheDesignsDeliberateDifferences)
{
    frmMain& w = Window();
    EXPECT_TRUE(w.lblA->HasHandler("MouseDown"));
    for (const fw::Label* letter : {w.lblB1, w.lblC, w.lblD}) {
        EXPECT_TRUE(letter->HasHandler("KeyDown")) << letter->Name().toStdString();
        EXPECT_FALSE(letter->HasHandler("MouseDown")) << letter->Name().toStdString();
    }
    for (const MagicSpellerTA* area : {w.txtQuestion, w.txtA, w.txtB, w.txtD})
        EXPECT_TRUE(area->HasHandler("GotFocus")) << area->Name().toStdString();
    // Unlike the other answer areas, txtC has no GotFocus binding.
    EXPECT_FALSE(w.txtC->HasHandler("GotFocus"));
    EXPECT_TRUE(w.txtNotes->HasHandler("MagicSpeller_ConstructContextualMenu"));
    EXPECT_FALSE(w.chkSpeak->HasHandler("Action"));
    EXPECT_FALSE(w.txtSA->HasHandler("KeyDown"));
}

} // namespace
} // namespace testwindow_test
