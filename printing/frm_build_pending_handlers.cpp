// The printouts of the printing centre that are not built yet: their buttons
// are there and do nothing.
#include "printing/frm_build.h"

void frmBuild::cmdFlash1_Action() {}
void frmBuild::cmdFlash2_Action() {}
void frmBuild::cmdRead_Action() {}
