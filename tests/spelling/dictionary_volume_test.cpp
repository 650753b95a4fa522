/*
 * Checks the dictionary volume format in both directions. WriteVolume turns a list of named items
 * into bytes, and DictionaryVolume::fromBytes or open reads them back, refusing any bytes that are
 * cut short, carry extra bytes, start with a wrong magic, or hold a length running past the end.
 * Each opening also gets its own serial, even for identical bytes.
 */
#include "tests/support/case_printer.h"
#include "spelling/core/dictionary_volume.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using spelling::DictionaryVolume;
using spelling::VolumeItem;
using spelling::WriteVolume;

namespace {

// The two items with the same name test that child finds the first. The explicit length 2 keeps
// the zero byte, which the plain literal would end at.
std::vector<VolumeItem> SampleItems()
{
    return {{"encoding=UTF-8", {}},
            {"letters_2_a_e_start", "at\nbe\n"},
            {"letters_2_a_e_start", "shadowed\n"},
            {"letters_3_p_z_end", QByteArray("\x00\xff", 2)}};
}

} // namespace

TEST(DictionaryVolume, ReadsBackItemsInOrder)
{
    const auto volume = DictionaryVolume::fromBytes(WriteVolume(SampleItems()));
    ASSERT_TRUE(volume);
    ASSERT_EQ(volume->count(), 4);
    const auto items = SampleItems();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(volume->itemName(i), items[i].name);
        EXPECT_EQ(volume->itemData(i).toByteArray(), items[i].data);
    }
}

TEST(DictionaryVolume, ChildByNameIsTheFirstOfThatName)
{
    const auto volume = DictionaryVolume::fromBytes(WriteVolume(SampleItems()));
    ASSERT_TRUE(volume);
    ASSERT_TRUE(volume->child("letters_2_a_e_start"));
    EXPECT_EQ(volume->child("letters_2_a_e_start")->toByteArray(), QByteArray("at\nbe\n"));
    EXPECT_FALSE(volume->child("letters_9_a_e_start"));
    // Names are matched exactly, case included.
    EXPECT_FALSE(volume->child("LETTERS_2_a_e_start"));
}

TEST(DictionaryVolume, EmptyVolumeOpens)
{
    const auto volume = DictionaryVolume::fromBytes(WriteVolume({}));
    ASSERT_TRUE(volume);
    EXPECT_EQ(volume->count(), 0);
}

TEST(DictionaryVolume, EveryTruncationIsRefused)
{
    const QByteArray whole = WriteVolume(SampleItems());
    // Every strict prefix is refused, the empty one included, down to a single missing byte.
    for (qsizetype size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(DictionaryVolume::fromBytes(whole.left(size))) << "size " << size;
}

TEST(DictionaryVolume, TrailingBytesAreRefused)
{
    EXPECT_FALSE(DictionaryVolume::fromBytes(WriteVolume(SampleItems()) + 'x'));
}

TEST(DictionaryVolume, WrongMagicIsRefused)
{
    QByteArray bytes = WriteVolume(SampleItems());
    bytes[0] = 'X';
    EXPECT_FALSE(DictionaryVolume::fromBytes(bytes));
    EXPECT_FALSE(DictionaryVolume::fromBytes("plain text word list\nhello\n"));
}

struct Corruption {
    const char* name;
    qsizetype offset; // where a length field starts
    quint32 value;
};
using test_support::PrintTo;

class CorruptLengths : public ::testing::TestWithParam<Corruption> {};

TEST_P(CorruptLengths, LengthBeyondTheFileIsRefused)
{
    QByteArray bytes = WriteVolume({{"ab", "xyz"}});
    // Overwrites one length field in little-endian order. In the 25-byte file, "nameTooLong" (11)
    // and "dataTooLong" (4) each exceed the bytes left after their field (9 and 3).
    qToLittleEndian<quint32>(GetParam().value, bytes.data() + GetParam().offset);
    EXPECT_FALSE(DictionaryVolume::fromBytes(bytes));
}

// Layout: magic (8) count (4) name length (4) "ab" data length (4) "xyz".
INSTANTIATE_TEST_SUITE_P(Fields, CorruptLengths,
                         ::testing::Values(Corruption{"hugeCount", 8, 0xFFFFFFFFu}, Corruption{"twoItemsForOne", 8, 2},
                                           Corruption{"nameTooLong", 12, 3 + 4 + 4},
                                           Corruption{"hugeName", 12, 0xFFFFFFF0u}, Corruption{"dataTooLong", 18, 4},
                                           Corruption{"hugeData", 18, 0xFFFFFFFFu}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DictionaryVolume, MissingFileDoesNotOpen)
{
    QTemporaryDir dir;
    EXPECT_FALSE(DictionaryVolume::open(dir.filePath("nothing here")));
    // A path naming a folder does not open either.
    EXPECT_FALSE(DictionaryVolume::open(dir.path()));
}

TEST(DictionaryVolume, EachOpeningHasItsOwnSerial)
{
    const QByteArray bytes = WriteVolume(SampleItems());
    const auto first = DictionaryVolume::fromBytes(bytes);
    const auto second = DictionaryVolume::fromBytes(bytes);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->serial(), second->serial());
}
