// The test window's connection, and the record sets that write through it.
#include "testwindow/frm_main.h"

void frmMain::UseConnection(db::Database fresh)
{
    ZelD = std::move(fresh);
    // A set read from another file stays where it is: its rows' keys mean
    // nothing in this one.
    for (db::RecordSet* set : {&rs_, &rs2, &xc, &cl, &wq_})
        set->BindTo(ZelD);
}
