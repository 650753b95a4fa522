// The printouts of the printing centre that are not built yet: their buttons
// are there and do nothing.
#include "printing/frm_build.h"

void frmBuild::cmdAnswers_Action() {}
void frmBuild::cmdAnswerSheet_Action() {}
void frmBuild::cmdCorrection_Action() {}
void frmBuild::cmdPrintPictures_Action() {}
void frmBuild::cmdFlash1_Action() {}
void frmBuild::cmdFlash2_Action() {}
void frmBuild::cmdRead_Action() {}
void frmBuild::PushButton1_Action() {}
