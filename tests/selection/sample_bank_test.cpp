// On the installed sample bank: a search for one of its words, a random test
// of five from the bank, and a session saved mid-test that the saved-sessions
// panel loads after every window of the program was closed.
#include "selection_steps.h"
#include "tests/support/session_counts_door.h"

#include "contents/frm_contents.h"
#include "framework/scripted_modal.h"
#include "framework/windows.h"
#include "selection/frm_input.h"
#include "tests/support/sandbox_test.h"

namespace selection_test {
namespace {

class SampleBank : public test_support::SandboxTest {
protected:
    void SetUp() override
    {
        SandboxTest::SetUp();
        FailOnHandlerErrors();
        InstallSample();
    }

    // Chooses "All" on the hub and returns the test window that choice opens, so each test starts
    // on every question of the sample bank.
    static frmMain& OpenTheWholeBank()
    {
        frmContents& hub = fw::Win<frmContents>();
        hub.ChooseChapter("All");
        return fw::Win<frmMain>();
    }
};

TEST_F(SampleBank, ASearchShowsOnlyTheQuestionsHoldingTheWord)
{
    frmMain& w = OpenTheWholeBank();
    // The whole bank's count, kept so the check below can show that the search narrowed it.
    const int bank = w.Questions().RecordCount();
    // The last word of the first question's text.
    const QString word = w.txtQuestion->Text().split(' ', Qt::SkipEmptyParts).last().remove('?');
    // Takes the last space-separated word and strips any '?', so "What is the capital?" gives
    // "capital"; a word this short fails the test before any search runs.
    ASSERT_GE(word.size(), 3);
    w.cmdSearch->Push();
    TypeAndReturn(w.txtInput, word);
    // The first question holds the word, so zero found means the search failed, and fewer than the
    // bank means it filtered.
    ASSERT_GT(w.Questions().RecordCount(), 0);
    EXPECT_LT(w.Questions().RecordCount(), bank);
    for (db::RowsCopy row = w.Questions().Duplicate(); !row.AtEOF(); row.MoveNext()) {
        // Every row found must hold the word, case ignored, in its question, one of its four
        // options or its memo; the newline between fields keeps a match from spanning two of them.
        QString texts;
        for (const questions::Column& column : {questions::Question, questions::A, questions::B, questions::C,
                                                questions::D, questions::Memo})
            texts += row.Field(column).StringValue() + '\n';
        EXPECT_TRUE(texts.contains(word, Qt::CaseInsensitive)) << texts.toStdString();
    }
}

TEST_F(SampleBank, ARandomTestOfFiveFromTheBank)
{
    frmMain& w = OpenTheWholeBank();
    // RandomAll asks for a count in the input window; typing 5 and pressing OK makes a test of
    // five questions, standing on the first.
    w.ChooseMenu(TestWindowMenu::RandomAll);
    fw::Win<frmInput>().txtInput->SetText("5");
    fw::Win<frmInput>().cmdOK->Push();
    EXPECT_EQ(w.Questions().RecordCount(), 5);
    ExpectStandingOn(w, 1, 5);
}

TEST_F(SampleBank, ASessionSavedMidTestLoadsAfterEveryWindowClosed)
{
    QString question;
    {
        frmMain& w = OpenTheWholeBank();
        w.ShowPosition(4);
        // The counters set here travel with the session, so the load below can be checked to bring
        // them back.
        test_support::SessionCountsDoor::Set(w, {.right = 3, .score = 75});
        question = w.txtQuestion->Text();
        // The session is saved, then every window closes, so the load below runs in a window
        // opened afresh.
        w.cmdClone->Push();
        test_support::Sandbox::CloseAllWindows();
    }
    frmMain& w = OpenTheWholeBank();
    w.cmdRecall->Push();
    // The panel lists exactly one session, the one saved above, on row 0.
    ASSERT_EQ(w.List2->ListCount(), 1);
    w.List2->SetListIndex(0);
    // Yes is queued before Load, which asks whether to resume the session.
    Modal().AnswerYes();
    w.cmdLoad->Push();
    EXPECT_EQ(w.txtQuestion->Text(), question);
    EXPECT_EQ(w.txtSet->Text(), "4");
    EXPECT_EQ(w.txtCorrect->Text(), "3");
    EXPECT_EQ(w.txtScore->Text(), "75");
}

} // namespace
} // namespace selection_test
