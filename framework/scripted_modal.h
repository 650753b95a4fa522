#pragma once
#include "framework/dialogs.h"

#include <deque>
#include <functional>
#include <vector>

namespace fw {

enum class ModalKind { kMessage, kOpenFile, kPickColor, kRunModal };

// One modal thing as it was shown.
struct ModalRecord {
    ModalKind kind = ModalKind::kMessage;
    QString text;          // message text, colour prompt, or what RunModal ran
    int buttons = kOkOnly; // message boxes only
    QString title;         // message box or file dialog title
    OpenFileRequest file;  // file dialogs only
    QColor initialColor;   // colour pickers only
    // False when a question, Retry/Cancel message, file dialog, colour picker or modal step came
    // without a scripted answer and got the safe default (No / cancelled).
    bool answered = true;
};

// Test double for every modal thing: answers come from a script, each kind
// in its own queue in the order given, and everything shown is recorded.
// OK-only messages need no answer. Installs itself for its lifetime and puts
// back the provider it replaced.
class ScriptedModal : public ModalProvider {
public:
    ScriptedModal();
    ~ScriptedModal() override;
    ScriptedModal(const ScriptedModal&) = delete;
    ScriptedModal& operator=(const ScriptedModal&) = delete;

    // Answers to Yes/No questions, and to Yes/No/Cancel ones (unanswered
    // ones get No, or Cancel when offered).
    void AnswerYes();
    void AnswerNo();
    void AnswerCancelToQuestion();
    // Answers to Retry/Cancel messages (unanswered ones get Cancel).
    void AnswerRetry();
    void AnswerCancel();
    // Runs `action` while the next message box is up, before it is answered:
    // what the user does elsewhere meanwhile (another program lets go of a file).
    void WhileNextMessageShows(std::function<void()> action);
    // The file the next file dialog returns; an empty path cancels it.
    void AnswerFile(const QString& path);
    // The colour the next colour picker returns; an invalid colour cancels it.
    void AnswerColor(const QColor& color);
    void AnswerModal(bool accepted);

    const std::vector<ModalRecord>& Shown() const { return shown_; }
    // The texts of every message box, in order.
    QStringList MessageTexts() const;
    // How many modal things found no scripted answer.
    int UnansweredCount() const;
    // Scripted answers that nothing has asked for yet.
    int PendingAnswers() const;
    void ClearRecord() { shown_.clear(); }

    int MessageBox(const QString& text, int buttons, const QString& title) override;
    QString OpenFile(const OpenFileRequest& request) override;
    QColor PickColor(const QColor& initial, const QString& prompt) override;
    bool RunModal(const QString& what) override;

private:
    ModalProvider* previous_ = nullptr;
    std::deque<int> questionAnswers_;
    std::deque<int> retryAnswers_;
    std::deque<std::function<void()>> messageActions_;
    std::deque<QString> fileAnswers_;
    std::deque<QColor> colorAnswers_;
    std::deque<bool> modalAnswers_;
    std::vector<ModalRecord> shown_;
};

} // namespace fw
