// Voice assist: the verdict of the last pick spoken, and after a wrong pick
// the correct letter and its option's text. Each phrase waits its turn.
#include "db/answer_letter.h"
#include "framework/speech.h"
#include "framework/text.h"
#include "testwindow/frm_main.h"

void frmMain::CallSpeak()
{
    const QString verdict = txtSA->Text();
    if (fw::Same(verdict, QStringLiteral("Incorrect"))) {
        fw::Speak(QStringLiteral("Incorrect!"), false);
        const struct {
            const char* phrase;
            fw::TextEdit* option;
        } answers[] = {
            {"The Correct Answer was A! ", txtA},
            {"The Correct Answer was B! ", txtB},
            {"The Correct Answer was C!", txtC},
            {"The Correct Answer was D! ", txtD},
        };
        const int option = questions::OptionOf(txtAnswer->Text());
        if (option >= 0) {
            fw::Speak(QString::fromLatin1(answers[option].phrase), false);
            fw::Speak(answers[option].option->Text(), false);
        }
    } else if (fw::Same(verdict, QStringLiteral("Correct"))) {
        fw::Speak(QStringLiteral("Correct!"), false);
    }
}
