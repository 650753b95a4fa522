#pragma once
// The tests' hold on the test window's same-question token: a window put on
// a chapter whose questions it does not hold, and the same question read
// again, without a road of the user's.
#include "testwindow/frm_main.h"

namespace test_support {

struct SameQuestionDoor {
    static void FollowChapter(frmMain& w, const chapters::ChapterRow& chapter)
    {
        w.FollowChapter(frmMain::SameQuestionReload(), chapter);
    }
};

} // namespace test_support
