// The last test session, as the test window stored it in the settings row,
// shown in the hub's "Last Session Information:" panel. Only the hub's
// opening makes its chapter the chosen one.
#include "contents/frm_contents.h"
#include "framework/text.h"
#include "testwindow/settings_row.h"
#include "testwindow/answer_count.h"
#include "testwindow/percentage.h"

namespace {

// "80%" ("%" alone for none), or the words that say the stored score is no
// percentage.
QString ScoreLine(const Percentage& score)
{
    return score.IsUnreadable() ? score.Words() : score.Figure() + QStringLiteral("%");
}

} // namespace

bool frmContents::GetScore()
{
    db::RecordSet settings;
    // A session that could not be read (another program holds the file) is
    // not shown as an empty one: the panel, the chosen chapter and what the
    // reports use stay as they were; the statistics, read next, tell why.
    if (!settings_row::Select(ZelD).Into(settings))
        return false;
    auto column = [&settings](settings1::Column column) { return settings_row::ReadText(settings, column); };

    // The counts as the test window would carry them on: within range.
    auto count = [&column](settings1::Column name) { return AnswerCount::Read(column(name)).Text(); };
    txtCorrect->SetText(count(settings1::Correct));
    txtIncorrect->SetText(count(settings1::Incorrect));
    // Kept as stored, for the report; shown only as a percentage.
    txtScore->SetText(column(settings1::Score));
    // The answered count as a resumed test's score box shows it (right and
    // wrong together where none was stored); the report prints it.
    txtCount->SetText(
        AnswerCount::ReadAnswered(column(settings1::Count), column(settings1::Correct), column(settings1::Incorrect))
            .Text());
    // Where the last session stopped; kept for other windows, not shown.
    txtQNUMLook->SetText(column(settings1::Total));
    txtChapterLook->SetText(column(settings1::Chapter));
    txtTime->SetText(column(settings1::balloon));
    txtDate->SetText(column(settings1::Date1));
    txtTime2->SetText(column(settings1::Time1));
    txtSkin->SetText(column(settings1::skin));
    txtUser->SetText(column(settings1::First) + QStringLiteral(" ") + column(settings1::User));

    const std::pair<const char*, QString> lines[] = {
        {"Last Chapter Accessed -", txtChapterLook->Text()},
        {"Date Of Access -", txtDate->Text()},
        {"Time Of Access -", txtTime2->Text()},
        {"Time Duration -", txtTime->Text()},
        {"Number Of Questions Answered Correctly -", txtCorrect->Text()},
        {"Number Of Questions Answered Incorrectly -", txtIncorrect->Text()},
        {"Score -", ScoreLine(Percentage::Read(txtScore->Text()))},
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
