// "Read" speaks the question on the card, "Stop" cuts speech off, and a
// click on "Use Voice Assist" ticks or clears its box.
#include "db/answer_letter.h"
#include "editing/question_extras.h"
#include "framework/events.h"
#include "framework/speech.h"
#include "testwindow/frm_main.h"

namespace editing {

namespace {

const QString kBlank = QStringLiteral(" ");

void Queue(const QString& text)
{
    fw::Speak(text, false);
}

QString Sentence(const fw::TextEdit* option)
{
    return option->Text() + QLatin1Char('.');
}

// Only the correct option, after the question, without cutting off what is
// being said; "All the above." under D reads all four.
void ReadCorrectOnly(frmMain& w)
{
    Queue(w.txtQuestion->Text());
    const fw::TextEdit* options[] = {w.txtA, w.txtB, w.txtC, w.txtD};
    const int option = questions::OptionOf(w.txtAnswer->Text());
    if (option < 0)
        return;
    if (option == 3 && w.txtD->Text() == QLatin1String("All the above.")) {
        for (int i = 0; i < 3; ++i)
            Queue(Sentence(options[i]));
    }
    Queue(Sentence(options[option]));
}

// The card's texts as they stand, unsaved edits included.
void ReadQuestion(frmMain& w)
{
    if (w.txtOption->Text() == QLatin1String("Show Only Correct Answer")) {
        ReadCorrectOnly(w);
        return;
    }
    fw::Speak(kBlank, true);
    Queue(w.txtQuestion->Text());
    const std::pair<const char*, const fw::TextEdit*> options[] = {
        {"A!", w.txtA}, {"B!", w.txtB}, {"C!", w.txtC}, {"D!", w.txtD}};
    for (const auto& [letter, option] : options) {
        Queue(QString::fromLatin1(letter));
        Queue(Sentence(option));
    }
}

void StopSpeech(frmMain&)
{
    fw::Speak(kBlank, true);
}

} // namespace

void AddReadAloud(frmMain& test)
{
    test.On(frmMain::cmdRead_Action, [&test] { ReadQuestion(test); });
    test.On(frmMain::cmdStop_Action, [&test] { StopSpeech(test); });
    test.On(frmMain::lblSpeak_MouseDown, [&test](fw::EventArgs&) {
        test.chkSpeak->SetValue(!test.chkSpeak->Value());
        return false;
    });
}

} // namespace editing
