// The teach text, the copy panel and the picture window with the test
// window's own "Update": what ends up stored in the question's row.
#include "tests/support/selected_rows.h"
#include "extras_fixture.h"

#include "editing/frm_image.h"
#include "editing/frm_teach.h"
#include "framework/windows.h"

#include <QTemporaryDir>

namespace extras_test {
namespace {

using StoredExtras = ExtrasTest;

// The teach text goes to the row of the question the card shows: Next moves the card to question
// 2, so question 2's row gets the text and question 1's stays empty.
TEST_F(StoredExtras, TheTeachWindowsTextIsStoredInTheShownQuestion)
{
    frmMain& w = OpenTest("Alpha");
    w.cmdNext->Push();
    w.cmdTeach->Push();
    fw::Win<frmTeach>().txtTeach->SetText("Listen: the mantle lies below the crust.");
    fw::Win<frmTeach>().cmdSave->Push();
    EXPECT_EQ(Column("Alpha question 2", "Teach"), "Listen: the mantle lies below the crust.");
    EXPECT_EQ(Column("Alpha question 1", "Teach"), "");
    // Back on the same question, its teach text and T with it.
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 2");
    // T shows because the saved teach text is not empty, and reopening Teach loads that text back
    // from the card.
    EXPECT_TRUE(w.cmdTeach2->Visible());
    w.cmdTeach->Push();
    EXPECT_EQ(fw::Win<frmTeach>().txtTeach->Text(), "Listen: the mantle lies below the crust.");
}

TEST_F(StoredExtras, CopyStoresTheNotesSelectionAsTheTeachText)
{
    frmMain& w = OpenTest("Alpha");
    w.txtNotes->SetText("Alpha question 1 memo");
    // Start 6 with length 10 in "Alpha question 1 memo" selects the characters "question 1", which
    // Copy stores as the teach text.
    w.txtNotes->SetSelStart(6);
    w.txtNotes->SetSelLength(10);
    w.cmdCopy->Push();
    EXPECT_EQ(Column("Alpha question 1", "Teach"), "question 1");
}

TEST_F(StoredExtras, AddStoresTheCardsEditInTheSourceQuestionToo)
{
    frmMain& w = OpenTest("Alpha");
    w.cmdTransfer->Push();
    // Index 1 of the transfer list picks Beta as the chapter the card is added to.
    w.List1->SetListIndex(1); // Beta
    w.txtQuestion->SetText("Alpha question 1, reworded");
    w.cmdAdd->Push();
    // The copy is found by its chapter, Beta, and its number, 3, and it carries the reworded
    // question text.
    EXPECT_EQ(test_support::Rows(Db().SQLSelect("SELECT Question FROM Questions WHERE Chapter = 'Beta' AND QNUM = '3'"))
                  .IdxField(1)
                  .StringValue(),
              "Alpha question 1, reworded");
    // The reworded text is also stored in the source row, and that row stays in Alpha.
    EXPECT_EQ(Column("Alpha question 1, reworded", "Chapter"), "Alpha");
}

TEST_F(StoredExtras, APictureLoadedSurvivesTheUpdateAndAReopening)
{
    QTemporaryDir outside;
    // The picture is 30 by 20 and sits in a temporary folder outside the program's folder, so Load
    // has to copy it.
    const QString chosen = PutPictureFile(outside.filePath("chosen.jpg"), QSize(30, 20), Qt::yellow);
    frmMain& w = OpenTest("Alpha");
    w.cmdLast->Push();
    w.cmdImage->Push();
    // AnswerFile queues the path that the next file dialog returns, so no real dialog is needed.
    Modal().AnswerFile(chosen);
    fw::Win<frmImage>().cmdLoad->Push();
    EXPECT_EQ(Column("Alpha question 4", "Picture"), "chosen.jpg");
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 4");
    EXPECT_TRUE(w.Canvas4->Visible());

    // Exit and a fresh OpenTest make the reopened window find the picture again by its stored name
    // alone; pixel (3, 3) lies inside the 30 by 20 picture.
    w.cmdExit->Push();
    frmMain& again = OpenTest("Alpha");
    again.cmdLast->Push();
    ASSERT_TRUE(again.cmdPicture->Visible());
    again.cmdPicture->Push();
    EXPECT_EQ(QColor(again.Canvas4->Backdrop().pixel(3, 3)), QColor(Qt::yellow));
}

} // namespace
} // namespace extras_test
