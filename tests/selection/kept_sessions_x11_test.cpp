// What a session keeps across the hub's changes of the bank, driven with
// real clicks and read back from the database: a saved session's copies
// never reach a question added after theirs was deleted, a renamed chapter
// keeps its last session and its saved sessions, and Resume reopens only a
// chapter that holds what the test held, or says why it cannot.
#include "tests/support/selected_rows.h"
#include "clicked_roads.h"

#include "framework/recording_services.h"
#include "framework/windows.h"
#include "tests/support/database_files.h"
#include "tests/support/db_failure_guard.h"
#include "tests/support/user_input.h"

#include <QSet>

namespace session_test {
namespace {

namespace user = test_support::user;

const char kGone[] = "The question of this saved session is no longer in the question bank: the change was stored "
                     "in the saved session only.";

class KeptSessions : public ClickedRoads {
protected:
    // "Music", "Earth" and, last in both tables, "Aid": two questions each,
    // answered B, answers in their own mode.
    void SetUp() override
    {
        ClickedRoads::SetUp();
        test_support::BankBuilder bank;
        for (const char* chapter : {"Music", "Earth", "Aid"})
            for (int n = 1; n <= 2; ++n)
                bank.Question(chapter, QStringLiteral("%1 question %2").arg(chapter).arg(n)).Teach("");
        bank.Setting("state", "Bypass Answer Button");
        WriteBank(bank);
    }

    int Count(const QString& sql, const db::Values& values = {})
    {
        return test_support::Rows(Db().SQLSelect(sql, values)).IdxField(1).StringValue().toInt();
    }

    void Exit(frmMain& w)
    {
        ASSERT_TRUE(user::Activate(w));
        user::Click(w.cmdExit);
        ASSERT_FALSE(fw::IsOpen<frmMain>());
        fw::registry::FlushClosed();
    }

    // A chapter's row clicked, an operation's button, the destination typed,
    // Yes to every question, Commit.
    void OnHub(const QString& chapter, fw::PushButton* frmContents::*operation, const QString& destination)
    {
        frmContents& hub = Hub();
        ASSERT_TRUE(user::Activate(hub));
        user::ClickRow(hub.List1, user::RowOf(hub.List1, chapter));
        user::Click(hub.*operation);
        user::Type(destination);
        Modal().ClearRecord();
        Modal().AnswerYes();
        user::Click(hub.cmdRename);
    }

    void DeleteOnHub(const QString& chapter, bool yes)
    {
        frmContents& hub = Hub();
        ASSERT_TRUE(user::Activate(hub));
        user::ClickRow(hub.List1, user::RowOf(hub.List1, chapter));
        Modal().ClearRecord();
        yes ? Modal().AnswerYes() : Modal().AnswerNo();
        user::Click(hub.cmdDelete);
    }

    // "Resume Test" on the hub, Yes.
    void Resume()
    {
        ASSERT_TRUE(user::Activate(Hub()));
        Modal().ClearRecord();
        Modal().AnswerYes();
        user::Click(Hub().cmdReLoad);
    }

    // "Print Test Results" on the hub: the summary page's lines.
    QStringList PrintTestResults()
    {
        services_->printer.Clear();
        EXPECT_TRUE(user::Activate(Hub()));
        user::Click(Hub().cmdPrint);
        if (services_->printer.Jobs().empty())
            return {};
        return services_->printer.LastJob().texts.back().text.split('\r');
    }

    // Keys the saved copies name.
    QStringList SavedKeys()
    {
        QStringList keys;
        for (db::RecordSet rows = test_support::Rows(Db().SQLSelect("SELECT DISTINCT Clone FROM Clone")); !rows.AtEOF();
             rows.MoveNext())
            keys.append(rows.IdxField(1).StringValue());
        return keys;
    }
};

// The last chapter's questions saved as a session, then deleted on the hub:
// every road that adds a question gives it a key no saved copy names, and
// every road through the copies finds no question of theirs.
TEST_F(KeptSessions, ACopyOfADeletedQuestionReachesNoQuestionAddedAfterIt)
{
    frmMain& aid = LoadChapterByHand("Aid");
    Modal().ClearRecord();
    user::Click(aid.cmdClone);
    ASSERT_EQ(Modal().MessageTexts(), QStringList{"Cloning Operation Completed"});
    Exit(aid);
    const QStringList saved = SavedKeys();
    ASSERT_EQ(saved, QStringList({"5", "6"}));
    DeleteOnHub("Aid", /*yes=*/true);
    ASSERT_EQ(Count("SELECT COUNT(*) FROM Questions WHERE Chapter = 'Aid'"), 0);

    // The hub's Copy, the test window's New, the copy panel's Add.
    OnHub("Music", &frmContents::cmdCopy, "Earth");
    ASSERT_EQ(Count("SELECT COUNT(*) FROM Questions WHERE Chapter = 'Earth'"), 4);
    frmMain& w = LoadChapterByHand("Earth");
    ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::QuestionsUnlockQuestions));
    user::Click(w.cmdNew);
    user::Click(w.txtQuestion);
    user::Type("Earth question 3");
    user::Click(w.txtAnswer);
    user::Type("B");
    user::Click(w.cmdSave);
    ASSERT_EQ(w.txtQuestion->Text(), "Earth question 3");
    user::Click(w.cmdTransfer);
    user::ClickRow(w.List1, user::RowOf(w.List1, "Music"));
    user::Click(w.cmdAdd);
    user::Click(w.cmdCancel);
    ASSERT_EQ(Count("SELECT COUNT(*) FROM Questions WHERE Chapter = 'Music'"), 3);
    ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::QuestionsLockQuestions));

    EXPECT_EQ(Count("SELECT COUNT(*) FROM Questions WHERE ID IN (5, 6)"), 0);
    EXPECT_EQ(Count("SELECT MIN(ID) FROM Questions WHERE ID > 4"), 7) << "every new key above the saved ones";

    // The saved session loaded: the in-use check and Update reach no question.
    LoadSession(w);
    ASSERT_EQ(w.txtQuestion->Text(), "Aid question 1");
    Hub().Show();
    DeleteOnHub("Earth", /*yes=*/false);
    ASSERT_FALSE(Modal().MessageTexts().isEmpty());
    EXPECT_TRUE(Modal().MessageTexts().first().startsWith("Do you really want to delete chapter Earth?"))
        << "the copies hold no question of Earth: " << Modal().MessageTexts().first().toStdString();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Questions WHERE Chapter = 'Earth'"), 5);

    ASSERT_TRUE(user::Activate(w));
    Modal().ClearRecord();
    ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::QuestionsUnlockQuestions));
    user::Click(w.txtD);
    user::Key(Qt::Key_End);
    user::Type(" (edited)");
    user::Click(w.cmdSave2);
    EXPECT_EQ(Modal().MessageTexts(), QStringList{kGone});
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Questions WHERE D LIKE '%(edited)'"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Clone WHERE D LIKE '%(edited)'"), 1);
}

// A question deleted in the test window leaves no key for the next new one.
TEST_F(KeptSessions, AQuestionDeletedInTheTestWindowGivesItsKeyToNoNewQuestion)
{
    frmMain& w = LoadChapterByHand("Aid");
    user::Click(w.cmdNext);
    Modal().ClearRecord();
    user::Click(w.cmdClone);
    ASSERT_EQ(Modal().MessageTexts(), QStringList{"Cloning Operation Completed"});
    ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::QuestionsUnlockQuestions));
    Modal().AnswerYes();
    user::Click(w.cmdDelete);
    ASSERT_EQ(Count("SELECT COUNT(*) FROM Questions WHERE ID = 6"), 0);
    user::Click(w.cmdNew);
    user::Click(w.txtQuestion);
    user::Type("Aid question 3");
    user::Click(w.txtAnswer);
    user::Type("B");
    user::Click(w.cmdSave);
    EXPECT_EQ(Column("Aid question 3", "ID"), "7");
}

// Rename takes the last session and the saved sessions along: Resume opens
// the renamed chapter at its question, the report counts its questions, and
// a saved session's Exit files it under the new name.
TEST_F(KeptSessions, ARenamedChapterKeepsItsSessions)
{
    frmMain& w = LoadChapterByHand("Music");
    user::Click(w.cmdNext);
    ClickOption(w, 'A');
    ASSERT_EQ(w.Wrong().Value(), 1);
    Modal().ClearRecord();
    user::Click(w.cmdClone);
    ASSERT_EQ(Modal().MessageTexts(), QStringList{"Cloning Operation Completed"});
    Exit(w);
    ASSERT_EQ(Setting("Chapter"), "Music");

    OnHub("Music", &frmContents::cmdInput, "Music Basics");
    ASSERT_EQ(Count("SELECT COUNT(*) FROM Questions WHERE Chapter = 'Music Basics'"), 2);
    EXPECT_EQ(Setting("Chapter"), "Music Basics");
    EXPECT_EQ(Setting("Total"), "2");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Clone WHERE Chapter = 'Music Basics'"), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Clone WHERE Chapter <> 'Music Basics'"), 0);
    EXPECT_TRUE(Hub().staCount->Text().startsWith("Music Basics has 2 questions."))
        << "the hub's figures are of the renamed chapter: " << Hub().staCount->Text().toStdString();

    const QStringList printed = PrintTestResults();
    EXPECT_TRUE(printed.contains("Chapter Name: Music Basics")) << printed.join('|').toStdString();
    EXPECT_TRUE(printed.contains("Total Number Of Questions Not Answered:  1")) << printed.join('|').toStdString();
    EXPECT_TRUE(printed.contains("Music Basics Has A Total Of 2 Questions.")) << printed.join('|').toStdString();
    if (fw::IsOpen<frmMain>())
        Exit(Test());

    Resume();
    ASSERT_TRUE(fw::IsOpen<frmMain>()) << Modal().MessageTexts().join('|').toStdString();
    frmMain& resumed = Test();
    EXPECT_EQ(resumed.txtK->Text(), "Music Basics");
    EXPECT_EQ(resumed.txtQuestion->Text(), "Music question 2");
    EXPECT_EQ(resumed.Wrong().Value(), 1);

    ASSERT_TRUE(user::Activate(resumed));
    LoadSession(resumed);
    ASSERT_EQ(resumed.txtQuestion->Text(), "Music question 2");
    Exit(resumed);
    EXPECT_EQ(Setting("Chapter"), "Music Basics");
}

// A multi-chapter test made on a window showing another chapter is filed
// under the chapter that holds its questions, or under the whole bank when
// several do; Resume opens that at the question the test stood on.
TEST_F(KeptSessions, AMultiChapterTestIsFiledWhereItsQuestionsAre)
{
    // Filed under the one chapter that holds every question answered and the
    // card's; the whole bank once they are of two.
    struct Case {
        QStringList chapters;
        bool answerTwoChapters;
        const char* loaded;
    } const cases[] = {
        {{"Music"}, false, "2"},
        {{"Music", "Aid"}, false, "2"},
        {{"Music", "Aid"}, true, "6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chapters.join(", ").toStdString() + (c.answerTwoChapters ? ", both answered" : ""));
        frmMain& w = LoadChapterByHand("Earth");
        MultiChapterTest(w, c.chapters, "4");
        QString filed;
        if (c.answerTwoChapters) {
            // Answered until a question of each chapter has counted.
            QSet<QString> seen;
            user::Click(w.cmdFirst);
            for (int position = 1; position <= w.LoadedCount() && seen.size() < 2; ++position) {
                seen.insert(w.txtQuestion->Text().section(' ', 0, 0));
                AnswerRightly(w);
                if (seen.size() < 2 && position < w.LoadedCount())
                    user::Click(w.cmdNext);
            }
            ASSERT_EQ(seen.size(), 2);
            filed = "All";
        } else {
            user::Click(w.cmdNext);
            AnswerRightly(w);
            filed = w.txtQuestion->Text().section(' ', 0, 0);
        }
        const QString standing = w.txtQuestion->Text();
        ASSERT_TRUE(standing.startsWith("Music") || standing.startsWith("Aid")) << standing.toStdString();
        const QString correct = w.txtCorrect->Text();
        Exit(w);
        EXPECT_EQ(Setting("Chapter"), filed);
        EXPECT_EQ(Setting("Total"), Column(standing, filed == "All" ? "Call" : "QNUM"));
        EXPECT_EQ(Setting("Correct"), correct);

        Resume();
        ASSERT_TRUE(fw::IsOpen<frmMain>()) << Modal().MessageTexts().join('|').toStdString();
        EXPECT_EQ(Test().txtK->Text(), filed);
        EXPECT_EQ(Test().txtQuestion->Text(), standing) << "where the test stood";
        EXPECT_EQ(Test().txtCount->Text(), c.loaded);
        Exit(Test());
    }
}

// The tested chapter merged into another after the test: Resume says why it
// cannot reopen it and opens nothing; the counts stay, and the report counts
// no question negative.
TEST_F(KeptSessions, ResumeOfAChapterMergedAwaySaysSo)
{
    frmMain& w = LoadChapterByHand("Music");
    AnswerRightly(w);
    user::Click(w.cmdNext);
    AnswerRightly(w);
    user::Click(w.cmdNext);
    Exit(w);
    ASSERT_EQ(Setting("Count"), "2");

    OnHub("Music", &frmContents::cmdMerge, "Earth");
    ASSERT_EQ(Count("SELECT COUNT(*) FROM Questions WHERE Chapter = 'Earth'"), 4);

    Resume();
    EXPECT_EQ(Modal().MessageTexts().last(),
              "Chapter Music of the last saved test has no questions now: they were merged into another chapter or "
              "deleted, so the test cannot be reopened.");
    EXPECT_FALSE(fw::IsOpen<frmMain>());
    EXPECT_TRUE(Hub().Visible());
    EXPECT_EQ(Setting("Chapter"), "Music");
    EXPECT_EQ(Setting("Count"), "2");
    EXPECT_EQ(Setting("Correct"), "2");

    const QStringList printed = PrintTestResults();
    EXPECT_TRUE(printed.contains("Total Number Of Questions Not Answered:  0")) << printed.join('|').toStdString();
}

// A road that would store the session as the file already holds it writes
// nothing, so another program writing to the bank does not keep the user
// from it: the saved session loads again and Exit leaves without a word. A
// test with something new (another question on the card) is still refused
// and stays.
TEST_F(KeptSessions, ASessionTheFileAlreadyHoldsIsNotStoredAgain)
{
    test_support::DbFailureGuard guard;
    frmMain& w = LoadChapterByHand("Music");
    AnswerRightly(w);
    Modal().ClearRecord();
    user::Click(w.cmdClone);
    ASSERT_EQ(Modal().MessageTexts(), QStringList{"Cloning Operation Completed"});
    LoadSession(w); // the chapter's test is filed first
    ASSERT_EQ(Setting("Chapter"), "Music");
    ASSERT_EQ(Setting("Correct"), "1");
    ASSERT_EQ(Count("SELECT COUNT(*) FROM KeptMark"), 1);
    const QString standing = w.txtQuestion->Text();
    const QString stoodAt = Setting("Total");
    w.ZelD.SetBusyTimeout(200);

    test_support::LockingProcess other(DatabasePath(), test_support::LockingProcess::Hold::kWriting);
    ASSERT_TRUE(other.Held());
    ASSERT_TRUE(user::Activate(w));
    Modal().ClearRecord();
    LoadSession(w);
    EXPECT_TRUE(Modal().MessageTexts().filter("could not be stored").isEmpty())
        << Modal().MessageTexts().join(" | ").toStdString();
    EXPECT_EQ(w.txtQuestion->Text(), standing);

    user::Click(w.cmdNext);
    ASSERT_NE(w.txtQuestion->Text(), standing);
    Modal().ClearRecord();
    {
        test_support::ExpectedDbFailures expected;
        user::Click(w.cmdExit);
        EXPECT_FALSE(expected.Failures().empty());
    }
    EXPECT_EQ(Modal().MessageTexts().filter("could not be stored").size(), 1)
        << Modal().MessageTexts().join(" | ").toStdString();
    ASSERT_TRUE(fw::IsOpen<frmMain>()) << "something new stays until it is stored";

    ASSERT_TRUE(user::Activate(w));
    user::Click(w.cmdPrevious);
    ASSERT_EQ(w.txtQuestion->Text(), standing);
    Modal().ClearRecord();
    Exit(w);
    EXPECT_TRUE(Modal().MessageTexts().isEmpty()) << Modal().MessageTexts().join(" | ").toStdString();
    EXPECT_EQ(Setting("Chapter"), "Music");
    EXPECT_EQ(Setting("Total"), stoodAt);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KeptMark"), 1);
}

} // namespace
} // namespace session_test
