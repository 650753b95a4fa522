// A name finds its Chapters rows in any capitals, but the row spelt exactly
// comes first: where an older program left twins, each name reads its own
// row (the high score the study aids show, the spelling a taken name names).
#include "tests/support/selected_rows.h"
#include "tests/support/hub_fixture.h"

#include "chapters/chapter_queries.h"

namespace hub_test {
namespace {

struct Lookup {
    const char* name;
    const char* first; // empty: no row
    int rows;
};

void PrintTo(const Lookup& l, std::ostream* os)
{
    *os << l.name;
}

class ChapterRowLookup : public HubTest, public ::testing::WithParamInterface<Lookup> {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        // The twin in capitals is the older row.
        WriteBank(Bank({{"EARTH SCIENCE", 2}, {"Earth Science", 3}, {"Botany", 1}}));
    }
};

TEST_P(ChapterRowLookup, TheRowSpeltExactlyComesFirstThenTheOldest)
{
    const Lookup& l = GetParam();
    const db::RecordSet rows = test_support::Rows(chapters::FindRow(Db(), QString::fromUtf8(l.name)));
    EXPECT_EQ(rows.Field(QStringLiteral("Chapter")).StringValue(), QString::fromUtf8(l.first));
    EXPECT_EQ(test_support::Value(chapters::SpellingsOf(Db(), QString::fromUtf8(l.name))).size(), l.rows);

    const chapters::ChapterRow named = test_support::Value(chapters::RowNamed(Db(), QString::fromUtf8(l.name)));
    EXPECT_EQ(named.IsListed(), l.rows > 0);
    if (l.rows > 0) {
        EXPECT_EQ(named.Name(), QString::fromUtf8(l.first));
        EXPECT_EQ(named.RowId(), Scalar("SELECT _rowid_ FROM Chapters WHERE Chapter = ?", {l.first}).toLongLong());
    }
}

INSTANTIATE_TEST_SUITE_P(Names, ChapterRowLookup,
                         ::testing::Values(Lookup{"Earth Science", "Earth Science", 2},
                                           Lookup{"EARTH SCIENCE", "EARTH SCIENCE", 2},
                                           Lookup{"earth science", "EARTH SCIENCE", 2}, Lookup{"Botany", "Botany", 1},
                                           Lookup{"Chemistry", "", 0}),
                         [](const ::testing::TestParamInfo<Lookup>& info) {
                             return std::to_string(info.index);
                         });

} // namespace
} // namespace hub_test
