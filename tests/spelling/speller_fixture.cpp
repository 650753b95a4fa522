/*
 * Test support for the spell checker, whose state lives in module-level globals that every test
 * shares. SetUp makes a temporary application folder holding a "base dictionary" folder, points
 * the framework at it and runs ResetSpeller. TearDown resets the checker again and unsets the
 * folder. Tests write a volume into that folder and open it, usually through openWords or
 * openItems. The user dictionary file sits in the same folder and can be written directly with
 * appendToUserDictFile.
 */
#include "speller_fixture.h"

#include "framework/folders.h"
#include "spelling/core/volume_builder.h"
#include "spelling/magic_speller.h"

#include <QDir>
#include <QFile>

void ResetSpeller()
{
    using namespace MagicSpeller;
    MagicSpellerDB.reset();
    MagicSpellerUserDictLoc.clear();
    // Cleared so that an encoding set by one test's volume cannot carry into the next test.
    gDictEncoding = nullptr;
    // Zero here. openItems sets five after opening, and the start-up tests expect five even when
    // no dictionary opens.
    MagicSpeller_maxSuggestions = 0;
    MagicSpeller_wordSuggestions.clear();
    initialSuggestions.clear();
    MagicSpeller_hiliteColor = QColor(0, 0, 0);
    MagicSpeller_textColor = QColor(0, 0, 0);
    windowX = windowY = 0;
    MagicSpeller_stringsToCheck.clear();
    MagicSpeller_checkedStrings.clear();
    checkedStringText.clear();
    checkedStringWordNum = checkedStringWordStart = checkedStringWordEnd = 0;
    thisWord.clear();
    ignoreList.clear();
    originPos = preCMselStart = 0;
    gDisableInlineChecking = false;
    MagicSpeller_faster = false;
}

void SpellerTest::SetUp()
{
    ASSERT_TRUE(temp_.isValid());
    // The folder exists from the start, so a test sees a folder without a volume unless it removes
    // the folder or writes a volume.
    ASSERT_TRUE(QDir().mkpath(dictionaryFolder()));
    // The checker's paths are resolved against this folder, which is how shippedDictionaryFile
    // comes out equal to volumePath.
    fw::SetAppFolder(appFolder());
    ResetSpeller();
}

void SpellerTest::TearDown()
{
    ResetSpeller();
    fw::SetAppFolder(QString());
}

QString SpellerTest::appFolder() const
{
    return QDir(temp_.path()).filePath(QStringLiteral("app"));
}

QString SpellerTest::dictionaryFolder() const
{
    return QDir(appFolder()).filePath(QStringLiteral("base dictionary"));
}

QString SpellerTest::volumePath() const
{
    return QDir(dictionaryFolder()).filePath(QStringLiteral("MagicSpeller SCOWL-6 base dict"));
}

QString SpellerTest::userDictPath() const
{
    return QDir(dictionaryFolder()).filePath(QStringLiteral("MagicSpeller user dict"));
}

void SpellerTest::writeVolume(const QString& path, const std::vector<spelling::VolumeItem>& items) const
{
    QFile file(path);
    // Truncate, so writing again to the same path replaces the volume instead of extending it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(spelling::WriteVolume(items));
}

void SpellerTest::openWords(const QStringList& words)
{
    // This goes through the same builder as the shipped volume, so the volume has the UTF-8
    // encoding item and all 84 lists.
    openItems(spelling::BuildDictionaryItems(words));
}

void SpellerTest::openItems(const std::vector<spelling::VolumeItem>& items)
{
    writeVolume(volumePath(), items);
    MagicSpeller::MagicSpeller_initialize(volumePath());
    ASSERT_TRUE(MagicSpeller::MagicSpellerDB);
    // Set after opening, overriding whatever initialisation chose; suggestion tests change it
    // again for each call.
    MagicSpeller::MagicSpeller_maxSuggestions = 5;
}

void SpellerTest::appendToUserDictFile(const QByteArray& bytes) const
{
    QFile file(userDictPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Append));
    file.write(bytes);
}

spelling::VolumeItem ListItem(const QString& name, const QStringList& lines)
{
    QByteArray data;
    for (const QString& line : lines)
        data += line.toUtf8() + '\n';
    return {name, data};
}
