// "P" shows the question's picture over the window's top left corner, "V"
// opens its video in the movie player there; both close again on a second
// press. "Images" opens the window that attaches and removes the files.
#include "editing/frm_image.h"
#include "editing/media_files.h"
#include "editing/question_extras.h"
#include "framework/events.h"
#include "framework/windows.h"
#include "testwindow/frm_main.h"

namespace editing {

namespace {

// At its full size, not scaled. A name that gives no picture (missing,
// unreadable, or no bare name) draws nothing: the overlay hides again.
void TogglePicture(frmMain& w)
{
    if (w.Canvas4->Visible()) {
        w.Canvas4->SetVisible(false);
        return;
    }
    w.Canvas4->SetTop(0);
    w.Canvas4->SetLeft(0);
    w.Canvas4->SetVisible(true);
    const QImage picture = media_files::Picture(w.txtImage->Text());
    if (picture.isNull()) {
        w.Canvas4->SetBackdrop(QImage());
        w.Canvas4->SetVisible(false);
        return;
    }
    w.Canvas4->SetWidth(picture.width());
    w.Canvas4->SetHeight(picture.height());
    w.Canvas4->SetBackdrop(picture);
}

// Opened, not started: the user plays it with the player's controls. A
// name that gives no file leaves the player empty. Closing shows the
// question again from its row, so the card drops unsaved edits.
void ToggleVideo(frmMain& w)
{
    if (w.mov1->Visible()) {
        w.mov1->Stop();
        w.mov1->SetHeight(1);
        w.mov1->SetWidth(1);
        w.mov1->SetVisible(false);
        w.Refresh();
        w.cmb1->SetFocus();
        w.UpdateDisplay();
        w.cmdVideo->SetFocus();
        return;
    }
    w.mov1->SetVisible(true);
    w.mov1->SetMovie(media_files::ExistingFile(media_files::Kind::Video, w.txtVideo->Text()));
}

void ShowImageWindow(frmMain&)
{
    fw::Win<frmImage>().Show();
}

} // namespace

void AddMediaButtons(frmMain& test)
{
    test.On(frmMain::cmdPicture_Action, [&test] { TogglePicture(test); });
    test.On(frmMain::cmdVideo_Action, [&test] { ToggleVideo(test); });
    test.On(frmMain::cmdImage_Action, [&test] { ShowImageWindow(test); });
    test.On(frmMain::Canvas4_MouseDown, [&test](fw::EventArgs&) {
        test.Canvas4->SetVisible(false);
        return false;
    });
}

} // namespace editing
