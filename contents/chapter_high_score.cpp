// The chosen chapter's high score, kept in Chapters.Line and shown beside
// the chapter field.
#include "bankstats/chapter_queries.h"
#include "contents/frm_contents.h"
#include "framework/text.h"

void frmContents::GetLastScore()
{
    // No row (the whole bank, or a chapter renamed or deleted since it was
    // chosen) shows no high score.
    rs = chapters::FindRow(ZelD, txtK->Text());
    txtLastScore->SetText(rs.Field(QStringLiteral("Line")).StringValue());
    const bool hasScore = !txtLastScore->Text().isEmpty();
    lblScore->SetText(hasScore ? QStringLiteral("High Score -->") : QString());
    lblPercent->SetVisible(hasScore);
}

// Only the test window's Exit called this, having put the new score into
// txtLastScore. Without a Chapters row (the whole bank has none) nothing is
// recorded and nothing announced. A score that does not beat the stored high
// score changes nothing: the label goes back to what is stored.
void frmContents::SaveLastScore()
{
    db::RecordSet row = chapters::FindRow(ZelD, txtK->Text());
    if (row.AtEOF())
        return;
    const QString score = fw::Trim(txtLastScore->Text());
    if (!(fw::Val(row.Field(QStringLiteral("Line")).StringValue()) < fw::Val(score))) {
        GetLastScore();
        return;
    }
    row.Edit();
    row.Field(QStringLiteral("Line")).SetStringValue(score);
    if (!row.Update())
        return;
    ZelD.Commit();
    lblScore->SetText(QStringLiteral("New High Score --> "));
}
