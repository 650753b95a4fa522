// The skill-sheet window: choosing a sheet shows its picture stretched to
// 400 x 500; Exit closes.
#include "studyaids/frm_skill.h"

#include "contents/frm_contents.h"
#include "desktop/window_placement.h"
#include "framework/windows.h"
#include "studyaids/skill_sheet_table.h"
#include "testwindow/media_paths.h"

#include <QImageReader>
#include <QPainter>

FW_DEFINE_CONTROLS(frmSkill, FRMSKILL_CONTROLS)

void frmSkill::Layout()
{
    SetTitle(QStringLiteral("National Registry Skill Sheets"));
    SetSize(1194, 601);
    SetResizable(false);
    SetTitleButtons(true, true, false);
    desktop::CentreOnMainScreen(*this);
}

// The hub's skin picture, as it is now; a later change of skin does not reach
// this window.
void frmSkill::Event_Open()
{
    if (fw::IsOpen<frmContents>())
        SetBackdrop(fw::Win<frmContents>().Backdrop());
    for (const skill_sheets::Sheet& sheet : skill_sheets::kSheets)
        List1->AddRow(QString::fromUtf8(sheet.title));
}

// Not kept between reads: a sheet replaced on disc shows its new content.
QImage frmSkill::SheetPicture(const QString& file)
{
    const QString path = media_paths::PicturePath(file);
    if (path.isEmpty())
        return QImage();
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}

void frmSkill::List1_Change()
{
    const QString chosen = List1->Text();
    for (const skill_sheets::Sheet& sheet : skill_sheets::kSheets) {
        if (chosen == QString::fromUtf8(sheet.title)) {
            txtImage->SetText(QString::fromUtf8(sheet.file));
            break;
        }
    }
    txtTitle->SetText(chosen);
    if (txtTitle->Text().isEmpty()) {
        cmdPrint->SetEnabled(false);
        return;
    }
    cmdPrint->SetEnabled(true);
    const QImage sheet = SheetPicture(txtImage->Text());
    if (sheet.isNull()) {
        // A missing or unreadable sheet shows nothing rather than the last one.
        Canvas4->SetBackdrop(QImage());
        return;
    }
    QImage shown(Canvas4->Width(), Canvas4->Height(), QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::transparent);
    QPainter painter(&shown);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, 400, 500), sheet);
    painter.end();
    Canvas4->SetBackdrop(shown);
}

void frmSkill::PushButton1_Action()
{
    Close();
}
