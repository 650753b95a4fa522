// Delete and the Renumber items while another program (a process of its
// own) holds the whole bank (BEGIN EXCLUSIVE): one box says the change was
// not saved and why, and nothing follows it (no "could not be read" of the
// questions read again under the same lock); the card and the bank stay as
// they were, and once the lock is gone the same step works.
#include "tests/support/selected_rows.h"
#include "tests/support/session_fixture.h"

#include "framework/windows.h"
#include "tests/support/database_files.h"
#include "tests/support/db_failure_guard.h"
#include "tests/support/user_input.h"

#include <functional>
#include <ostream>
#include <string>

namespace session_test {
namespace {

namespace user = test_support::user;

constexpr int kBusyTimeoutMs = 1000;
const QString kNotSaved = "The change was not saved because another program is using the database; please try again.";

class ChangeRefused;

struct Change {
    const char* name;
    bool wholeBank; // the window on the whole bank (Load All Chapters), else on Alpha
    bool unlocked;  // the card unlocked first (Delete is offered only then)
    std::function<void(ChangeRefused&, frmMain&)> make;
    const char* cardAfterwards; // the card's question once the change is made
};

void PrintTo(const Change& change, std::ostream* os)
{
    *os << change.name;
}

class ChangeRefused : public SessionTest, public ::testing::WithParamInterface<Change> {
public:
    using SessionTest::Modal;

    // The bank's questions with their numbers, in stored order.
    QString Numbered()
    {
        return test_support::Rows(Db().SQLSelect("SELECT group_concat(Question || ':' || QNUM || ':' || Call, ', ') "
                                                 "FROM (SELECT * FROM Questions ORDER BY ID)"))
            .IdxField(1)
            .StringValue();
    }
};

const Change kChanges[] = {
    {"DeleteYes", false, true,
     [](ChangeRefused& t, frmMain& w) {
         t.Modal().AnswerYes(); // "Do you really want to delete this question?"
         user::Click(w.cmdDelete);
     },
     "Alpha question 2"},
    {"RenumberQuestions", false, false,
     [](ChangeRefused&, frmMain& w) { ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::RenumberQuestions)); },
     "Alpha question 1"},
    {"RenumberDatabase", true, false,
     [](ChangeRefused&, frmMain& w) { ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::RenumberDatabase)); },
     "Alpha question 1"},
};

TEST_P(ChangeRefused, IsToldInOneBoxAndTheCardStays)
{
    const Change& change = GetParam();
    // Numbers out of order, so that renumbering changes them.
    ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET QNUM = '9', Call = '9' WHERE Question = 'Alpha question 1'"));
    if (change.wholeBank) {
        ASSERT_TRUE(user::Activate(Hub()));
        user::Click(Hub().cmdLoadAll);
    } else {
        LoadChapterByHand("Alpha");
    }
    frmMain& w = Test();
    ASSERT_TRUE(user::Activate(w));
    w.ZelD.SetBusyTimeout(kBusyTimeoutMs);
    if (change.unlocked) {
        user::Key(Qt::Key_U, Qt::ControlModifier); // Questions > Unlock Questions
        ASSERT_EQ(w.lblState->Text(), "Unlocked");
    }
    ASSERT_EQ(w.txtQuestion->Text(), "Alpha question 1");
    const QString before = Numbered();
    const int loaded = w.Questions().RecordCount();
    Modal().ClearRecord();
    {
        test_support::LockingProcess other(DatabasePath());
        ASSERT_TRUE(other.Held());
        test_support::ExpectedDbFailures expected;
        ASSERT_NO_FATAL_FAILURE(change.make(*this, w));
        QStringList told = Modal().MessageTexts();
        told.removeAll("Do you really want to delete this question? ");
        EXPECT_EQ(told, QStringList{kNotSaved}) << "one box, the whole truth";
        ASSERT_TRUE(fw::IsOpen<frmMain>());
        EXPECT_EQ(w.txtQuestion->Text(), "Alpha question 1") << "the card as it was";
        EXPECT_EQ(w.Questions().RecordCount(), loaded);
    }
    EXPECT_EQ(Numbered(), before) << "nothing stored";

    // The lock is gone: the same step works.
    ASSERT_TRUE(user::Activate(w));
    Modal().ClearRecord();
    ASSERT_NO_FATAL_FAILURE(change.make(*this, w));
    EXPECT_FALSE(Modal().MessageTexts().join("\n").contains("not saved"))
        << Modal().MessageTexts().join(" | ").toStdString();
    EXPECT_NE(Numbered(), before);
    EXPECT_EQ(w.txtQuestion->Text(), change.cardAfterwards);
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangeRefused, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

} // namespace
} // namespace session_test
