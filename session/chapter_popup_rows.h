#pragma once
// The rows of the test window's chapter pop-up below its heading.

class frmMain;

namespace chapter_popup_rows {

// One row per Chapters row, in table order, each tagged with its rowid
// (names may have twins). Rows already there below the heading are replaced;
// the heading stays, and so does the chosen row when it is the heading. False,
// with the user told, when the chapters cannot be read (the rows are then
// left as they were).
bool Fill(frmMain& w);

} // namespace chapter_popup_rows
