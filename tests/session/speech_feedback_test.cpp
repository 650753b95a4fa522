// Voice assist: the verdict of a pick spoken through the speech service.
#include "tests/support/case_printer.h"
#include "tests/support/session_fixture.h"
#include "tests/support/test_steps.h"

namespace session_test {
namespace {

using SpokenFeedback = SessionTest;

// Collects what was spoken after the last stop, the utterance {" ", true}: each stop empties the
// list, and every other utterance must not interrupt.
QStringList SpokenAfterTheStop(const fw::RecordingSpeech& speech)
{
    // Every Answer step first stops what is being spoken.
    const auto& calls = speech.Calls();
    QStringList texts;
    bool stopped = false;
    for (const fw::Utterance& u : calls) {
        if (u == fw::Utterance{" ", true}) {
            stopped = true;
            // A later stop throws away what came before it, so the calls " ", "x", " ", "y" give
            // {"y"}.
            texts.clear();
            continue;
        }
        EXPECT_FALSE(u.interrupt) << u.text.toStdString();
        texts << u.text;
    }
    // A list with no stop at all fails here, but the texts collected are still returned.
    EXPECT_TRUE(stopped);
    return texts;
}

// One pick on one question of "Alpha", and the texts expected after the stop, in order.
struct FeedbackCase {
    int question; // 1 to 4 of "Alpha", answered A to D
    char pick;
    QStringList spoken;
};
using test_support::PrintTo;

class VoiceAssist : public SessionTest, public ::testing::WithParamInterface<FeedbackCase> {};

TEST_P(VoiceAssist, SpeaksTheVerdictAndTheCorrectAnswer)
{
    const FeedbackCase& c = GetParam();
    SetSetting("state", "Bypass Answer Button");
    frmMain& w = OpenTest("Alpha");
    w.chkSpeak->SetValue(true);
    // Reaches the wanted question from the first with question - 1 pushes of Next, so question 3
    // takes two.
    for (int i = 1; i < c.question; ++i)
        w.cmdNext->Push();
    // Runs the timers for a millisecond before clearing, so anything spoken on the way to the
    // question is dropped rather than counted.
    Wait(1);
    Speech().Clear();
    Pick(w, c.pick);
    EXPECT_EQ(SpokenAfterTheStop(Speech()), c.spoken);
}

// The texts are compared exactly, trailing spaces included. Question 3's "The Correct Answer was
// C!" has none, unlike the others. The only right pick here, A on question 1, says "Correct!"
// alone.
INSTANTIATE_TEST_SUITE_P(
    Picks, VoiceAssist,
    ::testing::Values(FeedbackCase{1, 'A', {"Correct!"}},
                      FeedbackCase{1, 'B', {"Incorrect!", "The Correct Answer was A! ", "Alpha question 1 A"}},
                      FeedbackCase{2, 'A', {"Incorrect!", "The Correct Answer was B! ", "Alpha question 2 B"}},
                      FeedbackCase{3, 'A', {"Incorrect!", "The Correct Answer was C!", "Alpha question 3 C"}},
                      FeedbackCase{4, 'A', {"Incorrect!", "The Correct Answer was D! ", "All the above."}}));

// As an older bank may hold them: judged and spoken as their upper-case letters.
TEST_F(SpokenFeedback, LowerCaseLettersAreJudgedAndSpokenAsTheirUpperCaseLetters)
{
    // Lower-case answer letters in the bank for questions 2 and 3.
    SetColumn("Alpha question 2", "Answer", "b");
    SetColumn("Alpha question 3", "Answer", "c");
    SetSetting("state", "Bypass Answer Button");
    frmMain& w = OpenTest("Alpha");
    w.chkSpeak->SetValue(true);
    w.cmdNext->Push();
    Wait(1);
    Speech().Clear();
    Pick(w, 'B');
    // The pick 'B' is judged against the stored "b" and found correct.
    EXPECT_EQ(w.txtSA->Text(), "Correct");
    EXPECT_EQ(SpokenAfterTheStop(Speech()), QStringList({"Correct!"}));
    w.cmdNext->Push();
    Wait(1);
    ASSERT_EQ(w.txtQuestion->Text(), "Alpha question 3");
    EXPECT_EQ(w.txtAnswer->Text(), "C") << "the card shows it upper-case";
    Speech().Clear();
    Pick(w, 'A');
    EXPECT_EQ(w.txtSA->Text(), "Incorrect");
    EXPECT_EQ(SpokenAfterTheStop(Speech()),
              QStringList({"Incorrect!", "The Correct Answer was C!", "Alpha question 3 C"}));
    // The upper-casing is only for showing and speaking; the stored letter stays lower-case.
    EXPECT_EQ(Column("Alpha question 3", "Answer"), "c") << "the bank keeps its letter";
}

TEST_F(SpokenFeedback, AWrongPickWithoutAnAnswerLetterSaysOnlyIncorrect)
{
    // With no answer letter, the pick counts as wrong and there is no letter to name, so only the
    // verdict is spoken.
    SetColumn("Alpha question 1", "Answer", "");
    SetSetting("state", "Bypass Answer Button");
    frmMain& w = OpenTest("Alpha");
    w.chkSpeak->SetValue(true);
    Pick(w, 'A');
    EXPECT_EQ(SpokenAfterTheStop(Speech()), QStringList({"Incorrect!"}));
}

TEST_F(SpokenFeedback, TheHiddenCorrectOptionIsSpokenInShowOnlyCorrectAnswer)
{
    // In this state the correct option is hidden, yet its text for question 1 ("Alpha question 1
    // A") is still spoken after a wrong pick of C.
    SetSetting("state", "Show Only Correct Answer");
    frmMain& w = OpenTest("Alpha");
    w.chkSpeak->SetValue(true);
    Pick(w, 'C');
    EXPECT_EQ(SpokenAfterTheStop(Speech()),
              QStringList({"Incorrect!", "The Correct Answer was A! ", "Alpha question 1 A"}));
}

TEST_F(SpokenFeedback, InTurboAnswerTheFeedbackConcernsTheQuestionJustAnswered)
{
    SetSetting("state", "Turbo-Answer");
    frmMain& w = OpenTest("Alpha");
    w.chkSpeak->SetValue(true);
    Speech().Clear();
    Pick(w, 'D');
    EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 2");
    // The verdict comes first; the move on then reads the next question
    // aloud, starting with its own stop.
    const std::vector<fw::Utterance> calls = Speech().Calls();
    // Only the first six calls are compared; anything spoken later in the reading of question 2
    // may follow.
    ASSERT_GE(calls.size(), 6u);
    EXPECT_EQ(std::vector<fw::Utterance>(calls.begin(), calls.begin() + 6),
              (std::vector<fw::Utterance>{{" ", true},
                                          {"Incorrect!", false},
                                          {"The Correct Answer was A! ", false},
                                          {"Alpha question 1 A", false},
                                          {" ", true},
                                          {"Alpha question 2", false}}));
}

TEST_F(SpokenFeedback, NothingIsSpokenWithoutVoiceAssistOrWithoutAPick)
{
    SetSetting("state", "Bypass Answer Button");
    frmMain& w = OpenTest("Alpha");
    Pick(w, 'B');
    // Without voice assist the stop is still sent, but nothing after it.
    EXPECT_EQ(Speech().Texts(), QStringList({" "}));
    w.cmdNext->Push();
    Wait(1);
    w.chkSpeak->SetValue(true);
    Speech().Clear();
    // Pushing cmdAnswer2 here still sends only the stop, with voice assist now on.
    w.cmdAnswer2->Push();
    EXPECT_EQ(Speech().Texts(), QStringList({" "}));
}

} // namespace
} // namespace session_test
