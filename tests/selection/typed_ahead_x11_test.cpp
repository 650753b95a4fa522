// A click given the moment a box is answered, before the program has gone on
// with the answer, runs once the handler that asked has returned: Resume
// Test's Yes then >Next> goes on from the resumed question, and the card's
// Delete, Yes then >Next> deletes the question that was on the card.
#include "clicked_roads.h"

#include "framework/dialogs.h"
#include "framework/windows.h"
#include "tests/support/user_input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>

namespace session_test {
namespace {

namespace user = test_support::user;

// Any box other than the one the road answers is closed and noted, so that a
// box the program should not have shown fails the test rather than waits.
class OtherBoxes {
public:
    explicit OtherBoxes(QString asked) : asked_(std::move(asked))
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box && box->isVisible() && box->text() != asked_) {
                shown_ << box->text();
                box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
            }
        });
        poll_.start(10);
    }

    QStringList Shown() const { return shown_; }

private:
    QString asked_;
    QStringList shown_;
    QTimer poll_;
};

class TypedAhead;

struct Road {
    const char* name;
    const char* asked;
    // Up to the click that asks: the window and the control clicked then.
    std::function<fw::RectControl*(TypedAhead&)> before;
    const char* card;      // the card's question once the click given at once has run
    const char* questions; // Zulu's questions in the bank, in order
};

void PrintTo(const Road& road, std::ostream* os)
{
    *os << road.name;
}

class TypedAhead : public ClickedRoads, public ::testing::WithParamInterface<Road> {
public:
    using ClickedRoads::Hub;
    using ClickedRoads::LoadChapterByHand;
    using ClickedRoads::Test;

    void SetUp() override
    {
        ClickedRoads::SetUp();
        test_support::BankBuilder bank;
        bank.Chapter("Alpha", 2).Chapter("Zulu", 3);
        bank.Setting("state", "Bypass Answer Button");
        WriteBank(bank);
        scripted_ = fw::SetModalProvider(nullptr); // the program's real boxes
    }
    void TearDown() override
    {
        fw::SetModalProvider(scripted_);
        ClickedRoads::TearDown();
    }

    QString ZuluQuestions()
    {
        return test_support::Rows(Db().SQLSelect("SELECT group_concat(Question, ', ') FROM (SELECT Question FROM "
                                                 "Questions WHERE Chapter = 'Zulu' ORDER BY ID)"))
            .IdxField(1)
            .StringValue();
    }

private:
    fw::ModalProvider* scripted_ = nullptr;
};

const Road kRoads[] = {
    {"ResumeTestYesThenNext", "Are you sure you would like to resume the last saved test? ",
     [](TypedAhead& t) -> fw::RectControl* {
         // Zulu left at its second question by File > Exit.
         frmMain& w = t.LoadChapterByHand("Zulu");
         EXPECT_TRUE(user::Activate(w));
         user::Click(w.cmdNext);
         EXPECT_EQ(w.txtQuestion->Text(), "Zulu question 2");
         EXPECT_TRUE(w.ChooseMenu(TestWindowMenu::FileExit));
         fw::registry::FlushClosed();
         EXPECT_TRUE(user::Activate(t.Hub()));
         return t.Hub().cmdReLoad;
     },
     "Zulu question 3", "Zulu question 1, Zulu question 2, Zulu question 3"},
    {"DeleteYesThenNext", "Do you really want to delete this question? ",
     [](TypedAhead& t) -> fw::RectControl* {
         frmMain& w = t.LoadChapterByHand("Zulu");
         EXPECT_TRUE(user::Activate(w));
         user::Key(Qt::Key_U, Qt::ControlModifier); // Questions > Unlock Questions
         EXPECT_EQ(w.lblState->Text(), "Unlocked");
         EXPECT_EQ(w.txtQuestion->Text(), "Zulu question 1");
         return w.cmdDelete;
     },
     "Zulu question 3", "Zulu question 2, Zulu question 3"},
};

TEST_P(TypedAhead, AClickGivenAsTheBoxIsAnsweredRunsAfterTheAnswer)
{
    const Road& road = GetParam();
    fw::RectControl* asks = road.before(*this);
    ASSERT_FALSE(HasFailure());
    OtherBoxes others{QString::fromLatin1(road.asked)};
    QString asked;
    user::WhenBox([&](QMessageBox& box) {
        asked = box.text();
        // The test window stands behind the box on both roads.
        user::AnswerThenClickAtOnce(box, Test().cmdNext);
    });
    user::Click(asks);
    user::Settle(200);
    EXPECT_EQ(asked.toStdString(), road.asked);
    EXPECT_EQ(others.Shown().join(" / ").toStdString(), "") << "no other box";
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    EXPECT_EQ(Test().txtQuestion->Text().toStdString(), road.card);
    EXPECT_EQ(ZuluQuestions().toStdString(), road.questions);
}

INSTANTIATE_TEST_SUITE_P(Roads, TypedAhead, ::testing::ValuesIn(kRoads),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace session_test
