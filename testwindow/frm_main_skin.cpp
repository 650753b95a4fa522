// The test window's skin: the hub's skin when the window opens, and each
// skin chosen in the hub while it is open. The window wears one skin whole
// (appearance::WornSkin): picture, backdrop, card and captions change
// together, since each caption colour is chosen for the picture behind it.
#include "appearance/skin_table.h"
#include "framework/graphics.h"
#include "testwindow/frm_main.h"

#include <QColor>
#include <initializer_list>

namespace {

QColor PlainColour(const fw::Window& w)
{
    return w.HasBackColor() ? w.BackColor() : QColor();
}

// The 36 labels; in the mixed set those of the first list are white and
// those of the second black.
void ColourLabels(frmMain& w, const QColor& colour, const QColor& mixedBlack)
{
    const std::initializer_list<fw::RectControl*> whiteWhenMixed = {
        w.lblChapter,  w.lblChapter1,    w.lblChapter2, w.lblChapter3, w.lblFont, w.lblLevel, w.lblCount, w.lblTCount,
        w.lblCorrect,  w.lblIncorrect,   w.lblCount2,   w.lblScore,    w.lblX,    w.sta11,    w.sta12,    w.lblSnoop,
        w.lblQuillfin, w.lblChapterName, w.staChap,     w.staI,        w.staC,    w.staID,    w.sta15,
    };
    const std::initializer_list<fw::RectControl*> blackWhenMixed = {
        w.txtOption, w.txtTimer2, w.lbl2,     w.lblDate,          w.lblTime,          w.lblBrindleway, w.lblState,
        w.lblB,      w.txtSet,    w.lblSpeak, w.lblQuestionCount, w.lblDatabaseCount, w.staQ,
    };
    for (fw::RectControl* label : whiteWhenMixed)
        label->SetTextColor(colour);
    for (fw::RectControl* label : blackWhenMixed)
        label->SetTextColor(mixedBlack);
}

} // namespace

void frmMain::GetColors()
{
    skin_.Wear(txtSkin->Text());
}

void frmMain::FollowHubSkin(const QString& skin)
{
    skin_.Wear(skin);
}

// Every part of the window that shows the skin, put on together.
void frmMain::PutOnSkin(const appearance::Skin& skin)
{
    txtSkin->SetText(QString::fromLatin1(skin.name));
    SetBackdrop(appearance::ImageOf(skin.windowBackdrop));
    switch (skin.testLabels) {
    case appearance::LabelSet::kWhite: CallWhite(); break;
    case appearance::LabelSet::kBlack: CallBlack(); break;
    case appearance::LabelSet::kMixed: CallMixColors(); break;
    }
    DrawMyCanvas();
    Refresh();
}

void frmMain::Event_Paint(fw::Graphics& g)
{
    if (const appearance::Skin* skin = skin_.Worn())
        appearance::PaintStretched(g, skin->windowPicture, PlainColour(*this));
}

void frmMain::DrawMyCanvas()
{
    const appearance::Skin* skin = skin_.Worn();
    if (!skin)
        return;
    Canvas1->SetBackdrop(
        appearance::StretchedCopy(skin->cardPicture, Canvas1->Width(), Canvas1->Height(), PlainColour(*this)));
}

// The kit lays the window out after its Open event without raising Resized:
// the six text areas take the panel's type again after that pass too.
void frmMain::OnOpen()
{
    ElasticWindow::OnOpen();
    ApplyType();
}

// After the kit's pass, which sets every control's type to its design size
// scaled, the card's six text areas take the panel's type again.
void frmMain::Event_Resized()
{
    DrawMyCanvas();
    ApplyType();
    Refresh();
}

void frmMain::Event_Resizing()
{
    DrawMyCanvas();
    ApplyType();
}

void frmMain::CallWhite()
{
    ColourLabels(*this, QColor(255, 255, 255), QColor(255, 255, 255));
}

void frmMain::CallBlack()
{
    ColourLabels(*this, QColor(0, 0, 0), QColor(0, 0, 0));
}

void frmMain::CallMixColors()
{
    ColourLabels(*this, QColor(255, 255, 255), QColor(0, 0, 0));
}
