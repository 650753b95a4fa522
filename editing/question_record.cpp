#include "editing/question_record.h"

#include "chapters/chapter_statement.h"
#include "framework/text.h"
#include "session/card.h"
#include "session/card_columns.h"
#include "session/question_queries.h"
#include "session/session_owner.h"
#include "testwindow/frm_main.h"

#include <algorithm>

namespace editing {

db::ColumnValues CardValues(const frmMain& w, card::Road road)
{
    db::ColumnValues values;
    for (const card::CardColumn& column : card::kCardColumns)
        if (column.Takes(road) && column.field)
            values.emplace_back(column.Name(), card::CardValue(w, column));
    return values;
}

void SetValue(db::ColumnValues& values, const card::CardColumn& column, const QString& value)
{
    for (auto& [name, stored] : values)
        if (name == column.column.Name())
            stored = value;
}

db::ColumnValues NewQuestionColumns(const frmMain& w)
{
    return CardValues(w, card::kNewQuestion);
}

QString RowKey(db::RowsView set)
{
    return card::HasCurrentRow(set) && HoldsQuestionRows(set) ? set.Text(questions::ID) : QString();
}

bool HoldsQuestionRows(db::RowsView set)
{
    // A saved session's rows carry their Bookmark; their ID is no key of Questions.
    return !question_queries::HoldsSessionCopies(set);
}

db::Read<db::RecordSet> SelectQuestionOfCopy(frmMain& w)
{
    db::Database& database = w.ZelD;
    const db::RowsView copy = w.Questions();
    const QString key = w.Session().KeyOf(copy);
    // A copy that names none stands for no question: never one found by its
    // numbers or its text.
    if (key.isEmpty())
        return db::RecordSet();
    db::RecordSet found;
    const db::Selected byKey = database.SQLSelect(QStringLiteral("SELECT * FROM Questions WHERE ID = ?"), {key});
    if (!byKey.Into(found))
        return byKey;
    return found;
}

db::Read<NewNumbers> NumbersForNewQuestion(db::Database& database, const QString& chapter)
{
    // Only plain numbers count: a Call of other text is no number to follow.
    // The new question's chapter as written names its row, beside a twin too.
    const chapters::Statement count =
        chapters::Statement(QStringLiteral("SELECT COUNT(*), TOTAL("))
            .Of(chapters::QuestionsOfRow(chapter))
            .Then(QStringLiteral(
                "), MAX(CASE WHEN Call <> '' AND Call NOT GLOB '*[^0-9]*' THEN CAST(Call AS INTEGER) END) "
                "FROM Questions"));
    const db::Selected counted = database.SQLSelect(count.Sql(), count.Values());
    db::RecordSet counts;
    if (!counted.Into(counts))
        return counted;
    auto number = [&counts](int column) { return fw::ToInt32(fw::Val(counts.IdxField(column).StringValue())); };
    NewNumbers numbers;
    numbers.bankCount = number(1);
    numbers.inChapter = number(2) + 1;
    numbers.inBank = std::max(number(3), numbers.bankCount) + 1;
    return numbers;
}

namespace {

// The first column of the one row a select answers.
db::Read<QString> FirstCell(const db::Selected& selected)
{
    db::RecordSet row;
    if (!selected.Into(row))
        return selected;
    return row.IdxField(1).StringValue();
}

} // namespace

db::Read<int> BankCount(db::Database& database)
{
    const db::Read<QString> read = FirstCell(database.SQLSelect(QStringLiteral("SELECT COUNT(*) FROM Questions")));
    QString count;
    if (!read.Into(count))
        return read.Refused();
    return fw::ToInt32(fw::Val(count));
}

} // namespace editing
