// The edit lock: the state label and the Lock/Unlock items, the buttons of an
// edit in progress, the level rule and the notes' contextual menu.
#include "tests/support/case_printer.h"
#include "editing_fixture.h"

#include "editing/edit_lock.h"
#include "framework/windows.h"
#include "testwindow/stored_card.h"

#include <vector>

namespace editing_test {
namespace {

using EditLock = EditingTest;

// The eight card fields the lock opens and closes, the level among them.
std::vector<fw::TextEdit*> CardFields(frmMain& w)
{
    return {w.txtQuestion, w.txtA, w.txtB, w.txtC, w.txtD, w.txtAnswer, w.txtNotes, w.txtLevel};
}

// The buttons as "name:shown/enabled" for the edit bar, the moves and Exit.
QString Buttons(const frmMain& w)
{
    // The state is built as one string, so a whole bar compares in one check and a mismatch prints
    // every button. The casts give the braced list a single element type.
    QStringList states;
    for (const fw::RectControl* b :
         {static_cast<fw::RectControl*>(w.cmdNew), static_cast<fw::RectControl*>(w.cmdSave),
          static_cast<fw::RectControl*>(w.cmdSave2), static_cast<fw::RectControl*>(w.cmdDelete),
          static_cast<fw::RectControl*>(w.cmdFirst), static_cast<fw::RectControl*>(w.cmdPrevious),
          static_cast<fw::RectControl*>(w.cmdNext), static_cast<fw::RectControl*>(w.cmdLast),
          static_cast<fw::RectControl*>(w.cmdExit)})
        states << b->Name() + ":" + (b->Visible() ? "shown" : "hidden") + "/" + (b->Enabled() ? "on" : "off");
    return states.join(" ");
}

// Typing goes into every field but the level. The level's key release runs the level rule even
// while locked (see ALockedLevelOutsideTheRuleIsSetBackOnKeyRelease).
TEST_F(EditLock, ANewWindowIsLockedAndTypingChangesNothing)
{
    frmMain& w = OpenTest("Alpha");
    EXPECT_EQ(w.lblState->Text(), "Locked");
    for (fw::TextEdit* field : CardFields(w))
        EXPECT_TRUE(field->ReadOnly()) << field->Name().toStdString();
    const QString before = Buttons(w);
    for (fw::TextEdit* field : CardFields(w))
        if (field != w.txtLevel)
            Type(field);
    EXPECT_EQ(Buttons(w), before);
    EXPECT_TRUE(ItemShown(w, TestWindowMenu::QuestionsUnlockQuestions));
    EXPECT_FALSE(ItemShown(w, TestWindowMenu::QuestionsLockQuestions));
}

// Once unlocked, Save stays off until an edit, Save2 is hidden and Delete is on. A second click on
// the label locks again: New and Delete go off, the media buttons hide, and the moves and Exit
// stay on.
TEST_F(EditLock, UnlockingOpensTheFieldsAndOffersTheEditButtons)
{
    frmMain& w = OpenUnlocked("Alpha");
    for (fw::TextEdit* field : CardFields(w))
        EXPECT_FALSE(field->ReadOnly()) << field->Name().toStdString();
    EXPECT_TRUE(w.txtAnswer->Visible());
    EXPECT_FALSE(ItemShown(w, TestWindowMenu::QuestionsUnlockQuestions));
    EXPECT_TRUE(ItemShown(w, TestWindowMenu::QuestionsLockQuestions));
    EXPECT_EQ(Buttons(w),
              "cmdNew:shown/on cmdSave:shown/off cmdSave2:hidden/on cmdDelete:shown/on "
              "cmdFirst:shown/on cmdPrevious:shown/on cmdNext:shown/on cmdLast:shown/on cmdExit:shown/on");
    for (const fw::RectControl* media : {w.cmdTeach, w.cmdSpell, w.cmdImage})
        EXPECT_TRUE(media->Visible()) << media->Name().toStdString();

    fw::EventArgs click;
    w.lblState->Raise("MouseDown", click);
    EXPECT_EQ(w.lblState->Text(), "Locked");
    for (fw::TextEdit* field : CardFields(w))
        EXPECT_TRUE(field->ReadOnly()) << field->Name().toStdString();
    EXPECT_TRUE(w.txtAnswer->Visible()) << "the letter stays until the next move";
    EXPECT_EQ(Buttons(w),
              "cmdNew:shown/off cmdSave:shown/off cmdSave2:hidden/on cmdDelete:shown/off "
              "cmdFirst:shown/on cmdPrevious:shown/on cmdNext:shown/on cmdLast:shown/on cmdExit:shown/on");
    for (const fw::RectControl* media : {w.cmdTeach, w.cmdSpell, w.cmdImage})
        EXPECT_FALSE(media->Visible()) << media->Name().toStdString();
}

// For each field: a key that changes nothing leaves the bar alone; a real change hides Save and
// Next, shows Save2 and turns off the moves, New, Delete and Exit; putting the text back gives the
// stored state, not the state from before the edit.
TEST_F(EditLock, AChangeInAnyFieldStartsAnEditAndTakingItBackEndsIt)
{
    frmMain& w = OpenUnlocked("Alpha");
    const QString editing = "cmdNew:shown/off cmdSave:hidden/off cmdSave2:shown/on cmdDelete:shown/off "
                            "cmdFirst:shown/off cmdPrevious:shown/off cmdNext:hidden/on cmdLast:shown/off "
                            "cmdExit:shown/off";
    // As a stored edit leaves them: nothing for Update to store.
    const QString stored = "cmdNew:shown/on cmdSave:hidden/off cmdSave2:shown/off cmdDelete:shown/on "
                           "cmdFirst:shown/on cmdPrevious:shown/on cmdNext:shown/on cmdLast:shown/on cmdExit:shown/on";
    for (fw::TextEdit* field : CardFields(w)) {
        SCOPED_TRACE(field->Name().toStdString());
        // A key that changes no text is no edit.
        const QString untouched = Buttons(w);
        Type(field, QString(QChar(fw::keys::Left)));
        EXPECT_FALSE(card::HasUnstoredChanges(w));
        EXPECT_EQ(Buttons(w), untouched);

        const QString before = field->Text();
        // The level and the one-letter answer take another value of their own.
        TypeText(field, field == w.txtLevel ? "2" : field == w.txtAnswer ? "C" : before + "x");
        EXPECT_TRUE(card::HasUnstoredChanges(w));
        EXPECT_EQ(w.lblState->Text(), "Unlocked");
        EXPECT_EQ(Buttons(w), editing);

        // The text goes back with no key typed; the bar must still change to the stored state.
        field->SetText(before);
        EXPECT_FALSE(card::HasUnstoredChanges(w));
        EXPECT_EQ(Buttons(w), stored);
    }
}

// Locking in the middle of an edit hides Save2 but keeps the moves, New, Delete and Exit off. The
// change stays on the card, and after unlocking, Save2 comes back only after a key.
TEST_F(EditLock, LockingInTheMiddleOfAnEditKeepsTheMovesWithheld)
{
    frmMain& w = OpenUnlocked("Alpha");
    TypeText(w.txtQuestion, "Alpha question 1, changed");
    ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::QuestionsLockQuestions));
    EXPECT_EQ(w.lblState->Text(), "Locked");
    EXPECT_EQ(Buttons(w),
              "cmdNew:shown/off cmdSave:hidden/off cmdSave2:hidden/on cmdDelete:shown/off "
              "cmdFirst:shown/off cmdPrevious:shown/off cmdNext:hidden/on cmdLast:shown/off "
              "cmdExit:shown/off");
    EXPECT_TRUE(card::HasUnstoredChanges(w)) << "the change is still on the card";
    ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::QuestionsUnlockQuestions));
    EXPECT_FALSE(w.cmdSave2->Visible());
    Type(w.txtA, QString(QChar(fw::keys::Left)));
    EXPECT_TRUE(w.cmdSave2->Visible() && w.cmdSave2->Enabled()) << "unlocking and a key again offers Update";
}

// Under All, the label click and the Unlock item each refuse with the same text, hence two
// messages. After UnlockStep, the label still refuses and the state stays Unlocked, while the Lock
// item still locks.
TEST_F(EditLock, TheWholeBankIsNeverUnlockedButAlwaysLocked)
{
    frmMain& w = OpenTest("All");
    fw::EventArgs click;
    w.lblState->Raise("MouseDown", click);
    ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::QuestionsUnlockQuestions));
    const QString refusal = "You can not unlock the questions when displaying all the questions in the database.  "
                            "Please select a single chapter to edit add or delete questions.";
    EXPECT_EQ(Modal().MessageTexts(), QStringList({refusal, refusal}));
    EXPECT_EQ(w.lblState->Text(), "Locked");
    EXPECT_TRUE(w.txtQuestion->ReadOnly());

    // A chapter unlocked before the whole bank was loaded stays unlocked; the
    // label only refuses, the menu item still locks.
    editing::UnlockStep(w);
    // Clears the two refusals above, so only the label's next refusal is counted.
    Modal().ClearRecord();
    w.lblState->Raise("MouseDown", click);
    EXPECT_EQ(Modal().MessageTexts(), QStringList{refusal});
    EXPECT_EQ(w.lblState->Text(), "Unlocked");
    ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::QuestionsLockQuestions));
    EXPECT_EQ(w.lblState->Text(), "Locked");
}

// Gamma has no questions. Its window opens with Lock shown and Unlock hidden, and the No answer
// closes it. A following Alpha window must still start locked, with Unlock offered.
TEST_F(EditLock, EveryOpeningStartsWithUnlockOfferedOnTheSharedMenuBar)
{
    Db().SQLExecute("INSERT INTO Chapters (Chapter, Line) VALUES ('Gamma', '')");
    frmMain& empty = OpenTest("Gamma");
    EXPECT_FALSE(ItemShown(empty, TestWindowMenu::QuestionsUnlockQuestions));
    EXPECT_TRUE(ItemShown(empty, TestWindowMenu::QuestionsLockQuestions));
    Modal().AnswerNo();
    Wait(10);
    ASSERT_FALSE(fw::IsOpen<frmMain>());
    // Drops the closed window from the registry before the next window opens.
    fw::registry::FlushClosed();

    frmMain& w = OpenTest("Alpha");
    EXPECT_EQ(w.lblState->Text(), "Locked");
    EXPECT_TRUE(ItemShown(w, TestWindowMenu::QuestionsUnlockQuestions));
    EXPECT_FALSE(ItemShown(w, TestWindowMenu::QuestionsLockQuestions));
}

// One level entry: the text typed, the message expected, and the text left in the field
// afterwards.
struct LevelCase {
    const char* typed;
    const char* message; // "" for none
    const char* left;
};
using test_support::PrintTo;

class LevelRule : public EditingTest, public ::testing::WithParamInterface<LevelCase> {};

// 1, 2 and 1.5 pass with no message. The numbers 3, 0 and -1 get the level message, and a letter
// or empty text gets the other one. Each of these leaves "1".
TEST_P(LevelRule, OneOrTwoPassAnythingElseIsSetBackToOne)
{
    const LevelCase c = GetParam();
    frmMain& w = OpenUnlocked("Alpha");
    TypeText(w.txtLevel, c.typed);
    EXPECT_EQ(w.txtLevel->Text(), c.left);
    // An empty message in the case means no dialog at all is expected.
    const QStringList expected = QString(c.message).isEmpty() ? QStringList() : QStringList{c.message};
    EXPECT_EQ(Modal().MessageTexts(), expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, LevelRule,
                         ::testing::Values(LevelCase{"1", "", "1"}, LevelCase{"2", "", "2"},
                                           LevelCase{"1.5", "", "1.5"},
                                           LevelCase{"3", "You must enter a level of either 1 or 2.", "1"},
                                           LevelCase{"0", "You must enter a level of either 1 or 2.", "1"},
                                           LevelCase{"-1", "You must enter a level of either 1 or 2.", "1"},
                                           LevelCase{"a", "You must enter either 1 or 2", "1"},
                                           LevelCase{"", "You must enter either 1 or 2", "1"}));

// The window is locked and the text is set directly to 7; the key release alone still runs the
// rule and sets it to 1.
TEST_F(EditLock, ALockedLevelOutsideTheRuleIsSetBackOnKeyRelease)
{
    frmMain& w = OpenTest("Alpha");
    w.txtLevel->SetText("7");
    fw::EventArgs e;
    e.key = "x";
    w.txtLevel->Raise("KeyUp", e);
    EXPECT_EQ(w.txtLevel->Text(), "1");
    EXPECT_EQ(Modal().MessageTexts(), QStringList{"You must enter a level of either 1 or 2."});
}

// The speller's menu comes through e.menu. The handler appends Copy, Paste and Cut after the
// entries already there, separator included.
TEST_F(EditLock, TheNotesMenuEndsWithCopyPasteAndCut)
{
    frmMain& w = OpenTest("Alpha");
    QStringList menu{"teh", "-", "Learn"};
    fw::EventArgs e;
    e.menu = &menu;
    EXPECT_TRUE(w.txtNotes->Raise("MagicSpeller_ConstructContextualMenu", e)) << "the menu is shown";
    EXPECT_EQ(menu, QStringList({"teh", "-", "Learn", "&Copy", "&Paste", "Cu&t"}));
}

// While the notes group is hidden, unlocking leaves Copy hidden. Once the group is shown,
// unlocking shows Copy and locking hides it.
TEST_F(EditLock, CopyIsOfferedWithTheNotesOnlyWhileUnlocked)
{
    frmMain& w = OpenTest("Alpha");
    ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::QuestionsUnlockQuestions));
    EXPECT_FALSE(w.cmdCopy->Visible()) << "the notes are hidden: Copy stays as it was";
    ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::QuestionsLockQuestions));

    w.grpNotes->SetVisible(true);
    ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::QuestionsUnlockQuestions));
    EXPECT_TRUE(w.cmdCopy->Visible());
    ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::QuestionsLockQuestions));
    EXPECT_FALSE(w.cmdCopy->Visible());
}

} // namespace
} // namespace editing_test
