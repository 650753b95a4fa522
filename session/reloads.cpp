// Reading the test's questions afresh, and standing on one position of them.
// Whatever the set, the question cursor rs, the marks cursor wq, txtSet and
// the progress bar name the same question, and none of them passes the last row.
#include "framework/text.h"
#include "session/marks_cursor.h"
#include "session/test_queries.h"
#include "testwindow/frm_main.h"

#include <algorithm>

void frmMain::ReloadChapter()
{
    rs = test_queries::SelectChapter(ZelD, txtK->Text());
    testedChapter = txtK->Text();
    ShowPosition(1);
}

void frmMain::ReloadDatabase()
{
    if (test_queries::IsWholeBank(txtK->Text())) {
        rs = test_queries::SelectWholeBank(ZelD);
        testedChapter = txtK->Text();
        ShowPosition(1);
    } else {
        ReloadChapter();
    }
}

void frmMain::ShowPosition(int position)
{
    const int rows = rs.RecordCount();
    position = std::clamp(position, 1, std::max(1, rows));

    rs.MoveFirst();
    for (int p = 1; p < position; ++p)
        rs.MoveNext();
    wq.MoveFirst();
    marks_cursor::Step(wq, 1, position);

    SetCardPosition(position);
    ProgressBar1->SetMaximum(rows);
    ProgressBar1->SetValue(position);
    UpdateDisplay();
}
