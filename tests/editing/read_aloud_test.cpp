// Read, Stop and the voice-assist label: what goes to the speech synthesiser.
#include "extras_fixture.h"

namespace extras_test {
namespace {

using ReadAloud = ExtrasTest;

using Queue = std::vector<fw::Utterance>;

fw::Utterance Queued(const QString& text)
{
    // A queued text has its second member false. kCutOff below is a single blank with that member
    // true.
    return {text, false};
}

const fw::Utterance kCutOff{" ", true};

// The expected queue is the cut-off, then the question, then for each letter "X!" followed by the
// option text. For example, with options "Alpha question 1", letter A gives "A!" and "Alpha
// question 1 A.".
Queue EveryOption(const QString& question, const QString& options)
{
    Queue q{kCutOff, Queued(question)};
    for (const char letter : {'A', 'B', 'C', 'D'}) {
        q.push_back(Queued(QStringLiteral("%1!").arg(letter)));
        q.push_back(Queued(options + " " + letter + "."));
    }
    return q;
}

TEST_F(ReadAloud, EveryOtherModeCutsOffAndReadsTheQuestionAndFourLetteredOptions)
{
    frmMain& w = OpenRecorded("Alpha");
    for (const char* mode :
         {"Use Answer Button", "Bypass Answer Button", "Turbo-Answer", "Don't Tell Me How I'm Doing"}) {
        SCOPED_TRACE(mode);
        Speech().Clear();
        w.txtOption->SetText(mode);
        w.cmdRead->Push();
        EXPECT_EQ(Speech().Calls(), EveryOption("Alpha question 1", "Alpha question 1"));
    }
}

TEST_F(ReadAloud, ShowOnlyCorrectAnswerQueuesTheQuestionAndTheCorrectOption)
{
    frmMain& w = OpenRecorded("Alpha");
    w.txtOption->SetText("Show Only Correct Answer");
    // Each case sets the answer and option D. The correct option is queued with a period added. A
    // D of "All the above." reads A, B and C first and ends in two periods, while "All of the
    // above" is read alone. Lower-case letters count, and an empty or unknown answer queues only
    // the question.
    const struct {
        const char* answer;
        const char* optionD;
        Queue spoken;
    } cases[] = {
        {"A", "d", {Queued("Q"), Queued("a.")}},
        {"B", "d", {Queued("Q"), Queued("b.")}},
        {"C", "d", {Queued("Q"), Queued("c.")}},
        {"D", "d", {Queued("Q"), Queued("d.")}},
        {"D", "All the above.", {Queued("Q"), Queued("a."), Queued("b."), Queued("c."), Queued("All the above..")}},
        {"D", "All of the above", {Queued("Q"), Queued("All of the above.")}},
        // A lower-case letter an older bank holds, as the card may still hold it.
        {"c", "d", {Queued("Q"), Queued("c.")}},
        {"d", "All the above.", {Queued("Q"), Queued("a."), Queued("b."), Queued("c."), Queued("All the above..")}},
        {"", "d", {Queued("Q")}},
        {"E", "d", {Queued("Q")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + " " + c.optionD);
        Speech().Clear();
        w.txtQuestion->SetText("Q");
        w.txtA->SetText("a");
        w.txtB->SetText("b");
        w.txtC->SetText("c");
        w.txtD->SetText(c.optionD);
        w.txtAnswer->SetText(c.answer);
        w.cmdRead->Push();
        EXPECT_EQ(Speech().Calls(), c.spoken);
    }
    // No cut-off in this mode: a second press queues the question again.
    Speech().Clear();
    w.txtAnswer->SetText("A");
    w.cmdRead->Push();
    w.cmdRead->Push();
    // Two presses queue question and option twice with no cut-off between them.
    EXPECT_EQ(Speech().Calls(), (Queue{Queued("Q"), Queued("a."), Queued("Q"), Queued("a.")}));
}

TEST_F(ReadAloud, StopCutsSpeechOff)
{
    frmMain& w = OpenRecorded("Alpha");
    w.cmdStop->Push();
    EXPECT_EQ(Speech().Calls(), Queue{kCutOff});
}

TEST_F(ReadAloud, TheLabelTogglesVoiceAssistAndAMoveThenReads)
{
    frmMain& w = OpenRecorded("Alpha");
    EXPECT_FALSE(w.chkSpeak->Value());
    fw::EventArgs press;
    // Raise returns false here. The press turns chkSpeak on but queues no speech.
    EXPECT_FALSE(w.lblSpeak->Raise("MouseDown", press));
    EXPECT_TRUE(w.chkSpeak->Value());
    EXPECT_TRUE(Speech().Calls().empty());

    // With voice assist on, moving to the next question reads it as in the other modes, cut-off
    // first.
    w.cmdNext->Push();
    EXPECT_EQ(Speech().Calls(), EveryOption("Alpha question 2", "Alpha question 2"));

    // A second press on the label turns voice assist off again.
    w.lblSpeak->Raise("MouseDown", press);
    EXPECT_FALSE(w.chkSpeak->Value());
}

} // namespace
} // namespace extras_test
