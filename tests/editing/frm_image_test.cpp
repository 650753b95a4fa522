// The picture and video window: files chosen anywhere are copied beside the
// program and only their bare names stored on the test window's question.
#include "tests/support/selected_rows.h"
#include "extras_fixture.h"

#include "editing/frm_image.h"
#include "framework/windows.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace extras_test {
namespace {

class ImageWindow : public ExtrasTest {
protected:
    // Pressing Images is expected to open the picture window, and the window returned is the one
    // fw::Win finds.
    frmImage& OpenImageWindow(frmMain& w)
    {
        w.cmdImage->Push();
        EXPECT_TRUE(fw::IsOpen<frmImage>());
        return fw::Win<frmImage>();
    }
    // A file in a folder outside the program's.
    QString Outside(const QString& name, const QByteArray& content)
    {
        // Writes the content to a file of that name in the fixture's temporary folder and returns
        // the file's path.
        return PutFile(outside_.filePath(name), content);
    }
    QString OutsidePicture(const QString& name, const QColor& colour)
    {
        // Every picture made here is 40 by 30, which the later checks of Canvas1's size and
        // Canvas4's width depend on.
        return PutPictureFile(outside_.filePath(name), QSize(40, 30), colour);
    }
    // Lists only files, not subfolders, under the program's folder of that name; the tests use it
    // to count the copies Load makes.
    QStringList FilesIn(const QString& folder) const { return QDir(AppPath(folder)).entryList(QDir::Files); }

private:
    // Gives each test its own folder outside the program's. The folder and its files go when the
    // fixture is destroyed.
    QTemporaryDir outside_;
};

TEST_F(ImageWindow, OpensOnTheNamesOfTheShownQuestion)
{
    // The picture's bare name is stored in the row, and the video name points to no file, so the
    // two previews can be checked side by side.
    PutPictureFile("Pictures/p.png", QSize(50, 40), Qt::green);
    SetColumn("Alpha question 1", "Picture", "p.png");
    SetColumn("Alpha question 1", "Video", "missing.avi");
    frmMain& w = OpenRecorded("Alpha");
    frmImage& image = OpenImageWindow(w);
    EXPECT_EQ(image.Title(), "Add Images And Videos To Questions");
    EXPECT_EQ(image.txtImage->Text(), "p.png");
    // The preview canvas takes the picture's own size of 50 by 40.
    EXPECT_EQ(image.Canvas1->Backdrop().size(), QSize(50, 40));
    EXPECT_TRUE(image.cmdDelete->Enabled());
    // A missing file previews nothing, and can still be deleted.
    EXPECT_EQ(image.txtVideo->Text(), "missing.avi");
    // A video name with no file behind it leaves the player's movie empty, while the name still
    // shows in the text box.
    EXPECT_EQ(image.mov1->Movie(), "");
    EXPECT_TRUE(image.cmdDeleteVideo->Enabled());
}

TEST_F(ImageWindow, WithNeitherBothDeletesAreDisabled)
{
    frmMain& w = OpenRecorded("Alpha");
    frmImage& image = OpenImageWindow(w);
    EXPECT_EQ(image.txtImage->Text(), "");
    EXPECT_EQ(image.txtVideo->Text(), "");
    // When no picture is named, the preview canvas has a null backdrop, not an empty picture.
    EXPECT_TRUE(image.Canvas1->Backdrop().isNull());
    EXPECT_FALSE(image.cmdDelete->Enabled());
    EXPECT_FALSE(image.cmdDeleteVideo->Enabled());
}

TEST_F(ImageWindow, LoadImageCopiesTheFileIntoPicturesAndStoresItsBareName)
{
    const QString chosen = OutsidePicture("photo.jpg", Qt::red);
    frmMain& w = OpenRecorded("Alpha");
    frmImage& image = OpenImageWindow(w);
    Modal().AnswerFile(chosen);
    image.cmdLoad->Push();

    // Only one dialog is shown, the file chooser. It is titled "Choose Picture" and opens in the
    // program's Pictures folder.
    ASSERT_EQ(Modal().Shown().size(), 1u);
    EXPECT_EQ(Modal().Shown()[0].file.title, "Choose Picture");
    EXPECT_EQ(QDir(Modal().Shown()[0].file.startFolder), QDir(AppPath("Pictures")));
    // The copy keeps the chosen file's name and bytes, and only the bare name photo.jpg reaches
    // the row, the card and the preview.
    EXPECT_EQ(FileContent("Pictures/photo.jpg"), FileContent(chosen));
    EXPECT_EQ(Column("Alpha question 1", "Picture"), "photo.jpg");
    EXPECT_EQ(w.txtImage->Text(), "photo.jpg");
    EXPECT_EQ(image.txtImage->Text(), "photo.jpg");
    EXPECT_EQ(image.Canvas1->Backdrop().size(), QSize(40, 30));
    // Load presses the test window's Update once, and that press carries the new picture name.
    EXPECT_EQ(UpdatePresses(), (std::vector<UpdatePress>{{"", "photo.jpg", ""}}));
    // P shown and pressed: the picture over the test window.
    EXPECT_TRUE(w.cmdPicture->Visible());
    EXPECT_TRUE(w.Canvas4->Visible());
    // Canvas4's width of 40 matches the picture, so P shows the picture at its own size.
    EXPECT_EQ(w.Canvas4->Width(), 40);

    // After the test window is left and opened again, P finds the picture by its name.
    w.cmdExit->Push();
    EXPECT_FALSE(fw::IsOpen<frmImage>());
    frmMain& again = OpenTest("Alpha");
    ASSERT_TRUE(again.cmdPicture->Visible());
    again.cmdPicture->Push();
    EXPECT_TRUE(again.Canvas4->Visible());
    EXPECT_EQ(QColor(again.Canvas4->Backdrop().pixel(5, 5)), QColor(Qt::red));
}

TEST_F(ImageWindow, ANameAlreadyTakenByOtherContentGetsAFreeName)
{
    // photo.jpg and photo (2).jpg already hold other content, so the copy gets the first free
    // number in the name, photo (3).jpg. The old photo.jpg is left untouched.
    PutFile("Pictures/photo.jpg", "another picture");
    PutFile("Pictures/photo (2).jpg", "yet another");
    const QString chosen = OutsidePicture("photo.jpg", Qt::blue);
    frmMain& w = OpenRecorded("Alpha");
    frmImage& image = OpenImageWindow(w);
    Modal().AnswerFile(chosen);
    image.cmdLoad->Push();
    EXPECT_EQ(Column("Alpha question 1", "Picture"), "photo (3).jpg");
    EXPECT_EQ(FileContent("Pictures/photo (3).jpg"), FileContent(chosen));
    EXPECT_EQ(FileContent("Pictures/photo.jpg"), "another picture");

    // The same content again: the copy made before is named, no new file.
    w.cmdNext->Push();
    Modal().AnswerFile(chosen);
    image.cmdLoad->Push();
    EXPECT_EQ(Column("Alpha question 2", "Picture"), "photo (3).jpg");
    EXPECT_EQ(FilesIn("Pictures").size(), 3);
}

TEST_F(ImageWindow, AFileInsidePicturesStaysAndBlanksAroundItsNameAreNotStored)
{
    // A file already inside Pictures is stored by its name and not copied again, so Pictures keeps
    // just inside.png.
    const QString inside = PutPictureFile("Pictures/inside.png", QSize(10, 10), Qt::green);
    const QString spaced = OutsidePicture(" spaced.jpg ", Qt::green);
    frmMain& w = OpenRecorded("Alpha");
    frmImage& image = OpenImageWindow(w);
    Modal().AnswerFile(inside);
    image.cmdLoad->Push();
    EXPECT_EQ(Column("Alpha question 1", "Picture"), "inside.png");
    EXPECT_EQ(FilesIn("Pictures"), QStringList({"inside.png"}));

    // The blanks around " spaced.jpg " are trimmed, both in the stored name and in the copy's file
    // name.
    Modal().AnswerFile(spaced);
    image.cmdLoad->Push();
    EXPECT_EQ(Column("Alpha question 1", "Picture"), "spaced.jpg");
    EXPECT_EQ(w.txtImage->Text(), "spaced.jpg");
    EXPECT_EQ(FileContent("Pictures/spaced.jpg"), FileContent(spaced));
}

TEST_F(ImageWindow, ACancelledDialogWritesNothing)
{
    SetColumn("Alpha question 1", "Picture", "kept.jpg");
    frmMain& w = OpenRecorded("Alpha");
    frmImage& image = OpenImageWindow(w);
    // The canvas is hidden first to show that a cancelled Load makes it visible again.
    image.Canvas1->SetVisible(false);
    // An empty path stands for a cancelled dialog, and each Load button gets its own empty answer.
    Modal().AnswerFile("");
    image.cmdLoad->Push();
    EXPECT_TRUE(image.Canvas1->Visible());
    Modal().AnswerFile("");
    image.cmdLoadVideo->Push();
    EXPECT_EQ(Column("Alpha question 1", "Picture"), "kept.jpg");
    EXPECT_EQ(Column("Alpha question 1", "Video"), "");
    // A cancelled dialog presses no Update, and neither column changes.
    EXPECT_TRUE(UpdatePresses().empty());
}

TEST_F(ImageWindow, DeleteImageAsksAndRemovesTheNameButNotTheFile)
{
    PutPictureFile("Pictures/p.png", QSize(10, 10), Qt::green);
    SetColumn("Alpha question 1", "Picture", "p.png");
    frmMain& w = OpenRecorded("Alpha");
    frmImage& image = OpenImageWindow(w);

    // Answering No to the confirmation keeps the name in the row and in the window, and Delete
    // stays enabled.
    Modal().AnswerNo();
    image.cmdDelete->Push();
    EXPECT_EQ(Modal().MessageTexts(), QStringList({"Do you really want to delete this picture? "}));
    EXPECT_TRUE(image.cmdDelete->Enabled()) << "the picture is still attached";
    EXPECT_EQ(Column("Alpha question 1", "Picture"), "p.png");
    EXPECT_EQ(image.txtImage->Text(), "p.png");

    // After Yes the name is cleared from the row, the card and the window. The preview and P are
    // hidden, and one Update press carries empty names.
    Modal().AnswerYes();
    image.cmdDelete->Push();
    EXPECT_EQ(Column("Alpha question 1", "Picture"), "");
    EXPECT_EQ(w.txtImage->Text(), "");
    EXPECT_EQ(image.txtImage->Text(), "");
    EXPECT_FALSE(image.cmdDelete->Enabled());
    EXPECT_FALSE(image.Canvas1->Visible());
    EXPECT_FALSE(w.cmdPicture->Visible());
    EXPECT_EQ(UpdatePresses(), (std::vector<UpdatePress>{{"", "", ""}}));
    // Delete removes only the stored name; the file stays in Pictures.
    EXPECT_TRUE(QFileInfo::exists(AppPath("Pictures/p.png")));
}

TEST_F(ImageWindow, LoadAndDeleteVideo)
{
    const QString chosen = Outside("clip.avi", "movie frames");
    frmMain& w = OpenRecorded("Alpha");
    frmImage& image = OpenImageWindow(w);
    Modal().AnswerFile(chosen);
    image.cmdLoadVideo->Push();
    // The video dialog has no title and no filters, and it opens in the program's Video folder.
    EXPECT_EQ(Modal().Shown().back().file.title, "");
    EXPECT_TRUE(Modal().Shown().back().file.filters.isEmpty());
    EXPECT_EQ(QDir(Modal().Shown().back().file.startFolder), QDir(AppPath("Video")));
    EXPECT_EQ(FileContent("Video/clip.avi"), "movie frames");
    EXPECT_EQ(Column("Alpha question 1", "Video"), "clip.avi");
    EXPECT_EQ(w.txtVideo->Text(), "clip.avi");
    // The bare name is stored, but the preview player is given the full path of the copy under
    // Video.
    EXPECT_EQ(image.mov1->Movie(), AppPath("Video/clip.avi"));
    // V shown and pressed: the player holds the copy, not started.
    EXPECT_TRUE(w.cmdVideo->Visible());
    EXPECT_TRUE(w.mov1->Visible());
    EXPECT_EQ(w.mov1->Movie(), AppPath("Video/clip.avi"));
    EXPECT_FALSE(w.mov1->Playing());

    Modal().AnswerYes();
    image.cmdDeleteVideo->Push();
    EXPECT_EQ(Modal().MessageTexts(), QStringList({"Do you really want to delete this video? "}));
    EXPECT_EQ(Column("Alpha question 1", "Video"), "");
    EXPECT_EQ(w.txtVideo->Text(), "");
    EXPECT_FALSE(image.mov1->Visible());
    EXPECT_FALSE(w.cmdVideo->Visible());
    // Two Update presses, one for the load and one for the delete.
    EXPECT_EQ(UpdatePresses().size(), 2u);
}

TEST_F(ImageWindow, LoadAndDeleteRefuseWithoutACurrentQuestion)
{
    SetColumn("Alpha question 4", "Picture", "p.png");
    const QString chosen = OutsidePicture("photo.jpg", Qt::red);
    frmMain& w = OpenRecorded("Alpha");
    w.cmdLast->Push();
    frmImage& image = OpenImageWindow(w);
    // No question on the card's record any more.
    w.StartQuestions(w.ZelD.SQLSelect("SELECT * FROM Questions WHERE 0"), frmMain::QuestionSet::Other());
    Modal().AnswerFile(chosen);
    for (fw::PushButton* button : {image.cmdLoad, image.cmdDelete, image.cmdLoadVideo, image.cmdDeleteVideo}) {
        SCOPED_TRACE(button->Name().toStdString());
        // Clearing the record before each button lets the loop check each button's single refusal
        // message on its own.
        Modal().ClearRecord();
        button->Push();
        EXPECT_EQ(Modal().MessageTexts(), QStringList({"There is no question on the test window's card."}));
    }
    // The one queued file answer is never used, which shows that none of the four buttons opened a
    // dialog.
    EXPECT_EQ(Modal().PendingAnswers(), 1); // no dialog was shown
    EXPECT_EQ(Column("Alpha question 4", "Picture"), "p.png");
    // No copy is made in Pictures, the stored name stays as it was, and no Update is pressed.
    EXPECT_TRUE(FilesIn("Pictures").isEmpty());
    EXPECT_TRUE(UpdatePresses().empty());
}

TEST_F(ImageWindow, LoadAndDeleteRefuseWhileANewQuestionIsEntered)
{
    SetColumn("Alpha question 1", "Picture", "p.png");
    const QString chosen = OutsidePicture("photo.jpg", Qt::red);
    frmMain& w = OpenRecorded("Alpha");
    frmImage& image = OpenImageWindow(w);
    // AddMode is set directly to stand for a card typed after New but not yet saved.
    w.AddMode = true; // between New and Save
    Modal().AnswerFile(chosen);
    image.cmdLoad->Push();
    image.cmdDelete->Push();
    // Both Load and Delete are refused with the same message, once each.
    EXPECT_EQ(Modal().MessageTexts(),
              QStringList(
                  {"Please save the new question with Save first.", "Please save the new question with Save first."}));
    EXPECT_EQ(Modal().PendingAnswers(), 1); // no dialog was shown
    EXPECT_EQ(Column("Alpha question 1", "Picture"), "p.png");
    EXPECT_TRUE(UpdatePresses().empty());
}

TEST_F(ImageWindow, HelpSpeaksThreeParagraphsAndTheSameButtonStopsThem)
{
    frmMain& w = OpenRecorded("Alpha");
    frmImage& image = OpenImageWindow(w);
    // Help queues three paragraphs, none of them interrupting, and the button's caption turns to
    // Stop.
    image.cmdRead->Push();
    ASSERT_EQ(Speech().Calls().size(), 3u);
    for (const fw::Utterance& u : Speech().Calls())
        EXPECT_FALSE(u.interrupt);
    EXPECT_TRUE(Speech().Texts()[0].startsWith("Pictures and videos must be stored in specific folders"));
    EXPECT_TRUE(Speech().Texts()[2].endsWith("display a video on the main test page."));
    EXPECT_EQ(image.cmdRead->Caption(), "Stop");
    Speech().Clear();
    // The second press speaks a single space with interrupt set, which stops the speech, and the
    // caption goes back to Help.
    image.cmdRead->Push();
    EXPECT_EQ(Speech().Calls(), (std::vector<fw::Utterance>{{" ", true}}));
    EXPECT_EQ(image.cmdRead->Caption(), "Help");
    // OK closes the window.
    image.cmdExit->Push();
    EXPECT_FALSE(fw::IsOpen<frmImage>());
}

} // namespace
} // namespace extras_test
