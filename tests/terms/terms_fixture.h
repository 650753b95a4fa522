#pragma once
// The terminology windows on a small glossary in a sandbox, with a second
// connection for the tests to arrange and check rows.
#include "db/database.h"
#include "framework/controls.h"
#include "terms/frm_terms.h"
#include "terms/frm_vocab.h"
#include "tests/support/sandbox_test.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace terms_test {

// The glossary's terms in the order the table keeps them: the first is not
// the first in alphabetical order.
inline const QStringList kStoredOrder = {"Tachycardia", "Apnea", "Bradycardia", "Cyanosis", "Nurse's aide", "Ödem"};

class TermsTest : public test_support::SandboxTest {
protected:
    void SetUp() override;
    void TearDown() override;

    db::Database& Db();
    frmTerms& Library();
    frmVocab& Builder();

    static QStringList Rows(const fw::Listbox* list);
    // Chooses the first list row with that text, as a click does.
    static void Choose(fw::Listbox* list, const QString& text);
    static void DoubleClick(fw::Listbox* list, const QString& text);
    // Types a whole text into a field or area: the text, then the key's release.
    static void Type(fw::TextEdit* field, const QString& text);

    // The stored terms of a table, in table order.
    QStringList StoredTerms(const QString& table = QStringLiteral("Terms"));
    QString DefinitionOf(const QString& term);
    int CountWhere(const QString& sql, const db::Values& values = {});
    void AddVocabRow(const QString& term, const QString& definition);

private:
    std::unique_ptr<db::Database> db_;
};

} // namespace terms_test
