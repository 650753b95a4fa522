// The picture window driven with the mouse and keys: the questions unlocked
// with their menu key, "Images", a picture and a video loaded and deleted,
// each read back from the question's row, and the delete buttons following
// what is attached.
#include "extras_fixture.h"

#include "editing/frm_image.h"
#include "framework/windows.h"
#include "tests/support/user_input.h"

#include <QFile>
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

    // Delete Image follows what is attached, without opening the window again.
    EXPECT_TRUE(image.cmdDelete->Enabled());
    Modal().AnswerNo();
    user::Click(image.cmdDelete);
    EXPECT_EQ(Column("Alpha question 2", "Picture"), "photo.png");
    EXPECT_TRUE(image.cmdDelete->Enabled()) << "declined: still attached";
    Modal().AnswerYes();
    user::Click(image.cmdDelete);
    EXPECT_EQ(Column("Alpha question 2", "Picture"), "");
    EXPECT_EQ(image.txtImage->Text(), "");
    EXPECT_FALSE(image.cmdDelete->Enabled());

    // Opened again on the question, nothing is attached to delete.
    user::Click(image.cmdExit);
    ASSERT_FALSE(fw::IsOpen<frmImage>());
    ASSERT_TRUE(user::Activate(test));
    user::Click(test.cmdImage);
    frmImage& again = fw::Win<frmImage>();
    ASSERT_TRUE(user::Activate(again));
    EXPECT_EQ(again.txtImage->Text(), "");
    EXPECT_FALSE(again.cmdDelete->Enabled());
}

TEST_F(PictureWindowRoad, DeleteVideoFollowsTheVideoLoadedAndDeleted)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString clip = outside.filePath("clip.avi");
    {
        QFile file(clip);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("movie frames");
    }
    frmMain& test = LoadChapterByHand(QStringLiteral("Alpha"));
    user::Key(Qt::Key_U, Qt::ControlModifier);
    user::Click(test.cmdImage);
    frmImage& image = fw::Win<frmImage>();
    ASSERT_TRUE(user::Activate(image));
    EXPECT_FALSE(image.cmdDeleteVideo->Enabled()) << "no video yet";

    Modal().AnswerFile(clip);
    user::Click(image.cmdLoadVideo);
    ASSERT_TRUE(user::Activate(image));
    EXPECT_EQ(Column("Alpha question 1", "Video"), "clip.avi");
    EXPECT_TRUE(image.cmdDeleteVideo->Enabled());
    EXPECT_FALSE(image.cmdDelete->Enabled()) << "no picture for all that";

    Modal().AnswerYes();
    user::Click(image.cmdDeleteVideo);
    EXPECT_EQ(Column("Alpha question 1", "Video"), "");
    EXPECT_FALSE(image.cmdDeleteVideo->Enabled());
}

} // namespace
} // namespace extras_test
