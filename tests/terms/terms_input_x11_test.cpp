// The terminology windows driven with the mouse and keys on a real X server:
// the library's list and term card as shown, and dragging the builder's rows.
#include "terms_fixture.h"

#include "framework/windows.h"
#include "tests/support/user_input.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QSize>

namespace terms_test {
namespace {

namespace user = test_support::user;

const QColor kPicture(200, 30, 30);
const QColor kWhite(255, 255, 255);

class TermsInput : public TermsTest {
protected:
    void SetUp() override
    {
        TermsTest::SetUp();
        PutPicture("lighthouseTerms2.jpg", QSize(241, 430), kPicture);
    }

    // A point of the window's content as a point of the control.
    static QPoint At(const fw::RectControl* control, int left, int top)
    {
        return QPoint(left - control->Left(), top - control->Top());
    }
};

TEST_F(TermsInput, TheListTakesTheFocusWithNoTermChosenAndDeleteLocked)
{
    frmTerms& w = Library();
    ASSERT_TRUE(user::Activate(w));
    user::Click(w.txtSearch);
    user::Key(Qt::Key_Tab); // the search field is the last stop; the list the first
    ASSERT_TRUE(user::HasFocus(w.List1));
    EXPECT_EQ(w.List1->ListIndex(), -1);
    EXPECT_FALSE(w.cmdDelete->Enabled());
    EXPECT_EQ(w.txtTerm->Text(), "Tachycardia") << "the table's first row, no list row";

    user::Click(w.cmdDelete);
    EXPECT_EQ(StoredTerms().size(), kStoredOrder.size());

    user::Key(Qt::Key_Down);
    EXPECT_EQ(w.List1->ListIndex(), 0);
    EXPECT_EQ(w.txtTerm->Text(), w.List1->List(0));
    EXPECT_TRUE(w.cmdDelete->Enabled());
}

TEST_F(TermsInput, TheTermCardHidesThePictureBelowItsLabelsAndTheTermFieldShowsNoScrollBar)
{
    frmTerms& w = Library();
    ASSERT_TRUE(user::Activate(w));
    auto bar = [](fw::TextArea* area) {
        return qobject_cast<QAbstractScrollArea*>(area->Widget())->verticalScrollBar()->isVisible();
    };
    EXPECT_FALSE(bar(w.txtTerm));
    EXPECT_TRUE(bar(w.txtDef));

    const QImage card = user::Shown(w.Canvas1);
    ASSERT_FALSE(card.isNull());
    // Inside the definition's label, below its text; then below the label.
    EXPECT_EQ(QColor(card.pixel(At(w.Canvas1, 200, 440))), kWhite);
    EXPECT_EQ(QColor(card.pixel(At(w.Canvas1, 60, 470))), kPicture);
}

TEST_F(TermsInput, TheTestsRowsAreDraggedIntoAnotherOrderOnScreenOnlyAndNothingElseMoves)
{
    AddVocabRow("Cyanosis", "Blue.");
    AddVocabRow("Apnea", "No breath.");
    AddVocabRow("Bradycardia", "Slow.");
    const QStringList stored = {"Cyanosis", "Apnea", "Bradycardia"};
    struct Case {
        const char* name;
        fw::Listbox* frmVocab::*from;
        int row;
        fw::Listbox* frmVocab::*to;
        int before; // the row the drop lands before; -1 below the rows
        QStringList test;
    };
    const Case cases[] = {
        {"to the end", &frmVocab::List2, 0, &frmVocab::List2, -1, {"Bradycardia", "Cyanosis", "Apnea"}},
        {"to the top", &frmVocab::List2, 2, &frmVocab::List2, 0, {"Cyanosis", "Apnea", "Bradycardia"}},
        {"onto the glossary", &frmVocab::List2, 0, &frmVocab::List1, 1, {"Apnea", "Bradycardia", "Cyanosis"}},
        {"out of the glossary", &frmVocab::List1, 0, &frmVocab::List2, 1, {"Apnea", "Bradycardia", "Cyanosis"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmVocab& w = Builder();
        ASSERT_TRUE(user::Activate(w));
        const QStringList glossary = Rows(w.List1);
        fw::Listbox* from = w.*c.from;
        fw::Listbox* to = w.*c.to;
        const QString dragged = from->List(c.row);
        const QPoint drop = c.before < 0 ? user::BelowRows(to) : user::RowCentre(to, c.before) - QPoint(0, 3);
        user::Drag(from, user::RowCentre(from, c.row), to, drop);

        EXPECT_EQ(Rows(w.List2), c.test);
        EXPECT_EQ(Rows(w.List1), glossary);
        EXPECT_EQ(from->Text(), dragged) << "the dragged row stays chosen";
        EXPECT_EQ(StoredTerms("Vocab"), stored);
        EXPECT_EQ(w.txtCount->Text(), "3");
        w.Close();
        fw::registry::FlushClosed();
    }
}

} // namespace
} // namespace terms_test
