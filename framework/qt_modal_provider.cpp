/*
 * Shows real message boxes, file dialogs and colour pickers over the active window, and maps the
 * pressed button onto the framework's answer codes. Every entry point first takes in the input
 * given so far. MessageBox also marks the held input, so that when its buttons tell of a failure,
 * input given while the box was up is dropped. RunModal shows nothing and always accepts.
 */
#include "framework/qt_modal_provider.h"

#include "framework/held_input.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace fw {

QString MessageBoxText(const QString& text)
{
    QString shown = text;
    // CRLF is replaced before lone CR; otherwise each CR of a pair would become its own break.
    // "a\r\nb" gives "a\nb", not "a\n\nb".
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

namespace {

int Answer(const QString& text, int buttons, const QString& title)
{
    // Retry/Cancel is checked before the question forms. Any result other than Retry, including
    // closing the box, counts as Cancel.
    if (OffersRetry(buttons)) {
        QMessageBox box(QMessageBox::Warning, title, MessageBoxText(text), QMessageBox::Retry | QMessageBox::Cancel,
                        QApplication::activeWindow());
        box.setDefaultButton(QMessageBox::Retry);
        return box.exec() == QMessageBox::Retry ? kRetry : kCancel;
    }
    if (IsQuestionWithCancel(buttons)) {
        QMessageBox box(QMessageBox::Question, QString(), MessageBoxText(text),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QApplication::activeWindow());
        box.setDefaultButton(QMessageBox::Yes);
        // Escape and closing the box report Cancel, which the mapping below turns into kCancel;
        // any other button that is not Yes or No also lands on kCancel.
        box.setEscapeButton(QMessageBox::Cancel);
        const int pressed = box.exec();
        return pressed == QMessageBox::Yes ? kYes : pressed == QMessageBox::No ? kNo : kCancel;
    }
    const bool question = IsQuestion(buttons);
    // A question always has an empty title.
    QMessageBox box(question ? QMessageBox::Question : QMessageBox::NoIcon, question ? QString() : title,
                    MessageBoxText(text), question ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setDefaultButton(question ? QMessageBox::Yes : QMessageBox::Ok);
    const int pressed = box.exec();
    // An OK-only box gives kOk however it was closed.
    if (!question)
        return kOk;
    // On a Yes/No box anything but Yes, closing the window included, counts as No.
    return pressed == QMessageBox::Yes ? kYes : kNo;
}

} // namespace

int QtModalProvider::MessageBox(const QString& text, int buttons, const QString& title)
{
    TakeInputGivenSoFar();
    // Everything given before the box is on the screen waits now; what comes
    // once it is answered is the user's next step.
    const HeldInputMark given = MarkHeldInput();
    const int answer = Answer(text, buttons, title);
    // Only a failure message discards input given while it was up; otherwise that input stays held
    // for the next step.
    if (TellsFailure(buttons))
        DropInputHeldUpTo(given);
    return answer;
}

QString QtModalProvider::OpenFile(const OpenFileRequest& request)
{
    TakeInputGivenSoFar();
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), request.title, request.startFolder,
                                        request.filters.join(QStringLiteral(";;")));
}

QColor QtModalProvider::PickColor(const QColor& initial, const QString& prompt)
{
    TakeInputGivenSoFar();
    return QColorDialog::getColor(initial, QApplication::activeWindow(), prompt);
}

bool QtModalProvider::RunModal(const QString& /*what*/)
{
    return true;
}

} // namespace fw
