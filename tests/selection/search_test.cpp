// The search field over the question, the options and the notes of the whole
// bank, and the three sets tagged in the notes that the hub's hidden buttons load.
#include "tests/support/selected_rows.h"
#include "tests/support/session_counts_door.h"
#include "selection_steps.h"
#include "tests/support/session_fixture.h"

#include "framework/windows.h"
#include "selection/search.h"

namespace session_test {
namespace {

using namespace selection_test;

// Thirteen questions, six in Alpha and seven in Beta, with texts that differ only where a
// wildcard, a backslash, a quote or letter case would decide a match; the last four carry the tags
// in their notes that the hidden hub buttons look for.
test_support::BankBuilder SearchBank()
{
    test_support::BankBuilder bank;
    bank.Question(Plain("Alpha", "A dose of 50% of the maximum"))
        .Question(Plain("Alpha", "A dose of 50 percent"))
        .Question(Plain("Alpha", "Name a_b here"))
        .Question(Plain("Alpha", "Name axb here"))
        .Question(Plain("Alpha", "Bob's heart rate"))
        .Question(Plain("Alpha", "The LOWER case Heart"))
        .Question(Plain("Beta", "Which vessel?", "The aorta"))
        .Question(Plain("Beta", "Which organ?", "", "Look at the spleen"))
        .Question(Plain("Beta", "Back slash a\\b"))
        .Question(Plain("Beta", "Updated question", "", "revised CodeRQ 2012"))
        .Question(Plain("Beta", "New question", "", "brand new (ntq)"))
        .Question(Plain("Beta", "Scenario one", "", "SCQ"))
        .Question(Plain("Beta", "Scenario two", "", "a rescqued scene"));
    return bank;
}

// The base SetUp runs first so that the bank is written into the fresh session; every test here
// starts from the same thirteen rows.
class Search : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        WriteBank(SearchBank());
    }
};

// The cases show that '%' and '_' work as wildcards ("a_b" also finds "axb" and "a\b"), that a
// backslash is plain text, that quotes are matched as text, and that case is ignored in the
// question, the option and the notes alike.
TEST_F(Search, FindsTheTypedTextInTheQuestionOptionsAndNotesWithTheUsersWildcards)
{
    struct Case {
        const char* typed;
        QStringList found;
    };
    const Case cases[] = {
        {"50%", {"A dose of 50% of the maximum", "A dose of 50 percent"}},
        {"a_b", {"Name a_b here", "Name axb here", "Back slash a\\b"}},
        {"dose%maximum", {"A dose of 50% of the maximum"}},
        {"a\\b", {"Back slash a\\b"}},
        {"Bob's", {"Bob's heart rate"}},
        {"heart", {"Bob's heart rate", "The LOWER case Heart"}},
        {"AORTA", {"Which vessel?"}},
        {"spleen", {"Which organ?"}},
        {"x' OR '1'='1", {}},
        {"no such words", {}},
    };
    frmMain& w = OpenTest("Alpha");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Rows come back in bank order, so each expected list is written in that order.
        db::RecordSet found = test_support::Rows(selection::SelectContaining(w.ZelD, QString::fromUtf8(c.typed)));
        QStringList texts;
        for (; !found.AtEOF(); found.MoveNext())
            texts.append(found.Field("Question").StringValue());
        EXPECT_EQ(texts, c.found);
    }
    // An empty text, a lone '%' and a lone '_' each match every question in the bank, both
    // chapters included.
    for (const char* everything : {"", "%", "_"})
        EXPECT_EQ(test_support::Rows(selection::SelectContaining(w.ZelD, everything)).RecordCount(), 13) << everything;
}

// SQLite refuses a LIKE pattern over 50,000 bytes: a longer text is found as
// it stands, never taken for no match.
TEST_F(Search, ATextLongerThanALikePatternIsFound)
{
    frmMain& w = OpenTest("Alpha");
    const QString longText = QString(30000, QChar(0x00E9)) + "tail"; // 60,004 bytes in UTF-8
    ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET Memo = ? WHERE Question = 'Bob''s heart rate'", {longText}));
    // The whole text, the text less its first character, and the text in upper case each find the
    // same row, so the long text is still matched as a substring and without regard to case.
    for (const QString& typed : {longText, longText.mid(1), longText.toUpper()}) {
        db::RecordSet found = test_support::Rows(selection::SelectContaining(w.ZelD, typed));
        ASSERT_EQ(found.RecordCount(), 1);
        EXPECT_EQ(found.Field("Question").StringValue(), "Bob's heart rate");
    }
    // One character past the stored note must find nothing, so a long text is not treated as a
    // match for everything.
    EXPECT_EQ(test_support::Rows(selection::SelectContaining(w.ZelD, longText + "x")).RecordCount(), 0);
}

// The search spans the whole bank: a key of Beta still finds two Alpha questions, while the key
// and the right count of 3 set beforehand stay as they were.
TEST_F(Search, ReturnLoadsTheMatchesOnTheFirstKeepingKeyAndCounters)
{
    frmMain& w = OpenTest("Beta");
    w.cmdNext->Push();
    test_support::SessionCountsDoor::Set(w, {.right = 3});
    w.cmdSearch->Push();
    EXPECT_TRUE(w.txtInput->Visible());
    EXPECT_FALSE(w.cmdSearch->Enabled());
    // Before the search the card stands on Beta's second question.
    EXPECT_EQ(w.lblB->Text(), "2");

    TypeAndReturn(w.txtInput, "heart");
    EXPECT_EQ(TestQuestions(w), QStringList({"Bob's heart rate", "The LOWER case Heart"}));
    EXPECT_EQ(w.txtQuestion->Text(), "Bob's heart rate");
    ExpectStandingOn(w, 1, 2);
    EXPECT_FALSE(w.txtInput->Visible());
    EXPECT_EQ(w.txtInput->Text(), "");
    EXPECT_TRUE(w.cmdSearch->Enabled());
    EXPECT_EQ(w.txtK->Text(), "Beta");
    EXPECT_EQ(w.txtCorrect->Text(), "3");

    Wait(5); // Timer5's second First
    EXPECT_EQ(w.txtQuestion->Text(), "Bob's heart rate");
    ExpectStandingOn(w, 1, 2);
    EXPECT_TRUE(Modal().Shown().empty());
}

// The bank holds "50%" but not "100%", so nothing is found and the window reloads Alpha's six
// questions, standing on the first of them even though the card was on the last.
TEST_F(Search, NothingFoundGoesBackToTheChapterOfTheKey)
{
    frmMain& w = OpenTest("Alpha");
    w.cmdLast->Push();
    w.cmdSearch->Push();
    TypeAndReturn(w.txtInput, "100%");
    Wait(5);
    EXPECT_EQ(w.Questions().RecordCount(), 6);
    EXPECT_EQ(w.txtQuestion->Text(), "A dose of 50% of the maximum");
    ExpectStandingOn(w, 1, 6);
    EXPECT_TRUE(Modal().Shown().empty());
}

// Only Return runs the search; losing focus hides the field and keeps the typed text for the next
// time it opens.
TEST_F(Search, LeavingTheFieldHidesItAndKeepsTheText)
{
    frmMain& w = OpenTest("Alpha");
    w.cmdSearch->Push();
    w.txtInput->SetText("aorta");
    w.txtInput->Raise("LostFocus");
    EXPECT_FALSE(w.txtInput->Visible());
    EXPECT_TRUE(w.cmdSearch->Enabled());
    EXPECT_EQ(w.Questions().RecordCount(), 6) << "no search without Return";
    w.cmdSearch->Push();
    EXPECT_EQ(w.txtInput->Text(), "aorta");
}

TEST_F(Search, HiddenHubButtonsLoadTheTaggedSets)
{
    // Member pointers let one loop push each hidden button in turn on the hub.
    struct Case {
        fw::PushButton* frmContents::*button;
        QStringList found;
    };
    // The scene set expects both "SCQ" and "a rescqued scene", so its tag is matched regardless of
    // case and inside a word.
    const Case cases[] = {
        {&frmContents::cmdChange, {"Updated question"}},
        {&frmContents::cmdFindNew, {"New question"}},
        {&frmContents::cmdScene, {"Scenario one", "Scenario two"}},
    };
    for (const Case& c : cases) {
        frmContents& hub = Hub();
        (hub.*c.button)->Push();
        ASSERT_TRUE(fw::IsOpen<frmMain>());
        frmMain& w = Test();
        EXPECT_EQ(TestQuestions(w), c.found);
        EXPECT_EQ(w.txtQuestion->Text(), c.found.first());
        ExpectStandingOn(w, 1, c.found.size());
        // The hub stays visible after the test window opens, and the next case pushes its button
        // from there.
        EXPECT_TRUE(hub.Visible());
    }
}

} // namespace
} // namespace session_test
