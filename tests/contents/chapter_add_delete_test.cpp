// Adding a chapter (Add New Chapter, Save) and deleting one with its questions.
#include "tests/support/hub_fixture.h"

#include "framework/dispatch.h"

#include <QFile>

namespace hub_test {
namespace {

// The fixture's bank has three chapters holding 4, 2 and 1 questions, seven in all, which the
// delete tests count against.
class AddDeleteTest : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        WriteBank(Bank({{"Anatomy", 4}, {"Cardiology", 2}, {"Dosage", 1}}));
        // Gives Anatomy a stored 80 in Line, so a delete can be seen to take the chapter's own row
        // with it.
        ASSERT_TRUE(Db().SQLExecute("UPDATE Chapters SET Line = '80' WHERE Chapter = 'Anatomy'"));
    }

    // Goes through the hub as a user would: New opens the entry, the name is typed, and Save
    // stores it.
    void Add(const QString& name)
    {
        Hub().cmdNew->Push();
        Hub().txtNewChapter->SetText(name);
        Hub().cmdSave->Push();
    }
};

// typed is what goes in the box; stored is the name expected in the table and the list after
// trimming.
struct SaveCase {
    const char* typed;
    const char* stored;
};

// Quotes the typed text, so leading and trailing spaces show in a failing case's name.
void PrintTo(const SaveCase& c, std::ostream* os)
{
    *os << '"' << c.typed << '"';
}

class SaveTest : public AddDeleteTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveTest, StoresAndListsTheTrimmedName)
{
    frmContents& hub = Hub();
    Add(GetParam().typed);
    // The new chapter is stored and listed after the three that were already there, not sorted in
    // among them.
    EXPECT_EQ(StoredChapters(), (QStringList{"Anatomy", "Cardiology", "Dosage", GetParam().stored}));
    EXPECT_EQ(ListRows(hub.List1), (QStringList{"Anatomy", "Cardiology", "Dosage", GetParam().stored}));
    // After Save no row is selected, and the buttons return to rest: Save is off, and New, Delete
    // and the entry are on.
    EXPECT_EQ(hub.List1->ListIndex(), -1);
    EXPECT_FALSE(hub.cmdSave->Enabled());
    EXPECT_TRUE(hub.cmdNew->Enabled());
    EXPECT_TRUE(hub.cmdDelete->Enabled());
    EXPECT_TRUE(hub.txtNewChapter->Enabled());
    EXPECT_EQ(hub.lblSource->Text(), "Enter New Chapter Name Below");
    EXPECT_TRUE(Modal().Shown().empty());
    // Reloading the list from the database puts the stored name in the fourth row (index 3), so
    // the list agrees with the table.
    hub.LoadList();
    EXPECT_EQ(hub.List1->List(3), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Names, SaveTest,
                         ::testing::Values(SaveCase{"Physiology", "Physiology"},
                                           SaveCase{"  Physiology ", "Physiology"},
                                           SaveCase{"Cardiology Two", "Cardiology Two"}));

// A name empty after trimming, or one a chapter has in any capitals, is
// refused; the entry stays open for another name.
struct RefusedName {
    const char* typed;
    const char* message;
};

void PrintTo(const RefusedName& c, std::ostream* os)
{
    *os << '"' << c.typed << '"';
}

class RefusedNameTest : public AddDeleteTest, public ::testing::WithParamInterface<RefusedName> {};

TEST_P(RefusedNameTest, StoresNothingAndKeepsTheEntryOpen)
{
    frmContents& hub = Hub();
    Add(GetParam().typed);
    // Exactly one message is shown, and nothing reaches the table or the list.
    EXPECT_EQ(Modal().MessageTexts(), QStringList{GetParam().message});
    EXPECT_EQ(StoredChapters(), (QStringList{"Anatomy", "Cardiology", "Dosage"}));
    EXPECT_EQ(ListRows(hub.List1), (QStringList{"Anatomy", "Cardiology", "Dosage"}));
    // Save stays on and New stays off, and the typed text is left untrimmed in the box for another
    // try.
    EXPECT_TRUE(hub.cmdSave->Enabled());
    EXPECT_FALSE(hub.cmdNew->Enabled());
    EXPECT_EQ(hub.txtNewChapter->Text(), GetParam().typed);
}

// All three taken-name cases expect this one message, so it names the chapter as stored, whatever
// capitals or spaces were typed.
const char* const kCardiologyTaken =
    "You have a chapter named  Cardiology If you would like to merge these chapters, please click on the Merge Button.";

INSTANTIATE_TEST_SUITE_P(Names, RefusedNameTest,
                         ::testing::Values(RefusedName{"", "Please type your new chapter name in the box."},
                                           RefusedName{"   ", "Please type your new chapter name in the box."},
                                           RefusedName{"Cardiology", kCardiologyTaken},
                                           RefusedName{"cARDIOLOGY", kCardiologyTaken},
                                           RefusedName{" cardiology ", kCardiologyTaken}));

TEST_F(AddDeleteTest, SaveWithTheDatabaseGoneSaysSoAndQuits)
{
    frmContents& hub = Hub();
    hub.cmdNew->Push();
    hub.txtNewChapter->SetText("Physiology");
    // Drops the test's own connection before the file is renamed, so only the hub's route to the
    // database is left to fail.
    db_.reset();
    ASSERT_TRUE(QFile::rename(DatabasePath(), DatabasePath() + ".moved"));
    // Save now finds no database at the path the hub opened.
    hub.cmdSave->Push();
    ASSERT_EQ(Modal().MessageTexts().size(), 1);
    // Gone while the program ran: told as moved away, not as never installed.
    EXPECT_TRUE(Modal().MessageTexts().front().contains("was moved or deleted from that path while this program was "
                                                        "running"))
        << Modal().MessageTexts().front().toStdString();
    // After telling the user, the hub asks the program to quit, and the list keeps the three rows
    // it showed.
    EXPECT_TRUE(fw::QuitRequested());
    EXPECT_EQ(hub.List1->ListCount(), 3);
}

TEST_F(AddDeleteTest, DeleteAnsweredYesRemovesTheChapterItsQuestionsAndItsRow)
{
    frmContents& hub = Hub();
    Choose("Anatomy");
    Modal().AnswerYes();
    hub.cmdDelete->Push();
    // Exactly one box is shown, the confirmation, and the scripted Yes answers it.
    ASSERT_EQ(Modal().Shown().size(), 1u);
    EXPECT_EQ(Modal().Shown()[0].text,
              "Do you really want to delete chapter Anatomy? This process will remove not only the chapter, but all "
              "the questions associated with this chapter.  This process cannot be undone.");
    EXPECT_EQ(QuestionsOf("Anatomy"), 0);
    EXPECT_EQ(QuestionsOf("Cardiology"), 2);
    EXPECT_EQ(StoredChapters(), (QStringList{"Cardiology", "Dosage"}));
    // No chapter row still holds Anatomy's 80, so the chapter's row went along with its questions.
    EXPECT_EQ(CountWhere("SELECT COUNT(*) FROM Chapters WHERE Line = '80'"), 0);
    EXPECT_EQ(ListRows(hub.List1), (QStringList{"Cardiology", "Dosage"}));
    EXPECT_FALSE(hub.cmdDelete->Enabled());
    // The whole bank is chosen, with its statistics and no high score.
    EXPECT_EQ(hub.txtK->Text(), "All");
    EXPECT_EQ(hub.txtChapter->Text(), "All");
    EXPECT_FALSE(hub.cmdLoadChapter->Enabled());
    // The bank's count is now 3, from Cardiology's 2 and Dosage's 1.
    EXPECT_TRUE(hub.staCount->Text().startsWith("All has 3 questions.")) << hub.staCount->Text().toStdString();
    // With "All" chosen, no high score is shown and the percent label is hidden.
    EXPECT_EQ(hub.txtLastScore->Text(), "");
    EXPECT_FALSE(hub.lblPercent->Visible());
}

TEST_F(AddDeleteTest, DeletingOneCaseFormOfAChapterDeletesTheOneChapterThatIsListed)
{
    frmContents& hub = Hub();
    // A chapter added in other capitals is refused, so the list holds one form.
    Add("ANATOMY");
    // With the capitals form refused, only the one Anatomy row exists to delete.
    Choose("Anatomy");
    Modal().AnswerYes();
    hub.cmdDelete->Push();
    EXPECT_EQ(StoredChapters(), (QStringList{"Cardiology", "Dosage"}));
    EXPECT_EQ(ListRows(hub.List1), (QStringList{"Cardiology", "Dosage"}));
}

TEST_F(AddDeleteTest, DeleteAnsweredNoChangesNothing)
{
    frmContents& hub = Hub();
    Choose("Anatomy");
    Modal().AnswerNo();
    hub.cmdDelete->Push();
    EXPECT_EQ(QuestionsOf("Anatomy"), 4);
    // Answering No leaves all three chapters, Anatomy's four questions, and Delete still on.
    EXPECT_EQ(StoredChapters().size(), 3);
    EXPECT_EQ(hub.List1->ListCount(), 3);
    EXPECT_TRUE(hub.cmdDelete->Enabled());
}

TEST_F(AddDeleteTest, DeletingAChapterWithoutQuestionsRemovesOnlyItsRows)
{
    frmContents& hub = Hub();
    Add("Physiology");
    Choose("Physiology");
    Modal().AnswerYes();
    hub.cmdDelete->Push();
    EXPECT_EQ(StoredChapters(), (QStringList{"Anatomy", "Cardiology", "Dosage"}));
    // Still seven questions: the deleted chapter had none, so only its own row went.
    EXPECT_EQ(CountWhere("SELECT COUNT(*) FROM Questions"), 7);
}

TEST_F(AddDeleteTest, DeleteMatchesQuestionsIgnoringCapitals)
{
    // Files one Anatomy question under the chapter in capitals, to see that delete still finds it.
    ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET Chapter = 'ANATOMY' WHERE Question = 'Anatomy question 1'"));
    frmContents& hub = Hub();
    Choose("Anatomy");
    Modal().AnswerYes();
    hub.cmdDelete->Push();
    // The count matches in any capitals, so a question left under "ANATOMY" would show here.
    EXPECT_EQ(CountWhere("SELECT COUNT(*) FROM Questions WHERE UPPER(Chapter) = 'ANATOMY'"), 0);
}

// The fields that name the chapter part ways: at open, after "Find All",
// after a Save, and when the list has no selected row.
struct Disagreement {
    // name labels the case; arrange puts the hub into a state where the list's selection and the
    // chapter fields disagree.
    const char* name;
    void (*arrange)(frmContents&);
};

void PrintTo(const Disagreement& d, std::ostream* os)
{
    *os << d.name;
}

class DeleteRefusalTest : public AddDeleteTest, public ::testing::WithParamInterface<Disagreement> {};

TEST_P(DeleteRefusalTest, RefusesInsteadOfDeletingAChapterNotNamed)
{
    frmContents& hub = Hub();
    // The scripted Yes is queued before Delete, so any confirmation Delete asked for would use it
    // up.
    GetParam().arrange(hub);
    Modal().AnswerYes();
    hub.cmdDelete->Push();
    EXPECT_EQ(Modal().MessageTexts(), QStringList{"Please select a chapter on the list to delete."});
    // The Yes is still pending, so the refusal came before any confirmation.
    EXPECT_EQ(Modal().PendingAnswers(), 1) << "no question was asked";
    EXPECT_EQ(CountWhere("SELECT COUNT(*) FROM Questions"), 7);
    // At least three chapters, because the AfterSave case adds Physiology before the refusal.
    EXPECT_GE(StoredChapters().size(), 3);
}

void ChooseRow(frmContents& hub, int row)
{
    // Chooses the list row by its index rather than by chapter name.
    hub.List1->SetListIndex(row);
}

INSTANTIATE_TEST_SUITE_P(
    States, DeleteRefusalTest,
    ::testing::Values(Disagreement{"AtOpen", [](frmContents& hub) { hub.txtK->SetText("Anatomy"); }},
                      Disagreement{"AfterFindAll",
                                   [](frmContents& hub) {
                                       // Row 0 is Anatomy; Find All then moves the choice to the
                                       // whole bank.
                                       ChooseRow(hub, 0);
                                       hub.Reset->Raise("MouseDown");
                                   }},
                      Disagreement{"AfterSave",
                                   [](frmContents& hub) {
                                       // Row 1 is Cardiology; the Save that follows leaves no row
                                       // selected while the fields still hold a name.
                                       ChooseRow(hub, 1);
                                       hub.cmdNew->Push();
                                       hub.txtNewChapter->SetText("Physiology");
                                       hub.cmdSave->Push();
                                   }},
                      Disagreement{"NoRowSelected",
                                   [](frmContents& hub) {
                                       // Every chapter field says Anatomy, yet the list has no row
                                       // selected.
                                       for (auto* field : {hub.txtK, hub.txtChapter, hub.txtNewChapter})
                                           field->SetText("Anatomy");
                                   }}),
    [](const ::testing::TestParamInfo<Disagreement>& info) { return std::string(info.param.name); });

} // namespace
} // namespace hub_test
