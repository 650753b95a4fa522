// Message boxes and the other modal things: the scripted provider that tests
// answer with, and the real Qt message box driven from a timer.
#include "framework/dialogs.h"
#include "framework/qt_modal_provider.h"
#include "framework/scripted_modal.h"
#include "framework/text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(ScriptedModal, PlainMessagesAnswerOkAndAreRecorded)
{
    fw::ScriptedModal modal;
    // With nothing scripted, a plain message still answers kOk and is recorded as answered, since
    // OK is its only button.
    EXPECT_EQ(fw::MsgBox("Cannot open the database.  Aborting."), fw::kOk);
    EXPECT_EQ(fw::MsgBox("Saved", fw::kOkOnly, "Notice"), fw::kOk);

    ASSERT_EQ(modal.Shown().size(), 2u);
    const fw::ModalRecord& first = modal.Shown()[0];
    EXPECT_EQ(first.kind, fw::ModalKind::kMessage);
    EXPECT_EQ(first.text, "Cannot open the database.  Aborting.");
    EXPECT_EQ(first.buttons, fw::kOkOnly);
    // A title left out of the call is recorded as empty.
    EXPECT_TRUE(first.title.isEmpty());
    EXPECT_TRUE(first.answered);
    EXPECT_EQ(modal.Shown()[1].title, "Notice");
    EXPECT_EQ(modal.MessageTexts(), QStringList({"Cannot open the database.  Aborting.", "Saved"}));
    EXPECT_EQ(modal.UnansweredCount(), 0);
}

TEST(ScriptedModal, QuestionsTakeTheScriptedAnswersInOrder)
{
    fw::ScriptedModal modal;
    modal.AnswerYes();
    modal.AnswerNo();
    // The queue holds Yes, No, Yes. Each question below takes the front answer in turn, and the
    // plain message in between takes none.
    modal.AnswerYes();
    EXPECT_EQ(modal.PendingAnswers(), 3);

    EXPECT_TRUE(fw::AskYesNo("Delete this chapter?"));
    // A plain message in between takes none of the question answers.
    fw::MsgBox("Deleted.");
    EXPECT_EQ(fw::MsgBox("Really?", fw::kYesNo | fw::kQuestionIcon), fw::kNo);
    EXPECT_EQ(fw::MsgBox("Sure?", fw::kYesNo), fw::kYes);

    EXPECT_EQ(modal.PendingAnswers(), 0);
    EXPECT_EQ(modal.UnansweredCount(), 0);
    ASSERT_EQ(modal.Shown().size(), 4u);
    // AskYesNo is recorded as kYesNo with the question icon and no title. Record 1 is the plain
    // "Deleted." message, recorded as kOkOnly.
    EXPECT_EQ(modal.Shown()[0].buttons, fw::kYesNo | fw::kQuestionIcon);
    EXPECT_TRUE(modal.Shown()[0].title.isEmpty());
    EXPECT_EQ(modal.Shown()[1].buttons, fw::kOkOnly);
}

TEST(ScriptedModal, AQuestionWithCancelTakesTheQuestionsAnswersAndCancelsWhenUnscripted)
{
    fw::ScriptedModal modal;
    modal.AnswerYes();
    // A cancel shares the queue with Yes and No, so the three questions get Yes, Cancel, No in the
    // order scripted.
    modal.AnswerCancelToQuestion();
    modal.AnswerNo();
    const int buttons = fw::kYesNoCancel | fw::kQuestionIcon;
    EXPECT_EQ(fw::MsgBox("Store it?", buttons), fw::kYes);
    EXPECT_EQ(fw::MsgBox("Store it?", buttons), fw::kCancel);
    EXPECT_EQ(fw::MsgBox("Store it?", buttons), fw::kNo);
    EXPECT_EQ(modal.UnansweredCount(), 0);
    // With the queue empty, a Yes/No/Cancel question answers kCancel and raises the unanswered
    // count from 0 to 1.
    EXPECT_EQ(fw::MsgBox("Store it?", buttons), fw::kCancel) << "unscripted: the safe answer";
    EXPECT_EQ(modal.UnansweredCount(), 1);
}

TEST(ScriptedModal, AnythingUnscriptedGetsTheSafeDefaultAndIsFlagged)
{
    fw::ScriptedModal modal;
    // Each unscripted kind gets its own default: AskYesNo false, OpenFile an empty path, PickColor
    // an invalid colour, RunModal false. Every one is recorded with answered false.
    EXPECT_FALSE(fw::AskYesNo("Delete everything?"));
    EXPECT_EQ(fw::Modal().OpenFile({"Choose a picture", "/tmp", {}}), QString());
    EXPECT_FALSE(fw::Modal().PickColor(Qt::red, "Text colour").isValid());
    EXPECT_FALSE(fw::Modal().RunModal("Page Setup"));

    EXPECT_EQ(modal.UnansweredCount(), 4);
    for (const fw::ModalRecord& record : modal.Shown())
        EXPECT_FALSE(record.answered);
    EXPECT_EQ(modal.Shown()[3].kind, fw::ModalKind::kRunModal);
    EXPECT_EQ(modal.Shown()[3].text, "Page Setup");
}

TEST(ScriptedModal, FilesColoursAndModalStepsComeFromTheirOwnQueues)
{
    fw::ScriptedModal modal;
    modal.AnswerColor(QColor(255, 0, 0));
    modal.AnswerFile("/pictures/q1.jpg");
    // An empty path scripts a cancelled dialog. It still counts as an answer, so the unanswered
    // count stays 0.
    modal.AnswerFile(QString()); // the user cancels the second dialog
    // Files, colours and modal steps each have their own queue. The colour scripted first is
    // therefore taken by the third call, and the two file answers go to the two OpenFile calls in
    // order.
    modal.AnswerModal(true);

    const fw::OpenFileRequest request{"Choose a picture", "/pictures", {"Pictures (*.jpg *.png)"}};
    EXPECT_EQ(fw::Modal().OpenFile(request), "/pictures/q1.jpg");
    EXPECT_EQ(fw::Modal().OpenFile(request), QString());
    EXPECT_EQ(fw::Modal().PickColor(Qt::black, "Title colour"), QColor(255, 0, 0));
    EXPECT_TRUE(fw::Modal().RunModal("Print"));

    ASSERT_EQ(modal.Shown().size(), 4u);
    const fw::ModalRecord& file = modal.Shown()[0];
    EXPECT_EQ(file.kind, fw::ModalKind::kOpenFile);
    EXPECT_EQ(file.title, "Choose a picture");
    EXPECT_EQ(file.file.startFolder, "/pictures");
    EXPECT_EQ(file.file.filters, QStringList{"Pictures (*.jpg *.png)"});
    // Records keep call order across kinds: 0 and 1 are the file dialogs, 2 the colour, 3 the
    // modal step.
    const fw::ModalRecord& colour = modal.Shown()[2];
    EXPECT_EQ(colour.kind, fw::ModalKind::kPickColor);
    EXPECT_EQ(colour.text, "Title colour");
    EXPECT_EQ(colour.initialColor, QColor(Qt::black));
    EXPECT_EQ(modal.UnansweredCount(), 0);
}

TEST(ScriptedModal, InstallsForItsLifetimeAndNests)
{
    fw::ScriptedModal outer;
    {
        // Constructing a ScriptedModal installs it as the provider. Its destruction at the end of
        // the block puts the outer one back, as the next message shows.
        fw::ScriptedModal inner;
        fw::MsgBox("to the inner one");
        EXPECT_EQ(inner.MessageTexts(), QStringList{"to the inner one"});
    }
    fw::MsgBox("to the outer one");
    EXPECT_EQ(outer.MessageTexts(), QStringList{"to the outer one"});
    // SetModalProvider answers the provider it replaces. Here that is outer itself, so outer stays
    // installed.
    EXPECT_EQ(fw::SetModalProvider(&outer), &outer);
}

TEST(ModalProviderSwap, NullRestoresTheRealProvider)
{
    {
        fw::ScriptedModal modal;
        EXPECT_EQ(&fw::Modal(), &modal);
    }
    // Once no scripted provider is alive, fw::Modal() is the Qt provider.
    EXPECT_NE(dynamic_cast<fw::QtModalProvider*>(&fw::Modal()), nullptr);
    // While the real provider is installed it is reported as null, and passing null keeps it.
    EXPECT_EQ(fw::SetModalProvider(nullptr), nullptr);
}

TEST(MessageButtons, YesNoIsAQuestionWithOrWithoutTheIcon)
{
    const std::pair<int, bool> cases[] = {
        {fw::kOkOnly, false},
        {fw::kQuestionIcon, false},
        {fw::kYesNo, true},
        {36, true},
        {fw::kYesNoCancel, false},
    };
    // kYesNo is a question with or without an icon, while the icon alone or kYesNoCancel is not.
    for (const auto& [buttons, question] : cases)
        EXPECT_EQ(fw::IsQuestion(buttons), question) << buttons;
    for (const int buttons : {fw::kYesNoCancel, fw::kYesNoCancel | fw::kQuestionIcon})
        EXPECT_TRUE(fw::IsQuestionWithCancel(buttons)) << buttons;
    for (const int buttons : {fw::kOkOnly, fw::kYesNo, fw::kRetryCancel})
        EXPECT_FALSE(fw::IsQuestionWithCancel(buttons)) << buttons;
}

TEST(MessageBoxText, CarriageReturnsBecomeLineBreaks)
{
    const std::pair<QString, QString> cases[] = {
        {"one line", "one line"},
        {QString("a") + fw::kCR + "b", "a\nb"},
        {QString("a") + fw::kCR + fw::kCR + "b", "a\n\nb"},
        {"a\r\nb", "a\nb"},
        {"a\nb", "a\nb"},
        {"", ""},
    };
    // Each kCR becomes a newline and CR LF becomes one newline. A lone LF is kept, and empty text
    // stays empty.
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(fw::MessageBoxText(text), shown) << text.toStdString();
}

// Drives the real message box: once it is up, inspects it and presses a button.
class RealMessageBox : public ::testing::Test {
protected:
    struct Seen {
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
    };

    // MessageBox blocks in the box's own event loop, so the press must be scheduled first. A
    // zero-delay timer starts poll, which re-arms itself every 5 ms until the active modal widget
    // is a QMessageBox. It then stores what the box shows in seen_ and clicks the requested
    // button, ending the loop so MessageBox returns the answer for it.
    int ShowAndPress(const QString& text, int buttons, const QString& title, QMessageBox::StandardButton press)
    {
        std::function<void()> poll;
        poll = [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                QTimer::singleShot(5, poll);
                return;
            }
            seen_ = {box->icon(), box->windowTitle(), box->text(), box->standardButtons()};
            box->button(press)->click();
        };
        QTimer::singleShot(0, poll);
        return provider_.MessageBox(text, buttons, title);
    }

    // Called directly rather than through fw::Modal(), so the real Qt box is shown whatever
    // provider is installed.
    fw::QtModalProvider provider_;
    Seen seen_;
};

TEST_F(RealMessageBox, AQuestionHasYesNoTheQuestionIconAndNoTitle)
{
    // Two kCR in a row must reach the box as a blank line, "\n\n".
    const QString text = QString("Delete?") + fw::kCR + fw::kCR + "It cannot be undone.";
    EXPECT_EQ(ShowAndPress(text, fw::kYesNo | fw::kQuestionIcon, QString(), QMessageBox::No), fw::kNo);
    EXPECT_EQ(seen_.icon, QMessageBox::Question);
    EXPECT_TRUE(seen_.title.isEmpty());
    EXPECT_EQ(seen_.text, "Delete?\n\nIt cannot be undone.");
    EXPECT_EQ(seen_.buttons, QMessageBox::Yes | QMessageBox::No);

    // Without kQuestionIcon, a Yes/No box still shows the question icon.
    EXPECT_EQ(ShowAndPress("Delete?", fw::kYesNo, QString(), QMessageBox::Yes), fw::kYes);
    EXPECT_EQ(seen_.icon, QMessageBox::Question);
}

TEST_F(RealMessageBox, AQuestionWithCancelHasItsThreeButtonsAndAnswersEach)
{
    // Each of the three buttons is pressed in turn and must come back as its own answer.
    const std::pair<QMessageBox::StandardButton, int> presses[] = {
        {QMessageBox::Yes, fw::kYes}, {QMessageBox::No, fw::kNo}, {QMessageBox::Cancel, fw::kCancel}};
    for (const auto& [press, answer] : presses) {
        EXPECT_EQ(ShowAndPress("Store it?", fw::kYesNoCancel | fw::kQuestionIcon, QString(), press), answer);
        EXPECT_EQ(seen_.icon, QMessageBox::Question);
        EXPECT_TRUE(seen_.title.isEmpty());
        EXPECT_EQ(seen_.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    }
}

TEST_F(RealMessageBox, OtherMessagesHaveOkOnly)
{
    // An OK-only message gets no icon and the single OK button.
    EXPECT_EQ(ShowAndPress("You must enter a numeric value.", fw::kOkOnly, QString(), QMessageBox::Ok), fw::kOk);
    EXPECT_EQ(seen_.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen_.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(seen_.text, "You must enter a numeric value.");
}

} // namespace
