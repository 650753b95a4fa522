/*
 * Tests the builder that turns a word collection into dictionary volume items. A built volume
 * holds an encoding item naming UTF-8, followed by 84 word lists in a fixed order. Each word goes
 * into one start list and one end list, chosen by its length and by its first or last letter, and
 * each list keeps the collection's order. Further tests check that the written bytes open as the
 * same items, and how SplitLines breaks text into lines.
 */
#include "tests/support/case_printer.h"
#include "spelling/core/volume_builder.h"
#include "spelling/core/word_list.h"
#include "spelling/core/word_list_names.h"

#include <QMap>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// List name -> its lines, for every item but the encoding item.
QMap<QString, QStringList> ListsOf(const std::vector<spelling::VolumeItem>& items)
{
    QMap<QString, QStringList> lists;
    for (const auto& item : items) {
        if (item.name.startsWith(u"letters_"_s))
            lists.insert(item.name, spelling::SplitLines(QString::fromUtf8(item.data)));
    }
    return lists;
}

} // namespace

TEST(VolumeBuilder, HoldsTheEncodingItemAndAll84Lists)
{
    const auto items = spelling::BuildDictionaryItems({});
    // 85 is the encoding item plus 84 lists. That fits fourteen length groups (2 to 14, and
    // 15plus) times the three letter ranges times start and end.
    ASSERT_EQ(items.size(), 85u);
    EXPECT_EQ(items[0].name, u"encoding=UTF-8"_s);
    QStringList names;
    for (std::size_t i = 1; i < items.size(); ++i) {
        names << items[i].name;
        // An empty collection gives empty lists, not missing ones.
        EXPECT_TRUE(items[i].data.isEmpty()) << items[i].name.toStdString();
    }
    EXPECT_EQ(names, spelling::AllListNames());
    // Turning the names into a set shows that no list name is repeated.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 84);
    EXPECT_TRUE(names.contains(u"letters_5_p_z_start"_s));
    EXPECT_TRUE(names.contains(u"letters_14_a_e_end"_s));
    EXPECT_TRUE(names.contains(u"letters_15plus_f_o_start"_s));
}

struct Placement {
    QString word;
    QString startList;
    QString endList;
};
using test_support::PrintTo;

class WordPlacement : public ::testing::TestWithParam<Placement> {};

TEST_P(WordPlacement, WordStandsInOneStartAndOneEndList)
{
    const Placement& p = GetParam();
    const auto lists = ListsOf(spelling::BuildDictionaryItems({p.word}));
    for (auto it = lists.cbegin(); it != lists.cend(); ++it) {
        // Every other list must be empty, so the word is placed nowhere else.
        const bool expected = it.key() == p.startList || it.key() == p.endList;
        EXPECT_EQ(it.value(), expected ? QStringList{p.word} : QStringList{}) << it.key().toStdString();
    }
}

// Letter case is ignored ("Over" goes to f_o). An accented é goes to the p_z lists, and a leading
// apostrophe goes to the a_e start list.
INSTANTIATE_TEST_SUITE_P(
    Words, WordPlacement,
    ::testing::Values(Placement{u"zebra"_s, u"letters_5_p_z_start"_s, u"letters_5_a_e_end"_s},
                      Placement{u"Over"_s, u"letters_4_f_o_start"_s, u"letters_4_p_z_end"_s},
                      Placement{u"else"_s, u"letters_4_a_e_start"_s, u"letters_4_a_e_end"_s},
                      Placement{u"'tis"_s, u"letters_4_a_e_start"_s, u"letters_4_p_z_end"_s},
                      Placement{u"\u00E9clair"_s, u"letters_6_p_z_start"_s, u"letters_6_p_z_end"_s},
                      Placement{u"Asunci\u00F3n"_s, u"letters_8_a_e_start"_s, u"letters_8_f_o_end"_s},
                      Placement{u"ab"_s, u"letters_2_a_e_start"_s, u"letters_2_a_e_end"_s},
                      Placement{u"characteristic"_s, u"letters_14_a_e_start"_s, u"letters_14_a_e_end"_s},
                      Placement{u"internationalization"_s, u"letters_15plus_f_o_start"_s,
                                u"letters_15plus_f_o_end"_s}));

TEST(VolumeBuilder, KeepsTheCollectionsOrderWithinAList)
{
    const auto lists = ListsOf(spelling::BuildDictionaryItems({"tea", "Ten", "toe", "tab"}));
    EXPECT_EQ(lists.value("letters_3_p_z_start"), (QStringList{"tea", "Ten", "toe", "tab"}));
    // All four start with "t", so all sit in the p_z start list. The endings a, e and b go to a_e
    // and n goes to f_o, and both end lists keep the input order.
    EXPECT_EQ(lists.value("letters_3_a_e_end"), (QStringList{"tea", "toe", "tab"}));
    EXPECT_EQ(lists.value("letters_3_f_o_end"), (QStringList{"Ten"}));
}

TEST(VolumeBuilder, LeavesOutWordsWithoutAList)
{
    // A single letter, the empty word and words holding a space or a tab belong to no list and are
    // dropped.
    const auto lists = ListsOf(spelling::BuildDictionaryItems({"a", "", "two words", "tab\tbed", "ok"}));
    int total = 0;
    for (const QStringList& words : lists)
        total += words.size();
    EXPECT_EQ(total, 2); // "ok", once by its start and once by its end
    EXPECT_EQ(lists.value("letters_2_f_o_start"), QStringList{"ok"});
}

TEST(VolumeBuilder, VolumeBytesOpenAsTheSameItems)
{
    const QStringList words{"hello", "world"};
    const auto volume = spelling::DictionaryVolume::fromBytes(spelling::BuildDictionaryVolume(words));
    ASSERT_TRUE(volume);
    const auto items = spelling::BuildDictionaryItems(words);
    // The reopened volume must keep the same number of items in the same order, not only the same
    // contents.
    ASSERT_EQ(volume->count(), static_cast<int>(items.size()));
    for (int i = 0; i < volume->count(); ++i) {
        EXPECT_EQ(volume->itemName(i), items[i].name);
        EXPECT_EQ(volume->itemData(i).toByteArray(), items[i].data);
    }
}

TEST(SplitLines, TakesEveryLineEnd)
{
    EXPECT_EQ(spelling::SplitLines("a\nb\r\nc\rd"), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(spelling::SplitLines("a\n"), QStringList{"a"});
    // Empty lines between line ends are kept, but a final line end adds no empty line.
    EXPECT_EQ(spelling::SplitLines("a\n\nb\n"), (QStringList{"a", "", "b"}));
    EXPECT_EQ(spelling::SplitLines(""), QStringList{});
    // A lone line feed gives one empty line, where an empty text gives none.
    EXPECT_EQ(spelling::SplitLines("\n"), QStringList{""});
    // Trailing spaces stay, matching the word check, which never trims list lines.
    EXPECT_EQ(spelling::SplitLines("hello \n"), QStringList{"hello "});
}
