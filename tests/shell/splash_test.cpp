// The splash window: its design, its opening (dictionary, connection,
// sound), Launch, Exit and the automatic launch after 15 seconds.
#include "tests/support/selected_rows.h"
#include "shell_fixture.h"

#include "appearance/picture_resources.h"
#include "contents/frm_contents.h"
#include "db/installer.h"
#include "db/opening_check.h"
#include "framework/controls.h"
#include "framework/dispatch.h"
#include "framework/folders.h"
#include "framework/timer.h"
#include "framework/windows.h"
#include "shell/database_encryption.h"
#include "shell/frm_splash.h"
#include "spelling/magic_speller.h"
#include "tests/support/asleep_clock.h"
#include "tests/support/database_files.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QWidget>

namespace {

using fw::MovieCall;

// Each test puts its files in place before its first call to Splash(), because the window's
// opening is expected to find them then. Later calls reach the same window.
class SplashTest : public ShellTest {
protected:
    frmSplash& Splash() { return fw::Win<frmSplash>(); }
    fw::Timer* Timer1() { return Splash().Get<fw::Timer>("Timer1"); }
    void Press(const char* button) { Splash().Get<fw::PushButton>(button)->Push(); }
    static bool SplashOpen() { return fw::IsOpen<frmSplash>(); }
    static bool ContentsOpen() { return fw::IsOpen<frmContents>(); }
    // The recorded sound calls and message-box texts come from the sandbox's services_ in the
    // order they were made, so back() is the latest one.
    const std::vector<MovieCall>& MovieCalls() const { return services_->movie.Calls(); }
    QStringList Messages() const { return services_->modal.MessageTexts(); }
};

TEST_F(SplashTest, WindowIsAFixedUntitledBoxlessWindow)
{
    frmSplash& w = Splash();
    EXPECT_EQ(w.Width(), 850);
    EXPECT_EQ(w.Height(), 631);
    EXPECT_EQ(w.Title(), QString());
    EXPECT_FALSE(w.Resizable());
    EXPECT_FALSE(w.HasCloseBox());
    EXPECT_FALSE(w.HasMinimizeButton());
    EXPECT_FALSE(w.HasMaximizeButton());
    EXPECT_EQ(w.MenuBar(), nullptr);
    EXPECT_TRUE(w.Backdrop().isNull());
    EXPECT_TRUE(w.Visible());
}

TEST_F(SplashTest, ControlsInCreationOrderWhereTheDesignPutsThem)
{
    struct Want {
        const char* name;
        const char* container; // "" for the window
        int left, top, width, height;
        bool visible;
        const char* text;
    };
    // The rows are in creation order, because ControlAt(i) is compared with want[i]. A control
    // added to the design needs its row at the matching place.
    const Want want[] = {
        {"cmdLaunch", "", 13, 590, 122, 21, true, "Launch Program"},
        {"cmdExit", "", 780, 590, 60, 21, true, "Exit"},
        {"Canvas4", "", 0, 0, 848, 574, true, ""},
        {"Timer1", "", 0, 0, 0, 0, true, ""},
        {"MoviePlayer1", "Canvas4", 185, 328, 93, 66, true, ""},
        {"StaticText26", "Canvas4", 751, 40, 79, 18, true, "Build 3.03"},
        {"StaticText21", "Canvas4", 693, 14, 137, 21, true, "Apple Macintosh"},
        {"cmdEncrypt", "Canvas4", 289, 275, 74, 22, false, "Encrypt"},
        {"PushButton1", "Canvas4", 100, 232, 139, 20, false, "Decrypt"},
    };
    frmSplash& w = Splash();
    // Checking the count first keeps the loop from reading past the end of want when the window
    // has a different number of controls.
    ASSERT_EQ(w.ControlCount(), static_cast<int>(std::size(want)));
    // Any name in UnboundEvents fails the test, and the names are printed joined by commas.
    EXPECT_TRUE(w.UnboundEvents().isEmpty()) << w.UnboundEvents().join(", ").toStdString();
    for (int i = 0; i < w.ControlCount(); ++i) {
        const Want& c = want[i];
        SCOPED_TRACE(c.name);
        fw::Control* control = w.ControlAt(i);
        EXPECT_EQ(control->Name(), QString::fromLatin1(c.name));
        auto* rect = dynamic_cast<fw::RectControl*>(control);
        // In this table only Timer1 is not a RectControl, so its row of zeros is never compared.
        // It only has to be a Timer.
        if (!rect) {
            EXPECT_NE(dynamic_cast<fw::Timer*>(control), nullptr);
            continue;
        }
        EXPECT_EQ(rect->Left(), c.left);
        EXPECT_EQ(rect->Top(), c.top);
        EXPECT_EQ(rect->Width(), c.width);
        EXPECT_EQ(rect->Height(), c.height);
        EXPECT_EQ(rect->Visible(), c.visible);
        EXPECT_TRUE(rect->Enabled());
        // A control placed directly on the window has no container, which is compared as the empty
        // name in the table.
        EXPECT_EQ(rect->Container() ? rect->Container()->Name() : QString(), QString::fromLatin1(c.container));
        if (auto* button = dynamic_cast<fw::PushButton*>(rect)) {
            EXPECT_EQ(button->Caption(), QString::fromLatin1(c.text));
            EXPECT_FALSE(button->Default());
            EXPECT_FALSE(button->Cancel());
        }
        // Both labels have yellow bold text with alignment 2. Only their underlining differs, and
        // that is checked after the loop.
        if (auto* label = dynamic_cast<fw::Label*>(rect)) {
            EXPECT_EQ(label->Text(), QString::fromLatin1(c.text));
            EXPECT_EQ(label->TextColor(), QColor(255, 255, 0));
            EXPECT_TRUE(label->Bold());
            EXPECT_EQ(label->TextAlign(), 2);
        }
    }
    EXPECT_TRUE(w.Get<fw::Label>("StaticText26")->Underline());
    EXPECT_FALSE(w.Get<fw::Label>("StaticText21")->Underline());
    // Timer1: once, after 15 seconds, counting from the building of the window.
    EXPECT_EQ(Timer1()->Mode(), fw::Timer::kSingle);
    EXPECT_EQ(Timer1()->Period(), 15000);
    EXPECT_TRUE(Timer1()->Running());
}

TEST_F(SplashTest, ThePictureWellShowsTheStartUpPicture)
{
    // The picture is written before the window is built. The well must hold the very image
    // ZelSplash() caches, compared by cacheKey, so a second decode of the file would not pass.
    PutPicture(QStringLiteral("ZelSplash1.jpg"));
    const QImage shown = Splash().Get<fw::ImageWell>("Canvas4")->Image();
    ASSERT_NE(ZelSplash(), nullptr);
    EXPECT_EQ(shown.cacheKey(), ZelSplash()->Image().cacheKey());
}

TEST_F(SplashTest, WithoutThePictureTheWellIsEmptyAndTheRestStillShows)
{
    frmSplash& w = Splash();
    // With no ZelSplash1.jpg in resources, the well's image is null, but the other controls are
    // still shown.
    EXPECT_TRUE(w.Get<fw::ImageWell>("Canvas4")->Image().isNull());
    for (const char* name : {"MoviePlayer1", "StaticText26", "StaticText21", "cmdLaunch", "cmdExit"})
        EXPECT_TRUE(w.Get<fw::RectControl>(name)->Shown()) << name;
}

TEST_F(SplashTest, OpeningPlaysTheStartUpSoundBesideTheProgram)
{
    PutStartUpSound();
    Splash();
    ASSERT_EQ(MovieCalls().size(), 1u);
    // The sound is played once, by its full path in the program's folder.
    EXPECT_EQ(MovieCalls()[0], (MovieCall{MovieCall::kPlay, AppPath(QStringLiteral("splash1.aif"))}));
    EXPECT_TRUE(Splash().Get<fw::MoviePlayer>("MoviePlayer1")->Playing());
}

TEST_F(SplashTest, WithoutTheSoundTheWindowOpensSilentlyAndBothButtonsWork)
{
    Splash();
    // Without splash1.aif nothing is played and nothing is said. Exit still asks to quit after
    // Launch has opened the contents.
    EXPECT_TRUE(MovieCalls().empty());
    EXPECT_TRUE(Messages().isEmpty());
    Press("cmdLaunch");
    EXPECT_TRUE(ContentsOpen());
    Press("cmdExit");
    EXPECT_TRUE(fw::QuitRequested());
}

TEST_F(SplashTest, LaunchShowsTheContentsHidesTheSplashStopsTheSoundAndTheTimer)
{
    PutStartUpSound();
    frmSplash& w = Splash();
    Press("cmdLaunch");
    ASSERT_TRUE(ContentsOpen());
    EXPECT_TRUE(fw::Win<frmContents>().Visible());
    // Launch hides the splash but does not close it, so fw::IsOpen still finds it.
    EXPECT_TRUE(SplashOpen()) << "hidden, not closed";
    EXPECT_FALSE(w.Visible());
    EXPECT_EQ(MovieCalls().back(), (MovieCall{MovieCall::kStop, {}}));
    // Launch disables Timer1. Otherwise the 20000 ms advance below would fire it and launch a
    // second time.
    EXPECT_FALSE(Timer1()->Enabled());

    // When the 15 seconds are up nothing more happens.
    fw::Window* contents = &fw::Win<frmContents>();
    fw::timers::Advance(20000);
    EXPECT_TRUE(SplashOpen());
    EXPECT_FALSE(w.Closed());
    // The same address shows the contents window was not built again.
    EXPECT_EQ(&fw::Win<frmContents>(), contents);
    // Exactly one stop shows the timer did not stop the sound a second time.
    EXPECT_EQ(std::count(MovieCalls().begin(), MovieCalls().end(), MovieCall{MovieCall::kStop, {}}), 1);
}

TEST_F(SplashTest, FifteenSecondsOfNothingLaunchAndCloseTheSplash)
{
    PutStartUpSound();
    frmSplash& w = Splash();
    // 14999 ms is one short of the 15000 ms period, so nothing has happened yet. The next 1 ms
    // fires the timer, which launches and then closes the splash instead of hiding it.
    fw::timers::Advance(14999);
    EXPECT_FALSE(ContentsOpen());
    EXPECT_TRUE(w.Visible());

    fw::timers::Advance(1);
    EXPECT_TRUE(ContentsOpen());
    EXPECT_TRUE(fw::Win<frmContents>().Visible());
    EXPECT_TRUE(w.Closed());
    EXPECT_FALSE(SplashOpen());
    EXPECT_EQ(MovieCalls().back(), (MovieCall{MovieCall::kStop, {}}));
}

TEST_F(SplashTest, TheTimerTestsThePictureWellBeforeLaunching)
{
    frmSplash& w = Splash();
    // With Canvas4 hidden, the timer's check of the picture well fails. At 15000 ms it neither
    // opens the contents nor closes the splash.
    w.Get<fw::ImageWell>("Canvas4")->SetVisible(false);
    fw::timers::Advance(15000);
    EXPECT_FALSE(ContentsOpen());
    EXPECT_FALSE(w.Closed());
}

TEST_F(SplashTest, ExitQuitsAtOnceWithoutTheContents)
{
    PutStartUpSound();
    Splash();
    Press("cmdExit");
    EXPECT_TRUE(fw::QuitRequested());
    EXPECT_FALSE(ContentsOpen());
    // Quitting stops every handler: the timer launches nothing afterwards.
    fw::timers::Advance(15000);
    EXPECT_FALSE(ContentsOpen());
}

TEST_F(SplashTest, TheWindowManagersCloseRequestIsIgnored)
{
    frmSplash& w = Splash();
    QCloseEvent close;
    // The close event is sent straight to the native window, as a window manager would send it.
    // The splash stays open and no quit is requested.
    QCoreApplication::sendEvent(w.NativeWindow(), &close);
    EXPECT_FALSE(w.Closed());
    EXPECT_TRUE(SplashOpen());
    EXPECT_FALSE(fw::QuitRequested());
}

// Answers a message box by letting the clock run on, as a user reading it would.
class SlowReader : public fw::ScriptedModal {
public:
    int MessageBox(const QString& text, int buttons, const QString& title) override
    {
        // 16000 ms passes Timer1's 15000 ms period while the opening's message box is up, so the
        // timer falls due in the middle of the opening.
        fw::timers::Advance(16000);
        return fw::ScriptedModal::MessageBox(text, buttons, title);
    }
};

TEST_F(SplashTest, ATimerDueWhileOpeningWaitsForTheOpeningToEnd)
{
    // A dictionary folder without the dictionary makes opening show a message.
    ASSERT_TRUE(QDir(Box().AppFolder()).mkpath(QStringLiteral("base dictionary")));
    SlowReader reader;
    frmSplash& w = Splash();
    EXPECT_EQ(reader.MessageTexts(), QStringList{"The spelling database could not be opened."});
    // The timer came due during the message box but must not have fired. The splash is still open
    // and there is no contents window until RunDue runs the pending timer.
    EXPECT_FALSE(w.Closed()) << "closed while opening";
    EXPECT_FALSE(ContentsOpen());
    fw::timers::RunDue();
    EXPECT_TRUE(ContentsOpen());
    EXPECT_TRUE(w.Closed());
}

TEST_F(SplashTest, NoDictionaryFolderNothingSaidAndFiveSuggestions)
{
    Splash();
    EXPECT_TRUE(Messages().isEmpty());
    // Without a base dictionary folder, opening stays silent and leaves MagicSpellerDB empty. It
    // still raises the suggestion count from the fixture's zero to five.
    EXPECT_FALSE(MagicSpeller::MagicSpellerDB);
    EXPECT_EQ(MagicSpeller::MagicSpeller_maxSuggestions, 5);
    EXPECT_TRUE(Splash().Visible());
}

TEST_F(SplashTest, DictionaryFolderWithoutItsFileTellsTheUserOnceAndGoesOn)
{
    ASSERT_TRUE(QDir(Box().AppFolder()).mkpath(QStringLiteral("base dictionary")));
    PutStartUpSound();
    Splash();
    // The later Splash() call reaches the same window, so the single message also shows that
    // opening ran only once.
    EXPECT_EQ(Messages(), QStringList{"The spelling database could not be opened."});
    EXPECT_FALSE(MagicSpeller::MagicSpellerDB);
    EXPECT_EQ(MagicSpeller::MagicSpeller_maxSuggestions, 5);
    EXPECT_EQ(MovieCalls().size(), 1u) << "the sound still plays";
    EXPECT_TRUE(Splash().Visible());
}

#ifdef ZELTMARK_SHIPPED_SPELLING_VOLUME
TEST_F(SplashTest, TheShippedDictionaryIsOpened)
{
    const QString folder = AppPath(QStringLiteral("base dictionary"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Opening finds the dictionary only under this exact file name inside base dictionary. The
    // test is built only when the build names a shipped dictionary.
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZELTMARK_SHIPPED_SPELLING_VOLUME),
                            QDir(folder).filePath(QStringLiteral("MagicSpeller SCOWL-6 base dict"))));
    Splash();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(MagicSpeller::MagicSpellerDB);
    EXPECT_EQ(MagicSpeller::MagicSpeller_maxSuggestions, 5);
    // A common word that is not flagged shows the dictionary was loaded, not just that a handle
    // was set.
    EXPECT_FALSE(MagicSpeller::wordSpelledWrong(QStringLiteral("question"), false));
}
#endif

TEST_F(SplashTest, TheSplashHasItsOwnConnectionToTheQuestionDatabase)
{
    frmSplash& w = Splash();
    EXPECT_TRUE(w.ZelD.IsConnected());
    // Canonical paths compare the real files, so a relative or linked path to the same database
    // still matches.
    EXPECT_EQ(QFileInfo(w.ZelD.DatabaseFile()).canonicalFilePath(),
              QFileInfo(DatabasePath()).canonicalFilePath());
}

TEST_F(SplashTest, NoDatabaseIsNotReportedByTheSplash)
{
    UseEmptyDocuments();
    PutStartUpSound();
    frmSplash& w = Splash();
    EXPECT_FALSE(w.ZelD.IsConnected());
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(MovieCalls().size(), 1u);
    // Opening only connects and never creates: with Documents empty, no file appears at
    // DatabasePath.
    EXPECT_FALSE(QFileInfo::exists(DatabasePath())) << "nothing is created";
}

// Another program holding the database must not keep the splash from
// showing: the table of contents is the one that waits and asks.
TEST_F(SplashTest, ALockedDatabaseDoesNotHoldUpTheSplash)
{
    // The lock is held by another handle for the whole test, so the splash's connection attempt
    // finds the file locked.
    test_support::ExclusiveLock lock(DatabasePath());
    ASSERT_TRUE(lock.Held());
    // Time asleep, not time gone: a busy machine may keep the test waiting
    // for a processor longer than the lock's wait.
    const auto before = test_support::TimesOf(test_support::ThisThread());
    frmSplash& w = Splash();
    const auto after = test_support::TimesOf(test_support::ThisThread());
    ASSERT_TRUE(before && after);
    // Sleeping less than kOpeningLockWaitMs shows the splash did not sit out the lock wait before
    // it was shown.
    EXPECT_LT(test_support::AsleepMs(*before, *after), db::detail::kOpeningLockWaitMs)
        << "shown before any wait for the lock could end";
    EXPECT_TRUE(w.Visible());
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_FALSE(w.ZelD.IsConnected());
}

TEST_F(SplashTest, EncryptAndDecryptOnlySayTheyAreNotAvailable)
{
    const QString path = DatabasePath();
    // The whole file is hashed with SHA-256, so any byte written by Encrypt or Decrypt would
    // change the digest.
    auto digest = [&path] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    };
    frmSplash& w = Splash();
    const QByteArray before = digest();
    // Both buttons are hidden by the design, but a Push still reaches them, and each one shows the
    // same unavailable message.
    EXPECT_FALSE(w.Get<fw::PushButton>("cmdEncrypt")->Visible());
    EXPECT_FALSE(w.Get<fw::PushButton>("PushButton1")->Visible());
    Press("cmdEncrypt");
    Press("PushButton1");
    EXPECT_EQ(Messages(), (QStringList{shell::EncryptionUnavailableMessage(), shell::EncryptionUnavailableMessage()}));
    EXPECT_EQ(digest(), before);
    // The database still opens without any key.
    db::Database check;
    EXPECT_TRUE(check.Connect(Claim()));
    // Reading Settings1 through a plain connection shows the file is still readable without any
    // key.
    EXPECT_FALSE(test_support::Rows(check.SQLSelect(QStringLiteral("SELECT * FROM Settings1"))).Error());
}

TEST_F(SplashTest, TheEncryptionKeyIsAUserSettingEmptyByDefault)
{
    // Test mode is on before any setting is touched and is turned off at the end, so later tests
    // see the normal paths.
    QStandardPaths::setTestModeEnabled(true);
    QSettings settings(QStringLiteral("Zeltmark"), QStringLiteral("Zeltmark"));
    settings.remove(QStringLiteral("Database/EncryptionKey"));
    EXPECT_EQ(shell::StoredEncryptionKey(), QString());

    settings.setValue(QStringLiteral("Database/EncryptionKey"), QStringLiteral("k3y-0f7"));
    // Syncing writes the key out, so StoredEncryptionKey, reading through its own settings object,
    // sees it.
    settings.sync();
    EXPECT_EQ(shell::StoredEncryptionKey(), QStringLiteral("k3y-0f7"));
    // Even with a key, Encrypt changes nothing.
    const QString path = DatabasePath();
    // Its bytes, not its time: a write within the file system's clock tick
    // would leave the time as it was.
    auto bytes = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    // A non-empty read proves the file exists, so an equal result later cannot be two failed
    // reads.
    ASSERT_FALSE(before.isEmpty());
    Press("cmdEncrypt");
    EXPECT_EQ(Messages(), QStringList{shell::EncryptionUnavailableMessage()});
    EXPECT_EQ(bytes(), before);

    // The key is removed again so that later tests start from the empty default.
    settings.remove(QStringLiteral("Database/EncryptionKey"));
    settings.sync();
    QStandardPaths::setTestModeEnabled(false);
}

} // namespace
