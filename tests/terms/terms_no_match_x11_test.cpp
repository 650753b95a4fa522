// The terminology library with the mouse and keys when no term is shown: a
// search that finds nothing says so on the card, and Update and Delete, not
// offered then, change nothing; a search that finds its term shows it, and
// Update and Delete act on that term only.
#include "terms_fixture.h"

#include "framework/windows.h"
#include "tests/support/database_files.h"
#include "tests/support/db_failure_guard.h"
#include "tests/support/selected_rows.h"
#include "tests/support/user_input.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

namespace terms_test {
namespace {

namespace user = test_support::user;

const QString kNoTermFound = QStringLiteral("No Term Found");
const QString kNoSearchMatch =
    QStringLiteral("No term matches the search. Type a whole term, or the start of one followed by %.");
// The definition label's text expected when the chosen row was deleted through another connection.
const QString kChosenTermGone = QStringLiteral("The chosen term is no longer in the library.");

// What the window system shows of the card and the edit buttons.
QString ShownText(const fw::RectControl* control)
{
    // Tries the widget behind the control as a label, then a text area, then a line edit. Any
    // other widget fails the test and gives an empty string.
    if (auto* label = qobject_cast<QLabel*>(control->Widget()))
        return label->text();
    if (auto* area = qobject_cast<QTextEdit*>(control->Widget()))
        return area->toPlainText();
    if (auto* field = qobject_cast<QLineEdit*>(control->Widget()))
        return field->text();
    ADD_FAILURE() << "neither a label nor a text area";
    return QString();
}

bool ShownEnabled(const fw::RectControl* control)
{
    // Reads the enabled state from the Qt widget behind the control, not from the control itself.
    return control->Widget()->isEnabled();
}

// Whether the control's pixels on the screen hold dark ink (black text on
// the card's white).
bool InkShown(const fw::RectControl* control)
{
    // Scans the pixels row by row and stops at the first with a gray value below 100. A blank
    // white label returns false.
    const QImage shown = user::Shown(control);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (qGray(shown.pixel(x, y)) < 100)
                return true;
    return false;
}

// The label's wrapped text is not cut by its height.
bool FitsItsLabel(const fw::RectControl* control)
{
    auto* label = qobject_cast<QLabel*>(control->Widget());
    // A widget that is not a QLabel counts as not fitting. Otherwise, the height the text needs at
    // the current width must not exceed the label's height.
    return label && label->heightForWidth(label->width()) <= label->height();
}

// The search field's text replaced by `text`, typed key by key.
void Search(frmTerms& w, const QString& text)
{
    // Ctrl+A selects the field's text, so the typed keys replace it instead of adding to it.
    user::Click(w.txtSearch);
    user::Key(Qt::Key_A, Qt::ControlModifier);
    user::Type(text);
}

class TermsNoMatch : public TermsTest {
protected:
    void SetUp() override
    {
        TermsTest::SetUp();
        // A seventh row, Hypoxia, is added after the six bank terms, so it comes last in table
        // order.
        ASSERT_TRUE(Db().SQLExecute("INSERT INTO Terms (terms, def) VALUES ('Hypoxia', 'Too little oxygen.')"));
    }

    // Every row of the glossary: ID, term and definition.
    QString Glossary()
    {
        // Joins every row as ID:term:def, with | between rows, in ID order. Any change to any row
        // then shows up as a string difference.
        return test_support::Rows(Db().SQLSelect("SELECT group_concat(ID || ':' || terms || ':' || def, '|') FROM "
                                                 "(SELECT * FROM Terms ORDER BY ID)"))
            .IdxField(1)
            .StringValue();
    }

    // The library open and unlocked, showing Hypoxia chosen in the list.
    frmTerms& OpenOnHypoxia()
    {
        // Activates the window, clicks the Hypoxia row, then unlocks. The checks confirm Hypoxia
        // is shown with Update and Delete enabled before anything else happens.
        frmTerms& w = Library();
        EXPECT_TRUE(user::Activate(w));
        user::ClickRow(w.List1, user::RowOf(w.List1, "Hypoxia"));
        user::Click(w.cmdUnlock);
        EXPECT_EQ(ShownText(w.txtTerm), "Hypoxia");
        EXPECT_TRUE(ShownEnabled(w.cmdSave));
        EXPECT_TRUE(ShownEnabled(w.cmdDelete));
        return w;
    }
};

// Each road leaves the card with no term by a different step. The title and why fields are the
// expected label texts; both are empty when the card is simply blank.
struct Road {
    const char* name;
    void (*arrange)(frmTerms& w, fw::ScriptedModal& modal, db::Database& other);
    QString title; // the card's words afterwards
    QString why;
};

// Prints only the road's name, so failing cases are named by it.
void PrintTo(const Road& r, std::ostream* os)
{
    *os << r.name;
}

class NoTermShown : public TermsNoMatch, public ::testing::WithParamInterface<Road> {};

TEST_P(NoTermShown, TheCardSaysSoAndUpdateAndDeleteChangeNothing)
{
    frmTerms& w = OpenOnHypoxia();
    // The glossary and the message count are recorded after arranging, so only the later clicks
    // are judged.
    GetParam().arrange(w, Modal(), Db());
    const QString arranged = Glossary();
    const auto messages = Modal().Shown().size();

    EXPECT_EQ(ShownText(w.txtTerm), "");
    EXPECT_EQ(ShownText(w.txtDef), "");
    EXPECT_EQ(ShownText(w.lblTerm), GetParam().title);
    EXPECT_EQ(ShownText(w.lblDef), GetParam().why);
    EXPECT_TRUE(FitsItsLabel(w.lblTerm));
    EXPECT_TRUE(FitsItsLabel(w.lblDef));
    // Ink is expected exactly when the title is not empty.
    EXPECT_EQ(InkShown(w.lblTerm), !GetParam().title.isEmpty()) << "drawn, or nothing";
    EXPECT_FALSE(ShownEnabled(w.cmdSave));
    EXPECT_FALSE(ShownEnabled(w.cmdDelete));
    EXPECT_TRUE(ShownEnabled(w.cmdNew)) << "a new term can still be added";

    // Update and Delete are clicked while disabled, then text is typed. After all this, the
    // message count and the rows must not change.
    user::Click(w.cmdSave);
    user::Click(w.cmdDelete);
    user::Click(w.txtDef);
    user::Type("Typed by the user.");
    EXPECT_FALSE(ShownEnabled(w.cmdSave)) << "typing offers no Update for no term";
    user::Click(w.cmdSave);

    EXPECT_EQ(Modal().Shown().size(), messages) << Modal().MessageTexts().join(" | ").toStdString();
    EXPECT_EQ(Glossary(), arranged);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, NoTermShown,
    ::testing::Values(
        Road{"SearchFindsNothing",
             [](frmTerms& w, fw::ScriptedModal&, db::Database&) {
                 Search(w, "tsunami");
                 EXPECT_EQ(ShownText(w.lblSearch), "Click To Clear");
             },
             "No Term Found", "No term matches the search. Type a whole term, or the start of one followed by %."},
        Road{"SearchClearedAfterFindingNothing",
             [](frmTerms& w, fw::ScriptedModal&, db::Database&) {
                 Search(w, "tsunami");
                 user::Click(w.lblSearch);
                 EXPECT_EQ(ShownText(w.txtSearch), "");
                 EXPECT_EQ(ShownText(w.lblSearch), "Search");
             },
             "No Term Found", "No term matches the search. Type a whole term, or the start of one followed by %."},
        Road{"ChosenTermGone",
             [](frmTerms& w, fw::ScriptedModal&, db::Database& other) {
                 // The row is deleted through the test's connection while the list still holds it,
                 // then clicked.
                 ASSERT_TRUE(other.SQLExecute("DELETE FROM Terms WHERE terms = 'Cyanosis'"));
                 user::ClickRow(w.List1, user::RowOf(w.List1, "Cyanosis"));
             },
             "No Term Found", "The chosen term is no longer in the library."},
        Road{"ClickBelowTheRows",
             [](frmTerms& w, fw::ScriptedModal&, db::Database&) {
                 // A click below the last row chooses no row and is expected to leave both labels
                 // empty.
                 user::ClickAt(w.List1, user::BelowRows(w.List1));
                 EXPECT_EQ(w.List1->ListIndex(), -1);
             },
             "", ""},
        Road{"AfterDelete",
             [](frmTerms& w, fw::ScriptedModal& modal, db::Database&) {
                 // With Yes answered, Delete removes Hypoxia and the card is expected to be blank.
                 modal.AnswerYes();
                 user::Click(w.cmdDelete);
                 EXPECT_EQ(modal.MessageTexts().back(), "Do you really want to delete definition Hypoxia? ");
             },
             "", ""}),
    [](const ::testing::TestParamInfo<Road>& info) { return std::string(info.param.name); });

TEST_F(TermsNoMatch, AMatchingSearchAfterNoneShowsItsTermAndUpdateAndDeleteActOnItAlone)
{
    frmTerms& w = OpenOnHypoxia();
    // The card is put in the no-term state first, and the rows are recorded only after that.
    Search(w, "tsunami");
    ASSERT_EQ(ShownText(w.lblTerm), kNoTermFound);
    const QString before = Glossary();

    Search(w, "cyanosis");
    EXPECT_EQ(ShownText(w.txtTerm), "Cyanosis");
    EXPECT_EQ(ShownText(w.lblTerm), "Cyanosis");
    EXPECT_EQ(ShownText(w.lblDef), "Cyanosis means something.");
    EXPECT_TRUE(ShownEnabled(w.cmdSave));
    EXPECT_TRUE(ShownEnabled(w.cmdDelete));

    user::Click(w.txtDef);
    user::Key(Qt::Key_A, Qt::ControlModifier);
    user::Type("Blue skin.");
    user::Click(w.cmdSave);
    EXPECT_EQ(DefinitionOf("Cyanosis"), "Blue skin.");
    QString expected = before;
    // Only the Cyanosis row's definition may differ in the joined string.
    expected.replace("Cyanosis:Cyanosis means something.", "Cyanosis:Blue skin.");
    EXPECT_EQ(Glossary(), expected) << "no other row changed";

    Modal().AnswerYes();
    user::Click(w.cmdDelete);
    EXPECT_EQ(Modal().MessageTexts(), QStringList{"Do you really want to delete definition Cyanosis? "});
    QStringList left = StoredTerms();
    EXPECT_FALSE(left.contains("Cyanosis"));
    // Seven rows minus Cyanosis leaves six, the size of kStoredOrder.
    EXPECT_EQ(left.size(), kStoredOrder.size()) << "only Cyanosis went, Hypoxia stays";
    EXPECT_EQ(DefinitionOf("Hypoxia"), "Too little oxygen.");
}

// A search another program's lock refuses is told; the card keeps the term it
// showed, and Update then changes that term, the one on screen.
TEST_F(TermsNoMatch, ASearchRefusedByAnotherProgramKeepsTheShownTermAndItsUpdate)
{
    frmTerms& w = OpenOnHypoxia();
    w.ZelD.SetBusyTimeout(300);
    const QString before = Glossary();
    // Earlier messages are cleared, so only the refusal is compared.
    Modal().ClearRecord();
    {
        // While the other process holds the lock, one typed key starts a search that is refused.
        // The card must keep Hypoxia and both edit buttons.
        test_support::LockingProcess other(DatabasePath());
        ASSERT_TRUE(other.Held());
        test_support::ExpectedDbFailures expected;
        user::Click(w.txtSearch);
        user::Type("t");
        EXPECT_EQ(Modal().MessageTexts(),
                  QStringList{"The search could not be read because another program is using the database; please "
                              "try again."});
        EXPECT_EQ(ShownText(w.txtTerm), "Hypoxia");
        EXPECT_EQ(ShownText(w.lblTerm), "Hypoxia");
        EXPECT_TRUE(ShownEnabled(w.cmdSave));
        EXPECT_TRUE(ShownEnabled(w.cmdDelete));
    }
    // Once the lock's scope has ended, Update writes the new definition to Hypoxia, the term still
    // on screen.
    user::Click(w.txtDef);
    user::Key(Qt::Key_A, Qt::ControlModifier);
    user::Type("Low oxygen.");
    user::Click(w.cmdSave);
    QString expected = before;
    expected.replace("Hypoxia:Too little oxygen.", "Hypoxia:Low oxygen.");
    EXPECT_EQ(Glossary(), expected);
}

} // namespace
} // namespace terms_test
