#pragma once
// The tests' hold on the session's counts: a test window whose session has
// counted so much, arranged without answering, and shown as the window shows
// them. The program has no such road: only answers and stored sessions count.
// Defined in zeltmark_test_session_counts, a library only tests link.
#include "session/session_owner.h"
#include "testwindow/frm_main.h"

#include <optional>

namespace test_support {

struct ArrangedCounts {
    std::optional<int> right = std::nullopt;
    std::optional<int> wrong = std::nullopt;
    std::optional<int> answered = std::nullopt;
    std::optional<int> score = std::nullopt;
};

struct SessionCountsDoor {
    using Counts = ArrangedCounts;
    static void Set(frmMain& w, const Counts& counts) { TestSession::ArrangeForTests(w, counts); }
};

} // namespace test_support
