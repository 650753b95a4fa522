// The bank file replaced under an open, answered test (a copy renamed over
// it, as a restore does), or moved away from its path: every answer is
// refused and told, and each way out the user has (the Exit button, File >
// Exit, the hub's End) tells in one box what is lost and ends the program,
// writing nothing into the new file, the moved one or beside them. Roads
// that only replace the test (a hub launcher) keep refusing as before. The
// hub alone ends the same way, and typing on the card is named as dropped.
#include "tests/support/session_fixture.h"
#include "tests/support/test_steps.h"

#include "framework/text.h"
#include "framework/windows.h"
#include "tests/support/db_failure_guard.h"
#include "tests/support/user_input.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

namespace session_test {
namespace {

namespace user = test_support::user;

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file in the bank's folder and its bytes.
QMap<QString, QByteArray> FilesBeside(const QString& bank)
{
    QMap<QString, QByteArray> files;
    const QDir folder = QFileInfo(bank).dir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
        files.insert(name, ReadAll(folder.filePath(name)));
    return files;
}

// What happened to the bank file under the running program.
enum class Change { kReplaced, kMoved };

void PrintTo(Change change, std::ostream* os)
{
    *os << (change == Change::kReplaced ? "Replaced" : "Moved");
}

// cp ZelD.rsd x; mv x ZelD.rsd, or mv ZelD.rsd moved.rsd.
void ChangeTheBank(Change change, const QString& bank)
{
    const QString other = QFileInfo(bank).path() + (change == Change::kReplaced ? "/x" : "/moved.rsd");
    if (change == Change::kReplaced) {
        ASSERT_TRUE(QFile::copy(bank, other));
        ASSERT_EQ(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(bank).constData()), 0);
    } else {
        ASSERT_EQ(std::rename(QFile::encodeName(bank).constData(), QFile::encodeName(other).constData()), 0);
    }
}

QString NotSaved(Change change, const QString& bank)
{
    if (change == Change::kReplaced)
        return "The change was not saved because the question database file was replaced or moved while the program "
               "was running; start the program again to use the file now in its place.";
    return "The change was not saved because the question database file was moved or deleted from its path while "
           "the program was running. Put the file back at " +
        bank +
        ", or install a new question database there by running zeltmark-setup, before you start the program "
        "again.";
}

// The end's one box: what happened, what is lost, what to do.
QString Lost(Change change, const QString& bank, bool testTaken, bool typing = false)
{
    const QString what = change == Change::kReplaced
        ? "The question database " + bank + " was replaced or moved while the program was running"
        : "The question database " + bank + " was moved or deleted from that path while the program was running";
    const QString lost = testTaken ? QString(", so the open test could not be stored: the answers given since then "
                                             "were not saved, nor where the test was left.")
                                   : QString(".");
    const QString typed =
        typing ? QString(" The changes typed on the question card and not stored yet were dropped.") : QString();
    const QString next = change == Change::kReplaced
        ? QString(" Nothing was written in the file now in its place. The program ends now; start it again to use "
                  "that file.")
        : " The program ends now. Put the file back at " + bank +
            ", or install a new question database there by running zeltmark-setup, before you start the program "
            "again.";
    return what + lost + typed + next;
}

// A case's name: the road's, then the change's.
template <class R> std::string CaseName(const ::testing::TestParamInfo<std::tuple<R, Change>>& info)
{
    return std::string(std::get<0>(info.param).name) +
        (std::get<1>(info.param) == Change::kReplaced ? "_Replaced" : "_Moved");
}

// The test window beside the hub, on the bank the test changes.
class ChangedBank : public SessionTest {
public:
    using SessionTest::Hub;
};

struct Road {
    const char* name;
    std::function<void(ChangedBank&, frmMain&)> leave;
    bool ends; // the program ends; otherwise the test stays, refused
};

void PrintTo(const Road& road, std::ostream* os)
{
    *os << road.name;
}

class ReplacedBankEnds : public ChangedBank, public ::testing::WithParamInterface<std::tuple<Road, Change>> {};

const Road kRoads[] = {
    {"ExitButton", [](ChangedBank&, frmMain& w) { user::Click(w.cmdExit); }, true},
    {"FileExit", [](ChangedBank&, frmMain& w) { ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::FileExit)); }, true},
    {"HubEnd",
     [](ChangedBank& t, frmMain&) {
         ASSERT_TRUE(user::Activate(t.Hub()));
         user::Click(t.Hub().cmdExit);
     },
     true},
    {"HubLoadChapter",
     [](ChangedBank& t, frmMain&) {
         ASSERT_TRUE(user::Activate(t.Hub()));
         user::Click(t.Hub().cmdLoadChapter);
     },
     false},
};

TEST_P(ReplacedBankEnds, EveryAnswerIsToldAndTheWayOutEndsWritingNothingThere)
{
    const auto& [road, change] = GetParam();
    SetSetting("state", "Bypass Answer Button");
    frmMain& w = LoadChapterByHand("Alpha"); // question 1, answered A
    user::Click(w.optA);
    ASSERT_EQ(ScoreBox(w), "1/0/1/100");

    ASSERT_NO_FATAL_FAILURE(ChangeTheBank(change, DatabasePath()));
    const QMap<QString, QByteArray> files = FilesBeside(DatabasePath());

    test_support::ExpectedDbFailures expected;
    for (const int pick : {1, 2}) {
        SCOPED_TRACE(pick);
        ASSERT_TRUE(user::Activate(w));
        Modal().ClearRecord();
        user::Click(w.optB);
        EXPECT_EQ(Modal().MessageTexts(), QStringList{NotSaved(change, DatabasePath())}) << "each refused answer told";
        EXPECT_EQ(ScoreBox(w), "1/0/1/100");
    }

    Modal().ClearRecord();
    ASSERT_NO_FATAL_FAILURE(road.leave(*this, w));
    if (road.ends) {
        EXPECT_EQ(Modal().MessageTexts(), QStringList{Lost(change, DatabasePath(), true)}) << "one box";
        EXPECT_TRUE(fw::QuitRequested());
    } else {
        ASSERT_EQ(Modal().MessageTexts().size(), 1);
        const QString why = change == Change::kReplaced ? "replaced or moved" : "moved or deleted from its path";
        EXPECT_TRUE(Modal().MessageTexts().front().startsWith("The open test could not be stored, so what you chose "
                                                              "was not started and the test stays open because the "
                                                              "question database file was " +
                                                              why))
            << Modal().MessageTexts().front().toStdString();
        EXPECT_FALSE(fw::QuitRequested());
        EXPECT_TRUE(fw::IsOpen<frmMain>());
    }
    EXPECT_TRUE(FilesBeside(DatabasePath()) == files)
        << "the new or moved file, and every file beside it, as they were";
    if (change == Change::kMoved) {
        EXPECT_FALSE(QFileInfo::exists(DatabasePath())) << "nothing made at the path";
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, ReplacedBankEnds,
                         ::testing::Combine(::testing::ValuesIn(kRoads),
                                            ::testing::Values(Change::kReplaced, Change::kMoved)),
                         CaseName<Road>);

// The hub alone, no test opened: every end tells in one box what happened
// and ends the program; Load Chapter tells it as the test window's opening
// is refused. Nothing is written in the new or the moved file.
struct HubRoad {
    const char* name;
    std::function<void(frmContents&)> leave;
    bool opensTest; // told as the test window's refused opening
};

void PrintTo(const HubRoad& road, std::ostream* os)
{
    *os << road.name;
}

const HubRoad kHubRoads[] = {
    {"End", [](frmContents& hub) { user::Click(hub.cmdExit); }, false},
    {"Escape", [](frmContents&) { user::Key(Qt::Key_Escape); }, false},
    {"CtrlQ", [](frmContents&) { user::Key(Qt::Key_Q, Qt::ControlModifier); }, false},
    {"FileEnd", [](frmContents& hub) { ASSERT_TRUE(hub.ChooseMenu(HubMenu::FileEnd)); }, false},
    {"CloseBox", [](frmContents& hub) { EXPECT_TRUE(user::CloseBox(hub)); }, false},
    {"LoadChapter",
     [](frmContents& hub) {
         user::ClickRow(hub.List1, user::RowOf(hub.List1, "Alpha"));
         user::Click(hub.cmdLoadChapter);
     },
     true},
};

class HubAloneOnChangedBank : public SessionTest, public ::testing::WithParamInterface<std::tuple<HubRoad, Change>> {};

TEST_P(HubAloneOnChangedBank, EveryEndTellsItInOneBoxAndEndsWritingNothingThere)
{
    const auto& [road, change] = GetParam();
    frmContents& hub = Hub();
    ASSERT_TRUE(user::Activate(hub));
    ASSERT_FALSE(fw::IsOpen<frmMain>());
    ASSERT_NO_FATAL_FAILURE(ChangeTheBank(change, DatabasePath()));
    const QMap<QString, QByteArray> files = FilesBeside(DatabasePath());

    Modal().ClearRecord();
    {
        test_support::ExpectedDbFailures expected;
        ASSERT_NO_FATAL_FAILURE(road.leave(hub));
    }
    const QString refusal = change == Change::kReplaced ? "The question database " + DatabasePath() +
            " was replaced by another file while this program was running: nothing was stored in the new file. "
            "Start the program again to use the new file."
                                                        : "The question database " + DatabasePath() +
            " was moved or deleted from that path while this program was running: nothing can be stored in it from "
            "here. Put the file back at " +
            DatabasePath() +
            ", or install a new question database there by running zeltmark-setup, before you start the program "
            "again.";
    const QString told = road.opensTest ? "Cannot open the database.  Aborting." + fw::CR() + refusal
                                        : Lost(change, DatabasePath(), false);
    EXPECT_EQ(Modal().MessageTexts(), QStringList{told}) << "one box";
    EXPECT_TRUE(fw::QuitRequested());
    EXPECT_TRUE(FilesBeside(DatabasePath()) == files) << "every file in the bank's folder as it was";
}

INSTANTIATE_TEST_SUITE_P(Roads, HubAloneOnChangedBank,
                         ::testing::Combine(::testing::ValuesIn(kHubRoads),
                                            ::testing::Values(Change::kReplaced, Change::kMoved)),
                         CaseName<HubRoad>);

// An answer that would change no row on a replaced or moved bank (a pick of
// the option the question's memory already holds, the Answer of a question
// not picked on) is refused and told as every other answer, before anything
// is counted or shown: nothing can be stored.
struct UnchangingAnswer {
    const char* name;
    const char* mode;
    std::function<void(frmMain&)> answer;
};

void PrintTo(const UnchangingAnswer& answer, std::ostream* os)
{
    *os << answer.name;
}

const UnchangingAnswer kUnchangingAnswers[] = {
    {"PickWithAnswerButton", "Use Answer Button", [](frmMain& w) { user::Click(w.optA); }},
    {"PickBypassingIt", "Bypass Answer Button", [](frmMain& w) { user::Click(w.optA); }},
    {"CardsAnswer", "Use Answer Button", [](frmMain& w) { user::Click(w.cmdAnswer2); }},
};

class UnchangingAnswerOnAChangedBank : public ChangedBank,
                                       public ::testing::WithParamInterface<std::tuple<UnchangingAnswer, Change>> {};

TEST_P(UnchangingAnswerOnAChangedBank, IsRefusedAndToldAndCountsNothing)
{
    const auto& [answer, change] = GetParam();
    SetSetting("state", answer.mode);
    // Question 1's memory holds a right pick of A, as its pick would store it.
    SetColumn("Alpha question 1", "Snoop", "A");
    SetColumn("Alpha question 1", "X", "");
    SetColumn("Alpha question 1", "Remember", "X");
    frmMain& w = LoadChapterByHand("Alpha");
    ASSERT_EQ(w.txtQuestion->Text(), "Alpha question 1");
    ASSERT_NO_FATAL_FAILURE(ChangeTheBank(change, DatabasePath()));
    const QMap<QString, QByteArray> files = FilesBeside(DatabasePath());

    for (const int time : {1, 2}) {
        SCOPED_TRACE(time);
        ASSERT_TRUE(user::Activate(w));
        Modal().ClearRecord();
        answer.answer(w);
        EXPECT_EQ(Modal().MessageTexts(), QStringList{NotSaved(change, DatabasePath())});
        EXPECT_EQ(ScoreBox(w), "0/0/0/0");
        EXPECT_FALSE(w.optA->Value()) << "no option left chosen";
        EXPECT_FALSE(w.txtSA->Visible() && !w.txtSA->Text().isEmpty()) << "no verdict shown";
        EXPECT_EQ(w.lblX->Text(), "") << "not marked answered";
        EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 1");
    }
    EXPECT_TRUE(FilesBeside(DatabasePath()) == files);
}

INSTANTIATE_TEST_SUITE_P(Answers, UnchangingAnswerOnAChangedBank,
                         ::testing::Combine(::testing::ValuesIn(kUnchangingAnswers),
                                            ::testing::Values(Change::kReplaced, Change::kMoved)),
                         CaseName<UnchangingAnswer>);

// Typing on the card that Update has not stored, on a replaced or moved
// bank: nothing can store it, so no road asks about it; the end's one box
// names it as dropped, beside the test. Through the roads that are not
// greyed while the card is edited.
class TypingOnAChangedBank : public ChangedBank, public ::testing::WithParamInterface<std::tuple<Road, Change>> {};

TEST_P(TypingOnAChangedBank, TheEndBoxNamesTheTypingDroppedFromTheCard)
{
    const auto& [road, change] = GetParam();
    SetSetting("state", "Bypass Answer Button");
    frmMain& w = LoadChapterByHand("Alpha");
    user::Click(w.optA);
    ASSERT_EQ(ScoreBox(w), "1/0/1/100");
    ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::QuestionsUnlockQuestions));
    user::Click(w.txtQuestion);
    user::Key(Qt::Key_End);
    user::Type(" and more");
    ASSERT_EQ(w.txtQuestion->Text(), "Alpha question 1 and more");

    ASSERT_NO_FATAL_FAILURE(ChangeTheBank(change, DatabasePath()));
    const QMap<QString, QByteArray> files = FilesBeside(DatabasePath());
    Modal().ClearRecord();
    {
        test_support::ExpectedDbFailures expected;
        ASSERT_TRUE(user::Activate(w));
        ASSERT_NO_FATAL_FAILURE(road.leave(*this, w));
    }
    EXPECT_EQ(Modal().MessageTexts(), QStringList{Lost(change, DatabasePath(), true, true)}) << "one box, no question";
    EXPECT_TRUE(fw::QuitRequested());
    EXPECT_TRUE(FilesBeside(DatabasePath()) == files);
}

// The Exit button is greyed while the card is edited.
INSTANTIATE_TEST_SUITE_P(Roads, TypingOnAChangedBank,
                         ::testing::Combine(::testing::Values(kRoads[1], kRoads[2]),
                                            ::testing::Values(Change::kReplaced, Change::kMoved)),
                         CaseName<Road>);

} // namespace
} // namespace session_test
