// The bank file replaced under an open, answered test (a copy renamed over
// it, as a restore does): every answer is refused and told, and each way out
// the user has (the Exit button, File > Exit, the hub's End) tells in one box
// what is lost and ends the program, writing nothing into the new file.
// Roads that only replace the test (a hub launcher) keep refusing as before.
#include "tests/support/session_fixture.h"
#include "tests/support/test_steps.h"

#include "framework/windows.h"
#include "tests/support/db_failure_guard.h"
#include "tests/support/user_input.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>

namespace session_test {
namespace {

namespace user = test_support::user;

const QString kNotSaved = "The change was not saved because the question database file was replaced or moved while "
                          "the program was running; start the program again to use the file now in its place.";

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ReplacedBankEnds;

struct Road {
    const char* name;
    std::function<void(ReplacedBankEnds&, frmMain&)> leave;
    bool ends; // the program ends; otherwise the test stays, refused
};

void PrintTo(const Road& road, std::ostream* os)
{
    *os << road.name;
}

class ReplacedBankEnds : public SessionTest, public ::testing::WithParamInterface<Road> {
public:
    using SessionTest::Hub;

    QString Lost() const
    {
        return "The question database " + DatabasePath() +
            " was replaced or moved while the program was running, so the open test could not be stored: the "
            "answers given since then were not saved, nor where the test was left. Nothing was written in the file "
            "now in its place. The program ends now; start it again to use that file.";
    }
};

const Road kRoads[] = {
    {"ExitButton", [](ReplacedBankEnds&, frmMain& w) { user::Click(w.cmdExit); }, true},
    {"FileExit", [](ReplacedBankEnds&, frmMain& w) { ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::FileExit)); }, true},
    {"HubEnd",
     [](ReplacedBankEnds& t, frmMain&) {
         ASSERT_TRUE(user::Activate(t.Hub()));
         user::Click(t.Hub().cmdExit);
     },
     true},
    {"HubLoadChapter",
     [](ReplacedBankEnds& t, frmMain&) {
         ASSERT_TRUE(user::Activate(t.Hub()));
         user::Click(t.Hub().cmdLoadChapter);
     },
     false},
};

TEST_P(ReplacedBankEnds, EveryAnswerIsToldAndTheWayOutEndsWritingNothingThere)
{
    const Road& road = GetParam();
    SetSetting("state", "Bypass Answer Button");
    frmMain& w = LoadChapterByHand("Alpha"); // question 1, answered A
    user::Click(w.optA);
    ASSERT_EQ(ScoreBox(w), "1/0/1/100");

    const QString copy = QFileInfo(DatabasePath()).path() + "/x";
    ASSERT_TRUE(QFile::copy(DatabasePath(), copy));
    ASSERT_EQ(std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(DatabasePath()).constData()), 0);
    const QByteArray replacement = ReadAll(DatabasePath());

    test_support::ExpectedDbFailures expected;
    for (const int pick : {1, 2}) {
        SCOPED_TRACE(pick);
        ASSERT_TRUE(user::Activate(w));
        Modal().ClearRecord();
        user::Click(w.optB);
        EXPECT_EQ(Modal().MessageTexts(), QStringList{kNotSaved}) << "each refused answer told";
        EXPECT_EQ(ScoreBox(w), "1/0/1/100");
    }

    Modal().ClearRecord();
    ASSERT_NO_FATAL_FAILURE(road.leave(*this, w));
    if (road.ends) {
        EXPECT_EQ(Modal().MessageTexts(), QStringList{Lost()}) << "one box";
        EXPECT_TRUE(fw::QuitRequested());
    } else {
        ASSERT_EQ(Modal().MessageTexts().size(), 1);
        EXPECT_TRUE(Modal().MessageTexts().front().startsWith("The open test could not be stored, so what you chose "
                                                              "was not started and the test stays open because the "
                                                              "question database file was replaced or moved"))
            << Modal().MessageTexts().front().toStdString();
        EXPECT_FALSE(fw::QuitRequested());
        EXPECT_TRUE(fw::IsOpen<frmMain>());
    }
    EXPECT_TRUE(ReadAll(DatabasePath()) == replacement) << "the new file is as it was put there";
}

INSTANTIATE_TEST_SUITE_P(Roads, ReplacedBankEnds, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

} // namespace
} // namespace session_test
