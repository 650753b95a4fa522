// Resuming the last session: its counters, its chapter or the whole bank,
// and the question it was left at, with every cursor on that position.
#include "memory_bank_fixture.h"
#include "tests/support/test_steps.h"

#include "framework/windows.h"

namespace selection_test {
namespace {

using session_test::ScoreBox;

class Resume : public MemoryBankTest {
protected:
    void StoreSession(const QString& chapter, const QString& question)
    {
        SetSetting("Chapter", chapter);
        SetSetting("Total", question);
        SetSetting("Correct", "2");
        SetSetting("Incorrect", "1");
        SetSetting("Score", "66");
        SetSetting("Count", "3");
    }

    // "Resume Test" on the hub, answered Yes; the test window opens on the hub's choice first.
    frmMain& ResumeFromHub(const QString& hubChoice)
    {
        ChooseOnHub(hubChoice);
        Modal().AnswerYes();
        Hub().cmdReLoad->Push();
        EXPECT_TRUE(fw::IsOpen<frmMain>());
        return Test();
    }
};

TEST_F(Resume, AChapterSessionReopensOnItsQuestionWithItsCounts)
{
    StoreSession("Anatomy", "3");
    frmMain& w = ResumeFromHub("Cardio");
    EXPECT_EQ(Modal().MessageTexts(), QStringList{"Are you sure you would like to resume the last saved test? "});
    EXPECT_EQ(w.txtK->Text(), "Anatomy");
    EXPECT_EQ(w.txtChapterLook->Text(), "Anatomy");
    EXPECT_EQ(w.txtQNUMLook->Text(), "3");
    EXPECT_EQ(ScoreBox(w), "2/1/3/66");
    ExpectOnPosition(w, 3, A(3));
    EXPECT_EQ(w.txtQNUM->Text(), "3");
    EXPECT_TRUE(Hub().Visible()) << "Resume Test leaves the hub beside the test";

    // The moves go on from there and stop at the last question.
    w.cmdNext->Push();
    Wait(1);
    ExpectOnPosition(w, 4, A(4));
    Modal().ClearRecord();
    w.cmdNext->Push();
    EXPECT_EQ(Modal().MessageTexts(), QStringList{"This is the last question."});
    ExpectOnPosition(w, 4, A(4));
}

TEST_F(Resume, ABankSessionReopensOnTheQuestionOfItsBankNumber)
{
    StoreSession("All", "5");
    frmMain& w = ResumeFromHub("Anatomy");
    EXPECT_EQ(w.txtK->Text(), "All");
    EXPECT_EQ(w.Questions().RecordCount(), 8);
    ExpectOnPosition(w, 5, P(1));
    EXPECT_EQ(w.txtCall->Text(), "5");
}

TEST_F(Resume, TheQuotedChapterIsFoundByItsSpelling)
{
    StoreSession("Pat's Öl", "2");
    frmMain& w = ResumeFromHub("Anatomy");
    EXPECT_EQ(w.txtK->Text(), "Pat's Öl");
    ExpectOnPosition(w, 2, P(2));
}

// A session whose chapter no row spells any more (renamed, deleted, or known
// only in other capitals, which may be a twin's) is told; nothing opens, and
// the stored session stays for when the chapter is back.
TEST_F(Resume, AChapterNoRowSpellsIsToldAndNothingOpens)
{
    for (const char* chapter : {"Old name", "pat's öl", "ANATOMY"}) {
        SCOPED_TRACE(chapter);
        StoreSession(QString::fromUtf8(chapter), "2");
        ChooseOnHub("Cardio");
        Modal().ClearRecord();
        Modal().AnswerYes();
        Hub().cmdReLoad->Push();
        EXPECT_EQ(Modal().MessageTexts(),
                  QStringList({"Are you sure you would like to resume the last saved test? ",
                               "Chapter " + QString::fromUtf8(chapter) + " of the last saved test no longer exists."}));
        EXPECT_FALSE(fw::IsOpen<frmMain>());
        fw::registry::FlushClosed();
        EXPECT_TRUE(Hub().Visible());
    }
}

struct GoneCase {
    const char* name;
    const char* chapter;
    const char* question;
    int rows;
};

void PrintTo(const GoneCase& c, std::ostream* os)
{
    *os << c.name;
}

class GoneQuestion : public Resume, public ::testing::WithParamInterface<GoneCase> {};

// A question deleted or renumbered, or a number written otherwise, leaves the
// test on its first question, and nothing is said about it.
TEST_P(GoneQuestion, StartsOnTheFirstRowSayingNothingWrong)
{
    StoreSession(QString::fromUtf8(GetParam().chapter), GetParam().question);
    frmMain& w = ResumeFromHub("Anatomy");
    EXPECT_EQ(Modal().MessageTexts().size(), 1) << "only the question whether to resume";
    EXPECT_EQ(w.Questions().RecordCount(), GetParam().rows);
    ExpectOnPosition(w, 1, GetParam().rows ? Loaded(w).front() : QString());
    EXPECT_EQ(ScoreBox(w), "2/1/3/66");
}

INSTANTIATE_TEST_SUITE_P(Cases, GoneQuestion,
                         ::testing::Values(GoneCase{"NumberBeyondTheChapter", "Anatomy", "9", 4},
                                           GoneCase{"NumberWrittenWithALeadingZero", "Anatomy", "03", 4},
                                           GoneCase{"BankNumberGone", "All", "42", 8},
                                           GoneCase{"NoSessionStored", "", "", 0}),
                         [](const ::testing::TestParamInfo<GoneCase>& info) { return std::string(info.param.name); });

TEST_F(Resume, ARemovedQuestionIsLookedForByItsNumberNotItsPlace)
{
    StoreSession("Anatomy", "4");
    ASSERT_TRUE(Db().SQLExecute("DELETE FROM Questions WHERE Question = ?", {A(2)}));
    frmMain& w = ResumeFromHub("Anatomy");
    ExpectOnPosition(w, 3, A(4));
}

TEST_F(Resume, NoFromTheHubClosesTheTestWindowAndKeepsTheStoredSession)
{
    StoreSession("Anatomy", "3");
    ChooseOnHub("Cardio");
    Modal().AnswerNo();
    Hub().cmdReLoad->Push();
    EXPECT_FALSE(fw::IsOpen<frmMain>());
    EXPECT_TRUE(Hub().Visible());
    EXPECT_EQ(Setting("Chapter"), "Anatomy");
    EXPECT_EQ(Setting("Total"), "3");

    Modal().AnswerYes();
    Hub().cmdReLoad->Push();
    ExpectOnPosition(Test(), 3, A(3));
}

TEST_F(Resume, ResumingDuringATestCountsEachOfItsPositionsOnce)
{
    SetSetting("state", "Bypass Answer Button");
    StoreSession("Anatomy", "2");
    frmMain& w = OpenTest("Cardio");
    session_test::Pick(w, 'B');
    Modal().AnswerYes();
    w.cmdResume2->Push();
    EXPECT_EQ(MarkedCount(), 0);
    ExpectOnPosition(w, 2, A(2));
    w.cmdPrevious->Push();
    EXPECT_EQ(w.lblX->Text(), "") << "the set before marked position 1, not this one";
}

TEST_F(Resume, TheHiddenResumeAsksItsOwnQuestionAndNoChangesNothing)
{
    StoreSession("Anatomy", "3");
    frmMain& w = OpenTest("Cardio");
    Modal().AnswerNo();
    w.cmdResume->Push();
    EXPECT_EQ(Modal().MessageTexts(), QStringList{"Are you sure you would like to resume the last samed test? "});
    ASSERT_TRUE(fw::IsOpen<frmMain>());
    EXPECT_EQ(w.txtK->Text(), "Cardio");
    EXPECT_EQ(ScoreBox(w), "0/0/0/0");
    EXPECT_EQ(w.txtQuestion->Text(), "Cardio question 1");
    EXPECT_EQ(w.txtSet->Text(), "1");

    Modal().AnswerYes();
    w.cmdResume->Push();
    ExpectOnPosition(w, 3, A(3));
}

} // namespace
} // namespace selection_test
