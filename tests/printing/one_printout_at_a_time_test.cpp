// Every printout of the loaded questions starts by one rule: the printer
// dialog before anything is drawn, and none while another printout runs.
#include "printing_centre_fixture.h"
#include "tests/support/teardown_door.h"

#include "studyaids/frm_read.h"

#include <functional>

namespace printing_test {
namespace {

// Fixture that knows how to start every printout the program offers, from the printing centre, the
// test window or the reading window, and how to open all three so any of them can be started.
class OnePrintoutAtATime : public PrintingCentreTest {
protected:
    // One entry per printout. `start` takes all three windows so one signature fits buttons that
    // live on different windows; each lambda uses only the window its button is on.
    struct Printout {
        const char* name;
        std::function<void(frmBuild&, frmMain&, frmRead&)> start;
    };

    // Each printout as its button starts it. The reports load the wrongly
    // answered questions in place of the chapter, so they come last.
    static std::vector<Printout> Printouts()
    {
        return {
            {"question list",
             [](frmBuild& c, frmMain&, frmRead&) {
                 // The option is set before the push, so this entry prints the same printout the
                 // lower-case test calls QuestionsWithAnswers.
                 c.optAnswers->SetValue(true);
                 c.cmdBuild->Push();
             }},
            {"correct answers", [](frmBuild& c, frmMain&, frmRead&) { c.PushButton1->Push(); }},
            {"questions with pictures", [](frmBuild& c, frmMain&, frmRead&) { c.cmdPrintPictures->Push(); }},
            {"flashcards side 1", [](frmBuild& c, frmMain&, frmRead&) { c.cmdFlash1->Push(); }},
            {"flashcards side 2", [](frmBuild& c, frmMain&, frmRead&) { c.cmdFlash2->Push(); }},
            {"answer key", [](frmBuild& c, frmMain&, frmRead&) { c.cmdAnswers->Push(); }},
            {"answer sheets", [](frmBuild& c, frmMain&, frmRead&) { c.cmdAnswerSheet->Push(); }},
            {"correction key", [](frmBuild& c, frmMain&, frmRead&) { c.cmdCorrection->Push(); }},
            {"one-column answer sheet", [](frmBuild& c, frmMain&, frmRead&) { c.AnswerSheet(); }},
            {"reading window", [](frmBuild&, frmMain&, frmRead& r) { r.cmdPrint->Push(); }},
            {"chapter with options", [](frmBuild&, frmMain& t, frmRead&) { t.cmdPrint2->Push(); }},
            {"notes from the card", [](frmBuild&, frmMain& t, frmRead&) { t.PushButton2->Push(); }},
            {"chapter as one text", [](frmBuild&, frmMain& t, frmRead&) { t.cmdPrint->Push(); }},
            {"test report", [](frmBuild&, frmMain& t, frmRead&) { t.cmdReport->Push(); }},
            {"statistics report", [](frmBuild&, frmMain& t, frmRead&) { t.cmdReport2->Push(); }},
        };
    }

    // The centre and the reading window open over Alpha, the card on its second question.
    void OpenAll()
    {
        OpenCentre("Alpha");
        // The reading window is opened here because the "reading window" entry reaches its print
        // button through Reading().
        Test().cmdReview1->Push();
        Test().ShowPosition(2);
    }
    // These look the windows up on every call instead of keeping a reference, so after CloseAll
    // and a fresh OpenAll in the second test they return that round's windows.
    frmBuild& Centre() { return fw::Win<frmBuild>(); }
    frmRead& Reading() { return fw::Win<frmRead>(); }
};

// Cancelling the dialog must leave no job and must leave txtN as it was. A printout that walked
// the items before asking would rewrite txtN, so the marker text proves the dialog comes first.
TEST_F(OnePrintoutAtATime, TheDialogComesFirstAndACancelDrawsNothing)
{
    OpenAll();
    frmMain& test = Test();
    for (const Printout& p : Printouts()) {
        SCOPED_TRACE(p.name);
        // Clear is called each round, so the expected count of 1 dialog belongs to this printout
        // alone.
        Printer().Clear();
        Printer().AnswerCancel();
        test.txtN->SetText("untouched");
        p.start(Centre(), test, Reading());
        EXPECT_EQ(Printer().DialogsShown(), 1);
        EXPECT_TRUE(Printer().Jobs().empty());
        EXPECT_EQ(test.txtN->Text(), "untouched") << "no item was walked before the dialog";
    }
}

TEST_F(OnePrintoutAtATime, NoOtherPrintoutStartsWhileOneRuns)
{
    const std::vector<Printout> printouts = Printouts();
    for (const Printout& running : printouts) {
        SCOPED_TRACE(running.name);
        OpenAll();
        frmMain& test = Test();
        Printer().Clear();
        int texts = 0;
        // The hook runs while the printout draws, and `texts` counts those calls. Only on the
        // first call does it try to start every printout, including the running one. If any of
        // those attempts got through, there would be a second dialog or a second job.
        Printer().WhileDrawing([&] {
            if (texts++ > 0)
                return;
            for (const Printout& other : printouts)
                other.start(Centre(), test, Reading());
        });
        running.start(Centre(), test, Reading());
        // The hook is emptied so the restart below and later rounds do not fire it again.
        Printer().WhileDrawing({});
        EXPECT_GT(texts, 0) << "the printout drew";
        EXPECT_EQ(Printer().DialogsShown(), 1) << "no second dialog while it ran";
        EXPECT_EQ(Printer().Jobs().size(), 1u);

        // Once it has ended the next one starts.
        Printer().AnswerCancel();
        running.start(Centre(), test, Reading());
        EXPECT_EQ(Printer().DialogsShown(), 2);
        // Every window is closed and flushed so the next round's OpenAll builds fresh ones.
        test_support::TeardownDoor::CloseAll();
        fw::registry::FlushClosed();
    }
}

} // namespace
} // namespace printing_test
