// The dialog check: walks the waiting text areas (or strings) from the last
// word to the first, stops at each misspelled word in the Spell Check window
// and carries out the user's decision. Walking backwards, a replacement never
// moves a word still to be checked.
#include "spelling/magic_speller.h"

#include "framework/controls_text.h"
#include "framework/dialogs.h"
#include "framework/windows.h"
#include "spelling/inline_checking_off.h"
#include "spelling/magic_speller_interface_wnd.h"

#include <algorithm>

namespace MagicSpeller {

namespace {

MagicSpellerInterfaceWnd* openDialog()
{
    return fw::IsOpen<MagicSpellerInterfaceWnd>() ? &fw::Win<MagicSpellerInterfaceWnd>() : nullptr;
}

bool fieldMode()
{
    return !MagicSpeller_fieldsToCheck.isEmpty();
}

// The text the word shown lies in, as it stands now.
QString currentText()
{
    if (fieldMode())
        return MagicSpeller_fieldsToCheck.front()->Text();
    return MagicSpeller_stringsToCheck.isEmpty() ? QString() : MagicSpeller_stringsToCheck.front();
}

void startText(const QString& text)
{
    checkedStringText = stripNonWordChars(text);
    checkedStringWordEnd = static_cast<int>(checkedStringText.size());
    checkedStringWordNum = static_cast<int>(checkedStringText.count(QLatin1Char(' '))) + 1;
}

// Takes the word that ends at checkedStringWordEnd; true when it stops the
// search, otherwise moves one word back.
bool takeWordStops()
{
    const int end = checkedStringWordEnd;
    const int start = end > 0 ? static_cast<int>(checkedStringText.lastIndexOf(QLatin1Char(' '), end - 1)) + 1 : 0;
    thisWord = checkedStringText.mid(start, end - start);
    checkedStringWordStart = start;
    if (wordSpelledWrong(thisWord, false) && !ignoringWord(thisWord))
        return true;
    checkedStringWordEnd = checkedStringWordStart - 1;
    --checkedStringWordNum;
    return false;
}

// Up to `before` characters ahead of the word, the word, and the rest of
// `length` characters, between "..." marks; read from the text itself, so
// its punctuation shows, with line breaks as blanks.
QString contextLine(int before, int length)
{
    QString text = currentText();
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    const int from = std::max(checkedStringWordStart - before, 0);
    const int count = std::min(length, static_cast<int>(text.size()));
    return QStringLiteral("...") + text.mid(from, count) + QStringLiteral("...");
}

void showWord(MagicSpellerInterfaceWnd* dialog, const QString& context)
{
    if (dialog) {
        dialog->gLoadingLst = true;
        dialog->theWordEF->SetText(thisWord);
        dialog->contextFld->SetText(context);
    }
    getSuggestions(thisWord);
    if (dialog) {
        dialog->suggestionsLst->DeleteAllRows();
        for (const QString& suggestion : MagicSpeller_wordSuggestions)
            dialog->suggestionsLst->AddRow(suggestion);
        if (MagicSpeller_wordSuggestions.isEmpty())
            dialog->suggestionsLst->AddRow(MagicSpellerInterfaceWnd::NoSuggestionsRow());
        dialog->suggestionsLst->SetListIndex(-1);
        dialog->gLoadingLst = false;
        dialog->toggleControlEnable(true);
    }
}

void completeCheck(MagicSpellerInterfaceWnd* dialog)
{
    checkedStringText.clear();
    if (dialog)
        dialog->completeSpelling();
}

void searchFields(MagicSpellerInterfaceWnd* dialog)
{
    if (dialog) {
        dialog->toggleControlEnable(false);
        dialog->replacementEF->SetText(QString());
    }
    if (checkedStringText.isEmpty())
        startText(MagicSpeller_fieldsToCheck.front()->Text());
    for (;;) {
        if (checkedStringWordNum == 0) {
            MagicSpeller_fieldsToCheck.removeFirst();
            if (MagicSpeller_fieldsToCheck.isEmpty()) {
                checkedStringText.clear();
                break;
            }
            startText(MagicSpeller_fieldsToCheck.front()->Text());
            continue;
        }
        if (takeWordStops()) {
            showWord(dialog, contextLine(21, static_cast<int>(thisWord.size()) + 40));
            fw::TextArea* area = MagicSpeller_fieldsToCheck.front();
            InlineCheckingOff off;
            area->SetSelStart(checkedStringWordStart);
            area->SetSelLength(static_cast<int>(thisWord.size()));
            return;
        }
    }
    if (MagicSpeller_stringsToCheck.isEmpty())
        completeCheck(dialog);
}

void searchStrings(MagicSpellerInterfaceWnd* dialog)
{
    if (checkedStringText.isEmpty()) {
        startText(MagicSpeller_stringsToCheck.front());
        MagicSpeller_checkedStrings.clear();
    }
    for (;;) {
        if (checkedStringWordNum == 0) {
            MagicSpeller_checkedStrings << MagicSpeller_stringsToCheck.takeFirst();
            if (MagicSpeller_stringsToCheck.isEmpty()) {
                completeCheck(dialog);
                return;
            }
            startText(MagicSpeller_stringsToCheck.front());
            continue;
        }
        if (takeWordStops()) {
            showWord(dialog, contextLine(26, static_cast<int>(thisWord.size()) + 50));
            return;
        }
    }
}

// Every decision ends here: the next word tested is the one before.
void moveOn()
{
    checkedStringWordEnd = checkedStringWordStart - 1;
    --checkedStringWordNum;
    checkSpellingWithDialog();
}

// A word is shown and waits for a decision.
bool wordShown()
{
    return !checkedStringText.isEmpty() && (fieldMode() || !MagicSpeller_stringsToCheck.isEmpty());
}

// Puts `text` in place of the word shown, in the area or string it lies in.
void putInPlace(const QString& text)
{
    const int length = static_cast<int>(thisWord.size());
    if (fieldMode()) {
        fw::TextArea* area = MagicSpeller_fieldsToCheck.front();
        InlineCheckingOff off;
        area->SetSelStart(checkedStringWordStart);
        area->SetSelLength(length);
        area->SetSelText(text);
        area->SetRangeTextColor(checkedStringWordStart, static_cast<int>(text.size()), area->TextColor());
        return;
    }
    QString& s = MagicSpeller_stringsToCheck.front();
    s = s.left(checkedStringWordStart) + text + s.mid(checkedStringWordStart + length);
}

} // namespace

void checkSpellingWithDialog()
{
    MagicSpellerInterfaceWnd* dialog = openDialog();
    if (!MagicSpellerDB) {
        if (dialog)
            dialog->toggleProgress(false);
        return;
    }
    if (dialog)
        dialog->toggleProgress(true);
    if (fieldMode())
        searchFields(dialog);
    else if (!MagicSpeller_stringsToCheck.isEmpty())
        searchStrings(dialog);
    else
        completeCheck(dialog);
    if (dialog)
        dialog->toggleProgress(false);
}

void skipWord()
{
    if (wordShown())
        moveOn();
}

void ignoreWord()
{
    if (!wordShown())
        return;
    ignoreList << thisWord;
    moveOn();
}

void replaceWord(const QString& replacement)
{
    if (replacement.isEmpty() || !wordShown())
        return;
    putInPlace(replacement);
    moveOn();
}

void addWord(const QString& word)
{
    if (!wordShown())
        return;
    const Learning outcome = learnWord(word);
    if (outcome == Learning::Learned) {
        // Written over itself: the same text, in the normal colour.
        if (fieldMode()) {
            fw::TextArea* area = MagicSpeller_fieldsToCheck.front();
            InlineCheckingOff off;
            area->SetRangeTextColor(checkedStringWordStart, static_cast<int>(thisWord.size()), area->TextColor());
        }
    } else {
        fw::MsgBox(learningMessage(outcome));
    }
    moveOn();
}

bool ignoringWord(const QString& word)
{
    return std::any_of(ignoreList.cbegin(), ignoreList.cend(),
                       [&](const QString& ignored) { return ignored.compare(word, Qt::CaseInsensitive) == 0; });
}

void endSpellCheck()
{
    MagicSpeller_fieldsToCheck.clear();
    if (!MagicSpeller_stringsToCheck.isEmpty())
        MagicSpeller_checkedStrings << MagicSpeller_stringsToCheck.front();
    checkedStringText.clear();
    MagicSpeller_stringsToCheck.clear();
}

} // namespace MagicSpeller
