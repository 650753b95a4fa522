#pragma once
// Steps the benchmarks take on the program's windows, as the hub takes them.
#include "contents/frm_contents.h"
#include "framework/scripted_modal.h"
#include "framework/windows.h"
#include "testwindow/frm_main.h"

#include <QString>

namespace bench_support {

// The test window opened on a chapter, or on the whole bank ("All"), as the
// hub's Load Chapter opens it (a test window opened by itself holds the whole
// bank, whatever the hub chose).
inline frmMain& OpenTheTest(const QString& chapter = QStringLiteral("All"))
{
    frmContents& hub = fw::Win<frmContents>();
    hub.ChooseChapter(chapter);
    hub.cmdLoadChapter->Push();
    return fw::Win<frmMain>();
}

// File > Exit, when the test window is open, and the closed windows let go.
inline void CloseTheTest()
{
    if (fw::IsOpen<frmMain>())
        fw::Win<frmMain>().ChooseMenu(TestWindowMenu::FileExit);
    fw::registry::FlushClosed();
}

// The sandbox answers the program's questions from this script.
inline fw::ScriptedModal& Script()
{
    return dynamic_cast<fw::ScriptedModal&>(fw::Modal());
}

} // namespace bench_support
