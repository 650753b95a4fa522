// The picture window driven with the mouse and keys: the questions unlocked
// with their menu key, "Images", a picture loaded, then the window opened
// again and the picture deleted, each read back from the question's row.
#include "extras_fixture.h"

#include "editing/frm_image.h"
#include "framework/windows.h"
#include "tests/support/user_input.h"

#include <QTemporaryDir>

namespace extras_test {
namespace {

namespace user = test_support::user;

using PictureWindowRoad = ExtrasTest;

TEST_F(PictureWindowRoad, APictureChosenIsStoredOnTheQuestionShownAndDeletedAgain)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString chosen = PutPictureFile(outside.filePath("photo.png"), QSize(40, 30), Qt::red);

    frmMain& test = LoadChapterByHand(QStringLiteral("Alpha"));
    user::Click(test.cmdNext);
    ASSERT_EQ(test.txtQuestion->Text(), "Alpha question 2");

    user::Key(Qt::Key_U, Qt::ControlModifier); // Questions > Unlock Questions
    ASSERT_TRUE(test.cmdImage->Visible());
    user::Click(test.cmdImage);
    frmImage& image = fw::Win<frmImage>();
    ASSERT_TRUE(image.Visible());
    ASSERT_TRUE(user::Activate(image));

    Modal().AnswerFile(chosen);
    user::Click(image.cmdLoad);
    EXPECT_EQ(Column("Alpha question 2", "Picture"), "photo.png");
    EXPECT_EQ(Column("Alpha question 1", "Picture"), "");
    EXPECT_EQ(FileContent("Pictures/photo.png"), FileContent(chosen));
    EXPECT_EQ(image.txtImage->Text(), "photo.png");

    // Delete Image waits for the window to be opened again.
    EXPECT_FALSE(image.cmdDelete->Enabled());
    user::Click(image.cmdExit);
    ASSERT_FALSE(fw::IsOpen<frmImage>());
    ASSERT_TRUE(user::Activate(test));
    user::Click(test.cmdImage);
    frmImage& again = fw::Win<frmImage>();
    ASSERT_TRUE(user::Activate(again));
    EXPECT_EQ(again.txtImage->Text(), "photo.png");
    ASSERT_TRUE(again.cmdDelete->Enabled());
    Modal().AnswerYes();
    user::Click(again.cmdDelete);
    EXPECT_EQ(Column("Alpha question 2", "Picture"), "");
    EXPECT_EQ(again.txtImage->Text(), "");
}

} // namespace
} // namespace extras_test
