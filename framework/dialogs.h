#pragma once
#include <QColor>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace fw {

// Message box buttons, icon and answers, with the numbers the program
// compares. Plain ints, so buttons and icon combine: kYesNo | kQuestionIcon.
inline constexpr int kOkOnly = 0;
inline constexpr int kYesNoCancel = 3;
inline constexpr int kYesNo = 4;
inline constexpr int kRetryCancel = 5;
inline constexpr int kNoIcon = 0;
inline constexpr int kQuestionIcon = 32;
// An OK message that tells the user that what the running handler was asked
// to do failed (TellFailure).
inline constexpr int kTellsFailure = 0x1000000;
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kRetry = 4;
inline constexpr int kYes = 6;
inline constexpr int kNo = 7;

// The program may add the icon to the buttons (kYesNo | kQuestionIcon == 36).
// True when the buttons ask Yes/No.
bool IsQuestion(int buttons);
// True when the buttons offer Retry and Cancel.
bool OffersRetry(int buttons);
// True when the buttons ask Yes/No/Cancel.
bool IsQuestionWithCancel(int buttons);
// True for a message that tells a failure.
bool TellsFailure(int buttons);

// Shows a message. A question (kYesNo) has the question icon and an empty
// title; so has one with Cancel (kYesNoCancel), which answers kYes, kNo or
// kCancel (Escape too); a kRetryCancel message answers kRetry or kCancel;
// other messages have OK only. CR (char 13) shows as a line break.
int MsgBox(const QString& text, int buttons = kOkOnly, const QString& title = QString());
// Yes/No question with the question icon and an empty title; true for Yes.
bool AskYesNo(const QString& text);
// Tells, in an OK message, that what the running handler was asked to do
// failed. Input the user gave while it ran was given for what it did not do:
// once the message is answered, that input is dropped (fw::DropInputHeldUpTo),
// where after any other message it is given when the handler has returned.
void TellFailure(const QString& text, const QString& title = QString());

struct OpenFileRequest {
    QString title;
    QString startFolder;
    QStringList filters; // e.g. "Pictures (*.jpg *.png)"
};

// Every modal thing goes through one provider, so tests can answer it.
class ModalProvider {
public:
    virtual ~ModalProvider() = default;
    virtual int MessageBox(const QString& text, int buttons, const QString& title) = 0;
    // Empty text when cancelled.
    virtual QString OpenFile(const OpenFileRequest& request) = 0;
    // Invalid colour when cancelled.
    virtual QColor PickColor(const QColor& initial, const QString& prompt) = 0;
    // Generic modal step (printer dialog, modal windows): true when accepted.
    virtual bool RunModal(const QString& what) = 0;
};

ModalProvider& Modal();
// Replaces the provider; returns the one it replaced (nullptr when that was
// the real one). nullptr restores the real one.
ModalProvider* SetModalProvider(ModalProvider* provider);

} // namespace fw
