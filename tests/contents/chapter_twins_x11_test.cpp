// Deleting a chapter with the mouse while the file holds the same name in
// other capitals (left by an older program): only the row clicked goes, with
// the questions named exactly like it.
#include "tests/support/hub_fixture.h"

#include "tests/support/user_input.h"

namespace hub_test {
namespace {

namespace user = test_support::user;

// One case: the list row clicked, the spelling it deletes, the twin that must keep its 9
// questions, and the rows expected afterwards.
struct Twin {
    int row;
    const char* deleted;
    const char* kept;
    QStringList chaptersLeft;
};

void PrintTo(const Twin& t, std::ostream* os)
{
    *os << t.deleted;
}

class ChapterTwinsTest : public HubTest, public ::testing::WithParamInterface<Twin> {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        // The twins hold 9 questions each and sit at rows 0 and 2 with Botany between them, so the
        // two cases click different ends of the list.
        WriteBank(Bank({{"Earth Science", 9}, {"Botany", 2}, {"EARTH SCIENCE", 9}}));
    }
};

TEST_P(ChapterTwinsTest, DeleteChapterTakesTheClickedRowAndItsOwnQuestions)
{
    const Twin& t = GetParam();
    frmContents& hub = Hub();
    ASSERT_TRUE(user::Activate(hub));
    ASSERT_EQ(ListRows(hub.List1), (QStringList{"Earth Science", "Botany", "EARTH SCIENCE"}));
    user::ClickRow(hub.List1, t.row);
    ASSERT_EQ(hub.txtK->Text(), t.deleted);
    Modal().AnswerYes();
    user::Click(hub.cmdDelete);

    // Exactly one modal is shown, the confirmation, and it names the clicked spelling.
    ASSERT_EQ(Modal().Shown().size(), 1u);
    EXPECT_TRUE(
        Modal().Shown()[0].text.startsWith(QStringLiteral("Do you really want to delete chapter ") + t.deleted + "?"));
    EXPECT_EQ(StoredChapters(), t.chaptersLeft);
    EXPECT_EQ(QuestionsOf(t.deleted), 0);
    // The twin keeping all 9 questions shows the delete matched the name exactly, not in any
    // capitals.
    EXPECT_EQ(QuestionsOf(t.kept), 9);
    EXPECT_EQ(QuestionsOf("Botany"), 2);
    EXPECT_EQ(ListRows(hub.List1), t.chaptersLeft);
}

INSTANTIATE_TEST_SUITE_P(Twins, ChapterTwinsTest,
                         ::testing::Values(Twin{2, "EARTH SCIENCE", "Earth Science", {"Earth Science", "Botany"}},
                                           Twin{0, "Earth Science", "EARTH SCIENCE", {"Botany", "EARTH SCIENCE"}}),
                         [](const ::testing::TestParamInfo<Twin>& info) {
                             // Cases are named by the row clicked: First for row 0, Capitals for
                             // row 2.
                             return info.param.row == 0 ? "First" : "Capitals";
                         });

} // namespace
} // namespace hub_test
