// A window that opens a connection of its own beside an open, answered test,
// and cannot (here: the bank now says a later version wrote it, and the user
// answers No to opening it anyway): the program ends, but only once the open
// test has passed its door, filed as the program's end files it. Only the
// test window's own start ends the program without filing a test.
#include "clicked_roads.h"

#include "framework/dispatch.h"
#include "framework/windows.h"
#include "printcentre/frm_build.h"
#include "studyaids/frm_nr.h"
#include "studyaids/frm_review.h"
#include "terms/frm_terms.h"

#include <functional>
#include <ostream>

namespace session_test {
namespace {

namespace user = test_support::user;

class FailedConnections : public ClickedRoads {
public:
    using ClickedRoads::Hub;
    using ClickedRoads::Modal;
};

struct Opening {
    const char* name;
    std::function<void(FailedConnections&, frmMain&)> open; // the clicks that connect anew
};

void PrintTo(const Opening& o, std::ostream* os)
{
    *os << o.name;
}

const Opening kOpenings[] = {
    {"PrintingCentre", [](FailedConnections&, frmMain& w) { user::Click(w.cmdBuild); }},
    {"TerminologyLibrary", [](FailedConnections&, frmMain& w) { user::Click(w.cmdTerms); }},
    // The hub lays these buttons below its visible area: pressed, not clicked.
    {"ChapterReview", [](FailedConnections& t, frmMain&) { t.Hub().cmdReview->Push(); }},
    {"RegistryExam", [](FailedConnections& t, frmMain&) { t.Hub().cmdNR->Push(); }},
    // The count's OK connects anew.
    {"RandomTestCount",
     [](FailedConnections& t, frmMain& w) {
         t.Menu(w, TestWindowMenu::RandomFromCurrent);
         ASSERT_TRUE(fw::IsOpen<frmInput>());
         frmInput& dialog = fw::Win<frmInput>();
         ASSERT_TRUE(user::Activate(dialog));
         user::Click(dialog.txtInput);
         user::Type("1");
         user::Click(dialog.cmdOK);
     }},
    {"NewChapterOnTheHub",
     [](FailedConnections& t, frmMain&) {
         frmContents& hub = t.Hub();
         ASSERT_TRUE(user::Activate(hub));
         user::Click(hub.cmdNew);
         user::Type("Gamma");
         user::Click(hub.cmdSave);
     }},
};

class FailedConnectionBesideTest : public FailedConnections, public ::testing::WithParamInterface<Opening> {};

TEST_P(FailedConnectionBesideTest, FilesTheOpenTestThroughItsDoorBeforeTheProgramEnds)
{
    const Opening& o = GetParam();
    SetSetting("Chapter", "Beta");
    SetSetting("Count", "7");
    SetSetting("state", "Bypass Answer Button");
    frmMain& w = LoadChapterByHand("Alpha");
    ASSERT_TRUE(user::Activate(w));
    AnswerRightly(w);
    ASSERT_EQ(ScoreBox(w), "1/0/1/100");
    ASSERT_TRUE(Db().SQLExecute("PRAGMA user_version = 99"));
    Modal().ClearRecord();
    Modal().AnswerNo(); // not opened anyway
    o.open(*this, w);

    const QStringList told = Modal().MessageTexts();
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(told.front().contains("was written by a newer version of Zeltmark")) << told.join(" | ").toStdString();
    EXPECT_TRUE(fw::QuitRequested()) << "the program ends";
    EXPECT_FALSE(fw::IsOpen<frmMain>()) << "the test was left through its door";
    EXPECT_EQ(Setting("Chapter"), "Alpha") << "the open test filed";
    EXPECT_EQ(Setting("Count"), "1");
    EXPECT_EQ(Setting("Correct"), "1");
    EXPECT_EQ(KeptQuestions(), QStringList{"Alpha question 1"});
    EXPECT_EQ(test_support::Rows(Db().SQLSelect("PRAGMA user_version")).IdxField(1).StringValue(), "99")
        << "the later version's mark left as it was";
}

INSTANTIATE_TEST_SUITE_P(Windows, FailedConnectionBesideTest, ::testing::ValuesIn(kOpenings),
                         [](const ::testing::TestParamInfo<Opening>& info) { return std::string(info.param.name); });

// Cancel on the card's typing not stored keeps the test, and the program
// with it: the window that could not connect gives up.
TEST_F(FailedConnections, TypingKeptOnTheCardKeepsTheTestAndTheProgram)
{
    frmMain& w = LoadChapterByHand("Alpha");
    ASSERT_TRUE(user::Activate(w));
    AnswerRightly(w);
    user::Key(Qt::Key_U, Qt::ControlModifier); // Questions > Unlock Questions
    ASSERT_EQ(w.lblState->Text(), "Unlocked");
    user::Click(w.txtA);
    user::Key(Qt::Key_End);
    user::Type(" (edited)");
    ASSERT_TRUE(Db().SQLExecute("PRAGMA user_version = 99"));
    Modal().ClearRecord();
    Modal().AnswerNo();     // not opened anyway
    Modal().AnswerCancel(); // the typing kept
    user::Click(w.cmdBuild);

    const QStringList told = Modal().MessageTexts();
    ASSERT_EQ(told.size(), 2) << told.join(" | ").toStdString();
    EXPECT_TRUE(told[1].startsWith("The question has changes that are not stored yet. Store them before the program "
                                   "ends?"))
        << told[1].toStdString();
    EXPECT_FALSE(fw::QuitRequested());
    EXPECT_FALSE(fw::IsOpen<frmBuild>()) << "the printing centre gave up";
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    EXPECT_TRUE(w.txtA->Text().endsWith(" (edited)")) << "the typing kept";
}

} // namespace
} // namespace session_test
