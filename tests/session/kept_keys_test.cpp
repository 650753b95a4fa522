// The answered questions kept as the test is left: one row a question, its
// key as text, whatever the key (another program's rows can carry 0 or a
// negative one), and the same rows each time the same session is filed.
#include "tests/support/selected_rows.h"
#include "tests/support/session_fixture.h"

#include "framework/windows.h"

#include <QHashSeed>

namespace session_test {
namespace {

constexpr int kQuestions = 30;

class KeptKeys : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        WriteBank(test_support::BankBuilder().Chapter("Gamma", kQuestions).Marks(kQuestions));
        // The first three questions as another program may have keyed them.
        ASSERT_TRUE(Db().SQLExecute("UPDATE Questions SET ID = CASE ID WHEN 1 THEN 0 WHEN 2 THEN -3 "
                                    "WHEN 3 THEN 1000 ELSE ID END"));
    }

    // Every question of the chapter answered and the test left with File > Exit.
    void AnswerAllAndLeave(bool backwards)
    {
        frmMain& w = OpenTest("Gamma");
        if (backwards)
            w.cmdLast->Push();
        for (int answered = 0; answered < kQuestions; ++answered) {
            w.cmdAnswer2->Push();
            (backwards ? w.cmdPrevious : w.cmdNext)->Push();
            Wait(1);
        }
        w.ChooseMenu(TestWindowMenu::FileExit);
        ASSERT_FALSE(fw::IsOpen<frmMain>());
    }

    // The kept rows as "key:type", in the order they were written.
    QStringList KeptRows()
    {
        QStringList rows;
        for (db::RecordSet kept = test_support::Rows(
                 Db().SQLSelect("SELECT \"Key\" || ':' || typeof(\"Key\") FROM KeptMark ORDER BY ID"));
             !kept.AtEOF(); kept.MoveNext())
            rows.append(kept.IdxField(1).StringValue());
        return rows;
    }
};

TEST_F(KeptKeys, EveryAnsweredQuestionsKeyIsKeptAsTextTheSameWayEachTime)
{
    AnswerAllAndLeave(false);
    const QStringList kept = KeptRows();
    QStringList wanted = {"-3:text", "0:text", "1000:text"};
    for (int key = 4; key <= kQuestions; ++key)
        wanted.append(QString::number(key) + ":text");
    QStringList sorted = kept;
    sorted.sort();
    wanted.sort();
    EXPECT_EQ(sorted, wanted);

    // The same questions answered the other way round, counted in a set of
    // another seed, leave the same rows.
    QHashSeed::resetRandomGlobalSeed();
    AnswerAllAndLeave(true);
    EXPECT_EQ(KeptRows(), kept);
}

} // namespace
} // namespace session_test
