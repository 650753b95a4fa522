/*
 * Checks how MagicSpeller_initialize opens a dictionary volume, at the given path or at the
 * fallback beside the application, and how it finds or creates the user dictionary and picks the
 * encoding of the word lists. Each test builds its files with the SpellerTest helpers, calls
 * initialize, and then reads the globals it sets (MagicSpellerDB, MagicSpellerUserDictLoc,
 * gDictEncoding, the highlight colour, the dialog position) together with the fixture's recorded
 * messages. A volume that cannot be opened gives one message and leaves every word passing. A user
 * dictionary that cannot be created gives no message and still leaves lookup and suggestions
 * working.
 */
#include "tests/support/case_printer.h"
#include "speller_fixture.h"

#include "spelling/core/volume_builder.h"
#include "spelling/magic_speller.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

using namespace MagicSpeller;
using namespace Qt::StringLiterals;

namespace {
// The only message expected when no volume can be opened, whether the file is missing or is not a
// volume.
const QString kNoVolumeMessage = u"The spelling database could not be opened."_s;
}

class DictionaryOpening : public SpellerTest {};

TEST_F(DictionaryOpening, OpensTheVolumeAndCreatesTheUserDictionaryBesideIt)
{
    writeVolume(volumePath(), spelling::BuildDictionaryItems({"hello"}));
    ASSERT_FALSE(QFile::exists(userDictPath()));

    MagicSpeller_initialize(volumePath());

    ASSERT_TRUE(MagicSpellerDB);
    EXPECT_EQ(MagicSpellerUserDictLoc, userDictPath());
    // The user dictionary is created empty next to the volume.
    EXPECT_TRUE(QFile::exists(userDictPath()));
    EXPECT_EQ(QFileInfo(userDictPath()).size(), 0);
    EXPECT_EQ(gDictEncoding, &spelling::Utf8Encoding());
    EXPECT_EQ(MagicSpeller_hiliteColor, QColor(255, 0, 0));
    EXPECT_TRUE(modal_.MessageTexts().isEmpty());
}

TEST_F(DictionaryOpening, LeavesAnExistingUserDictionaryAlone)
{
    writeVolume(volumePath(), spelling::BuildDictionaryItems({"hello"}));
    appendToUserDictFile("zelt\nmark\n");
    MagicSpeller_initialize(volumePath());
    QFile file(userDictPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("zelt\nmark\n"));
}

TEST_F(DictionaryOpening, PlacesTheDialogNearTheScreenCentre)
{
    writeVolume(volumePath(), spelling::BuildDictionaryItems({}));
    MagicSpeller_initialize(volumePath());
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // For a 1920×1080 screen these give 777 and 347, within half a pixel.
    EXPECT_NEAR(windowX, screen.width() / 2.0 - 183, 0.5);
    EXPECT_NEAR(windowY, screen.height() / 2.0 - 193, 0.5);
}

struct EncodingCase {
    const char* name;
    // Each name becomes a root item with empty data, in this order, ahead of the one word list.
    QStringList itemNames; // root items before the lists, in order
    QString expected;      // internet name of the dictionary encoding
};
using test_support::PrintTo;

class EncodingItem : public DictionaryOpening, public ::testing::WithParamInterface<EncodingCase> {};

TEST_P(EncodingItem, FirstEncodingItemDecides)
{
    std::vector<spelling::VolumeItem> items;
    for (const QString& name : GetParam().itemNames)
        items.push_back({name, {}});
    // One word list is added so the volume has something to read besides the root items.
    items.push_back(ListItem("letters_5_f_o_start", {"hello"}));
    openItems(items);
    ASSERT_TRUE(gDictEncoding);
    EXPECT_EQ(gDictEncoding->internetName(), GetParam().expected);
}

// The cases show the rules. The "encoding" name matches in any case, and text after a second '='
// is dropped. An unknown name falls back to macintosh, and only the first encoding= item counts. A
// bare "encoding" item ends the search, while items with other names, "encodings=" among them, are
// skipped.
INSTANTIATE_TEST_SUITE_P(
    RootItems, EncodingItem,
    ::testing::Values(EncodingCase{"utf8", {"encoding=utf-8"}, "UTF-8"},
                      EncodingCase{"upperCaseName", {"Encoding=UTF-8"}, "UTF-8"},
                      EncodingCase{"macintosh", {"encoding=macintosh"}, "macintosh"},
                      EncodingCase{"withTrailingField", {"encoding=UTF-8=ignored"}, "UTF-8"},
                      EncodingCase{"unknownName", {"encoding=nonsense"}, "macintosh"},
                      EncodingCase{"bareWordEndsSearch", {"encoding", "encoding=UTF-8"}, "macintosh"},
                      EncodingCase{"secondNeverRead", {"encoding=nonsense", "encoding=UTF-8"}, "macintosh"},
                      EncodingCase{"otherItemsSkipped", {"readme", "encodings=UTF-8", "encoding=UTF-8"}, "UTF-8"},
                      EncodingCase{"none", {}, "macintosh"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DictionaryOpening, MacRomanListsAreReadAsMacRoman)
{
    // "caf\x8E" is "café" in Mac Roman.
    openItems({{"letters_4_a_e_start", QByteArray("caf\x8E\n")}});
    // With no encoding item the list is read as Mac Roman, and lookup also matches the upper-case
    // form.
    EXPECT_FALSE(wordSpelledWrong(u"caf\u00E9"_s, false));
    EXPECT_FALSE(wordSpelledWrong(u"CAF\u00C9"_s, false));
}

TEST_F(DictionaryOpening, FallsBackToTheVolumeBesideTheApplication)
{
    const QString besideApp = QDir(appFolder()).filePath("MagicSpeller SCOWL-6 base dict");
    // Nothing exists at volumePath, so only this volume beside the application can be found.
    writeVolume(besideApp, {{"encoding=UTF-8", {}}, ListItem("letters_6_p_z_start", {"\u00E9clair"})});

    MagicSpeller_initialize(volumePath());

    ASSERT_TRUE(MagicSpellerDB);
    EXPECT_TRUE(modal_.MessageTexts().isEmpty());
    // Found only there: the encoding item is not consulted.
    EXPECT_EQ(gDictEncoding, &spelling::MacRomanEncoding());
    // The list's UTF-8 bytes are read as Mac Roman, so they do not spell "éclair" and the word is
    // flagged.
    EXPECT_TRUE(wordSpelledWrong(u"\u00E9clair"_s, false));
    const QString userDict = QDir(appFolder()).filePath("MagicSpeller user dict");
    // The user dictionary follows the volume actually opened into the application folder, not the
    // folder of the path given.
    EXPECT_EQ(MagicSpellerUserDictLoc, userDict);
    EXPECT_TRUE(QFile::exists(userDict));
    EXPECT_FALSE(QFile::exists(userDictPath()));
}

TEST_F(DictionaryOpening, MissingVolumeTellsTheUserAndChecksNothing)
{
    MagicSpeller_initialize(volumePath());

    EXPECT_EQ(modal_.MessageTexts(), QStringList{kNoVolumeMessage});
    EXPECT_FALSE(MagicSpellerDB);
    EXPECT_TRUE(MagicSpellerUserDictLoc.isEmpty());
    EXPECT_FALSE(QFile::exists(userDictPath()));
    EXPECT_EQ(MagicSpeller_hiliteColor, QColor(255, 0, 0));
    // With no volume, checking is off and even nonsense passes.
    EXPECT_FALSE(wordSpelledWrong("qwxz", false));
}

TEST_F(DictionaryOpening, FileThatIsNoVolumeIsNotOpened)
{
    QFile file(volumePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A plain word list without the volume header must be refused like a missing file.
    file.write("hello\nworld\n");
    file.close();

    MagicSpeller_initialize(volumePath());

    EXPECT_EQ(modal_.MessageTexts(), QStringList{kNoVolumeMessage});
    EXPECT_FALSE(MagicSpellerDB);
}

TEST_F(DictionaryOpening, UserDictionaryLocationIsKeptOnceSet)
{
    MagicSpellerUserDictLoc = QDir(temp_.path()).filePath("elsewhere");
    writeVolume(volumePath(), spelling::BuildDictionaryItems({"hello"}));
    MagicSpeller_initialize(volumePath());
    EXPECT_EQ(MagicSpellerUserDictLoc, QDir(temp_.path()).filePath("elsewhere"));
}

// Lookup and suggestions still work; only appending to the user dictionary fails and returns
// false.
TEST_F(DictionaryOpening, UserDictionaryThatCannotBeCreatedDoesNotStopStartUp)
{
    // A link into a folder that does not exist: the file can be neither
    // found nor created, as in a folder we may not write to.
    ASSERT_TRUE(QFile::link(QDir(temp_.path()).filePath("no such folder/file"), userDictPath()));
    writeVolume(volumePath(), spelling::BuildDictionaryItems({"hello"}));

    MagicSpeller_initialize(volumePath());

    ASSERT_TRUE(MagicSpellerDB);
    EXPECT_TRUE(modal_.MessageTexts().isEmpty());
    EXPECT_EQ(MagicSpeller_hiliteColor, QColor(255, 0, 0));
    EXPECT_FALSE(wordSpelledWrong("hello", false));
    EXPECT_TRUE(wordSpelledWrong("helo", false));
    getSuggestions("helo");
    EXPECT_EQ(MagicSpeller_wordSuggestions, QStringList{"hello"});
    EXPECT_FALSE(appendToUserDictionary("helo"));
}
