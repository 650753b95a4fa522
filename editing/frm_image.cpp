/*
 * Lets the user attach, remove and preview a picture and a video for the question on the test
 * window's card. Each button first asks CurrentQuestion for the test window, which refuses while a
 * new question is being entered or while no row is current. A chosen file is copied into its
 * folder by media_files::TakeIntoFolder. StoreName then puts the bare name in the test window's
 * mirror field and writes that one column through editing::StoreCardChanges. After a successful
 * store the test window's Update is pushed and its P or V button is shown or hidden, and
 * FollowAttached keeps the two delete buttons in step with the name fields.
 */
#include "editing/frm_image.h"

#include "db/not_saved.h"
#include "desktop/menu_bars.h"
#include "desktop/window_placement.h"
#include "editing/answer_letter_refusal.h"
#include "editing/card_write.h"
#include "editing/media_files.h"
#include "framework/dialogs.h"
#include "framework/speech.h"
#include "framework/windows.h"
#include "session/card.h"
#include "session/card_columns.h"
#include "testwindow/frm_main.h"

FW_DEFINE_CONTROLS(frmImage, FRMIMAGE_CONTROLS)

namespace {

// The window writes these two itself: Update never writes the video.
constexpr const card::CardColumn& kPictureColumn = card::Column(questions::Picture, card::kShown);
constexpr const card::CardColumn& kVideoColumn = card::Column(questions::Video, card::kShown);

// The video's path in the Video folder, or empty text when the name is no bare name or the file is
// not there.
QString TheVideo(const QString& name)
{
    return media_files::ExistingFile(media_files::Kind::Video, name);
}

} // namespace

void frmImage::Layout()
{
    SetMenuBar(&MenuBar1());
    SetSize(1084, 694);
    SetResizable(false);
    SetTitleButtons(/*closeBox=*/true, /*minimize=*/true, /*maximize=*/false);
    SetTitle(QStringLiteral("Add Images And Videos To Questions"));
    desktop::CentreOnMainScreen(*this);
}

// The names of the question shown now; a name whose file is not in its
// folder previews nothing, and can still be deleted.
void frmImage::Event_Open()
{
    // The names are copied from the test window's hidden name fields only when it is open;
    // otherwise the fields keep what they held.
    if (fw::IsOpen<frmMain>()) {
        frmMain& test = fw::Win<frmMain>();
        txtImage->SetText(test.txtImage->Text());
        txtVideo->SetText(test.txtVideo->Text());
    }
    // An empty name leaves the previous preview in place. A name whose file is missing gives a
    // null image or an empty movie path.
    if (!txtImage->Text().isEmpty())
        Canvas1->SetBackdrop(media_files::Picture(txtImage->Text()));
    if (!txtVideo->Text().isEmpty())
        mov1->SetMovie(TheVideo(txtVideo->Text()));
    FollowAttached();
}

void frmImage::FollowAttached()
{
    cmdDelete->SetEnabled(!txtImage->Text().isEmpty());
    cmdDeleteVideo->SetEnabled(!txtVideo->Text().isEmpty());
}

frmMain* frmImage::CurrentQuestion()
{
    if (fw::IsOpen<frmMain>()) {
        frmMain& test = fw::Win<frmMain>();
        // While a new question is entered the record is still the one shown
        // before New, which is no longer on the card.
        if (test.AddMode) {
            fw::MsgBox(QStringLiteral("Please save the new question with Save first."));
            return nullptr;
        }
        // A question set with no current row is refused with the message below.
        if (card::HasCurrentRow(test.Questions()))
            return &test;
    }
    fw::MsgBox(QStringLiteral("There is no question on the test window's card."));
    return nullptr;
}

bool frmImage::StoreName(frmMain& test, const card::CardColumn& column, const QString& name)
{
    // The name goes on the card, and the card's change to the question by the
    // road every write-back takes.
    fw::TextEdit* mirror = column.field(test);
    // The name is set on the card before the write, and only this column is handed to
    // StoreCardChanges.
    mirror->SetText(name);
    const editing::CardWrite write = editing::StoreCardChanges(test, {&column});
    // On failure both name fields are set back to the text the row still holds. For example, a
    // refused new picture leaves txtImage showing the old stored name.
    if (!write.stored) {
        mirror->SetText(test.Questions().Text(column.column));
        (&column == &kPictureColumn ? txtImage : txtVideo)->SetText(mirror->Text());
    }
    FollowAttached();
    // A refused answer letter gets its own message; any other failure gets the database's
    // not-saved message.
    if (write.letterRefused)
        editing::TellAnswerLetterRefused(test);
    else if (!write.stored)
        fw::TellFailure(db::NotSavedMessage(test.ZelD));
    return write.stored;
}

void frmImage::cmdLoad_Action()
{
    frmMain* test = CurrentQuestion();
    if (!test)
        return;
    // The canvas is shown again here because a Delete Image hides it.
    Canvas1->SetVisible(true);
    const QString chosen = fw::Modal().OpenFile({QStringLiteral("Choose Picture"),
                                                 media_files::Folder(media_files::Kind::Picture),
                                                 {QStringLiteral("image/jpeg (*.jpg *.jpeg)")}});
    // Cancelling the dialog copies and stores nothing.
    if (chosen.isEmpty())
        return;
    // The stored name can differ from the chosen file's. photo.jpg becomes photo (2).jpg when
    // another photo.jpg with different content is already in the folder.
    const QString name = media_files::TakeIntoFolder(media_files::Kind::Picture, chosen);
    if (name.isEmpty()) {
        fw::TellFailure(QStringLiteral("The picture could not be copied into the Pictures folder."));
        return;
    }
    txtImage->SetText(name);
    Canvas1->SetBackdrop(media_files::Picture(name));
    // On failure StoreName has already told the user.
    if (!StoreName(*test, kPictureColumn, name))
        return;
    // Update is enabled, then pushed. P is shown, then pushed, which toggles the picture overlay
    // on the test window.
    test->cmdSave2->SetEnabled(true);
    test->cmdSave2->Push();
    test->cmdPicture->SetVisible(true);
    test->cmdPicture->Push();
}

void frmImage::cmdDelete_Action()
{
    frmMain* test = CurrentQuestion();
    if (!test)
        return;
    if (fw::MsgBox(QStringLiteral("Do you really want to delete this picture? "), fw::kYesNo | fw::kQuestionIcon) !=
        fw::kYes)
        return;
    // Cleared first; a failed store writes the stored name back into it.
    txtImage->SetText(QString());
    if (!StoreName(*test, kPictureColumn, QString()))
        return;
    test->cmdSave2->SetEnabled(true);
    test->cmdSave2->Push();
    // The canvas is hidden rather than emptied, so its backdrop keeps the old picture until a
    // later load or open sets another.
    Canvas1->SetVisible(false);
    test->cmdPicture->SetVisible(false);
}

void frmImage::cmdLoadVideo_Action()
{
    frmMain* test = CurrentQuestion();
    if (!test)
        return;
    mov1->SetVisible(true);
    // No title and no file type are passed, unlike the picture dialog.
    const QString chosen =
        fw::Modal().OpenFile({QString(), media_files::Folder(media_files::Kind::Video), QStringList()});
    if (chosen.isEmpty())
        return;
    const QString name = media_files::TakeIntoFolder(media_files::Kind::Video, chosen);
    if (name.isEmpty()) {
        fw::TellFailure(QStringLiteral("The video could not be copied into the Video folder."));
        return;
    }
    txtVideo->SetText(name);
    mov1->SetMovie(TheVideo(name));
    if (!StoreName(*test, kVideoColumn, name))
        return;
    test->cmdSave2->SetEnabled(true);
    test->cmdSave2->Push();
    test->cmdVideo->SetVisible(true);
    test->cmdVideo->Push();
}

void frmImage::cmdDeleteVideo_Action()
{
    frmMain* test = CurrentQuestion();
    if (!test)
        return;
    if (fw::MsgBox(QStringLiteral("Do you really want to delete this video? "), fw::kYesNo | fw::kQuestionIcon) !=
        fw::kYes)
        return;
    txtVideo->SetText(QString());
    if (!StoreName(*test, kVideoColumn, QString()))
        return;
    test->cmdSave2->SetEnabled(true);
    test->cmdSave2->Push();
    mov1->SetVisible(false);
    test->cmdVideo->SetVisible(false);
}

// Spoken help, queued paragraph after paragraph; the same button stops it.
void frmImage::cmdRead_Action()
{
    // The caption holds the state: "Stop" means the help was started by this button.
    if (cmdRead->Caption() == QLatin1String("Stop")) {
        // A single blank is spoken with the flag set, in place of the queued help.
        fw::Speak(QStringLiteral(" "), true);
        cmdRead->SetCaption(QStringLiteral("Help"));
        return;
    }
    fw::Speak(QStringLiteral("Pictures and videos must be stored in specific folders in order for this feature to work "
                             "correctly.  Images should be stored in the pictures folder in the main application "
                             "directory.  Likewise videos are stored in the video directory of the application "
                             "folder.  If you would like to add images or videos to your questions, you must first "
                             "copy your source files to their prospective directories."),
              false);
    fw::Speak(QStringLiteral("To add a picture, click on the load image button, and select your image from the "
                             "Pictures folder.  Likewise to add a video to a question, click on the Load Video button "
                             "and select the desired file from the Videos folder"),
              false);
    fw::Speak(QStringLiteral("The image or video file name will be stored in the database and attached to the "
                             "question.  To play, click on the P button to display a picture, and the V button to "
                             "display a video on the main test page."),
              false);
    // The caption stays "Stop" after the speech ends by itself, so the next press only speaks the
    // blank and resets it to "Help".
    cmdRead->SetCaption(QStringLiteral("Stop"));
}

void frmImage::cmdExit_Action()
{
    // OK only closes: every load and delete has already been stored by its own button.
    Close();
}
