// Commit while Merge or Copy is pending, and the creation of a missing
// destination chapter.
#include "tests/support/selected_rows.h"
#include "tests/support/hub_fixture.h"

#include "framework/text.h"

namespace hub_test {
namespace {

// The fixture's bank holds Anatomy 12, Cardiology 20 and Dosage 1, 33 questions in all. Each
// transfer test queues its modal answers in the order the questions will be asked, then pushes
// Commit.
class TransferTest : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        WriteBank(Bank({{"Anatomy", 12}, {"Cardiology", 20}, {"Dosage", 1}}));
        // Anatomy and Cardiology get different Line values so a merge can be shown to leave each
        // chapter's own row as it was: 80 and 40 afterwards.
        ASSERT_TRUE(Db().SQLExecute("UPDATE Chapters SET Line = '80' WHERE Chapter = 'Anatomy'"));
        ASSERT_TRUE(Db().SQLExecute("UPDATE Chapters SET Line = '40' WHERE Chapter = 'Cardiology'"));
    }

    // Takes a pointer to one of the hub's button members, so one helper sets up Merge and Copy
    // alike. An empty source skips Choose and leaves no chapter chosen, which the refusal cases
    // rely on. The destination is typed after the push, once the pending operation shows the
    // field.
    void Pending(fw::PushButton* frmContents::*operation, const QString& source, const QString& destination)
    {
        if (!source.isEmpty())
            Choose(source);
        (Hub().*operation)->Push();
        Hub().txtRename->SetText(destination);
    }

    // No operation is pending when all three hold: the label is empty, Commit is hidden and the
    // destination field is empty.
    void ExpectIdle()
    {
        EXPECT_EQ(Hub().lblSelect->Text(), "");
        EXPECT_FALSE(Hub().cmdRename->Visible());
        EXPECT_EQ(Hub().txtRename->Text(), "");
    }

    // The offer to create a missing destination, matched word for word, with fw::CR() between its
    // two sentences.
    static QString Offer(const QString& name)
    {
        return "You have no chapter named " + name + "." + fw::CR() + "Would you like me to create it for you?";
    }
};

// ---- merge

TEST_F(TransferTest, MergeMovesEveryQuestionAndLeavesTheSourceEmptyInPlace)
{
    frmContents& hub = Hub();
    // The destination is typed in small letters but still matches Cardiology, so no offer to
    // create comes. 12 + 20 = 32 questions are then counted case-insensitively.
    Pending(&frmContents::cmdMerge, "Anatomy", "cardiology");
    Modal().AnswerYes();
    hub.cmdRename->Push();
    EXPECT_EQ(Modal().MessageTexts(), QStringList{"Do you really want to merge chapter Anatomy with cardiology? "});
    EXPECT_EQ(QuestionsOf("Anatomy"), 0);
    EXPECT_EQ(CountWhere("SELECT COUNT(*) FROM Questions WHERE UPPER(Chapter) = 'CARDIOLOGY'"), 32);
    // The emptied source keeps its Chapters row and its place, so the list still has 3 rows.
    EXPECT_EQ(StoredChapters(), (QStringList{"Anatomy", "Cardiology", "Dosage"}));
    EXPECT_EQ(Scalar("SELECT Line FROM Chapters WHERE Chapter = 'Anatomy'"), "80");
    EXPECT_EQ(Scalar("SELECT Line FROM Chapters WHERE Chapter = 'Cardiology'"), "40");
    EXPECT_TRUE(hub.List1->ListCount() == 3);
    ExpectIdle();
}

TEST_F(TransferTest, MergeAnsweredNoChangesNothingAndReturnsToIdle)
{
    frmContents& hub = Hub();
    Pending(&frmContents::cmdMerge, "Anatomy", "Cardiology");
    // A No to the merge question ends the operation and returns to idle, while a declined Copy
    // stays pending.
    Modal().AnswerNo();
    hub.cmdRename->Push();
    EXPECT_EQ(QuestionsOf("Anatomy"), 12);
    ExpectIdle();
}

TEST_F(TransferTest, MergeIntoAMissingChapterDeclinedStillMovesTheQuestionsWithoutARow)
{
    frmContents& hub = Hub();
    // Physiology is missing, so two questions come in order: No to the offer to create it, then
    // Yes to the merge.
    Pending(&frmContents::cmdMerge, "Anatomy", "Physiology");
    Modal().AnswerNo();
    Modal().AnswerYes();
    hub.cmdRename->Push();
    EXPECT_EQ(Modal().MessageTexts(),
              (QStringList{Offer("Physiology"), "Do you really want to merge chapter Anatomy with Physiology? "}));
    // The questions move anyway, but no Chapters row is written, so Physiology is not in the list.
    EXPECT_EQ(QuestionsOf("Physiology"), 12);
    EXPECT_EQ(ChapterRows("Physiology"), 0);
    EXPECT_FALSE(ListRows(hub.List1).contains("Physiology"));
    ExpectIdle();
}

TEST_F(TransferTest, MergeIntoAMissingChapterCreatesItOnceThenMerges)
{
    frmContents& hub = Hub();
    // The blanks around the name are trimmed before both questions and before the row is stored,
    // so there are 3 + 1 = 4 rows and none is untrimmed.
    Pending(&frmContents::cmdMerge, "Anatomy", "  Physiology ");
    Modal().AnswerYes(); // create it
    Modal().AnswerYes(); // merge
    hub.cmdRename->Push();
    EXPECT_EQ(Modal().MessageTexts(),
              (QStringList{Offer("Physiology"), "Do you really want to merge chapter Anatomy with Physiology? ",
                           " Chapter Physiology has been created." + fw::CR() +
                               "All Anatomy questions have been merged with Physiology questions."}));
    // Both queued answers were used, so no question went unasked.
    EXPECT_EQ(Modal().PendingAnswers(), 0);
    EXPECT_EQ(ChapterRows("Physiology"), 1);
    EXPECT_EQ(StoredChapters().size(), 4) << "no duplicate, no untrimmed row";
    EXPECT_EQ(QuestionsOf("Physiology"), 12);
    EXPECT_EQ(ListRows(hub.List1).count("Physiology"), 1);
    EXPECT_EQ(hub.txtNewChapter->Text(), "Anatomy");
    ExpectIdle();
}

// Yes to create, No to merge: the chapter row is created, but only the offer and the merge
// question are shown, with no closing message.
TEST_F(TransferTest, CreatedChapterIsNotAnnouncedAsMergedWhenTheMergeIsDeclined)
{
    frmContents& hub = Hub();
    Pending(&frmContents::cmdMerge, "Anatomy", "Physiology");
    Modal().AnswerYes(); // create it
    Modal().AnswerNo();  // but do not merge
    hub.cmdRename->Push();
    EXPECT_EQ(Modal().MessageTexts().size(), 2);
    EXPECT_EQ(ChapterRows("Physiology"), 1);
    EXPECT_EQ(QuestionsOf("Anatomy"), 12);
    ExpectIdle();
}

TEST_F(TransferTest, MergeRefusesWithoutASourceOrADestination)
{
    frmContents& hub = Hub();
    // Two refusals in a row: first no chosen source, then a destination of one blank, which counts
    // as none. The messages are matched exactly, in that order.
    Pending(&frmContents::cmdMerge, "", "Cardiology");
    hub.cmdRename->Push();
    Pending(&frmContents::cmdMerge, "Anatomy", " ");
    hub.cmdRename->Push();
    EXPECT_EQ(Modal().MessageTexts(),
              (QStringList{"Please select a chapter from the list to move questions from",
                           "Please type in your detination chapter."}));
    // After a refusal Merge stays pending, and Anatomy keeps its 12 questions.
    EXPECT_EQ(hub.lblSelect->Text(), "Merge");
    EXPECT_EQ(QuestionsOf("Anatomy"), 12);
}

// ---- copy

TEST_F(TransferTest, CopyAddsCopiesWithTheirNumbersAndWithoutTheirMemories)
{
    // Anatomy question 3 gets marks in columns a copy keeps (Remember) and in columns it drops (X,
    // Elephant, Picture).
    SetQuestion("Anatomy question 3", "X", "X");
    SetQuestion("Anatomy question 3", "Elephant", "X");
    SetQuestion("Anatomy question 3", "Remember", "X");
    SetQuestion("Anatomy question 3", "Picture", "heart.jpg");
    frmContents& hub = Hub();
    Pending(&frmContents::cmdCopy, "Anatomy", "Cardiology");
    Modal().AnswerYes();
    hub.cmdRename->Push();
    EXPECT_EQ(Modal().MessageTexts(),
              (QStringList{"Are you sure you want to copy the questions from Anatomy to Cardiology?",
                           "Mission Accomplished" + fw::CR() +
                               "All questions have been copied from Anatomy to Cardiology."}));
    // Cardiology grows from 20 to 32, and the source keeps its 12.
    EXPECT_EQ(QuestionsOf("Cardiology"), 32);
    EXPECT_EQ(QuestionsOf("Anatomy"), 12);
    db::RecordSet copy =
        test_support::Rows(Db().SQLSelect("SELECT * FROM Questions WHERE Chapter = 'Cardiology' AND Question = ?", {"Anatomy question 3"}));
    ASSERT_EQ(copy.RecordCount(), 1);
    // These columns must be equal in the copy and in the original.
    const QStringList copied = {"Answer", "QNUM", "Call", "A", "B", "C", "D", "Memo", "Remember", "Teach", "FF"};
    db::RecordSet original =
        test_support::Rows(Db().SQLSelect("SELECT * FROM Questions WHERE Chapter = 'Anatomy' AND Question = ?", {"Anatomy question 3"}));
    for (const QString& column : copied) {
        SCOPED_TRACE(column.toStdString());
        EXPECT_EQ(copy.Field(column).StringValue(), original.Field(column).StringValue());
    }
    // The copy keeps the source's QNUM, 3 for the third question, and its Remember mark.
    EXPECT_EQ(copy.Field("QNUM").StringValue(), "3");
    EXPECT_EQ(copy.Field("Remember").StringValue(), "X");
    // These columns come empty in the copy, whatever the original held.
    for (const char* column :
         {"Picture", "Video", "X", "E", "Elephant", "Snoop", "XX", "picbox", "Photo", "D_Strip1"}) {
        SCOPED_TRACE(column);
        EXPECT_EQ(copy.Field(column).StringValue(), "");
    }
    ExpectIdle();
}

TEST_F(TransferTest, CopyOfAChapterIntoItselfCopiesEachQuestionOnce)
{
    frmContents& hub = Hub();
    // Dosage has 1 question, and copying it into itself gives 2, so rows added during the copy are
    // not copied again.
    Pending(&frmContents::cmdCopy, "Dosage", "Dosage");
    Modal().AnswerYes();
    hub.cmdRename->Push();
    EXPECT_EQ(QuestionsOf("Dosage"), 2);
}

TEST_F(TransferTest, CopyDeclinedStaysPendingWithItsDestination)
{
    frmContents& hub = Hub();
    Pending(&frmContents::cmdCopy, "Anatomy", "Cardiology");
    // Declining a copy leaves Copy pending with the typed destination kept, unlike a declined
    // merge.
    Modal().AnswerNo();
    hub.cmdRename->Push();
    EXPECT_EQ(QuestionsOf("Cardiology"), 20);
    EXPECT_EQ(hub.lblSelect->Text(), "Copy");
    EXPECT_EQ(hub.txtRename->Text(), "Cardiology");
}

// One refusal case: its name names the test, and messages lists every dialog text in the order
// shown.
struct CopyRefusal {
    const char* name;
    const char* source;
    const char* destination;
    QStringList messages;
};

// Prints the case by its name in gtest's output.
void PrintTo(const CopyRefusal& c, std::ostream* os)
{
    *os << c.name;
}

class CopyRefusalTest : public TransferTest, public ::testing::WithParamInterface<CopyRefusal> {};

TEST_P(CopyRefusalTest, AsksThenRefusesAndStaysPending)
{
    const CopyRefusal& c = GetParam();
    frmContents& hub = Hub();
    Pending(&frmContents::cmdCopy, c.source, c.destination);
    // Yes to the copy question, then No to the offer to create, which only the missing-destination
    // case asks. The other cases leave it unused.
    Modal().AnswerYes();
    Modal().AnswerNo(); // to an offer to create, if one comes
    hub.cmdRename->Push();
    EXPECT_EQ(Modal().MessageTexts(), c.messages);
    // Nothing was copied or created: still 33 questions and 3 chapters.
    EXPECT_EQ(CountWhere("SELECT COUNT(*) FROM Questions"), 33);
    EXPECT_EQ(StoredChapters().size(), 3);
    EXPECT_EQ(hub.lblSelect->Text(), "Copy");
    EXPECT_EQ(hub.txtRename->Text(), c.destination);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CopyRefusalTest,
    ::testing::Values(CopyRefusal{"NoDestination",
                                  "Anatomy",
                                  "",
                                  {"Are you sure you want to copy the questions from Anatomy to ?",
                                   "Please type in your detination chapter."}},
                      CopyRefusal{"NoSource",
                                  "",
                                  "Cardiology",
                                  {"Are you sure you want to copy the questions from All to Cardiology?",
                                   "Please select a chapter on the list to copy."}},
                      CopyRefusal{"MissingDestinationDeclined",
                                  "Anatomy",
                                  "Physiology",
                                  {"Are you sure you want to copy the questions from Anatomy to Physiology?",
                                   "You have no chapter named Physiology." + fw::CR() +
                                       "Would you like me to create it for you?"}}),
    [](const ::testing::TestParamInfo<CopyRefusal>& info) { return std::string(info.param.name); });

TEST_F(TransferTest, CopyIntoAMissingChapterCreatesItThenCopies)
{
    frmContents& hub = Hub();
    // The leading blank is trimmed. The three answers are Yes to copy, Yes to create, and Yes to
    // the copy question asked again after the creation.
    Pending(&frmContents::cmdCopy, "Dosage", " Physiology");
    Modal().AnswerYes(); // copy?
    Modal().AnswerYes(); // create it
    Modal().AnswerYes(); // copy? asked again
    hub.cmdRename->Push();
    EXPECT_EQ(
        Modal().MessageTexts(),
        (QStringList{"Are you sure you want to copy the questions from Dosage to Physiology?", Offer("Physiology"),
                     "Are you sure you want to copy the questions from Dosage to Physiology?",
                     "Mission Accomplished" + fw::CR() + "All questions have been copied from Dosage to Physiology.",
                     " Chapter Physiology has been created." + fw::CR() +
                         "All Dosage questions have been copied to Physiology"}));
    EXPECT_EQ(ChapterRows("Physiology"), 1);
    // Dosage's 1 question is copied, and Dosage still has 1.
    EXPECT_EQ(QuestionsOf("Physiology"), 1);
    EXPECT_EQ(QuestionsOf("Dosage"), 1);
    ExpectIdle();
}

TEST_F(TransferTest, CreatedChapterIsNotAnnouncedAsFilledWhenTheCopyIsDeclined)
{
    frmContents& hub = Hub();
    Pending(&frmContents::cmdCopy, "Dosage", "Physiology");
    // Yes to copy, Yes to create, No to the second copy question: three messages, an empty created
    // chapter, and Copy still pending.
    Modal().AnswerYes();
    Modal().AnswerYes();
    Modal().AnswerNo();
    hub.cmdRename->Push();
    EXPECT_EQ(Modal().MessageTexts().size(), 3);
    EXPECT_EQ(ChapterRows("Physiology"), 1);
    EXPECT_EQ(QuestionsOf("Physiology"), 0);
    EXPECT_EQ(hub.lblSelect->Text(), "Copy");
}

// ---- names beyond ASCII, in other capitals

TEST_F(HubTest, NonAsciiNamesAreMatchedInAnyCapitalsByEveryOperation)
{
    // Ärzte 3, Öl Übungen 2, Anatomy 1.
    WriteBank(Bank({{"Ärzte", 3}, {"Öl Übungen", 2}, {"Anatomy", 1}}));
    // The questions carry their chapter names in small letters.
    ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET Chapter = ? WHERE Chapter = ?", {"ärzte", "Ärzte"}));
    // The questions now carry lower-case names, so each match must fold Ä, Ö and Ü.
    ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET Chapter = ? WHERE Chapter = ?", {"öl übungen", "Öl Übungen"}));
    frmContents& hub = Hub();

    // Merge into the existing chapter typed in small letters: no offer to create it.
    Choose("Ärzte");
    hub.cmdMerge->Push();
    hub.txtRename->SetText("öl übungen");
    Modal().AnswerYes();
    hub.cmdRename->Push();
    EXPECT_EQ(Modal().MessageTexts(), QStringList{"Do you really want to merge chapter Ärzte with öl übungen? "});
    // 3 + 2 = 5 questions, counted with UPPER on both sides.
    EXPECT_EQ(CountWhere("SELECT COUNT(*) FROM Questions WHERE UPPER(Chapter) = UPPER(?)", {"Öl Übungen"}), 5);

    // Rename it to a name that exists in other capitals: refused.
    Modal().ClearRecord();
    Choose("Öl Übungen");
    hub.cmdInput->Push();
    hub.txtRename->SetText("ÄRZTE");
    Modal().AnswerYes();
    hub.cmdRename->Push();
    // The rename question, then the refusal naming the existing chapter.
    ASSERT_EQ(Modal().MessageTexts().size(), 2);
    EXPECT_TRUE(Modal().MessageTexts()[1].startsWith("You have a chapter named  Ärzte If"));

    // Rename to a new name: every question moves, whatever its capitals.
    Choose("Öl Übungen");
    hub.cmdInput->Push();
    hub.txtRename->SetText("Übungen");
    Modal().AnswerYes();
    hub.cmdRename->Push();
    // All 5 questions move whatever their capitals, and the renamed chapter keeps its place in the
    // stored order.
    EXPECT_EQ(QuestionsOf("Übungen"), 5);
    EXPECT_EQ(StoredChapters(), (QStringList{"Ärzte", "Übungen", "Anatomy"}));
}

// ---- a chapter whose name reads like SQL

TEST_F(HubTest, ChapterNamedLikeSqlIsDeletedRenamedAndCopiedAsItself)
{
    // A name with quotes that would change a query's meaning if spliced into the SQL text.
    const QString odd = "x' OR '1'='1";
    WriteBank(Bank({{"Anatomy", 3}, {odd, 2}, {"Cardiology", 1}}));
    frmContents& hub = Hub();

    Choose(odd);
    hub.cmdCopy->Push();
    hub.txtRename->SetText("Cardiology");
    Modal().AnswerYes();
    hub.cmdRename->Push();
    // Cardiology goes from 1 to 3 with the 2 copies, and Anatomy's 3 are untouched.
    EXPECT_EQ(QuestionsOf("Cardiology"), 3);
    EXPECT_EQ(QuestionsOf("Anatomy"), 3);

    Choose(odd);
    hub.cmdInput->Push();
    hub.txtRename->SetText("y' OR 'a'='a");
    Modal().AnswerYes();
    hub.cmdRename->Push();
    EXPECT_EQ(QuestionsOf("y' OR 'a'='a"), 2);
    // The rename keeps the chapter's place between Anatomy and Cardiology.
    EXPECT_EQ(StoredChapters(), (QStringList{"Anatomy", "y' OR 'a'='a", "Cardiology"}));

    Choose("y' OR 'a'='a");
    // The Yes is queued before Delete, which asks its question at once.
    Modal().AnswerYes();
    hub.cmdDelete->Push();
    EXPECT_EQ(StoredChapters(), (QStringList{"Anatomy", "Cardiology"}));
    // 6 questions remain, Anatomy's 3 and Cardiology's 3, so only the deleted chapter's 2 were
    // removed.
    EXPECT_EQ(CountWhere("SELECT COUNT(*) FROM Questions"), 6);
    EXPECT_EQ(QuestionsOf("Anatomy"), 3);
}

} // namespace
} // namespace hub_test
