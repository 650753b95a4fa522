// The lines testwindow/TEST_WINDOW.md shows, as a feature's extension
// function holds them, with the feature's own functions they call.
#include "framework/events.h"
#include "testwindow/frm_main.h"

void ShowPrintingCentre(frmMain& test);
bool SearchFieldKey(frmMain& test, fw::EventArgs& e);
void AskForCount(const char* trace);

void AddX(frmMain& test)
{
#include "handlers.inc"
}
