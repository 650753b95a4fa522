// A write the database refuses is told once, and the windows keep showing
// what is stored.
#include "tests/support/case_printer.h"
#include "terms_fixture.h"

#include "tests/support/db_failure_guard.h"
#include "tests/support/layout_change.h"

#include <functional>

namespace terms_test {
namespace {

// The text every trigger below raises with RAISE(ABORT); filtering the recorded messages by it
// counts those that pass on the database's refusal, whatever other words surround it.
const QString kInjected = QStringLiteral("injected");

// One refused write: `name` becomes the test's suffix through the name generator, `trigger` is the
// SQL given to ChangeLayout so that one kind of write on Terms aborts, and `operation` makes that
// write through the window's controls.
struct RefusedWrite {
    const char* name;
    const char* trigger;
    std::function<void(TermsTest&, frmTerms&)> operation;
};
using test_support::PrintTo;

// The wrappers give the case lambdas, which sit outside any member function, a way to reach the
// fixture's Choose, Type and Modal helpers.
class LibraryRefusalTest : public TermsTest, public ::testing::WithParamInterface<RefusedWrite> {
public:
    static void ChooseRow(frmTerms& w, const QString& term) { Choose(w.List1, term); }
    static void TypeInto(fw::TextEdit* field, const QString& text) { Type(field, text); }
    // Set before the Delete button is pressed, so that the confirmation lets the delete go on to
    // the database, where the trigger refuses it.
    void AnswerYesToTheNextQuestion() { Modal().AnswerYes(); }
};

TEST_P(LibraryRefusalTest, StoresNothingAndSaysSoOnce)
{
    frmTerms& w = Library();
    // Read before the trigger is added, so the last check shows that the refused write changed
    // nothing in the list.
    const QStringList listed = Rows(w.List1);
    ASSERT_TRUE(test_support::ChangeLayout(Db().DatabaseFile(), GetParam().trigger));
    {
        // Scoped so that only the operation's failures are counted, and the count is read while
        // the guard still exists.
        test_support::ExpectedDbFailures expected;
        GetParam().operation(*this, w);
        EXPECT_EQ(expected.Failures().size(), 1u);
    }
    EXPECT_EQ(StoredTerms(), kStoredOrder);
    EXPECT_EQ(DefinitionOf("Apnea"), "Apnea means something.");
    EXPECT_EQ(Rows(w.List1), listed);
    // Exactly one message carries the refusal; a second would mean it was told twice. On failure
    // the joined texts show what was said.
    ASSERT_EQ(Modal().MessageTexts().filter(kInjected).size(), 1) << Modal().MessageTexts().join("|").toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Writes, LibraryRefusalTest,
    ::testing::Values(
        RefusedWrite{"Insert",
                     "CREATE TRIGGER refuse BEFORE INSERT ON Terms BEGIN SELECT RAISE(ABORT, 'injected'); END",
                     [](TermsTest&, frmTerms& w) {
                         // Unlock, New, a typed term and Save make a new row, so the refused
                         // INSERT is what is tested.
                         w.cmdUnlock->Push();
                         w.cmdNew->Push();
                         LibraryRefusalTest::TypeInto(w.txtTerm, "Pulse");
                         w.cmdSave->Push();
                     }},
        RefusedWrite{"Update",
                     "CREATE TRIGGER refuse BEFORE UPDATE ON Terms BEGIN SELECT RAISE(ABORT, 'injected'); END",
                     [](TermsTest&, frmTerms& w) {
                         LibraryRefusalTest::ChooseRow(w, "Apnea");
                         LibraryRefusalTest::TypeInto(w.txtDef, "Not stored.");
                         w.cmdSave->Push();
                         EXPECT_EQ(w.txtDef->Text(), "Apnea means something."); // the stored text again
                     }},
        RefusedWrite{"Delete",
                     "CREATE TRIGGER refuse BEFORE DELETE ON Terms BEGIN SELECT RAISE(ABORT, 'injected'); END",
                     [](TermsTest& test, frmTerms& w) {
                         LibraryRefusalTest::ChooseRow(w, "Apnea");
                         // The cast holds because each case runs in a LibraryRefusalTest, which is
                         // the fixture passed in as `test`.
                         static_cast<LibraryRefusalTest&>(test).AnswerYesToTheNextQuestion();
                         w.cmdDelete->Push();
                         // Still six: the refused delete leaves all six stored terms, and the
                         // count does not drop.
                         EXPECT_EQ(w.txtCount->Text(), "6");
                     }}),
    [](const ::testing::TestParamInfo<RefusedWrite>& info) { return std::string(info.param.name); });

using BuilderRefusalTest = TermsTest;

TEST_F(BuilderRefusalTest, AnAddTheDatabaseRefusesMovesNothing)
{
    frmVocab& w = Builder();
    ASSERT_TRUE(
        test_support::ChangeLayout(Db().DatabaseFile(), "CREATE TRIGGER refuse BEFORE INSERT ON Vocab BEGIN SELECT RAISE(ABORT, 'injected'); END"));
    {
        test_support::ExpectedDbFailures expected;
        // A double click on a term in the first list adds it to Vocab; with INSERT refused, the
        // term must stay in List1 and List2 must stay empty.
        DoubleClick(w.List1, "Apnea");
    }
    EXPECT_TRUE(StoredTerms("Vocab").isEmpty());
    EXPECT_TRUE(Rows(w.List1).contains("Apnea"));
    EXPECT_EQ(w.List2->ListCount(), 0);
    EXPECT_EQ(w.txtCount->Text(), "0");
    EXPECT_EQ(Modal().MessageTexts().filter(kInjected).size(), 1);
}

TEST_F(BuilderRefusalTest, ARemovalOrClearTheDatabaseRefusesKeepsTheTest)
{
    // Added before the builder opens, so both rows are in List2 and stored when the trigger goes
    // in.
    AddVocabRow("Apnea", "x");
    AddVocabRow("Shock", "y");
    frmVocab& w = Builder();
    // Only Shock's delete is refused, so Clear fails partway; the check below shows that Apnea is
    // kept as well.
    ASSERT_TRUE(test_support::ChangeLayout(Db().DatabaseFile(), "CREATE TRIGGER refuse BEFORE DELETE ON Vocab WHEN old.Terms = 'Shock' "
                                "BEGIN SELECT RAISE(ABORT, 'injected'); END"));
    {
        test_support::ExpectedDbFailures expected;
        DoubleClick(w.List2, "Shock");
        // Set after the double click and before Clear, so this yes answers the question Clear
        // asks.
        Modal().AnswerYes();
        w.cmdClear->Push(); // Apnea would go first: nothing goes
    }
    EXPECT_EQ(StoredTerms("Vocab"), (QStringList{"Apnea", "Shock"}));
    EXPECT_EQ(Rows(w.List2), (QStringList{"Apnea", "Shock"}));
    EXPECT_EQ(w.txtCount->Text(), "2");
    // Two messages: one for the refused removal by double click and one for the refused Clear.
    EXPECT_EQ(Modal().MessageTexts().filter(kInjected).size(), 2);
}

} // namespace
} // namespace terms_test
