// The test window's door to the settings row.
#include "testwindow/frm_main.h"

db::Selected frmMain::SelectSettings()
{
    const db::Selected selected = settings_row::Select(ZelD);
    // Refused: rs2 stays as it was, and the caller tells why from the answer.
    (void)selected.Into(rs2);
    return selected;
}
