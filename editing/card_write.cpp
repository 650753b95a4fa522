#include "editing/card_write.h"

#include "db/answer_letter.h"
#include "db/transaction.h"
#include "editing/question_record.h"
#include "framework/controls_text.h"
#include "framework/text.h"
#include "session/card.h"
#include "session/card_columns.h"
#include "testwindow/frm_main.h"

#include <vector>

namespace editing {

namespace {

struct Change {
    const card::CardColumn* column;
    QString value;
};
using Changes = std::vector<Change>;

// The stored text as the field shows it: a one-line field drops control
// characters and keeps its length limit; a text area has the program's line
// breaks and gives no-break spaces back as plain ones.
QString AsShown(const fw::TextEdit* field, const QString& stored)
{
    if (const auto* line = dynamic_cast<const fw::TextField*>(field))
        return fw::AsFieldText(stored, line->LimitText());
    QString shown = fw::WithCRLineBreaks(stored);
    shown.replace(QChar(QChar::LineSeparator), fw::CR());
    shown.replace(QChar(QChar::ParagraphSeparator), fw::CR());
    shown.replace(QChar(QChar::Nbsp), QLatin1Char(' '));
    return shown;
}

// What the card changed of the loaded row. A value the card merely shows
// differently (blanks around it, its line breaks) is no change. The answered
// mark is a question row's only: a saved session's copy keeps the mark its
// save wrote, which its next load reads, whatever this test answered.
Changes ChangedOnCard(const frmMain& w, const CardColumns& columns)
{
    Changes changed;
    const bool questionRow = HoldsQuestionRows(w.Questions());
    for (const card::CardColumn* column : columns) {
        const QString stored = w.Questions().Text(column->column);
        if (column->Takes(card::kPositionMark)) {
            if (!questionRow)
                continue;
            const QString mark = w.CardCounted() ? QStringLiteral("X") : QString();
            if (mark != fw::Trim(stored))
                changed.push_back({column, mark});
            continue;
        }
        // Both sides as the card takes them: a letter typed in another case
        // than the row's is no change.
        const QString text = card::CardValue(w, *column);
        if (text != fw::Trim(AsShown(column->field(w), card::AsRead(*column, stored))))
            changed.push_back({column, text});
    }
    return changed;
}

// The card's answer letter changed to one that names no option. Only a
// change is refused: a row an older bank holds with another letter still
// takes an edit of its notes, its teach text or its picture.
bool LetterRefused(const frmMain& w)
{
    static constexpr const card::CardColumn& answer = card::Column(questions::Answer, card::kUpdate);
    return !ChangedOnCard(w, {&answer}).empty() && !questions::IsAnswerLetter(answer.field(w)->Text());
}

// The changes a row takes: the answered mark only with the mark.
db::RowChanges Written(const Changes& changes, bool withMark)
{
    db::RowChanges written;
    for (const Change& change : changes)
        if (withMark || !change.column->Takes(card::kPositionMark))
            written.emplace_back(change.column->column, change.value);
    return written;
}

} // namespace

const CardColumns& WriteBackColumns()
{
    static const CardColumns columns = [] {
        CardColumns rows;
        for (const card::CardColumn& column : card::kCardColumns)
            if (column.Takes(card::kUpdate))
                rows.push_back(&column);
        return rows;
    }();
    return columns;
}

CardWrite StoreCardChanges(frmMain& w, const CardColumns& columns)
{
    CardWrite result;
    result.onRow = card::HasCurrentRow(w.Questions());
    if (!result.onRow)
        return result;
    if (LetterRefused(w)) {
        result.letterRefused = true;
        return result;
    }
    const Changes changed = ChangedOnCard(w, columns);
    // A saved session's copy and the question it was copied from take the change together.
    db::RecordSet question;
    if (!HoldsQuestionRows(w.Questions())) {
        // Not read: nothing is written, and the failure is told as not saved.
        if (!SelectQuestionOfCopy(w).Into(question))
            return result;
        result.questionGone = !card::HasCurrentRow(question);
    }
    if (changed.empty()) {
        result.stored = true;
        return result;
    }
    result.stored = db::AllOrNothing(w.ZelD, [&] {
        return w.WriteCardRow(Written(changed, /*withMark=*/true)) &&
            (!card::HasCurrentRow(question) || db::WriteColumns(question, Written(changed, /*withMark=*/false)));
    });
    if (!result.stored) {
        // The loaded row as stored again: a rolled-back write may have left its values there.
        w.ReadCardRowAgain();
    }
    return result;
}

} // namespace editing
