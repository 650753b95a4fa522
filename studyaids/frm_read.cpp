// The reading window: building the review text from the test window's
// loaded questions (read from its rows, its card left as it is), the three
// forms, reading it aloud, Stop and Exit.
#include "studyaids/frm_read.h"

#include "contents/frm_contents.h"
#include "desktop/window_placement.h"
#include "framework/speech.h"
#include "framework/text.h"
#include "framework/windows.h"
#include "printcentre/loaded_questions_walk.h"
#include "testwindow/frm_main.h"

FW_DEFINE_CONTROLS(frmRead, FRMREAD_CONTROLS)

namespace {

review_text::Card CardOf(const QString& number, const db::RowsCopy& row)
{
    auto text = [&row](questions::Column column) { return loaded_questions_walk::CardText(row, column); };
    return {number,
            text(questions::Question),
            text(questions::A),
            text(questions::B),
            text(questions::C),
            text(questions::D),
            text(questions::Answer),
            text(questions::Teach)};
}

} // namespace

void frmRead::Layout()
{
    SetTitle(QStringLiteral("Review Chapter"));
    SetSize(1019, 667);
    SetMinimumSize(64, 64);
    SetMaximumSize(32000, 32000);
    SetResizable(true);
    SetTitleButtons(true, true, true);
    SetBackColor(QColor(255, 255, 255), true);
}

void frmRead::Event_Open()
{
    if (fw::IsOpen<frmMain>())
        desktop::CentreOver(*this, fw::Win<frmMain>());
    ResizeMode(0);
    txtV->SetFocus();
    ShowChapterTitle();
    Build(review_text::Form::kNumbered, /*speak=*/false);
}

void frmRead::StopSpeech()
{
    fw::Speak(QStringLiteral(" "), true);
}

void frmRead::ShowChapterTitle()
{
    SetTitle(QStringLiteral("Review of Chapter  - ") + fw::Win<frmContents>().txtK->Text());
}

void frmRead::Build(review_text::Form form, bool speak)
{
    txtRead->SetText(QString());
    // Only the test window opens this window; without it there is nothing to read.
    if (!fw::IsOpen<frmMain>())
        return;
    frmMain& test = fw::Win<frmMain>();
    int counter = 0;
    QString text;
    auto add = [&](const db::RowsCopy& row) {
        ++counter;
        test.SetItemNumber(counter);
        const QString item = review_text::Item(form, CardOf(fw::Format(counter, QStringLiteral("0")), row));
        text += item;
        if (speak)
            fw::Speak(item, false);
    };
    // A build ends where the walk would have rewound the test to its first
    // question; the test window itself stays on its question.
    const int onCard = loaded_questions_walk::CardPosition(test);
    if (builtAt_ != 0 && onCard == builtAt_)
        loaded_questions_walk::FromFirst(test, add);
    else
        loaded_questions_walk::FromCard(test, add);
    builtAt_ = loaded_questions_walk::CardPosition(test);
    txtRead->SetText(text);
    txtRead->ScrollToTop();
}

void frmRead::cmdYes_Action()
{
    txtGuide->SetText(QString());
    StopSpeech();
    cmdNo->SetVisible(true);
    cmdYes->SetVisible(false);
    txtV->SetFocus();
    ShowChapterTitle();
    Build(review_text::Form::kNumbered, /*speak=*/true);
}

void frmRead::cmdNo_Action()
{
    txtGuide->SetText(QString());
    StopSpeech();
    cmdNo->SetVisible(false);
    cmdYes->SetVisible(true);
    Build(review_text::Form::kPlain, /*speak=*/true);
}

void frmRead::PushButton1_Action()
{
    txtGuide->SetText(QStringLiteral("Show All"));
    StopSpeech();
    cmdNo->SetVisible(false);
    cmdYes->SetVisible(true);
    Build(review_text::Form::kAllAnswers, /*speak=*/true);
}

// Reads the list aloud again in the numbering the visible button implies;
// the four-option list is read as the plain one.
void frmRead::cmdRead_Action()
{
    txtGuide->SetText(QString());
    StopSpeech();
    txtRead->SetText(QString());
    if (cmdYes->Visible())
        cmdNo->Push();
    else if (cmdNo->Visible())
        cmdYes->Push();
}

void frmRead::cmdStop_Action()
{
    StopSpeech();
}

void frmRead::cmdExit_Action()
{
    StopSpeech();
    fw::Win<frmMain>().Show();
    Close();
}
