/*
 * Registers the selection behaviour at start-up. Five helpers add their parts first. The test
 * window then gets searches, random tests, the multi-chapter panel and both session parts, and the
 * contents window gets tagged-set launchers.
 */
#include "selection/register.h"

#include "contents/frm_contents.h"
#include "framework/window_extensions.h"
#include "selection/multi_chapter_panel.h"
#include "selection/random_tests.h"
#include "selection/saved_sessions_panel.h"
#include "selection/search.h"
#include "selection/session_saving.h"
#include "selection/tagged_sets.h"
#include "selection/loader_registration.h"
#include "testwindow/frm_main.h"

namespace selection {

namespace {

// Searches, random tests and saved sessions on the test window.
void AddSearchesRandomTestsAndSessions(frmMain& test)
{
    AddSearch(test);
    AddRandomTests(test);
    AddMultiChapterPanel(test);
    AddSessionSaving(test);
    AddSavedSessionsPanel(test);
}

} // namespace

void Register()
{
    RegisterChapterPopup();
    RegisterMemoryDrills();
    RegisterLevelFilters();
    RegisterResume();
    RegisterMemoryClears();
    // One extension function gathers the test window's five additions, so they are all added in a
    // single step.
    fw::Extend<frmMain>(&AddSearchesRandomTestsAndSessions);
    fw::Extend<frmContents>(&AddTaggedSetLaunchers);
}

} // namespace selection
