// The high score beside the hub's chosen chapter, clicked with the mouse
// while another program (a process of its own) holds the whole file: it
// says it could not be read, as the statistics and the list beside it do,
// and never leaves the chapter chosen before's figure there. A test opened
// afterwards, before anything is read again, is handed no high score; nor is
// one opened on a choice the high score shown is not of.
#include "tests/support/hub_fixture.h"

#include "framework/windows.h"
#include "tests/support/database_files.h"
#include "tests/support/user_input.h"

#include <QFontMetrics>
#include <QLabel>
#include <functional>

namespace hub_test {
namespace {

namespace user = test_support::user;

// Short enough to tell the refusal quickly; the program's own wait is 5 s.
constexpr int kBusyTimeoutMs = 1000;
const QString kNotRead = "The high score could not be read.";

class HighScoreRefused : public HubTest {
public:
    using HubTest::Hub;

protected:
    // Earth Science's high score 80; World Geography has none.
    void SetUp() override
    {
        HubTest::SetUp();
        WriteBank(Bank({{"Earth Science", 3}, {"World Geography", 2}}));
        ASSERT_TRUE(Db().SQLExecute("UPDATE Chapters SET Line = '80' WHERE Chapter = 'Earth Science'"));
    }

    void ClickChapter(const QString& chapter)
    {
        frmContents& hub = Hub();
        ASSERT_TRUE(user::Activate(hub));
        user::ClickRow(hub.List1, user::RowOf(hub.List1, chapter));
        ASSERT_EQ(hub.txtK->Text(), chapter);
    }

    // What the label beside the chapter field shows on the screen: its text
    // as drawn, and whether the label is wide enough to draw all of it.
    static QString Shown(fw::Label* label)
    {
        auto* widget = qobject_cast<QLabel*>(label->Widget());
        if (!widget || !widget->isVisible())
            return QString();
        EXPECT_LE(QFontMetrics(widget->font()).horizontalAdvance(widget->text()), widget->contentsRect().width())
            << "cut: " << widget->text().toStdString();
        return widget->text();
    }

    // The high score beside the chapter field, as the user reads it.
    QString HighScoreShown()
    {
        frmContents& hub = Hub();
        return QStringList({Shown(hub.lblScore), Shown(hub.txtLastScore), Shown(hub.lblPercent)}).join("|");
    }

    frmMain& OpenedTest()
    {
        EXPECT_TRUE(fw::IsOpen<frmMain>());
        return fw::Win<frmMain>();
    }

    void LeaveTest(frmMain& w)
    {
        ASSERT_TRUE(user::Activate(w));
        user::Click(w.cmdExit);
        ASSERT_FALSE(fw::IsOpen<frmMain>());
        fw::registry::FlushClosed();
    }
};

struct Launcher {
    const char* name;
    std::function<void(frmContents&)> open;
};

TEST_F(HighScoreRefused, SaysItCouldNotBeReadAndHandsATestNoOtherChaptersFigure)
{
    const Launcher launchers[] = {
        {"Load Chapter", [](frmContents& hub) { user::Click(hub.cmdLoadChapter); }},
        {"a double-click on the chosen row",
         [](frmContents& hub) { user::DoubleClickRow(hub.List1, user::RowOf(hub.List1, "World Geography")); }},
    };
    Hub().ZelD.SetBusyTimeout(kBusyTimeoutMs);
    for (const Launcher& launcher : launchers) {
        SCOPED_TRACE(launcher.name);
        ClickChapter("Earth Science");
        ASSERT_EQ(HighScoreShown(), "High Score -->|80|%");
        {
            test_support::LockingProcess other(DatabasePath());
            ASSERT_TRUE(other.Held());
            test_support::ExpectedDbFailures expected;
            ClickChapter("World Geography");
            frmContents& hub = Hub();
            EXPECT_TRUE(hub.staCount->Text().startsWith("The statistics could not be read because another program"))
                << hub.staCount->Text().toStdString();
            EXPECT_EQ(ListRows(hub.List2), QStringList{"The wrongly answered questions could not be read."});
            EXPECT_EQ(HighScoreShown(), kNotRead + "||") << "no figure of Earth Science beside World Geography";
        }
        // The lock is gone; the test opens before anything is read again.
        launcher.open(Hub());
        frmMain& w = OpenedTest();
        EXPECT_EQ(w.txtK->Text(), "World Geography");
        EXPECT_EQ(w.txtLastScore->Text(), "") << "no score to beat but the chapter's own";
        LeaveTest(w);
        EXPECT_EQ(HighScoreShown(), "||") << "read again after the test: World Geography has none";
    }

    // Read once the lock is gone, Earth Science's own is handed on.
    ClickChapter("Earth Science");
    EXPECT_EQ(HighScoreShown(), "High Score -->|80|%");
    user::Click(Hub().cmdLoadChapter);
    frmMain& w = OpenedTest();
    EXPECT_EQ(w.txtK->Text(), "Earth Science");
    EXPECT_EQ(w.txtLastScore->Text(), "80");
}

// "Find All" keeps the chosen chapter's high score shown beside the whole
// bank; the whole bank's test is handed none of it.
TEST_F(HighScoreRefused, AWholeBankTestIsHandedNoChaptersHighScore)
{
    ClickChapter("Earth Science");
    user::Click(Hub().Reset);
    ASSERT_EQ(Hub().txtK->Text(), "All");
    EXPECT_EQ(HighScoreShown(), "High Score -->|80|%");
    user::Click(Hub().cmdLoadAll);
    frmMain& w = OpenedTest();
    EXPECT_EQ(w.txtK->Text(), "All");
    EXPECT_EQ(w.txtLastScore->Text(), "");
}

} // namespace
} // namespace hub_test
