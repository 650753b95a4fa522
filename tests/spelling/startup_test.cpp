/*
 * Checks how the dictionary opens at start-up: where the shipped volume lies, a normal open with
 * five suggestions and no message, a silent skip when the dictionary folder is missing, and
 * exactly one message when the folder exists but the volume does not.
 */
#include "speller_fixture.h"

#include "spelling/core/volume_builder.h"
#include "spelling/magic_speller.h"
#include "spelling/startup.h"

#include <QDir>

using namespace MagicSpeller;

class StartUp : public SpellerTest {};

TEST_F(StartUp, ShippedDictionaryLiesInBaseDictionary)
{
    EXPECT_EQ(shippedDictionaryFile(), volumePath());
}

TEST_F(StartUp, OpensTheShippedDictionaryAndOffersFive)
{
    writeVolume(volumePath(), spelling::BuildDictionaryItems({"hello"}));
    openDictionaryAtStartUp();
    EXPECT_TRUE(MagicSpellerDB);
    EXPECT_EQ(MagicSpeller_maxSuggestions, 5);
    EXPECT_TRUE(modal_.MessageTexts().isEmpty());
    EXPECT_TRUE(wordSpelledWrong("helo", false));
}

TEST_F(StartUp, WithoutTheFolderNothingIsOpenedOrSaid)
{
    ASSERT_TRUE(QDir(dictionaryFolder()).removeRecursively());
    openDictionaryAtStartUp();
    EXPECT_FALSE(MagicSpellerDB);
    EXPECT_EQ(MagicSpeller_maxSuggestions, 5);
    EXPECT_TRUE(modal_.MessageTexts().isEmpty());
}

TEST_F(StartUp, FolderWithoutTheDictionaryTellsTheUser)
{
    // SetUp made the folder but wrote no volume, which is exactly this case.
    openDictionaryAtStartUp();
    EXPECT_FALSE(MagicSpellerDB);
    EXPECT_EQ(MagicSpeller_maxSuggestions, 5);
    EXPECT_EQ(modal_.MessageTexts(), QStringList{"The spelling database could not be opened."});
}
