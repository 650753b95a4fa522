// The last test session, as the test window stored it in the settings row,
// shown in the hub's "Last Session Information:" panel. Only the hub's
// opening makes its chapter the chosen one.
#include "contents/frm_contents.h"
#include "framework/text.h"

bool frmContents::GetScore()
{
    // Named columns; Count and User are quoted as SQL words.
    db::RecordSet settings;
    // A session that could not be read (another program holds the file) is
    // not shown as an empty one: the panel, the chosen chapter and what the
    // reports use stay as they were; the statistics, read next, tell why.
    if (!ZelD.SQLSelect(QStringLiteral("select \"Correct\", \"Incorrect\", \"Score\", \"Count\", \"Total\", "
                                       "\"Chapter\", \"balloon\", \"Date1\", \"Time1\", \"skin\", \"First\", "
                                       "\"User\" from Settings1"))
             .Into(settings))
        return false;
    auto column = [&settings](const char* name) { return settings.Field(QString::fromLatin1(name)).StringValue(); };

    txtCorrect->SetText(column("Correct"));
    txtIncorrect->SetText(column("Incorrect"));
    txtScore->SetText(column("Score"));
    txtCount->SetText(column("Count"));
    // Where the last session stopped; kept for other windows, not shown.
    txtQNUMLook->SetText(column("Total"));
    txtChapterLook->SetText(column("Chapter"));
    txtTime->SetText(column("balloon"));
    txtDate->SetText(column("Date1"));
    txtTime2->SetText(column("Time1"));
    txtSkin->SetText(column("skin"));
    txtUser->SetText(column("First") + QStringLiteral(" ") + column("User"));

    const std::pair<const char*, QString> lines[] = {
        {"Last Chapter Accessed -", txtChapterLook->Text()},
        {"Date Of Access -", txtDate->Text()},
        {"Time Of Access -", txtTime2->Text()},
        {"Time Duration -", txtTime->Text()},
        {"Number Of Questions Answered Correctly -", txtCorrect->Text()},
        {"Number Of Questions Answered Incorrectly -", txtIncorrect->Text()},
        {"Score -", txtScore->Text() + QStringLiteral("%")},
        {"Last Question Answered -", txtCount->Text()},
    };
    QString captions;
    QString values;
    for (const auto& [caption, value] : lines) {
        captions += QString::fromLatin1(caption) + fw::CR();
        values += value + fw::CR();
    }
    staScores->SetText(captions);
    staScores2->SetText(values);
    return true;
}

void frmContents::ReadFiguresAgain()
{
    GetScore();
    cmdGet->Push();
    GetLastScore();
}
