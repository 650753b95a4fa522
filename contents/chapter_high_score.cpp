// The chosen chapter's high score, kept in Chapters.Line and shown beside
// the chapter field.
#include "chapters/chapter_queries.h"
#include "contents/frm_contents.h"
#include "db/chapter_columns.h"
#include "testwindow/percentage.h"

void frmContents::GetLastScore()
{
    // The chosen row's own, beside a twin in other capitals. No row (the
    // whole bank, or a chapter renamed or deleted since it was chosen) shows
    // no high score.
    // Not read (another program holds the file): no figure stays beside the
    // chosen chapter, which may be another chapter's; the label says so, as
    // the statistics and the list beside it do.
    if (!chapters::FindRow(ZelD, ChosenChapter()).Into(rs)) {
        highScoreOf_.reset();
        txtLastScore->SetText(QString());
        lblScore->SetText(QStringLiteral("The high score could not be read."));
        lblPercent->SetVisible(false);
        return;
    }
    highScoreOf_ = ChosenChapter();
    // One that is no percentage shows a dash, without the "%".
    const Percentage high = Percentage::Read(rs.Field(chapter_table::Line).StringValue());
    txtLastScore->SetText(high.Figure());
    lblScore->SetText(high.IsNone() ? QString() : QStringLiteral("High Score -->"));
    lblPercent->SetVisible(high.IsReadable());
}

QString frmContents::HighScoreOfChoice() const
{
    return highScoreOf_ && *highScoreOf_ == ChosenChapter() ? txtLastScore->Text() : QString();
}

void frmContents::AnnounceHighScore(const chapters::ChapterRow& chapter)
{
    if (!(ChosenChapter() == chapter))
        return;
    GetLastScore();
    if (highScoreOf_)
        lblScore->SetText(QStringLiteral("New High Score --> "));
}
