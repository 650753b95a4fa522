/*
 * Gives every shell test a sandbox with the sample database, a resources folder beside the program
 * and a speller with no dictionary and no suggestions. It clears the speller's shared state again
 * after the sandbox is torn down.
 */
#include "shell_fixture.h"

#include "spelling/magic_speller.h"

#include <QDir>
#include <QFile>

namespace {

// The speller's database handle and user-dictionary location are static, so without this they
// would carry from one test into the next.
void ForgetTheSpeller()
{
    MagicSpeller::MagicSpellerDB.reset();
    MagicSpeller::MagicSpellerUserDictLoc.clear();
}

} // namespace

void ShellTest::SetUp()
{
    SandboxTest::SetUp();
    InstallSample();
    ASSERT_TRUE(QDir(Box().AppFolder()).mkpath(QStringLiteral("resources")));
    ForgetTheSpeller();
    // Starting from zero lets a test see whether the splash's opening set the suggestion count.
    MagicSpeller::MagicSpeller_maxSuggestions = 0;
}

void ShellTest::TearDown()
{
    SandboxTest::TearDown();
    ForgetTheSpeller();
}

void ShellTest::PutPicture(const QString& file)
{
    SandboxTest::PutPicture(file, QSize(30, 20), Qt::darkBlue, "JPG");
}

void ShellTest::PutStartUpSound() const
{
    QFile sound(AppPath(QStringLiteral("splash1.aif")));
    ASSERT_TRUE(sound.open(QIODevice::WriteOnly));
    sound.write("FORM");
}

void ShellTest::UseEmptyDocuments()
{
    ASSERT_TRUE(emptyDocuments_.isValid());
    Box().UseDocumentsFolder(emptyDocuments_.path());
}
