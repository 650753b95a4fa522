// The chapter-management panel's states: idle, adding, and an operation
// waiting for its Commit.
#include "tests/support/hub_fixture.h"

#include <QWidget>

namespace hub_test {
namespace {

// What the panel shows after one button is pressed on a fresh hub.
struct PanelState {
    const char* pressed; // "" for the panel as the hub opens
    const char* select;
    const char* source;
    bool destinationShown;
    bool labelShown;
    bool commitShown;
    bool othersEnabled; // Add New Chapter, Delete Chapter, Rename, Merge, Copy
};

// Cases print by the button pressed, or "at open" when none was.
void PrintTo(const PanelState& s, std::ostream* os)
{
    *os << (*s.pressed ? s.pressed : "at open");
}

class PanelStateTest : public HubTest, public ::testing::WithParamInterface<PanelState> {};

TEST_P(PanelStateTest, ButtonsAndLabelsFollowThePendingOperation)
{
    const PanelState& s = GetParam();
    WriteBank(Bank({{"Anatomy", 1}}));
    frmContents& hub = Hub();
    // The destination is filled before the press, so the check below can show which presses empty
    // it.
    hub.txtRename->SetText("Kept");
    // Get finds the button by its object name.
    if (*s.pressed)
        hub.Get<fw::PushButton>(s.pressed)->Push();
    EXPECT_EQ(hub.lblSelect->Text(), s.select);
    EXPECT_EQ(hub.lblSource->Text(), s.source);
    EXPECT_EQ(hub.txtRename->Visible(), s.destinationShown);
    EXPECT_EQ(hub.lblDes->Visible(), s.labelShown);
    EXPECT_EQ(hub.cmdRename->Visible(), s.commitShown);
    // Commit stays enabled in every state, even while hidden.
    EXPECT_TRUE(hub.cmdRename->Enabled());
    for (fw::PushButton* b : {hub.cmdNew, hub.cmdDelete, hub.cmdInput, hub.cmdMerge, hub.cmdCopy}) {
        SCOPED_TRACE(b->Name().toStdString());
        EXPECT_EQ(b->Enabled(), s.othersEnabled);
    }
    // Only Cancel empties the destination.
    EXPECT_EQ(hub.txtRename->Text(), QString(s.pressed) == "cmdCancel" ? "" : "Kept");
    // Save and the new-chapter field stay disabled, as Add was never pressed.
    EXPECT_FALSE(hub.cmdSave->Enabled());
    EXPECT_FALSE(hub.txtNewChapter->Enabled());
}

// At open, Source's label is shown. After Cancel it is hidden along with the destination and
// Commit.
INSTANTIATE_TEST_SUITE_P(States, PanelStateTest,
                         ::testing::Values(PanelState{"", "", "Source", false, true, false, true},
                                           PanelState{"cmdCopy", "Copy", "Source Chapter", true, true, true, false},
                                           PanelState{"cmdMerge", "Merge", "Source Chapter", true, true, true, false},
                                           PanelState{"cmdInput", "Rename", "Source Chapter", true, true, true, false},
                                           PanelState{"cmdCancel", "", "Source", false, false, false, true}),
                         [](const ::testing::TestParamInfo<PanelState>& info) {
                             return *info.param.pressed ? std::string(info.param.pressed) : std::string("AtOpen");
                         });

TEST_F(HubTest, CancelAfterAnOperationReturnsToIdleWithTheFocusOnTheList)
{
    WriteBank(Bank({{"Anatomy", 1}}));
    frmContents& hub = Hub();
    hub.cmdMerge->Push();
    // The window's focus child; the offscreen window itself is never active.
    EXPECT_EQ(hub.NativeWindow()->focusWidget(), hub.txtRename->Widget());
    hub.txtRename->SetText("Cardiology");
    hub.cmdCancel->Push();
    // Cancel puts the focus back on the chapter list.
    EXPECT_EQ(hub.NativeWindow()->focusWidget(), hub.List1->Widget());
    EXPECT_EQ(hub.lblSelect->Text(), "");
    EXPECT_EQ(hub.txtRename->Text(), "");
    EXPECT_FALSE(hub.cmdRename->Visible());
    EXPECT_TRUE(hub.cmdMerge->Enabled());
}

TEST_F(HubTest, AddingSurvivesCancelAndAPendingOperation)
{
    WriteBank(Bank({{"Anatomy", 1}}));
    frmContents& hub = Hub();
    // Adding enables the name field and Save and disables Add and Delete.
    hub.cmdNew->Push();
    EXPECT_TRUE(hub.txtNewChapter->Enabled());
    EXPECT_TRUE(hub.cmdSave->Enabled());
    EXPECT_FALSE(hub.cmdNew->Enabled());
    EXPECT_FALSE(hub.cmdDelete->Enabled());
    EXPECT_EQ(hub.lblSource->Text(), "Enter New Chapter Name Below");
    hub.txtNewChapter->SetText("Physiology");

    // Pushing Copy while adding keeps the field enabled and its typed name.
    hub.cmdCopy->Push();
    EXPECT_TRUE(hub.txtNewChapter->Enabled());
    EXPECT_EQ(hub.txtNewChapter->Text(), "Physiology");
    EXPECT_TRUE(hub.cmdSave->Enabled());

    // Cancel enables Add and Delete again, but leaves the adding field, its text and Save as they
    // were.
    hub.cmdCancel->Push();
    EXPECT_TRUE(hub.cmdNew->Enabled());
    EXPECT_TRUE(hub.cmdDelete->Enabled());
    EXPECT_TRUE(hub.cmdSave->Enabled());
    EXPECT_TRUE(hub.txtNewChapter->Enabled());
    EXPECT_EQ(hub.txtNewChapter->Text(), "Physiology");
}

} // namespace
} // namespace hub_test
