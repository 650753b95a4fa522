/*
 * Hands fw::Extend, for frmMain, each editing add-on (lock, New and Save, Update, delete and
 * renumber, spelling), then lets RegisterQuestionExtras add the panel, notes, reading and media
 * ones.
 */
#include "editing/register.h"

#include "editing/delete_and_renumber.h"
#include "editing/edit_lock.h"
#include "editing/new_question.h"
#include "editing/question_extras.h"
#include "editing/question_update.h"
#include "editing/spelling_hooks.h"
#include "framework/window_extensions.h"
#include "testwindow/frm_main.h"

namespace editing {

void Register()
{
    fw::Extend<frmMain>(&AddEditLock);
    fw::Extend<frmMain>(&AddNewQuestion);
    fw::Extend<frmMain>(&AddQuestionUpdate);
    fw::Extend<frmMain>(&AddDeleteAndRenumber);
    fw::Extend<frmMain>(&AddSpellingHooks);
    RegisterQuestionExtras();
}

} // namespace editing
