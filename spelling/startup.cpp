/*
 * Builds the path to the shipped dictionary and opens that dictionary at start-up.
 */
#include "spelling/startup.h"

#include "framework/folders.h"
#include "spelling/magic_speller.h"

#include <QDir>

namespace MagicSpeller {

namespace {
const QString kDictionaryFolder = QStringLiteral("base dictionary");
const QString kDictionaryName = QStringLiteral("MagicSpeller SCOWL-6 base dict");
} // namespace

QString shippedDictionaryFile()
{
    return QDir(QDir(fw::AppFolder()).filePath(kDictionaryFolder)).filePath(kDictionaryName);
}

void openDictionaryAtStartUp()
{
    // Only the folder is tested, not the dictionary file inside it.
    if (QDir(QDir(fw::AppFolder()).filePath(kDictionaryFolder)).exists())
        MagicSpeller_initialize(shippedDictionaryFile());
    // Set even when no dictionary was opened; getSuggestions also turns any value below 1 into 5.
    MagicSpeller_maxSuggestions = 5;
}

} // namespace MagicSpeller
