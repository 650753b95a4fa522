// Every road that clears the answered marks (a new test, a new test from the
// chapter pop-up, File > Exit, and leaving from outside) leaves none marked,
// also a mark another tool left as NULL or as a blank (the pop-up: the marks
// of the test's answers), and writes only the rows that were marked.
#include "tests/support/selected_rows.h"
#include "tests/support/session_fixture.h"
#include "tests/support/test_steps.h"
#include "tests/support/database_files.h"

#include "framework/windows.h"
#include "session/end_from_outside.h"
#include "tests/support/layout_change.h"

namespace session_test {
namespace {

enum class Road { kNewTest, kChapterPopup, kExit, kLeavingFromOutside };

struct MarksClearingRoad {
    const char* name;
    Road road;
};

void PrintTo(const MarksClearingRoad& road, std::ostream* os)
{
    *os << road.name;
}

class MarksClearing : public SessionTest, public ::testing::WithParamInterface<MarksClearingRoad> {
protected:
    void TearDown() override
    {
        end_from_outside::Forget();
        SessionTest::TearDown();
    }

    void ChoosePopupRow(frmMain& w, const QString& row)
    {
        for (int i = 0; i < w.cmb1->ListCount(); ++i)
            if (w.cmb1->List(i) == row) {
                w.cmb1->SetListIndex(i);
                return;
            }
        ADD_FAILURE() << "no row " << row.toStdString();
    }
};

TEST_P(MarksClearing, LeavesEveryMarkEmptyWritingOnlyTheMarkedRows)
{
    const Road road = GetParam().road;
    SetSetting("state", "Bypass Answer Button");
    frmMain* w = road == Road::kNewTest ? nullptr : &OpenTest("Alpha");
    if (road == Road::kChapterPopup || road == Road::kExit) {
        // A running test's marks are its answers: leaving clears those it
        // wrote, by their rows (marks another tool left are cleared as the
        // next test opens, ANewTest).
        for (const char letter : {'A', 'B', 'C'}) {
            Pick(*w, letter);
            w->cmdNext->Push();
            Wait(1);
        }
        ASSERT_EQ(MarkedCount(), 3);
    } else {
        ASSERT_TRUE(test_support::AsAnotherProgram(Db().DatabaseFile(),
                                                   "UPDATE Mark SET XX = CASE ID WHEN 1 THEN 'X' WHEN 2 THEN NULL "
                                                   "WHEN 3 THEN ' ' ELSE '' END"));
    }
    ASSERT_TRUE(test_support::ChangeLayout(Db().DatabaseFile(), "CREATE TABLE MarkWrites (ID)"));
    ASSERT_TRUE(test_support::AsAnotherProgram(Db().DatabaseFile(),
                                               "CREATE TRIGGER CountMarkWrites AFTER UPDATE OF XX ON Mark "
                                               "BEGIN INSERT INTO MarkWrites VALUES (NEW.ID); END"));

    switch (road) {
    case Road::kNewTest: OpenTest("Alpha"); break;
    case Road::kChapterPopup: ChoosePopupRow(*w, "Beta"); break;
    case Road::kExit:
        w->cmdExit->Push();
        fw::registry::FlushClosed();
        break;
    case Road::kLeavingFromOutside:
        end_from_outside::Note();
        ASSERT_TRUE(end_from_outside::StoreNoted(/*clearMarks=*/true));
        break;
    }

    EXPECT_EQ(test_support::Rows(Db().SQLSelect("SELECT COUNT(*) FROM Mark WHERE XX IS NOT ''")).IdxField(1).StringValue(), "0");
    // The pop-up files the session it replaces, its marks kept, before it
    // clears them: the same rows, written more than once.
    const QString written = road == Road::kChapterPopup
        ? "SELECT group_concat(ID) FROM (SELECT DISTINCT ID FROM MarkWrites ORDER BY ID)"
        : "SELECT group_concat(ID) FROM (SELECT ID FROM MarkWrites ORDER BY ID)";
    EXPECT_EQ(test_support::Rows(Db().SQLSelect(written))
                  .IdxField(1)
                  .StringValue()
                  .toStdString(),
              "1,2,3")
        << "the rows written";
}

INSTANTIATE_TEST_SUITE_P(Roads, MarksClearing,
                         ::testing::Values(MarksClearingRoad{"ANewTest", Road::kNewTest},
                                           MarksClearingRoad{"TheChapterPopup", Road::kChapterPopup},
                                           MarksClearingRoad{"FileExit", Road::kExit},
                                           MarksClearingRoad{"LeavingFromOutside", Road::kLeavingFromOutside}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace session_test
