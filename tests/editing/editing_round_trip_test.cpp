// A sample chapter edited as a user does it, then opened again: the stored
// chapter holds the new text, not the deleted question, and numbers 1..n.
#include "contents/frm_contents.h"
#include "db/database.h"
#include "db/question_columns.h"
#include "framework/windows.h"
#include "tests/support/sandbox_test.h"
#include "testwindow/frm_main.h"

#include "editing_fixture.h"

namespace editing_test {
namespace {

// Works on the installed sample rather than the session bank, and fails on handler errors.
class EditingRoundTrip : public test_support::SandboxTest {
protected:
    void SetUp() override
    {
        SandboxTest::SetUp();
        FailOnHandlerErrors();
        PutPicture(QStringLiteral("radOn.jpg"), QSize(22, 21), Qt::black);
        PutPicture(QStringLiteral("radOff.jpg"), QSize(22, 21), Qt::white);
        InstallSample();
    }

    // Chooses the chapter on the hub and reads its last score, then opens the test window on the
    // hub's test request.
    frmMain& Open(const QString& chapter)
    {
        frmContents& hub = fw::Win<frmContents>();
        hub.ChooseChapter(chapter);
        hub.GetLastScore();
        return *frmMain::OpenOn(hub.RequestFor(frmMain::Request::Set::kTest), frmMain::LeaveOpenTest(frmMain::Road::kAnotherTest));
    }
};

// One question is added and one deleted, so the chapter keeps its count: with ten rows, 10 + 1 - 1
// is 10, and they must read 1..10 after reopening.
TEST_F(EditingRoundTrip, AddUpdateAndDeleteSurviveARestart)
{
    const QString chapter = "Earth Science";
    frmMain& w = Open(chapter);
    const int count = w.Questions().RecordCount();
    ASSERT_GT(count, 3);
    fw::EventArgs click;
    w.lblState->Raise("MouseDown", click);
    ASSERT_EQ(w.lblState->Text(), "Unlocked");

    w.cmdNew->Push();
    TypeText(w.txtQuestion, "Which instrument records earthquakes?");
    TypeText(w.txtA, "A seismograph");
    TypeText(w.txtB, "A barometer");
    TypeText(w.txtC, "A thermometer");
    TypeText(w.txtD, "An anemometer");
    TypeText(w.txtAnswer, "A");
    // Save stores the new question, and the card stays on it.
    w.cmdSave->Push();
    ASSERT_EQ(w.txtQuestion->Text(), "Which instrument records earthquakes?");

    TypeText(w.txtQuestion, "Which instrument records the shaking of earthquakes?");
    // The change is stored with Update, so only the second text may survive the restart.
    w.cmdSave2->Push();

    // First then Next puts the card on position 2, the question deleted below.
    w.cmdFirst->Push();
    w.cmdNext->Push();
    const QString deleted = w.txtQuestion->Text();
    Modal().AnswerYes();
    w.cmdDelete->Push();
    w.cmdExit->Push();
    // The exited window is flushed, so the second Open starts a fresh one.
    fw::registry::FlushClosed();
    ASSERT_FALSE(fw::IsOpen<frmMain>());

    frmMain& again = Open(chapter);
    QStringList questions;
    QStringList numbers;
    for (db::RowsCopy row = again.Questions().Duplicate(); !row.AtEOF(); row.MoveNext()) {
        questions << row.Field(questions::Question).StringValue();
        numbers << row.Field(questions::QNUM).StringValue();
    }
    EXPECT_EQ(questions.size(), count);
    EXPECT_TRUE(questions.contains("Which instrument records the shaking of earthquakes?"));
    EXPECT_FALSE(questions.contains("Which instrument records earthquakes?"));
    EXPECT_FALSE(questions.contains(deleted));
    // The numbers are compared in the order of the reopened window's records.
    EXPECT_EQ(numbers, Numbers(count));
}

} // namespace
} // namespace editing_test
