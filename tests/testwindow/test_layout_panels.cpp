// The panels start hidden; a container hides what it holds without touching
// the children's own shown state, and panels shown over the card cover it.
#include "control_probe.h"
#include "layout_fixture.h"

#include <QSet>
#include <QWidget>
#include <vector>

namespace testwindow_test {
namespace {

using LayoutPanels = TestWindowFixture;

// Every control whose container chain passes through the panel.
std::vector<fw::RectControl*> Inside(const frmMain& w, const fw::RectControl* panel)
{
    std::vector<fw::RectControl*> found;
    for (int i = 0; i < w.ControlCount(); ++i) {
        auto* rect = dynamic_cast<fw::RectControl*>(w.ControlAt(i));
        for (const fw::RectControl* up = rect ? rect->Container() : nullptr; up; up = up->Container()) {
            if (up == panel) {
                found.push_back(rect);
                break;
            }
        }
    }
    return found;
}

// Whether a control and every container between it and the panel are shown
// by their own setting.
bool OwnChainVisible(const fw::RectControl* control, const fw::RectControl* panel)
{
    for (const fw::RectControl* c = control; c && c != panel; c = c->Container()) {
        if (!c->Visible())
            return false;
    }
    return true;
}

TEST_F(LayoutPanels, HiddenPanelsHideEverythingInsideAndShowOnlyWhatIsShown)
{
    struct Panel {
        const char* name;
        int holds;
        QSet<QString> hiddenInside;
    };
    const Panel panels[] = {
        {"grp2", 11, {"txtRemember", "StaticText14"}},
        {"grpNotes", 2, {"txtPrintBox"}},
        {"grpQuillfin", 15, {"txtAddData", "txtAddChapter"}},
        {"canChapters", 14, {"cmdLoadList", "txtList"}},
        {"canFont", 15, {"cmdUpdate", "txtColor", "cmdColor", "txtP", "txtE"}},
        {"CanRecall", 12, {"cmdOldLoad", "txtLook"}},
    };
    frmMain& w = Window();
    for (const Panel& p : panels) {
        SCOPED_TRACE(p.name);
        auto* panel = w.Get<fw::RectControl>(QLatin1String(p.name));
        const std::vector<fw::RectControl*> inside = Inside(w, panel);
        EXPECT_EQ(static_cast<int>(inside.size()), p.holds);
        EXPECT_FALSE(panel->Visible());

        QSet<QString> hidden;
        for (const fw::RectControl* c : inside) {
            EXPECT_FALSE(c->Shown()) << c->Name().toStdString();
            if (!c->Visible())
                hidden.insert(c->Name());
        }
        EXPECT_EQ(hidden, p.hiddenInside);

        panel->SetVisible(true);
        for (const fw::RectControl* c : inside)
            EXPECT_EQ(c->Shown(), OwnChainVisible(c, panel)) << c->Name().toStdString();

        panel->SetVisible(false);
        QSet<QString> hiddenAfter;
        for (const fw::RectControl* c : inside) {
            EXPECT_FALSE(c->Shown()) << c->Name().toStdString();
            if (!c->Visible())
                hiddenAfter.insert(c->Name());
        }
        EXPECT_EQ(hiddenAfter, p.hiddenInside) << "children keep their own shown state";
    }
}

TEST_F(LayoutPanels, HidingTheScoreBoxLeavesCheatWhereItIs)
{
    frmMain& w = Window();
    EXPECT_EQ(Inside(w, w.grp1).size(), 8u);
    w.grp1->SetVisible(false);
    for (const fw::RectControl* c : Inside(w, w.grp1))
        EXPECT_FALSE(c->Shown()) << c->Name().toStdString();
    EXPECT_TRUE(w.cmdCheat->Shown());
    EXPECT_EQ(w.cmdCheat->Left(), 1131);
    EXPECT_EQ(w.cmdCheat->Top(), 58);
}

TEST_F(LayoutPanels, HiddenFieldsKeepWhatIsWrittenIntoThem)
{
    frmMain& w = Window();
    ASSERT_FALSE(w.txtK->Shown());
    w.txtK->SetText("Chapter 3");
    w.txtCloneTell->SetText("");
    EXPECT_EQ(w.txtK->Text(), "Chapter 3");
    EXPECT_EQ(w.txtCloneTell->Text(), "");
}

// What the window shows at a point: the control whose widget lies on top there.
const fw::Control* ControlAt(const frmMain& w, int x, int y)
{
    QWidget* content = w.Content();
    for (QWidget* hit = content->childAt(x, y); hit && hit != content; hit = hit->parentWidget()) {
        for (int i = 0; i < w.ControlCount(); ++i) {
            const auto* rect = dynamic_cast<const fw::RectControl*>(w.ControlAt(i));
            if (rect && rect->Widget() == hit)
                return rect;
        }
    }
    return nullptr;
}

TEST_F(LayoutPanels, LaterControlsLieAboveEarlierOnes)
{
    frmMain& w = Window();
    // "Session Start: " is drawn over the empty label at the same place.
    EXPECT_EQ(ControlAt(w, 545, 740), w.lbl2);

    // The random-test panel covers the question card when it is shown.
    EXPECT_EQ(ControlAt(w, 100, 150), w.txtQuestion);
    w.canChapters->SetVisible(true);
    const fw::Control* over = ControlAt(w, 100, 150);
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(TopContainer(over), w.canChapters) << over->Name().toStdString();
}

} // namespace
} // namespace testwindow_test
