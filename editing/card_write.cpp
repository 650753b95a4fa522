#include "editing/card_write.h"

#include "db/transaction.h"
#include "editing/question_record.h"
#include "framework/controls_text.h"
#include "framework/text.h"
#include "session/card.h"
#include "testwindow/frm_main.h"

#include <utility>
#include <vector>

namespace editing {

namespace {

using Changes = db::RowChanges;

// The card field a column is shown in; nullptr for a column the card does not show.
fw::TextEdit* FieldOf(const frmMain& w, const QString& column)
{
    const std::pair<const char*, fw::TextEdit*> fields[] = {
        {"Question", w.txtQuestion},
        {"Answer", w.txtAnswer},
        {"QNUM", w.txtQNUM},
        {"Call", w.txtCall},
        {"A", w.txtA},
        {"B", w.txtB},
        {"C", w.txtC},
        {"D", w.txtD},
        {"Chapter", w.txtChapter},
        {"Memo", w.txtNotes},
        {"Teach", w.txtTeach},
        {"Picture", w.txtImage},
        {"FF", w.txtLevel},
        {"Video", w.txtVideo},
    };
    for (const auto& [name, field] : fields)
        if (column.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return field;
    return nullptr;
}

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
// differently (blanks around it, its line breaks) is no change.
Changes ChangedOnCard(const frmMain& w, const QStringList& columns)
{
    Changes changed;
    for (const QString& column : columns) {
        const QString stored = w.Questions().Text(column);
        if (column == AnsweredMarkColumn()) {
            const QString mark = fw::Trim(w.lblX->Text());
            if (mark != fw::Trim(stored))
                changed.emplace_back(column, mark);
            continue;
        }
        const fw::TextEdit* field = FieldOf(w, column);
        if (!field)
            continue;
        const QString text = fw::Trim(field->Text());
        if (text != fw::Trim(AsShown(field, stored)))
            changed.emplace_back(column, text);
    }
    return changed;
}

// The changes a row takes: the answered mark only with the mark.
Changes Written(const Changes& changes, bool withMark)
{
    Changes written;
    for (const auto& change : changes)
        if (withMark || change.first != AnsweredMarkColumn())
            written.push_back(change);
    return written;
}

} // namespace

const QStringList& WriteBackColumns()
{
    static const QStringList columns{
        QStringLiteral("Question"), QStringLiteral("Answer"), QStringLiteral("QNUM"),  QStringLiteral("Call"),
        QStringLiteral("A"),        QStringLiteral("B"),      QStringLiteral("C"),     QStringLiteral("D"),
        QStringLiteral("Chapter"),  QStringLiteral("Memo"),   QStringLiteral("Teach"), AnsweredMarkColumn(),
        QStringLiteral("Picture"),  QStringLiteral("FF"),
    };
    return columns;
}

const QString& AnsweredMarkColumn()
{
    static const QString column = QStringLiteral("XX");
    return column;
}

CardWrite StoreCardChanges(frmMain& w, const QStringList& columns)
{
    CardWrite result;
    result.onRow = card::HasCurrentRow(w.Questions());
    if (!result.onRow)
        return result;
    const Changes changed = ChangedOnCard(w, columns);
    // A saved session's copy and the question it was copied from take the change together.
    db::RecordSet question;
    if (!HoldsQuestionRows(w.Questions())) {
        question = SelectQuestionOfCopy(w.ZelD, w.Questions());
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
