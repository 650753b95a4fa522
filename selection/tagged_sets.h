#pragma once

class frmContents;
class frmMain;

// The questions whose notes carry a tag: updated ("CodeRQ"), new ("NTQ") and
// scenario questions ("SCQ"). Each replaces the test's questions and stands
// on the first; a set without questions leaves a blank card.
namespace selection {

void FindChange(frmMain& test);
void FindNew(frmMain& test);
void FindScene(frmMain& test);

// The hub's hidden buttons that show the test window and load a tagged set.
void AddTaggedSetLaunchers(frmContents& hub);

} // namespace selection
