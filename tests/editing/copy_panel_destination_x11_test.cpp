// The question-copy panel's destination typed by hand lands in a chapter's
// row as the hub's Copy and Merge land: the row of exactly that spelling, the
// one row of the name in other capitals, and neither when twins leave it
// ambiguous or no row has the name. The copy is counted and numbered by the
// row it lands in, whatever chapter was chosen in the list before.
#include "tests/support/selected_rows.h"
#include "tests/support/session_fixture.h"

#include "tests/support/user_input.h"

#include <gtest/gtest.h>

namespace session_test {
namespace {

namespace user = test_support::user;

struct Typed {
    const char* name;
    const char* typed;
    const char* message; // empty: the copy is stored
    const char* landsIn;
    const char* number; // its QNUM, and the count the panel shows afterwards
};

void PrintTo(const Typed& t, std::ostream* os)
{
    *os << t.typed;
}

class CopyPanelDestination : public SessionTest, public ::testing::WithParamInterface<Typed> {
protected:
    // "Earth Science" three questions, its twin "EARTH SCIENCE" two (left by
    // an older program), "Botany" four; the test on "Alpha".
    void SetUp() override
    {
        SessionTest::SetUp();
        test_support::BankBuilder bank;
        bank.Question("Alpha", "Alpha question 1").Teach("");
        for (const auto& [chapter, count] :
             {std::pair{"Earth Science", 3}, std::pair{"EARTH SCIENCE", 2}, std::pair{"Botany", 4}})
            for (int n = 1; n <= count; ++n)
                bank.Question(chapter, QStringLiteral("%1 question %2").arg(chapter).arg(n)).Teach("");
        WriteBank(bank);
    }

    int Count(const QString& sql, const db::Values& values = {})
    {
        return test_support::Rows(Db().SQLSelect(sql, values)).IdxField(1).StringValue().toInt();
    }
};

TEST_P(CopyPanelDestination, TheTypedDestinationLandsInOneRowOrIsRefused)
{
    const Typed& t = GetParam();
    frmMain& w = LoadChapterByHand("Alpha");
    user::Click(w.cmdTransfer);
    ASSERT_TRUE(w.grpQuillfin->Visible());
    // A chapter chosen in the list first: its count is shown.
    user::ClickRow(w.List1, user::RowOf(w.List1, "Botany"));
    ASSERT_EQ(w.txtSelectChapter->Text(), "Botany");
    ASSERT_EQ(w.txtQuestionCount->Text(), "4");

    user::Click(w.txtSelectChapter);
    user::Key(Qt::Key_End);
    user::Key(Qt::Key_Home, Qt::ShiftModifier);
    user::Type(QString::fromUtf8(t.typed));
    ASSERT_EQ(w.txtSelectChapter->Text(), QString::fromUtf8(t.typed));
    Modal().ClearRecord();
    user::Click(w.cmdAdd);

    const int copies = Count("SELECT COUNT(*) FROM Questions WHERE Question = 'Alpha question 1'");
    if (*t.message) {
        EXPECT_EQ(Modal().MessageTexts(), QStringList{QString::fromUtf8(t.message)});
        EXPECT_EQ(copies, 1) << "nothing stored";
        EXPECT_EQ(w.txtQuestionCount->Text(), "4");
        return;
    }
    EXPECT_EQ(Modal().MessageTexts(), QStringList{});
    EXPECT_EQ(copies, 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Questions WHERE Question = 'Alpha question 1' AND Chapter = ? AND QNUM = ?",
                    {QString::fromUtf8(t.landsIn), QString::fromUtf8(t.number)}),
              1);
    EXPECT_EQ(w.txtSelectChapter->Text(), QString::fromUtf8(t.landsIn));
    EXPECT_EQ(w.txtQuestionCount->Text(), QString::fromUtf8(t.number));
}

const Typed kTyped[] = {
    {"TwinInCapitals", "EARTH SCIENCE", "", "EARTH SCIENCE", "3"},
    {"TwinAsListed", "Earth Science", "", "Earth Science", "4"},
    {"OtherCapitals", "botany", "", "Botany", "5"},
    {"ThirdSpelling", "earth science",
     "There are chapters named Earth Science and EARTH SCIENCE. Please type the destination exactly as one of them "
     "is written.",
     "", ""},
    {"NoRow", "Nowhere", "You have no chapter named Nowhere. Please choose a chapter on the list.", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Destinations, CopyPanelDestination, ::testing::ValuesIn(kTyped),
                         [](const ::testing::TestParamInfo<Typed>& info) { return std::string(info.param.name); });

} // namespace
} // namespace session_test
