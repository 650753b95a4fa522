// A chapter row is its row: clicked in the hub's list, a chapter whose name
// has a twin in other capitals (left by an older program) is renamed, copied,
// merged, deleted and counted as its own row with the questions named
// exactly like it; a chapter without a twin keeps every question of its
// name in any capitals.
#include "tests/support/hub_fixture.h"
#include "tests/support/teardown_door.h"
#include "framework/windows.h"

#include "tests/support/user_input.h"

#include <functional>

namespace hub_test {
namespace {

namespace user = test_support::user;

// The file: "EARTH SCIENCE" (2 questions) listed before its twin
// "Earth Science" (16); "Botany" without a twin, one of its 3 questions
// named "BOTANY"; "Zoology" (1), the destination of copies and merges.
struct Source {
    int row;
    const char* name;
    int own;          // the row's questions
    const char* twin; // "" without one
    int twinOwn;
};

void PrintTo(const Source& s, std::ostream* os)
{
    *os << s.name;
}

const Source kSources[] = {
    {0, "EARTH SCIENCE", 2, "Earth Science", 16},
    {1, "Earth Science", 16, "EARTH SCIENCE", 2},
    {2, "Botany", 3, "", 0},
};

struct Operation {
    const char* name;
    // The clicks after the source row's, answering Yes to the one question.
    std::function<void(frmContents&)> clicks;
    bool asks;
    // Where the source's questions are afterwards: its own name, the new
    // name, Zoology (beside its 1).
    int leftInSource; // -1: as many as it had
    int inAtlas;
    int inZoology; // beyond Zoology's own
    bool rowRenamed;
    bool rowDeleted;
};

void PrintTo(const Operation& o, std::ostream* os)
{
    *os << o.name;
}

void Pending(frmContents& hub, fw::PushButton* operation, const QString& destination)
{
    user::Click(operation);
    ASSERT_TRUE(user::HasFocus(hub.txtRename));
    user::Type(destination);
    user::Click(hub.cmdRename);
}

const Operation kOperations[] = {
    {"Statistics", [](frmContents&) {}, false, -1, 0, 0, false, false},
    {"Rename", [](frmContents& hub) { Pending(hub, hub.cmdInput, "Atlas Twin"); }, true, 0, 1, 0, true, false},
    {"Copy", [](frmContents& hub) { Pending(hub, hub.cmdCopy, "Zoology"); }, true, -1, 0, 1, false, false},
    {"Merge", [](frmContents& hub) { Pending(hub, hub.cmdMerge, "Zoology"); }, true, 0, 0, 1, false, false},
    {"Delete", [](frmContents& hub) { user::Click(hub.cmdDelete); }, true, 0, 0, 0, false, true},
};

class ChapterRowsTest : public HubTest, public ::testing::WithParamInterface<std::tuple<Source, Operation>> {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        WriteBank(Bank({{"EARTH SCIENCE", 2}, {"Earth Science", 16}, {"Botany", 3}, {"Zoology", 1}}));
        ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET Chapter = 'BOTANY' WHERE _rowid_ = "
                                    "(SELECT MIN(_rowid_) FROM Questions WHERE Chapter = 'Botany')"));
    }

    // The questions of a row's name: exactly named with a twin, in any capitals without.
    int QuestionsOfRow(const Source& s)
    {
        return *s.twin ? QuestionsOf(s.name)
                       : CountWhere("SELECT COUNT(*) FROM Questions WHERE UPPER(Chapter) = ?",
                                    {QString::fromLatin1(s.name).toUpper()});
    }
};

TEST_P(ChapterRowsTest, TheClickedRowAndItsOwnQuestions)
{
    const auto& [s, o] = GetParam();
    frmContents& hub = Hub();
    ASSERT_TRUE(user::Activate(hub));
    ASSERT_EQ(ListRows(hub.List1), (QStringList{"EARTH SCIENCE", "Earth Science", "Botany", "Zoology"}));
    user::ClickRow(hub.List1, s.row);
    ASSERT_EQ(hub.txtK->Text(), s.name);
    EXPECT_TRUE(hub.staCount->Text().startsWith(QStringLiteral("%1 has %2 questions.").arg(s.name).arg(s.own)))
        << hub.staCount->Text().toStdString();
    const int sourceBefore = QuestionsOfRow(s);
    ASSERT_EQ(sourceBefore, s.own);

    Modal().ClearRecord();
    if (o.asks)
        Modal().AnswerYes();
    o.clicks(hub);
    EXPECT_EQ(Modal().PendingAnswers(), 0);
    EXPECT_EQ(Modal().UnansweredCount(), 0);

    EXPECT_EQ(QuestionsOfRow(s), o.leftInSource < 0 ? s.own : o.leftInSource);
    EXPECT_EQ(QuestionsOf("Atlas Twin"), o.inAtlas * s.own);
    EXPECT_EQ(QuestionsOf("Zoology"), 1 + o.inZoology * s.own);
    if (*s.twin) {
        EXPECT_EQ(QuestionsOf(s.twin), s.twinOwn) << "the twin keeps its questions";
    }
    QStringList rows{"EARTH SCIENCE", "Earth Science", "Botany", "Zoology"};
    if (o.rowRenamed)
        rows[s.row] = "Atlas Twin";
    if (o.rowDeleted)
        rows.removeAt(s.row);
    EXPECT_EQ(StoredChapters(), rows) << "the clicked row, and no other";
    if (*s.twin && !o.rowDeleted) {
        // Chosen again, the twin and the source count what they hold now.
        user::ClickRow(hub.List1, user::RowOf(hub.List1, s.twin));
        EXPECT_TRUE(hub.staCount->Text().startsWith(QStringLiteral("%1 has %2 questions.").arg(s.twin).arg(s.twinOwn)))
            << hub.staCount->Text().toStdString();
    }
}

// Load Chapter tests the questions the statistics counted for the row.
class ChapterRowLoadTest : public ChapterRowsTest {};

TEST_P(ChapterRowLoadTest, LoadChapterTestsTheRowsOwnQuestions)
{
    const Source& s = std::get<0>(GetParam());
    frmContents& hub = Hub();
    ASSERT_TRUE(user::Activate(hub));
    user::ClickRow(hub.List1, s.row);
    ASSERT_EQ(hub.txtK->Text(), s.name);
    user::Click(hub.cmdLoadChapter);
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    frmMain& w = TestWindow();
    EXPECT_EQ(w.LoadedCount(), s.own);
    EXPECT_EQ(w.Questions().RecordCount(), s.own);
    test_support::TeardownDoor::Close(w);
}

// A destination typed in another spelling of an existing chapter lands in
// that chapter's row, as the row spells it; with twins, a spelling of
// neither is refused, naming the spellings there are, and nothing moves.
// Never does a copy take a spelling that no row counts as its own.
struct Destination {
    const char* typed;
    const char* landsIn; // "": refused
};

const Destination kDestinations[] = {
    {"BOTANY", "Botany"},
    {"botany", "Botany"},
    {"Earth Science", "Earth Science"},
    {"EARTH SCIENCE", "EARTH SCIENCE"},
    {"earth science", ""},
};

class ChapterDestinationTest : public ChapterRowsTest {
protected:
    // Questions no chapter row counts: of a spelling that neither is a row's
    // nor, without a twin, the name of one in other capitals.
    int QuestionsOfNoRow()
    {
        return CountWhere("SELECT COUNT(*) FROM Questions WHERE Chapter NOT IN (SELECT Chapter FROM Chapters) AND "
                          "UPPER(Chapter) NOT IN (SELECT UPPER(Chapter) FROM Chapters GROUP BY UPPER(Chapter) "
                          "HAVING COUNT(*) = 1)");
    }
};

TEST_F(ChapterDestinationTest, CopyAndMergeLandInARowOrAreRefusedNamingTheSpellings)
{
    frmContents& hub = Hub();
    ASSERT_TRUE(user::Activate(hub));
    for (fw::PushButton* operation : {hub.cmdCopy, hub.cmdMerge}) {
        for (const Destination& d : kDestinations) {
            SCOPED_TRACE(std::string(operation == hub.cmdCopy ? "Copy to " : "Merge to ") + d.typed);
            const QStringList before = StoredChapters();
            const int zoology = QuestionsOf("Zoology");
            const int landing = *d.landsIn ? QuestionsOf(d.landsIn) : 0;
            user::ClickRow(hub.List1, user::RowOf(hub.List1, "Zoology"));
            Modal().ClearRecord();
            // Copy asks before it looks the destination up.
            if (*d.landsIn || operation == hub.cmdCopy)
                Modal().AnswerYes();
            Pending(hub, operation, d.typed);
            EXPECT_EQ(Modal().PendingAnswers(), 0);
            if (*d.landsIn) {
                EXPECT_EQ(QuestionsOf(d.landsIn), landing + zoology);
                EXPECT_EQ(QuestionsOf("Zoology"), operation == hub.cmdCopy ? zoology : 0);
                // Back where it was for the next case.
                ASSERT_TRUE(Db().SQLExecute(operation == hub.cmdCopy
                                                ? "DELETE FROM Questions WHERE Question LIKE 'Zoology %' AND Chapter <> 'Zoology'"
                                                : "UPDATE Questions SET Chapter = 'Zoology' WHERE Question LIKE 'Zoology %'"));
            } else {
                ASSERT_FALSE(Modal().MessageTexts().isEmpty());
                EXPECT_EQ(Modal().MessageTexts().last(),
                          "There are chapters named EARTH SCIENCE and Earth Science. Please type the destination "
                          "exactly as one of them is written.");
                EXPECT_EQ(QuestionsOf("Zoology"), zoology) << "nothing moved";
                user::Click(hub.cmdCancel);
            }
            EXPECT_EQ(QuestionsOfNoRow(), 0);
            EXPECT_EQ(StoredChapters(), before) << "no chapter made";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ChapterRowLoadTest,
                         ::testing::Combine(::testing::ValuesIn(kSources), ::testing::Values(kOperations[0])),
                         [](const ::testing::TestParamInfo<std::tuple<Source, Operation>>& info) {
                             const int row = std::get<0>(info.param).row;
                             return std::string(row == 0 ? "Capitals" : row == 1 ? "Twin" : "NoTwin");
                         });

INSTANTIATE_TEST_SUITE_P(Rows, ChapterRowsTest,
                         ::testing::Combine(::testing::ValuesIn(kSources), ::testing::ValuesIn(kOperations)),
                         [](const ::testing::TestParamInfo<std::tuple<Source, Operation>>& info) {
                             const Source& s = std::get<0>(info.param);
                             const char* row = s.row == 0 ? "Capitals" : s.row == 1 ? "Twin" : "NoTwin";
                             return std::string(row) + "_" + std::get<1>(info.param).name;
                         });

} // namespace
} // namespace hub_test
