// The notes panel, Copy into the teach text, the teach window and T.
#include "extras_fixture.h"

#include "editing/frm_teach.h"
#include "framework/windows.h"

#include <QClipboard>
#include <QGuiApplication>

namespace extras_test {
namespace {

using NotesAndTeach = ExtrasTest;

TEST_F(NotesAndTeach, NotesOpenBothPanelsAndCopyOnlyWhileUnlocked)
{
    frmMain& w = OpenRecorded("Alpha");
    // For each state the label may hold, this case says whether Notes should also show Copy. Only
    // Unlocked shows it.
    const struct {
        const char* state;
        bool copyShown;
    } cases[] = {{"Locked", false}, {"New", false}, {"Unlocked", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // The state is set through the label's text alone, the same text the window reads.
        w.lblState->SetText(c.state);
        w.cmdNotes->Push();
        EXPECT_TRUE(w.grpNotes->Visible());
        EXPECT_TRUE(w.grp2->Visible());
        EXPECT_EQ(w.cmdCopy->Visible(), c.copyShown);
        // A second press of Notes hides both panels and Copy, whatever the state.
        w.cmdNotes->Push();
        EXPECT_FALSE(w.grpNotes->Visible());
        EXPECT_FALSE(w.grp2->Visible());
        EXPECT_FALSE(w.cmdCopy->Visible());
    }
}

TEST_F(NotesAndTeach, CopyMakesTheSelectionTheTeachTextAndUpdates)
{
    frmMain& w = OpenRecorded("Alpha");
    // Save2 is hidden first so the test can see that Copy shows it again.
    w.cmdSave2->SetVisible(false);
    w.txtTeach->SetText("old teach");
    w.txtNotes->SetText("Keep this part only");
    // Start 5 with length 9 in "Keep this part only" selects "this part".
    w.txtNotes->SetSelStart(5);
    w.txtNotes->SetSelLength(9);

    w.cmdCopy->Push();
    EXPECT_EQ(w.txtTeach->Text(), "this part");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "this part");
    EXPECT_EQ(UpdatePresses(), (std::vector<UpdatePress>{{"this part", "", ""}}));
    EXPECT_TRUE(w.cmdSave2->Visible());
    EXPECT_TRUE(w.cmdSave2->Enabled());
    EXPECT_TRUE(w.cmdTeach2->Visible());
}

TEST_F(NotesAndTeach, CopyWithNothingSelectedEmptiesTheTeachTextAndLeavesTheClipboard)
{
    frmMain& w = OpenRecorded("Alpha");
    QGuiApplication::clipboard()->setText("from elsewhere");
    w.txtTeach->SetText("old teach");
    w.txtNotes->SetText("Some notes");
    // With length 0 nothing is selected, so Copy stores an empty teach text, leaves the clipboard
    // alone and still presses Update once.
    w.txtNotes->SetSelLength(0);

    w.cmdCopy->Push();
    EXPECT_EQ(w.txtTeach->Text(), "");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "from elsewhere");
    EXPECT_EQ(UpdatePresses(), (std::vector<UpdatePress>{{"", "", ""}}));
    // T shows even for an empty teach text.
    EXPECT_TRUE(w.cmdTeach2->Visible());
}

TEST_F(NotesAndTeach, TeachTextRoundTripThroughTheTeachWindow)
{
    frmMain& w = OpenRecorded("Alpha");
    w.txtTeach->SetText("stored teach");
    // The teach window opens on the card's current teach text.
    w.cmdTeach->Push();
    ASSERT_TRUE(fw::IsOpen<frmTeach>());
    frmTeach& teach = fw::Win<frmTeach>();
    EXPECT_EQ(teach.Title(), "Enter Teach Text");
    EXPECT_EQ(teach.txtTeach->Text(), "stored teach");

    // Unsaved edits are lost when Teach is pressed again.
    teach.txtTeach->SetText("draft");
    // Pressing Teach again reloads the card's text and discards the draft.
    w.cmdTeach->Push();
    EXPECT_EQ(teach.txtTeach->Text(), "stored teach");

    // Read speaks the unsaved text, queued.
    teach.txtTeach->SetText("new teach");
    // Read queues the unsaved text in the window without interrupting other speech.
    teach.cmdRead->Push();
    EXPECT_EQ(Speech().Calls(), (std::vector<fw::Utterance>{{"new teach", false}}));

    // Save closes the window, puts the text on the card, shows T and Save2, and presses Update
    // with the new text.
    teach.cmdSave->Push();
    EXPECT_FALSE(fw::IsOpen<frmTeach>());
    EXPECT_EQ(w.txtTeach->Text(), "new teach");
    EXPECT_TRUE(w.cmdTeach2->Visible());
    EXPECT_TRUE(w.cmdSave2->Visible());
    EXPECT_EQ(UpdatePresses(), (std::vector<UpdatePress>{{"new teach", "", ""}}));

    // Saved empty: T hides.
    w.cmdTeach->Push();
    fw::Win<frmTeach>().txtTeach->SetText("");
    fw::Win<frmTeach>().cmdSave->Push();
    EXPECT_FALSE(w.cmdTeach2->Visible());
    EXPECT_EQ(UpdatePresses().size(), 2u);
    EXPECT_EQ(UpdatePresses().back().teach, "");
}

TEST_F(NotesAndTeach, CancelWritesNothing)
{
    frmMain& w = OpenRecorded("Alpha");
    w.txtTeach->SetText("stored teach");
    w.cmdTeach->Push();
    fw::Win<frmTeach>().txtTeach->SetText("thrown away");
    // Cancel closes the window without touching the card or pressing Update.
    fw::Win<frmTeach>().cmdCancel->Push();
    EXPECT_FALSE(fw::IsOpen<frmTeach>());
    EXPECT_EQ(w.txtTeach->Text(), "stored teach");
    EXPECT_TRUE(UpdatePresses().empty());
}

TEST_F(NotesAndTeach, TheTeachWindowClosesWithTheTestWindow)
{
    frmMain& w = OpenRecorded("Alpha");
    w.cmdTeach->Push();
    ASSERT_TRUE(fw::IsOpen<frmTeach>());
    // Exit on the test window also closes the open teach window.
    w.cmdExit->Push();
    EXPECT_FALSE(fw::IsOpen<frmMain>());
    EXPECT_FALSE(fw::IsOpen<frmTeach>());
}

TEST_F(NotesAndTeach, TStopsSpeechThenSpeaksTheTeachText)
{
    frmMain& w = OpenRecorded("Alpha");
    w.txtTeach->SetText("Listen to this.");
    // T first interrupts any speech with a single space, then queues the teach text.
    w.cmdTeach2->Push();
    EXPECT_EQ(Speech().Calls(), (std::vector<fw::Utterance>{{" ", true}, {"Listen to this.", false}}));
}

} // namespace
} // namespace extras_test
