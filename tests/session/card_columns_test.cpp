// The card's table names columns that a loaded row has, whether the test
// holds questions or a saved session's copies: a misspelt column would be
// read as empty and written nowhere, without a word.
#include "db/schema.h"
#include "session/card_columns.h"

#include <gtest/gtest.h>

namespace {

TEST(CardColumns, EveryColumnIsOneOfAQuestionAndOfASavedSessionsCopy)
{
    for (const char* table : {"Questions", "Clone"}) {
        const db::TableSchema* schema = db::FindTable(QString::fromLatin1(table));
        ASSERT_NE(schema, nullptr) << table;
        for (const card::CardColumn& column : card::kCardColumns)
            EXPECT_TRUE(schema->columns.contains(column.Name()))
                << column.Name().toStdString() << " is no column of " << table;
    }
}

} // namespace
