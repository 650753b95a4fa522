// Times checking on screen on a card area of 2,000 words with 50
// misspellings: a key press that ends a word (with its check), the highlight
// pass the card's areas run on focus, and a dialog check of the whole text up
// to its end with scripted answers (every tenth misspelling replaced, the
// others skipped).
//
//   bench_spelling_checking [words]
#include "framework/timer.h"
#include "tests/support/teardown_door.h"
#include "framework/window_declaration.h"
#include "framework/windows.h"
#include "spelling/core/word_list.h"
#include "spelling/magic_speller.h"
#include "spelling/magic_speller_interface_wnd.h"
#include "spelling/magic_speller_ta.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextEdit>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

// clang-format off
#define FRMBENCHCARD_CONTROLS(X) \
    X(MagicSpellerTA, txtQuestion, window, "", 10, 10, 780, 560, ())
// clang-format on

class frmBenchCard : public fw::Window {
public:
    static constexpr const char* kClassName = "frmBenchCard";
    FW_CONTROL_MEMBERS(frmBenchCard, FRMBENCHCARD_CONTROLS)

protected:
    void Layout() override { SetSize(800, 580); }
};

FW_DEFINE_CONTROLS(frmBenchCard, FRMBENCHCARD_CONTROLS)

namespace {

using Clock = std::chrono::steady_clock;

double MillisSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes the values by copy, so sorting leaves the caller's order alone, and picks index q times
// the count, truncated and clamped to the last: 600 presses at 0.95 give index 570, 7 passes at
// 0.5 give index 3, the middle one. Callers pass non-empty vectors.
double At(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(q * values.size()))];
}

// Words of the list, 50 of them misspelled by a doubled letter, ten to a line.
QString MakeText(const QStringList& words, int count, int misspelled)
{
    // A fixed seed, so every run times the same text.
    std::mt19937 random(20241213);
    QStringList picked;
    int wrong = 0;
    while (picked.size() < count) {
        QString word = words[std::uniform_int_distribution<qsizetype>(0, words.size() - 1)(random)];
        if (word.size() < 3 || word.contains(QLatin1Char('\'')))
            continue;
        // With 2,000 words and 50 misspellings the stride is 40, so the words at 7, 47, 87 and on
        // are misspelled; a rejected one leaves picked unchanged, so a new word is tried in the
        // same slot.
        if (wrong < misspelled && picked.size() % (count / misspelled) == 7) {
            // The second letter is inserted twice at index 1, so it stands three times: cat
            // becomes caat, then caaat.
            word.insert(1, word[1]);
            word.insert(1, word[1]);
            if (!MagicSpeller::wordSpelledWrong(word, false))
                continue;
            ++wrong;
        }
        picked << word;
    }
    QString text;
    // Every tenth word ends with a full stop and a carriage return, the others with a blank; only
    // those blanks follow a letter, so they alone become word ends below.
    for (int i = 0; i < picked.size(); ++i)
        text += picked[i] + (i % 10 == 9 ? QStringLiteral(".\r") : QStringLiteral(" "));
    return text;
}

// sendEvent delivers both events synchronously, so the time taken around this call includes the
// area's handling of the blank, its word check included.
void PressSpace(QWidget* widget)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(widget, &release);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int wordCount = argc > 1 ? std::max(100, std::atoi(argv[1])) : 2000;
    fw::timers::UseVirtualTime(true);

    QTemporaryDir dir;
    // A copy in a temporary folder, as in the spelling benchmark, so the run starts from no user
    // dictionary.
    const QString volume = QDir(dir.path()).filePath(QStringLiteral("MagicSpeller SCOWL-6 base dict"));
    if (!QFile::copy(QStringLiteral(ZELTMARK_SPELLING_VOLUME), volume))
        return 1;
    MagicSpeller::MagicSpeller_initialize(volume);
    // A dictionary that did not open shows as a null MagicSpellerDB; the run then ends with 1.
    if (!MagicSpeller::MagicSpellerDB)
        return 1;
    MagicSpeller::MagicSpeller_maxSuggestions = 5;
    QFile source(QStringLiteral(ZELTMARK_WORD_SOURCE));
    if (!source.open(QIODevice::ReadOnly))
        return 1;
    const QStringList words = spelling::SplitLines(QString::fromUtf8(source.readAll()));
    const QString text = MakeText(words, wordCount, 50);

    frmBenchCard& card = fw::Win<frmBenchCard>();
    MagicSpellerTA* area = card.txtQuestion;
    area->SetText(text);
    auto* edit = qobject_cast<QTextEdit*>(area->Widget());

    // Key presses: a blank typed at the end of a word somewhere in the text,
    // taken out again (by code, untimed) before the next.
    std::mt19937 random(7);
    // A blank right after a letter marks a word's end inside a line; the text never changes length
    // between presses, so these positions stay valid.
    std::vector<int> wordEnds;
    for (int i = 1; i < text.size(); ++i)
        if (text[i] == QLatin1Char(' ') && text[i - 1].isLetter())
            wordEnds.push_back(i);
    std::vector<double> keyMs;
    for (int n = 0; n < 600; ++n) {
        const int at = wordEnds[std::uniform_int_distribution<size_t>(0, wordEnds.size() - 1)(random)];
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(at);
        edit->setTextCursor(cursor);
        const auto start = Clock::now();
        PressSpace(edit);
        keyMs.push_back(MillisSince(start));
        // Selecting the one typed blank at `at` and replacing it with nothing restores the text
        // before the next press, outside the timed span.
        area->SetSelStart(at);
        area->SetSelLength(1);
        area->SetSelText(QString());
    }

    std::vector<double> passMs;
    for (int n = 0; n < 7; ++n) {
        MagicSpeller::MagicSpeller_fieldsToCheck = {area};
        const auto start = Clock::now();
        MagicSpeller::MagicSpeller_hiliteErrors();
        passMs.push_back(MillisSince(start));
    }

    std::vector<double> dialogMs;
    int shown = 0;
    for (int n = 0; n < 3; ++n) {
        // Each round starts from the original text, since the previous round's replacements
        // changed it.
        area->SetText(text);
        shown = 0;
        MagicSpeller::MagicSpeller_fieldsToCheck = {area};
        const auto start = Clock::now();
        // The timed span includes opening the dialog and ends after Cancel; flushing the closed
        // window comes after it.
        MagicSpellerInterfaceWnd& dialog = fw::Win<MagicSpellerInterfaceWnd>();
        while (dialog.skipBtn->Enabled()) {
            // Every tenth word shown gets the first of its suggestions when it has any; every
            // other word is skipped, until Skip is disabled at the text's end.
            if (++shown % 10 == 0 && dialog.suggestionsLst->ListCount() > 0) {
                dialog.replacementEF->SetText(dialog.suggestionsLst->List(0));
                dialog.replaceBtn->Push();
            } else {
                dialog.skipBtn->Push();
            }
        }
        dialog.cancelBtn->Push();
        dialogMs.push_back(MillisSince(start));
        fw::registry::FlushClosed();
    }

    std::printf("Checking on screen: a card area of %d words with 50 misspellings\n", wordCount);
    std::printf("  key press ending a word (%zu presses)   p50 %7.3f ms   p95 %7.3f ms\n", keyMs.size(), At(keyMs, 0.5),
                At(keyMs, 0.95));
    std::printf("  highlight pass                          median %7.2f ms\n", At(passMs, 0.5));
    std::printf("  dialog check to its end (%d words shown) median %7.2f ms\n", shown, At(dialogMs, 0.5));
    std::printf("  targets: key press p95 < 2 ms: %s; highlight pass < 50 ms: %s\n",
                At(keyMs, 0.95) < 2 ? "met" : "MISSED", At(passMs, 0.5) < 50 ? "met" : "MISSED");
    test_support::TeardownDoor::CloseAll();
    return 0;
}
