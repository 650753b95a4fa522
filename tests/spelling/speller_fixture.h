#pragma once
#include "framework/scripted_modal.h"
#include "spelling/core/dictionary_volume.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

// Puts every module property of the spell checker back to its start value.
void ResetSpeller();

// A temporary application folder with a "base dictionary" folder in it, the
// spell checker reset before and after each test, and message boxes recorded.
class SpellerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString appFolder() const;
    QString dictionaryFolder() const;
    // <application folder>/base dictionary/MagicSpeller SCOWL-6 base dict
    QString volumePath() const;
    QString userDictPath() const;

    // Writes a volume of exactly these items to the path.
    void writeVolume(const QString& path, const std::vector<spelling::VolumeItem>& items) const;
    // Makes the shipped volume from these words (as the build does) and opens it.
    void openWords(const QStringList& words);
    // Writes a volume of these items at the shipped place and opens it.
    void openItems(const std::vector<spelling::VolumeItem>& items);

    // Adds raw text to the end of the user dictionary file, as another program would.
    void appendToUserDictFile(const QByteArray& bytes) const;

    QTemporaryDir temp_;
    fw::ScriptedModal modal_;
};

// A volume item holding these lines, each ended by a line feed.
spelling::VolumeItem ListItem(const QString& name, const QStringList& lines);
