// Voice assist: the verdict of the last pick spoken, and after a wrong pick
// the correct letter and its option's text. Each phrase waits its turn.
#include "framework/speech.h"
#include "framework/text.h"
#include "testwindow/frm_main.h"

void frmMain::CallSpeak()
{
    const QString verdict = txtSA->Text();
    if (fw::Same(verdict, QStringLiteral("Incorrect"))) {
        fw::Speak(QStringLiteral("Incorrect!"), false);
        const struct {
            const char* letter;
            const char* phrase;
            fw::TextEdit* option;
        } answers[] = {
            {"A", "The Correct Answer was A! ", txtA},
            {"B", "The Correct Answer was B! ", txtB},
            {"C", "The Correct Answer was C!", txtC},
            {"D", "The Correct Answer was D! ", txtD},
        };
        for (const auto& answer : answers) {
            if (fw::Same(txtAnswer->Text(), QString::fromLatin1(answer.letter))) {
                fw::Speak(QString::fromLatin1(answer.phrase), false);
                fw::Speak(answer.option->Text(), false);
                return;
            }
        }
    } else if (fw::Same(verdict, QStringLiteral("Correct"))) {
        fw::Speak(QStringLiteral("Correct!"), false);
    }
}
