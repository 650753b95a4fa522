// Return in the test window's search field runs the search and nothing more:
// the search hides the field, and the key goes on to no button of the window
// (">Next>" is one of its default buttons).
#include "clicked_roads.h"

#include "tests/support/user_input.h"

namespace session_test {
namespace {

namespace user = test_support::user;

struct Found {
    const char* typed;
    int rows;
    const char* first;
};

void PrintTo(const Found& f, std::ostream* os)
{
    *os << f.rows << " found";
}

class SearchReturn : public ClickedRoads, public ::testing::WithParamInterface<Found> {};

TEST_P(SearchReturn, ReturnRunsTheSearchAndNothingMore)
{
    const Found& f = GetParam();
    SetSetting("state", "Bypass Answer Button");
    frmMain& w = OpenTest("Alpha");
    ASSERT_TRUE(user::Activate(w));
    user::Click(w.cmdNext);
    user::Click(w.cmdNext);
    ASSERT_EQ(w.txtSet->Text(), "3");
    Modal().ClearRecord();

    Search(w, QString::fromLatin1(f.typed));

    EXPECT_TRUE(Modal().MessageTexts().isEmpty()) << Modal().MessageTexts().join(" | ").toStdString();
    EXPECT_EQ(w.Questions().RecordCount(), f.rows);
    EXPECT_EQ(w.txtQuestion->Text(), f.first);
    EXPECT_EQ(w.txtSet->Text(), "1");
    EXPECT_EQ(w.txtCount->Text(), QString::number(f.rows));
    EXPECT_FALSE(w.txtInput->Visible());
    EXPECT_TRUE(w.cmdSearch->Enabled());
    EXPECT_EQ(w.txtInput->Text(), "");
}

INSTANTIATE_TEST_SUITE_P(Matches, SearchReturn,
                         ::testing::Values(Found{"no such words", 4, "Alpha question 1"}, // back to the chapter
                                           Found{"Alpha question 3", 1, "Alpha question 3"},
                                           Found{"question", 6, "Alpha question 1"}),
                         [](const ::testing::TestParamInfo<Found>& info) {
                             return info.param.rows == 4 ? "None" : info.param.rows == 1 ? "One" : "Many";
                         });

} // namespace
} // namespace session_test
