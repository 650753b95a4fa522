/*
 * Gives the program one modal provider, either the installed one or a QtModalProvider built on
 * first use. It also reads button words: the low four bits hold the button set, while flags such
 * as kTellsFailure are tested on their own.
 */
#include "framework/dialogs.h"

#include "framework/qt_modal_provider.h"

namespace fw {
namespace {

ModalProvider* g_installed = nullptr;

} // namespace

ModalProvider& Modal()
{
    if (g_installed)
        return *g_installed;
    static QtModalProvider real;
    return real;
}

ModalProvider* SetModalProvider(ModalProvider* provider)
{
    ModalProvider* previous = g_installed;
    g_installed = provider;
    return previous;
}

bool IsQuestion(int buttons)
{
    // The mask drops the icon: kYesNo | kQuestionIcon is 36, and 36 & 0x0F is 4.
    return (buttons & 0x0F) == kYesNo;
}

bool OffersRetry(int buttons)
{
    return (buttons & 0x0F) == kRetryCancel;
}

bool IsQuestionWithCancel(int buttons)
{
    return (buttons & 0x0F) == kYesNoCancel;
}

bool TellsFailure(int buttons)
{
    return (buttons & kTellsFailure) != 0;
}

int MsgBox(const QString& text, int buttons, const QString& title)
{
    return Modal().MessageBox(text, buttons, title);
}

bool AskYesNo(const QString& text)
{
    return MsgBox(text, kYesNo | kQuestionIcon) == kYes;
}

void TellFailure(const QString& text, const QString& title)
{
    MsgBox(text, kOkOnly | kTellsFailure, title);
}

} // namespace fw
