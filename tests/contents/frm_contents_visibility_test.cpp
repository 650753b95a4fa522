// Hidden panels hide their children without touching the children's own
// shown state; hidden fields stay readable and writable.
#include "contents_window_fixture.h"

#include <QWidget>

namespace {

TEST_F(ContentsWindowTest, HiddenPanelKeepsItsChildrensOwnState)
{
    frmContents& w = fw::Win<frmContents>();
    // Precondition: the panel starts hidden.
    ASSERT_FALSE(w.grpQuillfin->Visible());
    // Visible is the control's own flag, while Shown also needs every holder visible; cmdCancel
    // has its own flag on but is not shown.
    EXPECT_TRUE(w.cmdCancel->Visible());
    EXPECT_FALSE(w.cmdCancel->Shown());
    EXPECT_FALSE(w.cmdRename->Visible());

    // Showing the panel reveals only those children whose own flag is on.
    w.grpQuillfin->SetVisible(true);
    EXPECT_TRUE(w.cmdCancel->Shown());
    EXPECT_TRUE(w.lblDes->Shown());
    EXPECT_FALSE(w.cmdRename->Shown()); // starts hidden, stays hidden
    EXPECT_FALSE(w.txtRename->Shown());
    // The Qt widget's visibility must agree with Shown.
    EXPECT_TRUE(w.cmdCancel->Widget()->isVisible());
    EXPECT_FALSE(w.cmdRename->Widget()->isVisible());

    // Hiding the panel again leaves each child's own flag as it was.
    w.grpQuillfin->SetVisible(false);
    EXPECT_FALSE(w.cmdCancel->Shown());
    EXPECT_FALSE(w.cmdCancel->Widget()->isVisible());
    EXPECT_TRUE(w.cmdCancel->Visible());
    EXPECT_FALSE(w.cmdRename->Visible());
}

TEST_F(ContentsWindowTest, PanelsShownAtBuildShowTheirChildren)
{
    frmContents& w = fw::Win<frmContents>();
    // Controls inside panels that are visible from the build must be both shown and visible on
    // screen.
    for (fw::RectControl* c :
         std::initializer_list<fw::RectControl*>{w.staCount, w.chkQuestions, w.cmbSkin, w.List1, w.List2, w.txtChapter,
                                                 w.cmdExit, w.cmdLoadChapter, w.cmdMistakes}) {
        SCOPED_TRACE(c->Name().toStdString());
        EXPECT_TRUE(c->Shown());
        EXPECT_TRUE(c->Widget()->isVisible());
    }
    // Hiding the label that holds the check box hides the box with it.
    w.staScores2->SetVisible(false);
    EXPECT_FALSE(w.chkQuestions->Shown());
    EXPECT_TRUE(w.chkQuestions->Visible());
    w.staScores2->SetVisible(true);
    EXPECT_TRUE(w.chkQuestions->Shown());
}

TEST_F(ContentsWindowTest, NestedHiddenFieldsStayHiddenWhenTheirHolderShows)
{
    frmContents& w = fw::Win<frmContents>();
    // txtChapterLook holds txtCC and StaticText4, both hidden by their own flags, so showing the
    // holder shows neither.
    w.txtChapterLook->SetVisible(true);
    EXPECT_TRUE(w.txtChapterLook->Shown());
    EXPECT_FALSE(w.txtCC->Shown());
    EXPECT_FALSE(w.StaticText4->Shown());
    // Showing txtCC in turn still leaves StaticText5, nested in txtCC, hidden by its own flag.
    w.txtCC->SetVisible(true);
    EXPECT_TRUE(w.txtCC->Shown());
    EXPECT_FALSE(w.StaticText5->Shown());
}

TEST_F(ContentsWindowTest, HiddenFieldsActAsVariables)
{
    frmContents& w = fw::Win<frmContents>();
    // Text written to hidden fields reads back unchanged, and writing it does not make the fields
    // shown.
    w.txtK->SetText(QStringLiteral("Cardiology"));
    w.txtTC->SetText(QStringLiteral("12"));
    w.txtQuestion->SetText(QStringLiteral("Which valve?"));
    EXPECT_EQ(w.txtK->Text(), QStringLiteral("Cardiology"));
    EXPECT_EQ(w.txtTC->Text(), QStringLiteral("12"));
    EXPECT_EQ(w.txtQuestion->Text(), QStringLiteral("Which valve?"));
    EXPECT_FALSE(w.txtK->Shown());
    EXPECT_FALSE(w.txtTC->Shown());
}

} // namespace
