#include "shell_fixture.h"

#include "appearance/picture_resources.h"
#include "db/installer.h"
#include "framework/dispatch.h"
#include "framework/folders.h"
#include "framework/pictures.h"
#include "framework/timer.h"
#include "framework/windows.h"
#include "spelling/magic_speller.h"

#include <QDir>
#include <QFile>
#include <QImage>

QTemporaryDir* ShellTest::documents_ = nullptr;

void ShellTest::SetUpTestSuite()
{
    documents_ = new QTemporaryDir;
    const db::InstallResult installed =
        db::InstallQuestionDatabase(db::QuestionDatabasePath(documents_->path()), {"Ada", "Lovelace"});
    ASSERT_EQ(installed.status, db::InstallStatus::Created) << installed.message.toStdString();
}

void ShellTest::TearDownTestSuite()
{
    delete documents_;
    documents_ = nullptr;
}

void ShellTest::SetUp()
{
    ASSERT_TRUE(app_.isValid());
    fw::SetAppFolder(app_.path());
    fw::SetDocumentsFolder(documents_->path());
    ASSERT_TRUE(QDir(app_.path()).mkpath(QStringLiteral("resources")));
    fw::timers::UseVirtualTime(true);
    fw::ResetQuit();
    appearance::ForgetPictures();
    fw::ClearPictureCache();
    MagicSpeller::MagicSpellerDB.reset();
    MagicSpeller::MagicSpellerUserDictLoc.clear();
    MagicSpeller::MagicSpeller_maxSuggestions = 0;
}

void ShellTest::TearDown()
{
    fw::registry::CloseAll();
    fw::timers::UseVirtualTime(false);
    fw::ResetQuit();
    appearance::ForgetPictures();
    MagicSpeller::MagicSpellerDB.reset();
    MagicSpeller::MagicSpellerUserDictLoc.clear();
    fw::SetAppFolder(QString());
    fw::SetDocumentsFolder(QString());
}

QString ShellTest::AppPath(const QString& name) const
{
    return QDir(app_.path()).filePath(name);
}

void ShellTest::PutPicture(const QString& file) const
{
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    ASSERT_TRUE(image.save(QDir(fw::ResourcesFolder()).filePath(file), "JPG"));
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
    fw::SetDocumentsFolder(emptyDocuments_.path());
}
