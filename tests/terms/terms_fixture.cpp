/*
 * Sets up each terminology test on a sandbox whose glossary holds the six kStoredOrder terms, each
 * defined as the term followed by " means something.". It also gives the tests helpers that act on
 * list and text controls by raising the events the windows handle. A second database connection,
 * opened by Db on first use, lets tests insert rows and read back what the windows stored.
 * TearDown drops that connection after the sandbox's own teardown.
 */
#include "tests/support/selected_rows.h"
#include "terms_fixture.h"

#include "framework/windows.h"

namespace terms_test {

void TermsTest::SetUp()
{
    SandboxTest::SetUp();
    FailOnHandlerErrors();
    // Each term's definition is "<term> means something.", which the library tests compare
    // against. The terms are added in kStoredOrder, so table order differs from alphabetical
    // order.
    test_support::BankBuilder bank;
    bank.Chapter("Anatomy", 2);
    for (const QString& term : kStoredOrder)
        bank.Term(term, term + " means something.", "Anatomy");
    WriteBank(bank);
}

void TermsTest::TearDown()
{
    SandboxTest::TearDown();
    // Dropping db_ makes the next Db() call open a new connection.
    db_.reset();
}

db::Database& TermsTest::Db()
{
    // The connection is opened only on first use, so tests that never touch the database open
    // none. A failed Connect is recorded as a test failure, but the object is still returned.
    if (!db_) {
        db_ = std::make_unique<db::Database>();
        EXPECT_TRUE(db_->Connect(Claim())) << db_->ErrorMessage().toStdString();
    }
    return *db_;
}

frmTerms& TermsTest::Library()
{
    return fw::Win<frmTerms>();
}

frmVocab& TermsTest::Builder()
{
    return fw::Win<frmVocab>();
}

QStringList TermsTest::Rows(const fw::Listbox* list)
{
    QStringList rows;
    // Collects each row's text from index 0 to ListCount()-1. An empty list gives an empty
    // QStringList.
    for (int row = 0; row < list->ListCount(); ++row)
        rows << list->List(row);
    return rows;
}

void TermsTest::Choose(fw::Listbox* list, const QString& text)
{
    // indexOf gives the first match, so with duplicate row texts the earliest row is chosen. A
    // missing text fails the test and returns before any index is set.
    const int row = Rows(list).indexOf(text);
    ASSERT_GE(row, 0) << "no list row " << text.toStdString();
    list->SetListIndex(row);
}

void TermsTest::DoubleClick(fw::Listbox* list, const QString& text)
{
    Choose(list, text);
    // The row is chosen first, so the DoubleClick event is raised with that row as the list's
    // index.
    list->Raise(QStringLiteral("DoubleClick"));
}

void TermsTest::Type(fw::TextEdit* field, const QString& text)
{
    field->SetText(text);
    fw::EventArgs key;
    // Only the last character is passed as the released key: typing "Tachy" reports "y", and an
    // empty text passes an empty key.
    key.key = text.right(1);
    field->Raise(QStringLiteral("KeyUp"), key);
}

QStringList TermsTest::StoredTerms(const QString& table)
{
    // The table name is the tests' own constant.
    db::RecordSet set = test_support::Rows(Db().SQLSelect("SELECT Terms FROM " + table + " ORDER BY ID"));
    // IdxField(1) reads the only selected column of each row, moving until AtEOF.
    QStringList terms;
    for (; !set.AtEOF(); set.MoveNext())
        terms << set.IdxField(1).StringValue();
    return terms;
}

QString TermsTest::DefinitionOf(const QString& term)
{
    // The term is bound to the ? placeholder, so a quote in it needs no escaping.
    return test_support::Rows(Db().SQLSelect("SELECT def FROM Terms WHERE terms = ?", {term})).IdxField(1).StringValue();
}

int TermsTest::CountWhere(const QString& sql, const db::Values& values)
{
    // The first column is read as text and converted. toInt gives 0 for text that is not a number.
    return test_support::Rows(Db().SQLSelect(sql, values)).IdxField(1).StringValue().toInt();
}

void TermsTest::AddVocabRow(const QString& term, const QString& definition)
{
    // Rows go into Vocab through the test's own connection, in call order. The drag test compares
    // that order with StoredTerms("Vocab").
    ASSERT_TRUE(Db().SQLExecute("INSERT INTO Vocab (Terms, Def) VALUES (?, ?)", {term, definition}))
        << Db().ErrorMessage().toStdString();
}

} // namespace terms_test
