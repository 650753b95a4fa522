// Commit while Rename is pending.
#include "tests/support/hub_fixture.h"

namespace hub_test {
namespace {

// Fixture for renames: three chapters, Anatomy with 4 questions, Cardiology with 2 and Dosage with
// 1, stored in that order.
class RenameTest : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        WriteBank(Bank({{"Anatomy", 4}, {"Cardiology", 2}, {"Dosage", 1}}));
        // Anatomy's Line is set to '80' so a rename can be checked to carry the stored value over
        // to the renamed row, both in Chapters and in txtLastScore.
        ASSERT_TRUE(Db().SQLExecute("UPDATE Chapters SET Line = '80' WHERE Chapter = 'Anatomy'"));
    }

    // Chooses the source, makes Rename pending and types the destination.
    void Pending(const QString& source, const QString& destination)
    {
        // An empty source skips the click and leaves the hub's choice as it is: nothing since the
        // opening, or whatever Find All left.
        if (!source.isEmpty())
            Choose(source);
        // The destination is typed only after cmdInput makes Rename pending, so it lands in the
        // txtRename box that the push just prepared.
        Hub().cmdInput->Push();
        Hub().txtRename->SetText(destination);
    }

    // The hub at rest after a rename ends either way: no operation named in lblSelect, the rename
    // button and box hidden, the box emptied.
    void ExpectIdle()
    {
        frmContents& hub = Hub();
        EXPECT_EQ(hub.lblSelect->Text(), "");
        EXPECT_FALSE(hub.cmdRename->Visible());
        EXPECT_FALSE(hub.txtRename->Visible());
        EXPECT_EQ(hub.txtRename->Text(), "");
    }

    // The bank as the fixture wrote it: Anatomy still holds all 4 questions and the rows keep
    // their names and order.
    void ExpectUnchanged()
    {
        EXPECT_EQ(QuestionsOf("Anatomy"), 4);
        EXPECT_EQ(StoredChapters(), (QStringList{"Anatomy", "Cardiology", "Dosage"}));
    }
};

// The typed "  Human Anatomy " is trimmed before use, so the question, the questions and the row
// all read "Human Anatomy", and the row stays first in the stored order.
TEST_F(RenameTest, RenamesTheQuestionsAndTheRowWhichKeepsItsHighScore)
{
    frmContents& hub = Hub();
    Pending("Anatomy", "  Human Anatomy ");
    // The answer is queued before the push because the confirmation is modal and is shown during
    // Push itself.
    Modal().AnswerYes();
    hub.cmdRename->Push();
    EXPECT_EQ(Modal().MessageTexts(), QStringList{"Do you really want to rename chapter Anatomy to Human Anatomy? "});
    EXPECT_EQ(QuestionsOf("Anatomy"), 0);
    EXPECT_EQ(QuestionsOf("Human Anatomy"), 4);
    EXPECT_EQ(StoredChapters(), (QStringList{"Human Anatomy", "Cardiology", "Dosage"}));
    EXPECT_EQ(Scalar("SELECT Line FROM Chapters WHERE Chapter = 'Human Anatomy'"), "80");
    EXPECT_EQ(ListRows(hub.List1), (QStringList{"Human Anatomy", "Cardiology", "Dosage"}));
    // The renamed chapter stays the chosen one, with its statistics and high score.
    EXPECT_EQ(hub.List1->ListIndex(), 0);
    for (const fw::TextField* field : {hub.txtK, hub.txtChapter, hub.txtNewChapter})
        EXPECT_EQ(field->Text(), "Human Anatomy");
    EXPECT_TRUE(hub.staCount->Text().startsWith("Human Anatomy has 4 questions."))
        << hub.staCount->Text().toStdString();
    EXPECT_EQ(hub.txtLastScore->Text(), "80");
    ExpectIdle();
}

// Answering No at the confirmation leaves the database untouched and still takes the hub back to
// rest.
TEST_F(RenameTest, AnsweredNoCancelsAndChangesNothing)
{
    frmContents& hub = Hub();
    Pending("Anatomy", "Human Anatomy");
    Modal().AnswerNo();
    hub.cmdRename->Push();
    ExpectUnchanged();
    ExpectIdle();
}

// Each parameter equals an existing chapter once trimmed and compared in capitals; "anatomy" is
// the source itself in other capitals and is refused the same way.
class TakenNameTest : public RenameTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TakenNameTest, RefusesANameThatExistsInAnyCapitals)
{
    frmContents& hub = Hub();
    Pending("Anatomy", GetParam());
    Modal().AnswerYes();
    hub.cmdRename->Push();
    // Two messages are expected: the confirmation first, then the refusal.
    ASSERT_EQ(Modal().MessageTexts().size(), 2);
    // The expected text embeds the stored spelling found with the same UPPER and TRIM comparison,
    // e.g. " Cardiology " yields "Cardiology"; the double space after "named" is part of the text.
    EXPECT_EQ(Modal().MessageTexts()[1],
              "You have a chapter named  " +
                  Scalar("SELECT Chapter FROM Chapters WHERE "
                         "UPPER(Chapter) = UPPER(TRIM(?))",
                         {GetParam()}) +
                  " If you would like to merge these chapters, please click on the Merge "
                  "Button.");
    ExpectUnchanged();
    ExpectIdle();
}

INSTANTIATE_TEST_SUITE_P(Names, TakenNameTest,
                         ::testing::Values("Cardiology", "cARDIOLOGY", " Cardiology ", "anatomy"));

// One refusal that comes before any confirmation; name also becomes the generated test's name.
struct RenameRefusal {
    const char* name;
    const char* source; // "" for nothing chosen since the hub opened
    const char* destination;
    const char* message;
};

// Lets gtest print a case by its name alone.
void PrintTo(const RenameRefusal& r, std::ostream* os)
{
    *os << r.name;
}

class RenameRefusalTest : public RenameTest, public ::testing::WithParamInterface<RenameRefusal> {};

// A refusal keeps Rename pending, with the label, the button and the typed destination left in
// place so the user can correct it.
TEST_P(RenameRefusalTest, RefusesAndStaysPending)
{
    const RenameRefusal& r = GetParam();
    frmContents& hub = Hub();
    Pending(r.source, r.destination);
    Modal().AnswerYes();
    hub.cmdRename->Push();
    // Exactly one message appears: the refusal shows in place of the confirmation.
    EXPECT_EQ(Modal().MessageTexts(), QStringList{r.message});
    ExpectUnchanged();
    EXPECT_EQ(hub.lblSelect->Text(), "Rename");
    EXPECT_TRUE(hub.cmdRename->Visible());
    EXPECT_EQ(hub.txtRename->Text(), r.destination);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenameRefusalTest,
    ::testing::Values(RenameRefusal{"NoSource", "", "Human Anatomy", "Please select a chapter on the list to rename."},
                      RenameRefusal{"NoDestination", "Anatomy", "", "Please type your new chapter name in the box."},
                      RenameRefusal{"BlankDestination", "Anatomy", "   ",
                                    "Please type your new chapter name in the box."}),
    [](const ::testing::TestParamInfo<RenameRefusal>& info) { return std::string(info.param.name); });

// A MouseDown on Reset replaces the Anatomy choice with Find All, so Pending with an empty source
// leaves no listed chapter to rename.
TEST_F(RenameTest, RefusesWhenTheChoiceWasReplacedByFindAll)
{
    frmContents& hub = Hub();
    Choose("Anatomy");
    hub.Reset->Raise("MouseDown");
    Pending("", "Human Anatomy");
    // No answer is queued, since the refusal comes without a question.
    hub.cmdRename->Push();
    EXPECT_EQ(Modal().MessageTexts(), QStringList{"Please select a chapter on the list to rename."});
    ExpectUnchanged();
}

} // namespace
} // namespace hub_test
