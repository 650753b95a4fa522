// Chapter operations write all or nothing, and a write that fails is told to
// the user while the hub goes on showing what is stored.
#include "tests/support/selected_rows.h"
#include "tests/support/case_printer.h"
#include "tests/support/hub_fixture.h"
#include "tests/support/db_failure_guard.h"
#include "tests/support/read_only_path.h"

#include "framework/windows.h"
#include "tests/support/layout_change.h"

#include <QFileInfo>

#include <functional>
#include <optional>

namespace hub_test {
namespace {

// The message the hub shows for a failed write, ending in the text the injected triggers raise.
const QString kInjected = "The change was not saved because of a database error: injected.";

// Stands between the hub and the scripted answers, and fails the test when a
// message box opens while the hub's connection holds a transaction: the
// box's event loop would keep the file locked for as long as it is open.
class NoTransactionWhileAsking : public fw::ModalProvider {
public:
    // Installs itself as the modal provider and keeps the one it replaced, which the destructor
    // puts back.
    explicit NoTransactionWhileAsking(fw::ModalProvider& scripted) : scripted_(scripted)
    {
        previous_ = fw::SetModalProvider(this);
    }
    ~NoTransactionWhileAsking() override { fw::SetModalProvider(previous_); }

    int MessageBox(const QString& text, int buttons, const QString& title) override
    {
        // Checks only while the hub is open, since Win<frmContents>() needs an open hub to reach
        // its connection.
        if (fw::IsOpen<frmContents>()) {
            EXPECT_FALSE(fw::Win<frmContents>().ZelD.InTransaction()) << text.toStdString();
        }
        return scripted_.MessageBox(text, buttons, title);
    }
    // The other kinds of dialog pass straight to the scripted answers, unchecked.
    QString OpenFile(const fw::OpenFileRequest& request) override { return scripted_.OpenFile(request); }
    QColor PickColor(const QColor& initial, const QString& prompt) override
    {
        return scripted_.PickColor(initial, prompt);
    }
    bool RunModal(const QString& what) override { return scripted_.RunModal(what); }

private:
    fw::ModalProvider& scripted_;
    fw::ModalProvider* previous_ = nullptr;
};

class DataSafetyTest : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        // Anatomy has five questions, so a failure at the third leaves two already changed.
        WriteBank(Bank({{"Anatomy", 5}, {"Cardiology", 2}}));
        ASSERT_TRUE(Db().SQLExecute("UPDATE Chapters SET Line = '70' WHERE Chapter = 'Anatomy'"));
        // Marks Anatomy's questions in X and Remember, so a memory reset and a copy have values to
        // change.
        ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET X = 'X', Remember = 'X' WHERE Question LIKE 'Anatomy%'"));
        // Stands in front of the sandbox's scripted answers, which exist only
        // from here on, and steps back before they go.
        asking_.emplace(Modal());
    }
    void TearDown() override
    {
        // Removed before the base tears down, so the earlier provider is restored while the
        // scripted answers still exist.
        asking_.reset();
        HubTest::TearDown();
    }

    // Every row of the two tables the operations change.
    QStringList Stored()
    {
        // Takes every row of both tables, ordered by ID, each as its cells joined by '|'. Two
        // snapshots compare equal only if nothing was written in between.
        QStringList rows;
        for (const char* sql : {"SELECT * FROM Questions ORDER BY ID", "SELECT * FROM Chapters ORDER BY ID"}) {
            db::RecordSet set = test_support::Rows(Db().SQLSelect(sql));
            for (; !set.AtEOF(); set.MoveNext()) {
                QStringList cells;
                // Fields are read by index from 1 to FieldCount.
                for (int i = 1; i <= set.FieldCount(); ++i)
                    cells << set.IdxField(i).StringValue();
                rows << cells.join('|');
            }
        }
        return rows;
    }

    test_support::DbFailureGuard guard_;
    // Held in an optional so it is built only once Modal() exists in SetUp, and destroyed first in
    // TearDown.
    std::optional<NoTransactionWhileAsking> asking_;
};

struct Interrupted {
    const char* name;
    const char* trigger; // fails one statement part-way through the operation
    // Runs the operation under test, given the hub and the scripted answers.
    std::function<void(frmContents&, fw::ScriptedModal&)> operation;
};
using test_support::PrintTo;

// Opens the entry with the pending button, types the destination, queues a Yes, and pushes
// cmdRename to carry out a rename, a merge or a copy alike.
void Commit(frmContents& hub, fw::ScriptedModal& modal, fw::PushButton* pending, const QString& destination)
{
    pending->Push();
    hub.txtRename->SetText(destination);
    modal.AnswerYes();
    hub.cmdRename->Push();
}

class InterruptedTest : public DataSafetyTest, public ::testing::WithParamInterface<Interrupted> {};

TEST_P(InterruptedTest, ChangesNothingAndSaysSo)
{
    frmContents& hub = Hub();
    Choose("Anatomy");
    // Installs the trigger after choosing Anatomy, so the choice itself reads the unchanged file.
    ASSERT_TRUE(test_support::ChangeLayout(Db().DatabaseFile(), GetParam().trigger));
    const QStringList before = Stored();
    const QStringList listed = ListRows(hub.List1);
    // Clears earlier dialogs, so the checks below see only the operation's own messages.
    Modal().ClearRecord();
    {
        test_support::ExpectedDbFailures expected;
        GetParam().operation(hub, Modal());
        // Exactly one statement failed, with the trigger's text.
        ASSERT_EQ(expected.Failures().size(), 1u);
        EXPECT_EQ(expected.Failures()[0].message, "injected");
    }
    // The whole snapshot matches, so rows written before the failing statement were undone too.
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(ListRows(hub.List1), listed);
    ASSERT_FALSE(Modal().MessageTexts().isEmpty());
    EXPECT_EQ(Modal().MessageTexts().back(), kInjected);
    // The user is told exactly once, and afterwards the connection holds no open transaction.
    EXPECT_EQ(Modal().MessageTexts().count(kInjected), 1) << "told once";
    EXPECT_FALSE(hub.ZelD.InTransaction());
}

// Each case fails a different statement: a trigger on the Chapters row, or on the third Anatomy
// question, where the first two are already changed when it aborts.
INSTANTIATE_TEST_SUITE_P(
    Operations, InterruptedTest,
    ::testing::Values(
        Interrupted{
            "RenameFailingAtTheChaptersRow",
            "CREATE TRIGGER fail AFTER UPDATE ON Chapters BEGIN SELECT RAISE(ABORT, 'injected'); END",
            [](frmContents& hub, fw::ScriptedModal& modal) { Commit(hub, modal, hub.cmdInput, "Human Anatomy"); }},
        Interrupted{
            "RenameFailingAtTheThirdQuestion",
            "CREATE TRIGGER fail BEFORE UPDATE ON Questions WHEN OLD.Question = 'Anatomy question 3' "
            "BEGIN SELECT RAISE(ABORT, 'injected'); END",
            [](frmContents& hub, fw::ScriptedModal& modal) { Commit(hub, modal, hub.cmdInput, "Human Anatomy"); }},
        Interrupted{"DeleteFailingAtTheChaptersRow",
                    "CREATE TRIGGER fail BEFORE DELETE ON Chapters BEGIN SELECT RAISE(ABORT, 'injected'); END",
                    [](frmContents& hub, fw::ScriptedModal& modal) {
                        modal.AnswerYes();
                        hub.cmdDelete->Push();
                    }},
        Interrupted{"MergeFailingAtTheThirdQuestion",
                    "CREATE TRIGGER fail BEFORE UPDATE ON Questions WHEN OLD.Question = 'Anatomy question 3' "
                    "BEGIN SELECT RAISE(ABORT, 'injected'); END",
                    [](frmContents& hub, fw::ScriptedModal& modal) { Commit(hub, modal, hub.cmdMerge, "Cardiology"); }},
        Interrupted{"CopyFailingAtTheThirdQuestion",
                    "CREATE TRIGGER fail BEFORE INSERT ON Questions WHEN NEW.Question = 'Anatomy question 3' "
                    "BEGIN SELECT RAISE(ABORT, 'injected'); END",
                    [](frmContents& hub, fw::ScriptedModal& modal) { Commit(hub, modal, hub.cmdCopy, "Cardiology"); }},
        Interrupted{"MemoryResetFailingAtTheThirdQuestion",
                    "CREATE TRIGGER fail BEFORE UPDATE ON Questions WHEN OLD.Question = 'Anatomy question 3' "
                    "BEGIN SELECT RAISE(ABORT, 'injected'); END",
                    [](frmContents& hub, fw::ScriptedModal& modal) {
                        modal.AnswerYes();
                        hub.cmdReset->Push();
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataSafetyTest, ChapterSavedIntoAReadOnlyFolderIsNotListedAndTheUserIsTold)
{
    frmContents& hub = Hub();
    const QStringList before = Stored();
    const QStringList listed = ListRows(hub.List1);
    hub.cmdNew->Push();
    hub.txtNewChapter->SetText("Neurology");
    {
        test_support::ReadOnlyPath readOnly(QFileInfo(DatabasePath()).path());
        // Skips where the folder stays writable, as it does for root on some file systems.
        if (!readOnly.Applied())
            GTEST_SKIP() << "this file system cannot make a folder read-only for root";
        test_support::ExpectedDbFailures expected;
        hub.cmdSave->Push();
        // At least one database failure is recorded, since the save cannot write.
        EXPECT_FALSE(expected.Failures().empty());
    }
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(ListRows(hub.List1), listed);
    ASSERT_EQ(Modal().MessageTexts().size(), 1);
    EXPECT_EQ(Modal().MessageTexts()[0],
              "The change was not saved because the database file or its folder cannot be "
              "written to (it is read-only).");
    // Save stays on, so the same name can be saved again.
    EXPECT_TRUE(hub.cmdSave->Enabled()) << "the name can be saved again";

    // Once the folder can be written again, the same Save stores it.
    hub.cmdSave->Push();
    // readOnly restored the folder at the end of its block, so this Save stores one Neurology row.
    EXPECT_EQ(ChapterRows("Neurology"), 1);
    EXPECT_EQ(ListRows(hub.List1).last(), "Neurology");
}

TEST_F(DataSafetyTest, ADestinationThatCannotBeCreatedStopsTheMerge)
{
    frmContents& hub = Hub();
    Choose("Anatomy");
    // Blocks any new Chapters row, so creating the merge's destination fails.
    ASSERT_TRUE(test_support::ChangeLayout(Db().DatabaseFile(), "CREATE TRIGGER fail BEFORE INSERT ON Chapters BEGIN SELECT RAISE(ABORT, 'injected'); "
                                "END"));
    const QStringList before = Stored();
    hub.cmdMerge->Push();
    hub.txtRename->SetText("Neurology");
    Modal().AnswerYes(); // create it
    Modal().AnswerYes(); // and merge
    {
        test_support::ExpectedDbFailures expected;
        hub.cmdRename->Push();
        // Only the creation failed, and the merge itself never ran.
        EXPECT_EQ(expected.Failures().size(), 1u);
    }
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(ListRows(hub.List1), (QStringList{"Anatomy", "Cardiology"}));
    EXPECT_EQ(Modal().MessageTexts().back(), kInjected);
    // The second Yes is left over, so the merge was not asked for once creation failed.
    EXPECT_EQ(Modal().PendingAnswers(), 1) << "the merge was not asked for";
    // The entry is given up: the select label is cleared and the chapter name is back to Anatomy.
    EXPECT_EQ(hub.lblSelect->Text(), "");
    EXPECT_EQ(hub.txtNewChapter->Text(), "Anatomy");
}

} // namespace
} // namespace hub_test
