// Typing on the question card stored while another program (a process of
// its own) is writing to the bank: its lock lets this program read but not
// write. Update, Save, and Yes to storing the typing before the test is left
// are told what was not stored and why, in those words: the other program.
// The card keeps the typing; once the lock is gone the same step stores it.
#include "tests/support/selected_rows.h"
#include "tests/support/session_fixture.h"

#include "framework/windows.h"
#include "tests/support/database_files.h"
#include "tests/support/user_input.h"

#include <cctype>
#include <functional>
#include <ostream>
#include <string>

namespace session_test {
namespace {

namespace user = test_support::user;

constexpr int kBusyTimeoutMs = 1000;
const QString kLock = " because another program is using the database; please try again.";
const QString kChangesNotStored = "The question's changes were not stored" + kLock;
const QString kNewNotStored = "The new question was not stored" + kLock;

class TypingRefused;

struct Road {
    const char* name;
    std::function<void(frmMain&)> type; // the typing on the card
    std::function<void(TypingRefused&, frmMain&)> store;
    QString told;
    // The question as typed on the card, and the stored one's option A.
    const char* question;
    const char* optionA;
};

void PrintTo(const Road& road, std::ostream* os)
{
    *os << road.name;
}

class TypingRefused : public SessionTest, public ::testing::WithParamInterface<Road> {
public:
    using SessionTest::Modal;

    int QuestionsNamed(const QString& question)
    {
        return test_support::Rows(Db().SQLSelect("SELECT COUNT(*) FROM Questions WHERE Question = ?", {question}))
            .IdxField(1)
            .StringValue()
            .toInt();
    }
};

void EditOptionA(frmMain& w)
{
    user::Click(w.txtA);
    user::Key(Qt::Key_End);
    user::Type(" (edited)");
    ASSERT_TRUE(w.cmdSave2->Enabled());
}

void NewQuestion(frmMain& w)
{
    user::Click(w.cmdNew);
    ASSERT_TRUE(w.AddMode);
    user::Click(w.txtQuestion);
    user::Type("Alpha question 5");
    user::Click(w.txtAnswer);
    user::Type("B");
}

// Yes to "Store them before leaving the test?", asked by File > Exit.
void YesBeforeFileExit(TypingRefused& t, frmMain& w)
{
    t.Modal().AnswerYes();
    ASSERT_TRUE(w.ChooseMenu(TestWindowMenu::FileExit));
}

const Road kRoads[] = {
    {"Update", EditOptionA, [](TypingRefused&, frmMain& w) { user::Click(w.cmdSave2); }, kChangesNotStored,
     "Alpha question 1", "Alpha question 1 A (edited)"},
    {"Yes before File Exit", EditOptionA, YesBeforeFileExit, kChangesNotStored, "Alpha question 1",
     "Alpha question 1 A (edited)"},
    {"Save of a new question", NewQuestion, [](TypingRefused&, frmMain& w) { user::Click(w.cmdSave); }, kNewNotStored,
     "Alpha question 5", ""},
    {"Yes to a new question before File Exit", NewQuestion, YesBeforeFileExit, kNewNotStored, "Alpha question 5", ""},
};

TEST_P(TypingRefused, IsToldAsTheOtherProgramsLockAndStaysOnTheCard)
{
    const Road& road = GetParam();
    frmMain& w = LoadChapterByHand("Alpha");
    w.ZelD.SetBusyTimeout(kBusyTimeoutMs);
    user::Key(Qt::Key_U, Qt::ControlModifier); // Questions > Unlock Questions
    ASSERT_EQ(w.lblState->Text(), "Unlocked");
    ASSERT_NO_FATAL_FAILURE(road.type(w));
    const QString optionA = w.txtA->Text();
    Modal().ClearRecord();
    {
        test_support::LockingProcess other(DatabasePath(), test_support::LockingProcess::Hold::kWriting);
        ASSERT_TRUE(other.Held());
        test_support::ExpectedDbFailures expected;
        road.store(*this, w);
        EXPECT_EQ(Modal().MessageTexts().filter("stored because"), QStringList{road.told})
            << Modal().MessageTexts().join(" | ").toStdString();
        ASSERT_TRUE(fw::IsOpen<frmMain>()) << "the test stays";
        EXPECT_EQ(w.txtQuestion->Text(), road.question) << "the card keeps the typing";
        EXPECT_EQ(w.txtA->Text(), optionA);
    }
    EXPECT_EQ(Column("Alpha question 1", "A"), "Alpha question 1 A") << "nothing stored";
    EXPECT_EQ(QuestionsNamed("Alpha question 5"), 0);

    // The lock is gone: the same step stores the typing.
    ASSERT_TRUE(user::Activate(w));
    Modal().ClearRecord();
    road.store(*this, w);
    EXPECT_TRUE(Modal().MessageTexts().filter("stored because").isEmpty())
        << Modal().MessageTexts().join(" | ").toStdString();
    if (*road.optionA) {
        EXPECT_EQ(Column("Alpha question 1", "A"), road.optionA);
    } else {
        EXPECT_EQ(QuestionsNamed(road.question), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, TypingRefused, ::testing::ValuesIn(kRoads),
                         [](const ::testing::TestParamInfo<Road>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p)))
                                     name += *p;
                             return name;
                         });

} // namespace
} // namespace session_test
