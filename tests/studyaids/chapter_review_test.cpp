// The chapter review editor over Recall: listing and showing reviews, the
// edit lock, New, Update and Delete (the first row emptied, never deleted),
// Paste, reading aloud, Exit and the close box.
#include "tests/support/selected_rows.h"
#include "tests/support/hub_fixture.h"

#include "framework/controls.h"
#include "framework/windows.h"
#include "studyaids/frm_review.h"

#include <QClipboard>
#include <QGuiApplication>

namespace hub_test {
namespace {

// The message expected when Update or Delete finds no stored review to act on.
const QString kNothingStored = QStringLiteral("Nothing was stored. Please select a review on the list to update.");

class ChapterReviewTest : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        FailOnHandlerErrors();
        WriteBank(Bank({{"Anatomy", 2}}).Review("Airway", "Airway text"));
        // Three rows are added to the bank's Airway, giving four; "Trauma" and "trauma" differ
        // only in case, which tells a row chosen by position from one found by its title.
        for (const auto& [title, text] : {std::pair{"Trauma", "Trauma text"}, std::pair{"Cardiology", "Cardio text"},
                                          std::pair{"trauma", "Second trauma text"}})
            EXPECT_TRUE(Db().SQLExecute("INSERT INTO Recall (Chapter, Time) VALUES (?, ?)", {title, text}));
    }

    // As the hub's hidden button opens it.
    frmReview& Open()
    {
        Hub().cmdReview->Push();
        return fw::Win<frmReview>();
    }

    // Every review as "title|text", in table order.
    QStringList Stored()
    {
        QStringList rows;
        for (db::RecordSet r = test_support::Rows(Db().SQLSelect("SELECT Chapter, Time FROM Recall")); !r.AtEOF(); r.MoveNext())
            rows << r.Field("Chapter").StringValue() + "|" + r.Field("Time").StringValue();
        return rows;
    }

    // Sets the whole text at once, then raises KeyUp with its last character as the key, since the
    // editor's labels and buttons follow KeyUp (the Paste test shows a text set without it leaves
    // the label as it was); an empty text sends an empty key.
    static void Type(MagicSpellerTA* area, const QString& text)
    {
        area->SetText(text);
        fw::EventArgs key;
        key.key = text.right(1);
        area->Raise("KeyUp", key);
    }

    // Title box and text box joined by "|", the same form Stored uses, so the screen and the table
    // compare directly.
    static QString Shown(const frmReview& w) { return w.txtTerm->Text() + "|" + w.txtDef->Text(); }

    // One digit each for New, Update (cmdSave) and Delete, in that order, "1" when enabled: "001"
    // means only Delete is on.
    static QString Buttons(const frmReview& w)
    {
        QString s;
        for (const fw::PushButton* b : {w.cmdNew, w.cmdSave, w.cmdDelete})
            s += b->Enabled() ? '1' : '0';
        return s;
    }
};

TEST_F(ChapterReviewTest, OpensOnEveryReviewWithTheFirstShown)
{
    frmReview& w = Open();
    EXPECT_FALSE(Hub().Visible());
    // Opening lists every row but selects none (ListIndex −1) while the first review fills the
    // boxes. The boxes are editable although the lock caption reads Unlock and all three buttons
    // are off.
    EXPECT_EQ(ListRows(w.List1), QStringList({"Airway", "Trauma", "Cardiology", "trauma"}));
    EXPECT_EQ(w.List1->ListIndex(), -1);
    EXPECT_EQ(w.txtCount->Text(), "4");
    EXPECT_EQ(Shown(w), "Airway|Airway text");
    EXPECT_EQ(w.lblTerm->Text(), "Airway");
    EXPECT_EQ(w.lblDef->Text(), "Airway text");
    EXPECT_FALSE(w.txtTerm->ReadOnly());
    EXPECT_FALSE(w.txtDef->ReadOnly());
    EXPECT_EQ(w.cmdUnlock->Caption(), "Unlock");
    EXPECT_EQ(Buttons(w), "000");
    EXPECT_EQ(w.Title(), "Brindleway Chapter Review");
}

TEST_F(ChapterReviewTest, ChoosingARowShowsThatReviewEvenWhenItsTitleIsRepeated)
{
    frmReview& w = Open();
    // Row 3 is the lower-case "trauma", and its own text appears; choosing a row turns on Delete
    // alone.
    w.List1->SetListIndex(3);
    EXPECT_EQ(Shown(w), "trauma|Second trauma text");
    EXPECT_EQ(w.txtK->Text(), "trauma");
    EXPECT_EQ(Buttons(w), "001");
    w.List1->SetListIndex(1);
    EXPECT_EQ(Shown(w), "Trauma|Trauma text");
}

TEST_F(ChapterReviewTest, KeysInTheTextEnableUpdateOnly)
{
    frmReview& w = Open();
    w.cmdUnlock->Push();
    // Unlocking turns all three buttons on; a key in the title keeps them on, and a key in the
    // text leaves only Update.
    EXPECT_EQ(Buttons(w), "111");
    Type(w.txtTerm, "Airways");
    EXPECT_EQ(w.lblTerm->Text(), "Airways");
    EXPECT_EQ(Buttons(w), "111");
    Type(w.txtDef, "Airway text, longer");
    EXPECT_EQ(w.lblDef->Text(), "Airway text, longer");
    EXPECT_EQ(Buttons(w), "010");
}

TEST_F(ChapterReviewTest, TheLockSwitchesEditingOnAndOff)
{
    frmReview& w = Open();
    w.cmdUnlock->Push();
    EXPECT_EQ(w.cmdUnlock->Caption(), "Lock");
    EXPECT_EQ(Buttons(w), "111");
    // The second press relocks, making both boxes read-only and turning every button off; the
    // third press unlocks again.
    w.cmdUnlock->Push();
    EXPECT_EQ(w.cmdUnlock->Caption(), "Unlock");
    EXPECT_TRUE(w.txtTerm->ReadOnly());
    EXPECT_TRUE(w.txtDef->ReadOnly());
    EXPECT_EQ(Buttons(w), "000");
    w.cmdUnlock->Push();
    EXPECT_FALSE(w.txtTerm->ReadOnly());
    EXPECT_FALSE(w.txtDef->ReadOnly());
}

TEST_F(ChapterReviewTest, NewThenUpdateTwiceStoresOneReview)
{
    frmReview& w = Open();
    w.cmdUnlock->Push();
    w.cmdNew->Push();
    // New raises the count to 5 before anything is stored and empties both boxes.
    EXPECT_EQ(w.txtCount->Text(), "5");
    EXPECT_EQ(Shown(w), "|");
    EXPECT_EQ(w.txtLook->Text(), "New");
    Type(w.txtTerm, "  Burns ");
    Type(w.txtDef, " Cool the burn. ");
    // Save trims blanks around both entries: "  Burns " is stored as "Burns".
    w.cmdSave->Push();
    EXPECT_EQ(Stored().last(), "Burns|Cool the burn.");
    // The list and the screen show what is stored.
    EXPECT_EQ(ListRows(w.List1).last(), "Burns");
    EXPECT_EQ(Shown(w), "Burns|Cool the burn.");
    EXPECT_EQ(Buttons(w), "101");
    EXPECT_EQ(w.txtCount->Text(), "5");

    Type(w.txtDef, "Cool the burn with running water.");
    // The second Save updates the row the first one stored instead of adding another, so there are
    // still five rows.
    w.cmdSave->Push();
    EXPECT_EQ(Stored().size(), 5);
    EXPECT_EQ(Stored().last(), "Burns|Cool the burn with running water.");
    EXPECT_EQ(ListRows(w.List1).size(), 5);
}

TEST_F(ChapterReviewTest, UpdateChangesTheChosenReviewAndItsListRow)
{
    frmReview& w = Open();
    w.List1->SetListIndex(2);
    Type(w.txtTerm, "Cardiology's review ");
    Type(w.txtDef, "Compressions first.");
    // No Unlock comes before this Save, yet row 2 is updated. The trailing blank of "Cardiology's
    // review " is trimmed, the apostrophe is stored as typed, and the other rows stay unchanged.
    w.cmdSave->Push();
    EXPECT_EQ(Stored()[2], "Cardiology's review|Compressions first.");
    EXPECT_EQ(w.List1->List(2), "Cardiology's review");
    EXPECT_EQ(Stored()[1], "Trauma|Trauma text");
    EXPECT_EQ(Buttons(w), "101");
}

TEST_F(ChapterReviewTest, ChoosingAReviewAfterNewLeavesInsertMode)
{
    frmReview& w = Open();
    w.cmdUnlock->Push();
    w.cmdNew->Push();
    // Choosing a row after New ends insert mode, so the next Save updates row 1 and the table
    // keeps four rows.
    w.List1->SetListIndex(1);
    Type(w.txtDef, "Trauma text, changed");
    w.cmdSave->Push();
    EXPECT_EQ(Stored().size(), 4);
    EXPECT_EQ(Stored()[1], "Trauma|Trauma text, changed");
}

TEST_F(ChapterReviewTest, DeleteAsksAndNoChangesNothing)
{
    frmReview& w = Open();
    w.List1->SetListIndex(1);
    // The confirmation will return No; its text names the title shown and ends with a blank.
    Modal().AnswerNo();
    w.cmdDelete->Push();
    ASSERT_EQ(Modal().Shown().size(), 1u);
    EXPECT_EQ(Modal().Shown()[0].text, "Do you really want to delete definition Trauma? ");
    EXPECT_EQ(Modal().Shown()[0].buttons, fw::kYesNo | fw::kQuestionIcon);
    EXPECT_EQ(Stored().size(), 4);
    EXPECT_EQ(ListRows(w.List1).size(), 4);
}

TEST_F(ChapterReviewTest, DeleteRemovesTheReviewShownAndItsListRowOnly)
{
    frmReview& w = Open();
    w.List1->SetListIndex(1);
    w.cmdUnlock->Push();
    w.cmdNew->Push();
    Type(w.txtTerm, "Burns");
    Type(w.txtDef, "Cool the burn.");
    w.cmdSave->Push();
    // "Trauma" is still the chosen row; the new review is the one shown.
    Modal().AnswerYes();
    // Delete acts on the review shown, the new "Burns", not on the chosen list row; list index 1
    // stays and Delete turns off.
    w.cmdDelete->Push();
    EXPECT_EQ(Stored(),
              QStringList(
                  {"Airway|Airway text", "Trauma|Trauma text", "Cardiology|Cardio text", "trauma|Second trauma text"}));
    EXPECT_EQ(ListRows(w.List1), QStringList({"Airway", "Trauma", "Cardiology", "trauma"}));
    EXPECT_EQ(w.List1->ListIndex(), 1);
    EXPECT_EQ(w.txtCount->Text(), "4");
    EXPECT_FALSE(w.cmdDelete->Enabled());
}

TEST_F(ChapterReviewTest, AfterADeletionUpdateOverwritesNoOtherReview)
{
    frmReview& w = Open();
    w.List1->SetListIndex(2);
    Modal().AnswerYes();
    // Removing row 2 drops it from the list, so the lower-case "trauma" moves up and the count
    // falls to 3.
    w.cmdDelete->Push();
    EXPECT_EQ(ListRows(w.List1), QStringList({"Airway", "Trauma", "trauma"}));
    EXPECT_EQ(w.txtCount->Text(), "3");
    // The card shows no deleted review, and nothing it could be written to remains.
    EXPECT_EQ(Shown(w), "|");
    const QStringList before = Stored();
    Type(w.txtDef, "Cardio text, again");
    // Neither this Save nor the Delete below writes anything. The first modal was the deletion
    // question and the second the message, so the two presses bring only one message between them.
    w.cmdSave->Push();
    EXPECT_EQ(Stored(), before);
    w.cmdUnlock->Push();
    w.cmdDelete->Push();
    EXPECT_EQ(Stored(), before);
    ASSERT_EQ(Modal().Shown().size(), 2u);
    EXPECT_EQ(Modal().Shown()[1].text, kNothingStored);
}

TEST_F(ChapterReviewTest, TheFirstRowIsEmptiedNotDeleted)
{
    frmReview& w = Open();
    w.List1->SetListIndex(0);
    Modal().AnswerYes();
    // Row 0 holds ID 1; deleting it blanks the title and text but leaves Count as "Normal". The
    // row and its empty list entry remain, and the count stays 4.
    w.cmdDelete->Push();
    db::RecordSet first = test_support::Rows(Db().SQLSelect("SELECT ID, Chapter, Time, Count FROM Recall"));
    EXPECT_EQ(first.Field("ID").StringValue(), "1");
    EXPECT_EQ(first.Field("Chapter").StringValue(), "");
    EXPECT_EQ(first.Field("Time").StringValue(), "");
    EXPECT_EQ(first.Field("Count").StringValue(), "Normal");
    EXPECT_EQ(ListRows(w.List1), QStringList({"", "Trauma", "Cardiology", "trauma"}));
    EXPECT_EQ(w.txtCount->Text(), "4");
    EXPECT_EQ(Shown(w), "|");
}

// Unlocking right after opening enables Delete with the first row shown.
TEST_F(ChapterReviewTest, TheFirstRowShownAtOpeningIsEmptiedToo)
{
    frmReview& w = Open();
    w.cmdUnlock->Push();
    Modal().AnswerYes();
    w.cmdDelete->Push();
    EXPECT_EQ(Stored().size(), 4);
    EXPECT_EQ(Stored()[0], "|");
    // IdxField(1) reads the one column this query selects.
    EXPECT_EQ(test_support::Rows(Db().SQLSelect("SELECT Count FROM Recall WHERE ID = 1")).IdxField(1).StringValue(), "Normal");
}

TEST_F(ChapterReviewTest, WithNoReviewChosenNothingIsWritten)
{
    frmReview& w = Open();
    w.List1->SetListIndex(1);
    // Index −1 clears the choice after one was made.
    w.List1->SetListIndex(-1);
    const QStringList before = Stored();
    Type(w.txtDef, "Nobody's text");
    w.cmdSave->Push();
    w.cmdUnlock->Push();
    w.cmdDelete->Push();
    EXPECT_EQ(Stored(), before);
    // Only one message is expected across both the Save and the Delete press.
    EXPECT_EQ(Modal().MessageTexts(), QStringList{kNothingStored});
}

TEST_F(ChapterReviewTest, PastePutsTheClipboardIntoTheTextOnly)
{
    frmReview& w = Open();
    QGuiApplication::clipboard()->setText("pasted");
    // The box is emptied first so the result can only come from the clipboard.
    w.txtDef->SetText(QString());
    w.PushButton1->Push();
    // Paste fills the text box without a KeyUp, so the label keeps the old text and the buttons
    // stay off.
    EXPECT_EQ(w.txtDef->Text(), "pasted");
    EXPECT_EQ(w.lblDef->Text(), "Airway text");
    EXPECT_EQ(Buttons(w), "000");
}

TEST_F(ChapterReviewTest, ReadStopsThenSpeaksTitleAndText)
{
    frmReview& w = Open();
    w.cmdRead->Push();
    // Reading first sends a blank with true, then the title with " !" added and the text with " ."
    // added, each with false.
    EXPECT_EQ(Speech().Calls(),
              (std::vector<fw::Utterance>{{" ", true}, {"Airway !", false}, {"Airway text .", false}}));
}

TEST_F(ChapterReviewTest, ExitAndTheCloseBoxBothGoBackToTheHub)
{
    for (const bool closeBox : {false, true}) {
        frmReview& w = Open();
        // Speech is cleared after opening, so only what closing says is compared.
        Speech().Clear();
        if (closeBox)
            w.Close();
        else
            w.cmdExit->Push();
        EXPECT_FALSE(fw::IsOpen<frmReview>()) << closeBox;
        EXPECT_TRUE(Hub().Visible()) << closeBox;
        EXPECT_EQ(Speech().Calls(), (std::vector<fw::Utterance>{{" ", true}})) << closeBox;
        // Closed windows are flushed before the next round opens the editor again.
        fw::registry::FlushClosed();
    }
}

} // namespace
} // namespace hub_test
