#include "session/pick.h"

#include "framework/text.h"
#include "testwindow/frm_main.h"

namespace {

// A memory field and the column of the same meaning take the value; the
// column gets the field's text trimmed.
void Store(db::RecordSet& rs, const char* column, fw::TextEdit* field, const QString& value)
{
    field->SetText(value);
    rs.Field(QString::fromLatin1(column)).SetStringValue(fw::Trim(field->Text()));
}

} // namespace

bool JudgePick(frmMain& w, const QString& letter, bool counts, bool markAnswered)
{
    // The verdict's columns and the letter go in one statement: one row, one write.
    w.rs.Edit();
    if (fw::Same(w.txtAnswer->Text(), letter)) {
        w.txtSA->SetText(QStringLiteral("Correct"));
        if (counts)
            w.SetRight(w.Right() + 1);
        Store(w.rs, "X", w.txtX, QString());
    } else {
        w.txtSA->SetText(QStringLiteral("Incorrect"));
        if (counts)
            w.SetWrong(w.Wrong() + 1);
        Store(w.rs, "X", w.txtX, QStringLiteral("X"));
        Store(w.rs, "Elephant", w.txtElephant, QStringLiteral("X"));
        Store(w.rs, "E", w.txtE, QStringLiteral("X"));
    }
    Store(w.rs, "snoop", w.txtSnoop, letter);
    if (markAnswered)
        Store(w.rs, "Remember", w.txtRemember, QStringLiteral("X"));
    return w.rs.Update();
}

bool StoreRemembered(frmMain& w)
{
    w.rs.Edit();
    Store(w.rs, "Remember", w.txtRemember, QStringLiteral("X"));
    return w.rs.Update();
}
