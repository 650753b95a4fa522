// A printout reads a copy of the loaded questions: what the card shows, even
// text typed on it and not yet saved, is still there when the printout ends.
#include "printing_centre_fixture.h"

#include <functional>

namespace printing_test {
namespace {

using CardLeftAsItIs = PrintingCentreTest;

// Each case prints once from the same starting state, so every printout is checked against an
// unsaved edit made on the card at question 2.
TEST_F(CardLeftAsItIs, EveryPrintoutOfTheLoadedQuestionsKeepsTheCardsText)
{
    struct Case {
        const char* name;
        std::function<void(frmBuild&, frmMain&)> print;
    };
    const Case cases[] = {
        {"question list", [](frmBuild& c, frmMain&) { c.PrintQuestions(); }},
        {"flashcards side 1", [](frmBuild& c, frmMain&) { c.cmdFlash1->Push(); }},
        {"flashcards side 2", [](frmBuild& c, frmMain&) { c.cmdFlash2->Push(); }},
        {"one-column answer sheet", [](frmBuild& c, frmMain&) { c.AnswerSheet(); }},
        {"answer key", [](frmBuild& c, frmMain&) { c.cmdAnswers->Push(); }},
        {"correction key", [](frmBuild& c, frmMain&) { c.cmdCorrection->Push(); }},
        {"notes from the card", [](frmBuild&, frmMain& t) { t.PushButton2->Push(); }},
    };
    frmBuild& centre = OpenCentre("Alpha");
    frmMain& test = Test();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Printer().Clear();
        // The card is reset before every case so that one printout cannot pass its effect on to
        // the next: question 2, typed text in the question box, and the progress bar at 2.
        test.ShowPosition(2);
        test.txtQuestion->SetText("Typed, not saved");
        test.ProgressBar1->SetValue(2);
        c.print(centre, test);
        ASSERT_EQ(Printer().Jobs().size(), 1u);
        EXPECT_FALSE(Printer().LastJob().Find("Typed, not saved")) << "the stored question is printed";
        // Afterwards the card still shows the typed text and position 2, the current record still
        // holds its stored question, and the bar has not moved.
        EXPECT_EQ(test.txtQuestion->Text(), "Typed, not saved");
        EXPECT_EQ(test.txtSet->Text(), "2");
        EXPECT_EQ(test.Questions().Text(questions::Question), "Alpha question 2");
        EXPECT_EQ(test.ProgressBar1->Value(), 2);
    }
}

} // namespace
} // namespace printing_test
