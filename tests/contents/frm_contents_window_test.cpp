// The hub's own window settings, its menu bar and its close box.
#include "contents_window_fixture.h"

#include "desktop/menu_bars.h"

#include <QWidget>

namespace {

TEST_F(ContentsWindowTest, WindowSettingsFollowTheDesign)
{
    frmContents& w = fw::Win<frmContents>();
    EXPECT_EQ(w.ClassName(), QStringLiteral("frmContents"));
    EXPECT_EQ(w.Width(), 1280);
    EXPECT_EQ(w.Height(), 778);
    EXPECT_EQ(w.MinWidth(), 64);
    EXPECT_EQ(w.MinHeight(), 64);
    EXPECT_EQ(w.MaxWidth(), 32000);
    EXPECT_EQ(w.MaxHeight(), 32000);
    EXPECT_TRUE(w.Resizable());
    EXPECT_TRUE(w.HasCloseBox());
    EXPECT_TRUE(w.HasMinimizeButton());
    EXPECT_TRUE(w.HasMaximizeButton());
    // HasBackColor is false while BackColor still reports white.
    EXPECT_FALSE(w.HasBackColor());
    EXPECT_EQ(w.BackColor(), QColor(255, 255, 255));
    EXPECT_TRUE(w.Backdrop().isNull());
    EXPECT_TRUE(w.Visible());
    EXPECT_FALSE(w.IsMaximized());
}

TEST_F(ContentsWindowTest, DesignTitleKeepsItsDoubleBlanks)
{
    // Exactly one blank around the first dash and two around the second.
    EXPECT_EQ(fw::Win<frmContents>().Title(),
              QStringLiteral("Table Of Contents - Ardenvale Zeltmark Quorvane Version 4.0  -  Apple Version"));
}

TEST_F(ContentsWindowTest, CarriesTheApplicationsFirstMenuBar)
{
    frmContents& w = fw::Win<frmContents>();
    EXPECT_EQ(w.MenuBar(), &MenuBar1());
    // Both hub menu items must resolve to menu objects through the window.
    ASSERT_NE(w.Menu(HubMenu::mnuMax), nullptr);
    ASSERT_NE(w.Menu(HubMenu::FileEnd), nullptr);
}

TEST_F(ContentsWindowTest, CloseBoxClosesAndTheNextTouchBuildsAFreshWindow)
{
    frmContents* first = &fw::Win<frmContents>();
    first->txtQuestion->SetText(QStringLiteral("Which valve?"));
    // Close takes the window out of the open set; after FlushClosed, the next Win call builds a
    // new window.
    first->Close();
    EXPECT_FALSE(fw::IsOpen<frmContents>());
    fw::registry::FlushClosed();
    frmContents& second = fw::Win<frmContents>();
    EXPECT_EQ(second.ControlCount(), 84);
    // The text set on the first window is gone; the new window starts from its design text
    // "txtQuestion".
    EXPECT_EQ(second.txtQuestion->Text(), QStringLiteral("txtQuestion"));
    EXPECT_EQ(second.MenuBar(), &MenuBar1());
}

} // namespace
