// Every hub control that starts or leaves a test, walked with real clicks
// and keys while a drill of one chapter runs beside the hub and ANOTHER
// chapter is chosen there. Each road acts on the hub's choice, never on the
// test window's chapter; the open test is stored first, once, as File > Exit
// stores it; the hub keeps its choice; a new set counts each answer once.
#include "clicked_roads.h"
#include "tests/support/teardown_door.h"

#include "db/question_columns.h"
#include "framework/dispatch.h"
#include "framework/windows.h"
#include "tests/support/test_steps.h"
#include "tests/support/user_input.h"

#include <QSet>
#include <functional>

namespace session_test {
namespace {

namespace user = test_support::user;

class HubRoadsAnotherChapterTest : public ClickedRoads {
public:
    using ClickedRoads::Modal;

protected:
    // Earth Science: two questions answered wrongly before. World
    // Geography: three, answered wrongly, never answered since and kept in
    // Elephant memory. The last session World Geography's, 5/2/7.
    void SetUp() override
    {
        ClickedRoads::SetUp();
        test_support::BankBuilder bank;
        for (int n = 1; n <= 2; ++n)
            bank.Question("Earth Science", QStringLiteral("Earth Science question %1").arg(n)).Teach("");
        for (int n = 1; n <= 3; ++n)
            bank.Question("World Geography", QStringLiteral("World Geography question %1").arg(n)).Teach("");
        bank.Setting("state", "Bypass Answer Button");
        WriteBank(bank);
    }

    void ArrangeTheBank()
    {
        ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET X = 'X', Elephant = '', Remember = ''"));
        ASSERT_TRUE(Db().SQLExecute(
            "UPDATE Questions SET Elephant = 'X', Remember = 'R' WHERE Question LIKE 'World Geography%'"));
        SetLastSessionFiveTwoSeven("World Geography");
    }

    // On the hub: Earth Science, "Load Incorrect Questions Only", one answer;
    // then World Geography chosen on the hub.
    frmMain& DrillThenChooseAnother()
    {
        frmMain& w = DrillWrongAnswersAndAnswerOne("Earth Science");
        EXPECT_EQ(w.LoadedCount(), 2);
        frmContents& hub = Hub();
        EXPECT_TRUE(user::Activate(hub));
        user::ClickRow(hub.List1, user::RowOf(hub.List1, "World Geography"));
        EXPECT_EQ(hub.txtK->Text(), "World Geography");
        EXPECT_EQ(hub.List2->ListCount() > 0, true) << "its wrong questions listed";
        return w;
    }

    QString StoredSession()
    {
        return Setting("Chapter") + " " + Setting("Correct") + "/" + Setting("Incorrect") + "/" + Setting("Count");
    }

    // The chapters the loaded questions are of.
    static QStringList ChaptersLoaded(const frmMain& w)
    {
        QSet<QString> chapters;
        for (db::RowsCopy row = w.Questions().Duplicate(); !row.AtEOF(); row.MoveNext())
            chapters.insert(row.Field(questions::Chapter).StringValue());
        QStringList sorted(chapters.begin(), chapters.end());
        sorted.sort();
        return sorted;
    }

    // Every text of the printouts made since the road began.
    QString Printed()
    {
        QStringList texts;
        for (const auto& job : Services().printer.Jobs())
            for (const auto& text : job.texts)
                texts << text.text;
        return texts.join('|');
    }
};

// What a road leaves.
enum class After {
    kNewSet,      // a new set before the user, the open test stored first
    kOpenTestOn,  // the open test as it was, nothing stored
    kPrintout,    // a printout's window, the open test stored first
    kProgramEnds, // the program ends, the open test stored first
};

struct HubRoad {
    const char* name;
    std::function<void(HubRoadsAnotherChapterTest&, frmContents&)> road;
    After after;
    QStringList chaptersLoaded; // kNewSet: the chapters of the new set
    int loaded;                 // kNewSet: its count of questions
    const char* scoreAfterAnAnswer; // kNewSet: the score box after one more answer
    const char* hubChoiceAfter;     // the hub's chosen chapter after the road
    const char* printed;            // kPrintout: what the printout shows
    const char* notPrinted;         // kPrintout: what it does not
};

TEST_F(HubRoadsAnotherChapterTest, EveryRoadActsOnTheHubsChoiceAndStoresTheOpenTestFirst)
{
    const QStringList geography{"World Geography"};
    const QStringList earth{"Earth Science"};
    const HubRoad roads[] = {
        {"Load Chapter", [](auto&, frmContents& hub) { user::Click(hub.cmdLoadChapter); }, After::kNewSet, geography,
         3, "1/0/1/100", "World Geography", "", ""},
        {"a double-click on the chapter",
         [](auto&, frmContents& hub) {
             user::DoubleClickRow(hub.List1, user::RowOf(hub.List1, "World Geography"));
         },
         After::kNewSet, geography, 3, "1/0/1/100", "World Geography", "", ""},
        {"Load All Chapters", [](auto&, frmContents& hub) { user::Click(hub.cmdLoadAll); }, After::kNewSet,
         {"Earth Science", "World Geography"}, 5, "1/0/1/100", "All", "", ""},
        {"Load Incorrect Questions Only", [](auto&, frmContents& hub) { user::Click(hub.cmdMistakes); },
         After::kNewSet, geography, 3, "1/0/1/100", "World Geography", "", ""},
        {"Load Unanswered Questions Only", [](auto&, frmContents& hub) { user::Click(hub.PushButton1); },
         After::kNewSet, geography, 3, "1/0/1/100", "World Geography", "", ""},
        {"Load Questions From Elephant Memory", [](auto&, frmContents& hub) { user::Click(hub.PushButton2); },
         After::kNewSet, geography, 3, "1/0/1/100", "World Geography", "", ""},
        {"a double-click on a wrong question of the chosen chapter",
         [](auto&, frmContents& hub) {
             user::DoubleClickRow(hub.List2, user::RowOf(hub.List2, "World Geography question 2"));
         },
         After::kNewSet, geography, 3, "1/0/1/100", "World Geography", "", ""},
        // Resume stores the open test, which is then what it reopens, at its
        // counts: one more answer makes two.
        {"Resume Test, Yes",
         [](HubRoadsAnotherChapterTest& t, frmContents& hub) {
             t.Modal().AnswerYes();
             user::Click(hub.cmdReLoad);
         },
         After::kNewSet, earth, 2, "2/0/2/100", "World Geography", "", ""},
        {"Resume Test, No",
         [](HubRoadsAnotherChapterTest& t, frmContents& hub) {
             t.Modal().AnswerNo();
             user::Click(hub.cmdReLoad);
         },
         After::kOpenTestOn, {}, 0, "", "World Geography", "", ""},
        {"the statistics' Print", [](auto&, frmContents& hub) { user::Click(hub.cmdReport2); }, After::kPrintout, {},
         0, "", "World Geography", "World Geography question", "Earth Science question"},
        {"Print Test Results", [](auto&, frmContents& hub) { user::Click(hub.cmdPrint); }, After::kPrintout, {}, 0,
         "", "Earth Science", "Chapter Name: Earth Science", "Chapter Name: World Geography"},
        {"End", [](auto&, frmContents& hub) { user::Click(hub.cmdExit); }, After::kProgramEnds, {}, 0, "",
         "World Geography", "", ""},
        {"Escape", [](auto&, frmContents&) { user::Key(Qt::Key_Escape); }, After::kProgramEnds, {}, 0, "",
         "World Geography", "", ""},
        {"Ctrl+Q", [](auto&, frmContents&) { user::Key(Qt::Key_Q, Qt::ControlModifier); }, After::kProgramEnds, {},
         0, "", "World Geography", "", ""},
    };
    for (const HubRoad& r : roads) {
        SCOPED_TRACE(r.name);
        fw::ResetQuit();
        ArrangeTheBank();
        frmMain* drill = &DrillThenChooseAnother();
        frmContents& hub = Hub();
        ASSERT_TRUE(user::Activate(hub));
        Modal().ClearRecord();
        Services().printer.Clear();

        r.road(*this, hub);
        Wait(20);

        EXPECT_EQ(Modal().PendingAnswers(), 0) << "the road asked what the table expects";
        EXPECT_EQ(fw::QuitRequested(), r.after == After::kProgramEnds);
        EXPECT_EQ(hub.txtK->Text(), r.hubChoiceAfter) << "leaving chose no chapter on the hub";
        if (r.after == After::kOpenTestOn) {
            ASSERT_TRUE(fw::IsOpen<frmMain>());
            EXPECT_EQ(&Test(), drill);
            EXPECT_EQ(ScoreBox(Test()), "1/0/1/100");
            EXPECT_EQ(ChaptersLoaded(Test()), earth);
            EXPECT_EQ(StoredSession(), "World Geography 5/2/7") << "nothing stored";
            test_support::TeardownDoor::CloseAll();
            continue;
        }
        EXPECT_EQ(StoredSession(), "Earth Science 1/0/1") << "the open test's session, stored once";
        EXPECT_EQ(test_support::Rows(Db().SQLSelect("SELECT Question FROM Questions WHERE ID IN (SELECT "
                                                    "CAST(\"Key\" AS INTEGER) FROM KeptMark)"))
                      .IdxField(1)
                      .StringValue(),
                  "Earth Science question 1")
            << "with the question it answered, whatever follows";
        if (r.after == After::kNewSet) {
            ASSERT_TRUE(fw::IsOpen<frmMain>());
            frmMain& w = Test();
            EXPECT_NE(&w, drill);
            EXPECT_EQ(ChaptersLoaded(w), r.chaptersLoaded);
            EXPECT_EQ(w.Questions().RecordCount(), r.loaded);
            ASSERT_TRUE(user::Activate(w));
            // A question this session has not answered yet.
            user::Click(w.cmdNext);
            AnswerRightly(w);
            EXPECT_EQ(ScoreBox(w), r.scoreAfterAnAnswer);
            ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::FileExit));
            EXPECT_EQ(Setting("Correct") + "/" + Setting("Incorrect") + "/" + Setting("Count"),
                      QString(r.scoreAfterAnAnswer).section('/', 0, 2));
        }
        if (r.after == After::kPrintout) {
            ASSERT_FALSE(Services().printer.Jobs().empty());
            const QString printed = Printed();
            EXPECT_TRUE(printed.contains(r.printed)) << printed.toStdString();
            EXPECT_FALSE(printed.contains(r.notPrinted)) << printed.toStdString();
            if (fw::IsOpen<frmMain>()) {
                EXPECT_FALSE(Test().SessionTaken());
                ASSERT_TRUE(Test().ChooseMenu(TestWindowMenu::FileExit));
                EXPECT_EQ(StoredSession(), "Earth Science 1/0/1") << "the printout stored no session";
            }
        }
        test_support::TeardownDoor::CloseAll();
    }
}

} // namespace
} // namespace session_test
