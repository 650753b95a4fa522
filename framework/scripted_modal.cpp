/*
 * Answers modal requests from per-kind queues filled by the Answer methods, and records every
 * request as a ModalRecord. Each request takes the front of its queue, or a default that marks its
 * record unanswered. The constructor installs the object as the modal provider and the destructor
 * puts back the one it replaced. Queues are never cleared by ClearRecord, so unused answers carry
 * over to later requests.
 */
#include "framework/scripted_modal.h"

namespace fw {
namespace {

// Takes the next scripted answer, or the safe default when there is none.
template <typename T> T Take(std::deque<T>& queue, const T& fallback, bool& answered)
{
    // Reports through `answered` whether the queue had an entry, so the caller's record shows when
    // the default was used.
    answered = !queue.empty();
    if (!answered)
        return fallback;
    T value = queue.front();
    queue.pop_front();
    return value;
}

} // namespace

ScriptedModal::ScriptedModal() : previous_(SetModalProvider(this)) {}

ScriptedModal::~ScriptedModal()
{
    SetModalProvider(previous_);
}

void ScriptedModal::AnswerYes()
{
    questionAnswers_.push_back(kYes);
}

void ScriptedModal::AnswerNo()
{
    questionAnswers_.push_back(kNo);
}

void ScriptedModal::AnswerCancelToQuestion()
{
    questionAnswers_.push_back(kCancel);
}

void ScriptedModal::AnswerRetry()
{
    retryAnswers_.push_back(kRetry);
}

void ScriptedModal::AnswerCancel()
{
    retryAnswers_.push_back(kCancel);
}

void ScriptedModal::WhileNextMessageShows(std::function<void()> action)
{
    messageActions_.push_back(std::move(action));
}

void ScriptedModal::AnswerFile(const QString& path)
{
    fileAnswers_.push_back(path);
}

void ScriptedModal::AnswerColor(const QColor& color)
{
    colorAnswers_.push_back(color);
}

void ScriptedModal::AnswerModal(bool accepted)
{
    modalAnswers_.push_back(accepted);
}

QStringList ScriptedModal::MessageTexts() const
{
    QStringList texts;
    for (const ModalRecord& record : shown_) {
        if (record.kind == ModalKind::kMessage)
            texts << record.text;
    }
    return texts;
}

int ScriptedModal::UnansweredCount() const
{
    int count = 0;
    for (const ModalRecord& record : shown_)
        count += record.answered ? 0 : 1;
    return count;
}

int ScriptedModal::PendingAnswers() const
{
    // Unrun message actions count as pending, alongside the queued answers.
    return static_cast<int>(questionAnswers_.size() + retryAnswers_.size() + messageActions_.size() +
                            fileAnswers_.size() + colorAnswers_.size() + modalAnswers_.size());
}

int ScriptedModal::MessageBox(const QString& text, int buttons, const QString& title)
{
    // The record starts out answered; only a question or a Retry/Cancel box can turn it false,
    // since OK-only boxes take nothing from a queue.
    ModalRecord record{ModalKind::kMessage, text, buttons, title, {}, {}, true};
    // The action runs before the answer is taken, as if while the box is up. It is popped before
    // it runs, so a message box raised inside the action takes the next action, not this one.
    if (!messageActions_.empty()) {
        const std::function<void()> action = std::move(messageActions_.front());
        messageActions_.pop_front();
        action();
    }
    int answer = kOk;
    // Both question forms share one queue. An unanswered Yes/No gets kNo, while Yes/No/Cancel gets
    // kCancel; a queued kCancel reaching a plain Yes/No question is returned unchanged.
    if (IsQuestion(buttons))
        answer = Take(questionAnswers_, kNo, record.answered);
    else if (IsQuestionWithCancel(buttons))
        answer = Take(questionAnswers_, kCancel, record.answered);
    else if (OffersRetry(buttons))
        answer = Take(retryAnswers_, kCancel, record.answered);
    // The record is pushed after the action has run, so boxes shown by the action appear earlier
    // in Shown().
    shown_.push_back(record);
    return answer;
}

QString ScriptedModal::OpenFile(const OpenFileRequest& request)
{
    ModalRecord record{ModalKind::kOpenFile, {}, kOkOnly, request.title, request, {}, true};
    // With nothing queued, the empty path reads as a cancelled dialog.
    const QString path = Take(fileAnswers_, QString(), record.answered);
    shown_.push_back(record);
    return path;
}

QColor ScriptedModal::PickColor(const QColor& initial, const QString& prompt)
{
    ModalRecord record{ModalKind::kPickColor, prompt, kOkOnly, {}, {}, initial, true};
    // With nothing queued, the invalid QColor reads as a cancelled picker.
    const QColor color = Take(colorAnswers_, QColor(), record.answered);
    shown_.push_back(record);
    return color;
}

bool ScriptedModal::RunModal(const QString& what)
{
    ModalRecord record{ModalKind::kRunModal, what, kOkOnly, {}, {}, {}, true};
    // An unscripted modal step is refused.
    const bool accepted = Take(modalAnswers_, false, record.answered);
    shown_.push_back(record);
    return accepted;
}

} // namespace fw
