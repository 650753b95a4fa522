#pragma once

class frmMain;

namespace printing {

// The test window's own chapter printouts on its hidden buttons cmdPrint2,
// PushButton2 and cmdPrint, which refuse the whole bank.
void AddChapterPrintProcedures(frmMain& test);

} // namespace printing
