#include "spelling/magic_speller.h"

#include "framework/dialogs.h"
#include "framework/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace MagicSpeller {

namespace {

const QString kUserDictName = QStringLiteral("MagicSpeller user dict");

const spelling::TextEncoding* encodingNamed(const QString& internetName)
{
    for (const spelling::TextEncoding* encoding : spelling::KnownEncodings()) {
        if (encoding->internetName().compare(internetName, Qt::CaseInsensitive) == 0)
            return encoding;
    }
    return nullptr;
}

// The first item named "encoding=<name>" decides; an unknown name, or an item
// named just "encoding", ends the search all the same.
void takeEncodingFromVolume(const spelling::DictionaryVolume& volume)
{
    for (int i = 0; i < volume.count(); ++i) {
        const QString& name = volume.itemName(i);
        if (name.section(QLatin1Char('='), 0, 0).compare(QLatin1String("encoding"), Qt::CaseInsensitive) != 0)
            continue;
        if (const spelling::TextEncoding* named = encodingNamed(name.section(QLatin1Char('='), 1, 1)))
            gDictEncoding = named;
        return;
    }
}

void placeDialogAtScreenCentre()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->size() : QSize();
    windowX = qRound(size.width() / 2.0 - 183);
    windowY = qRound(size.height() / 2.0 - 193);
}

QString userDictBeside(const QString& file)
{
    return QDir(QFileInfo(file).absolutePath()).filePath(kUserDictName);
}

} // namespace

void MagicSpeller_initialize(const QString& dictionaryFile)
{
    gDictEncoding = &spelling::MacRomanEncoding();
    placeDialogAtScreenCentre();

    MagicSpellerDB = spelling::DictionaryVolume::open(dictionaryFile);
    if (MagicSpellerDB) {
        takeEncodingFromVolume(*MagicSpellerDB);
        if (MagicSpellerUserDictLoc.isEmpty())
            MagicSpellerUserDictLoc = userDictBeside(dictionaryFile);
    } else {
        const QString besideApp = QDir(fw::AppFolder()).filePath(QFileInfo(dictionaryFile).fileName());
        MagicSpellerDB = spelling::DictionaryVolume::open(besideApp);
        if (!MagicSpellerDB) {
            fw::MsgBox(QStringLiteral("The spelling database could not be opened."));
            MagicSpeller_hiliteColor = QColor(255, 0, 0);
            return;
        }
        // Found only beside the application: its encoding item is not consulted.
        if (MagicSpellerUserDictLoc.isEmpty())
            MagicSpellerUserDictLoc = userDictBeside(besideApp);
    }

    // A folder we cannot write to leaves the user dictionary missing; look-ups
    // then read it as empty, so start-up goes on either way.
    QFile userDict(MagicSpellerUserDictLoc);
    if (!userDict.exists() && userDict.open(QIODevice::WriteOnly))
        userDict.close();

    MagicSpeller_hiliteColor = QColor(255, 0, 0);
}

} // namespace MagicSpeller
