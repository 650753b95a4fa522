#include "session/pick.h"

#include "db/answer_letter.h"
#include "db/question_columns.h"
#include "framework/text.h"
#include "testwindow/frm_main.h"

#include <utility>

namespace {

// A memory field and the column of the same meaning take the value; the
// column gets the field's text trimmed.
void Store(db::RowChanges& row, questions::Column column, fw::TextEdit* field, const QString& value)
{
    field->SetText(value);
    row.emplace_back(column, fw::Trim(field->Text()));
}

} // namespace

JudgedPick JudgePick(frmMain& w, const QString& letter, bool markAnswered)
{
    // The verdict's columns and the letter go in one statement: one row, one write.
    db::RowChanges row;
    // Against the answer stored for the question on the card: the letter
    // field may hold typing not stored (or New's card another question's).
    const int named = questions::OptionOf(w.Questions().Text(questions::Answer));
    const bool right = named >= 0 && named == questions::OptionOf(letter);
    if (right) {
        w.txtSA->SetText(QStringLiteral("Correct"));
        Store(row, questions::X, w.txtX, QString());
    } else {
        w.txtSA->SetText(QStringLiteral("Incorrect"));
        Store(row, questions::X, w.txtX, QStringLiteral("X"));
        Store(row, questions::Elephant, w.txtElephant, QStringLiteral("X"));
        Store(row, questions::E, w.txtE, QStringLiteral("X"));
    }
    Store(row, questions::Snoop, w.txtSnoop, letter);
    if (markAnswered)
        Store(row, questions::Remember, w.txtRemember, QStringLiteral("X"));
    return {std::move(row), right};
}

bool StorePick(frmMain& w, const JudgedPick& pick)
{
    return w.WriteCardRow(pick.row);
}

bool StoreRemembered(frmMain& w)
{
    db::RowChanges row;
    Store(row, questions::Remember, w.txtRemember, QStringLiteral("X"));
    return w.WriteCardRow(row);
}
