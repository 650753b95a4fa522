#pragma once
// A saved session's roads on a bank of Earth Science's three questions and
// World Geography's two, in "Use Answer Button", driven with real clicks and
// keys: answers, CL, "R" and Load, Exit, Resume, and the session's copies,
// the kept keys and the bank's rows read back.
#include "clicked_roads.h"
#include "tests/support/database_files.h"

#include "contents/frm_contents.h"
#include "framework/windows.h"
#include "selection/earlier_sessions.h"
#include "tests/support/user_input.h"

namespace session_test {

class SavedSessionRoads : public ClickedRoads {
public:
    using ClickedRoads::Column;
    using ClickedRoads::Db;
    using ClickedRoads::Hub;
    using ClickedRoads::LoadChapterByHand;
    using ClickedRoads::Modal;
    using ClickedRoads::SetColumn;
    using ClickedRoads::SetSetting;
    using ClickedRoads::Setting;
    using ClickedRoads::Test;

    void SetUp() override
    {
        ClickedRoads::SetUp();
        // A bank an earlier version left is opened as the program opens it.
        Box().NameEarlierSessionsWith(&selection::NameEarlierSessions);
        test_support::BankBuilder bank;
        bank.Chapter("Earth Science", earthScience).Chapter("World Geography", 2);
        bank.Setting("state", "Use Answer Button");
        WriteBank(bank);
        if (!beforeOpening.isEmpty()) {
            ASSERT_TRUE(test_support::AsAnotherProgram(DatabasePath(), beforeOpening));
            // The writer's connection opened the bank first: claimed afresh,
            // as this program starts, so that the next opening is the run's
            // first and reads the file as the other program left it.
            Box().UseDocumentsFolder(Box().DocumentsFolder());
        }
        ForgetAnswers();
        ASSERT_TRUE(test_support::AsAnotherProgram(Db().DatabaseFile(), "DELETE FROM KeptMark"));
        // Read so that a question deleted before the opening reads as no key.
        for (int n = 1; n <= earthScience; ++n)
            keys.append(Rows("SELECT ID FROM Questions WHERE Question = ?", {Question(n)}).value(0));
    }

    static QString Question(int n) { return QStringLiteral("Earth Science question %1").arg(n); }

    QStringList Rows(const QString& sql, const db::Values& values = {})
    {
        QStringList read;
        for (db::RecordSet rows = test_support::Rows(Db().SQLSelect(sql, values)); !rows.AtEOF(); rows.MoveNext())
            read.append(rows.IdxField(1).StringValue());
        return read;
    }

    // A saved session's copies in their order: key|answered mark|key saved at.
    QStringList Copies(const QString& bookmark)
    {
        return Rows("SELECT Clone || '|' || XX || '|' || LastKey FROM Clone WHERE Bookmark = ? ORDER BY rowid",
                    {bookmark});
    }

    // The session as an earlier version saved it (no key in its copies, none
    // saved at, no answered count), come after the opening that named the
    // sessions then in the bank: without the record of what it counted.
    void MakeEarlier(const QString& bookmark)
    {
        ASSERT_TRUE(Db().SQLExecute("UPDATE Clone SET Clone = '', LastKey = '', Answered = '' WHERE Bookmark = ?",
                                    {bookmark}));
        ASSERT_TRUE(Db().SQLExecute("DELETE FROM CloneCounted WHERE Bookmark = ?", {bookmark}));
    }

    QStringList KeptKeys() { return Rows("SELECT \"Key\" FROM KeptMark ORDER BY 1"); }

    static QString Counts(frmMain& w) { return ScoreBox(w).section('/', 0, 2); }

    static void AnswerWrongly(frmMain& w)
    {
        ClickOption(w, w.txtAnswer->Text() == "A" ? 'B' : 'A');
        test_support::user::Click(w.cmdAnswer2);
    }

    static void Answer(frmMain& w)
    {
        AnswerRightly(w);
        test_support::user::Click(w.cmdAnswer2);
    }

    // CL, and its message.
    void Save(frmMain& w)
    {
        Modal().ClearRecord();
        test_support::user::Click(w.cmdClone);
        EXPECT_EQ(Modal().MessageTexts(), QStringList{"Cloning Operation Completed"});
    }

    // "R", the session's row of the list, "Load", Yes.
    void Load(frmMain& w, int row)
    {
        namespace user = test_support::user;
        user::Click(w.cmdRecall);
        ASSERT_TRUE(w.CanRecall->Visible());
        ASSERT_GT(w.List2->ListCount(), row);
        user::ClickRow(w.List2, row);
        Modal().AnswerYes();
        user::Click(w.cmdLoad);
        ASSERT_FALSE(w.CanRecall->Visible());
    }

    void Exit(frmMain& w)
    {
        ASSERT_TRUE(test_support::user::Activate(w));
        test_support::user::Click(w.cmdExit);
        fw::registry::FlushClosed();
        ASSERT_FALSE(fw::IsOpen<frmMain>());
    }

    // "Resume Test" on the hub, Yes: the test window it opens.
    frmMain& Resume()
    {
        EXPECT_TRUE(test_support::user::Activate(Hub()));
        Modal().ClearRecord();
        Modal().AnswerYes();
        test_support::user::Click(Hub().cmdReLoad);
        frmMain& w = Test();
        EXPECT_TRUE(test_support::user::Activate(w));
        return w;
    }

    // On the hub: Earth Science's row, `button` (Copy, Merge or Rename), the
    // destination typed, Commit, Yes to what it asks.
    void OnTheHub(fw::PushButton* frmContents::*button, const QString& destination)
    {
        frmContents& hub = Hub();
        ASSERT_TRUE(test_support::user::Activate(hub));
        test_support::user::ClickRow(hub.List1, test_support::user::RowOf(hub.List1, "Earth Science"));
        test_support::user::Click(hub.*button);
        ASSERT_TRUE(test_support::user::HasFocus(hub.txtRename));
        test_support::user::Type(destination);
        Modal().ClearRecord();
        for (int i = 0; i < 3; ++i)
            Modal().AnswerYes();
        test_support::user::Click(hub.cmdRename);
        Modal().ClearRecord();
    }

    static void Unlock(frmMain& w)
    {
        test_support::user::Key(Qt::Key_U, Qt::ControlModifier);
        ASSERT_EQ(w.lblState->Text(), "Unlocked");
    }

    QStringList keys; // Earth Science's questions, by number

protected:
    // Set before SetUp: the chapter's size, and what an earlier version left
    // in the file before this program first opens it.
    int earthScience = 3;
    QString beforeOpening;
};

} // namespace session_test
