// The two windows as built: their controls in creation order, the library's
// rescaling, the builder's fixed size.
#include "terms_fixture.h"

#include "framework/windows.h"

namespace terms_test {
namespace {

using LayoutTest = TermsTest;

// Reads each control's name by index from 0 to ControlCount()-1. The result follows the window's
// own control order, which the tests compare with creation order.
QStringList Names(const fw::Window& w)
{
    QStringList names;
    for (int i = 0; i < w.ControlCount(); ++i)
        names << w.ControlAt(i)->Name();
    return names;
}

TEST_F(LayoutTest, TheLibraryHasItsControlsInCreationOrder)
{
    frmTerms& w = Library();
    EXPECT_EQ(w.Title(), "Terminology Library");
    // The expected list is exact, so adding, removing or moving a control changes it.
    EXPECT_EQ(Names(w),
              (QStringList{"List1",   "txtDef",  "txtTerm",   "cmdExit",   "txtK",        "Canvas1",   "cmdRead",
                           "lblTerm", "lblDef",  "GroupBox1", "cmdUnlock", "cmdNew",      "cmdSave",   "cmdDelete",
                           "txtLook", "Canvas2", "cmdCreate", "txtCount",  "StaticText1", "txtSearch", "lblSearch"}));
    // cmdRead sits inside Canvas1 and cmdDelete inside GroupBox1, not directly in the window.
    EXPECT_EQ(w.cmdRead->Container(), w.Canvas1);
    EXPECT_EQ(w.cmdDelete->Container(), w.GroupBox1);
    EXPECT_EQ(w.lblSearch->Text(), "Search");
    EXPECT_EQ(w.cmdCreate->Caption(), "Create Custom Test");
    EXPECT_TRUE(w.txtCount->ReadOnly());
}

TEST_F(LayoutTest, TheLibraryRescalesItsControlsAndKeepsItsVariablesHidden)
{
    frmTerms& w = Library();
    // The hidden fields are checked both after this resize and after Maximize, so neither
    // rescaling step may show them.
    w.SetSize(2230, 849);
    EXPECT_EQ(w.txtTerm->Left(), 1330);
    EXPECT_EQ(w.txtTerm->Top(), 141);
    EXPECT_EQ(w.txtTerm->Width(), 622);
    EXPECT_EQ(w.txtTerm->Height(), 36);
    EXPECT_EQ(w.lblTerm->TextSize(), 37);
    EXPECT_FALSE(w.txtK->Visible());
    EXPECT_FALSE(w.txtLook->Visible());
    w.Maximize();
    EXPECT_FALSE(w.txtK->Visible());
    EXPECT_FALSE(w.txtLook->Visible());
}

TEST_F(LayoutTest, TheBuilderIsFixedWithItsControlsInCreationOrder)
{
    frmVocab& w = Builder();
    EXPECT_EQ(w.Title(), "Create Vocabulary Test");
    EXPECT_EQ(w.Width(), 703);
    EXPECT_EQ(w.Height(), 511);
    EXPECT_FALSE(w.Resizable());
    EXPECT_FALSE(w.HasMaximizeButton());
    EXPECT_EQ(Names(w),
              (QStringList{"txtK", "txtTerms2", "txtDef2", "txtTerms1", "GroupBox1", "List1", "cmdClear",
                           "txtCountWords", "StaticText1", "cmdPirint", "List2", "txtCount", "StaticText2", "cmdExit",
                           "Canvas1", "cmdHelp", "StaticText3", "StaticText4", "txtCheck"}));
    // txtTerms1 is placed inside txtDef2 rather than inside the window itself.
    EXPECT_EQ(w.txtTerms1->Container(), w.txtDef2);
    // Five of the builder's fields, looked up by name, must stay hidden.
    for (const char* hidden : {"txtK", "txtTerms2", "txtDef2", "txtTerms1", "txtCheck"})
        EXPECT_FALSE(w.Get<fw::RectControl>(hidden)->Visible()) << hidden;
    // The builder's four buttons are all expected to be enabled from the start, including
    // cmdPirint.
    for (fw::PushButton* button : {w.cmdClear, w.cmdPirint, w.cmdExit, w.cmdHelp})
        EXPECT_TRUE(button->Enabled()) << button->Name().toStdString();
    // The failure message joins any unbound event names, so a failure lists them.
    EXPECT_TRUE(w.UnboundEvents().isEmpty()) << w.UnboundEvents().join(", ").toStdString();
}

} // namespace
} // namespace terms_test
