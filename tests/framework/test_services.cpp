// Platform services: the recording fakes and how they are swapped in, the
// real backends where they can run headless, folders, pictures and yielding.
#include "framework/clock.h"
#include "framework/cursor.h"
#include "framework/event_loop_yield.h"
#include "framework/folders.h"
#include "framework/movie.h"
#include "framework/pictures.h"
#include "framework/recording_services.h"
#include "framework/speech.h"
#include "framework/web.h"
#include "tests/support/sandbox_test.h"

#include <QCoreApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QMediaPlayer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(RecordingServices, RecordEveryCallMadeThroughTheFreeFunctions)
{
    // Constructing RecordingServices routes each free function below to its fakes until it is
    // destroyed.
    fw::RecordingServices services;

    fw::Speak("Incorrect!", false);
    fw::Speak("Correct!", true);
    // A blank text is recorded like any other.
    fw::Speak(" ", true);
    fw::ShowURL("https://example.org/UserGuide.pdf");
    fw::SetCursor(fw::MouseCursor::kWait);
    fw::SetCursor(fw::MouseCursor::kStandard);
    QWidget list;
    list.setObjectName("List1");
    // The control is recorded by its object name, which is why that name is set first.
    fw::SetControlCursor(&list, fw::MouseCursor::kFinger);
    // The path need not exist, because the recording only notes the call.
    fw::PlayMovie("/nowhere/splash1.aif");
    fw::StopMovie();

    const std::vector<fw::Utterance> spoken{{"Incorrect!", false}, {"Correct!", true}, {" ", true}};
    EXPECT_EQ(services.speech.Calls(), spoken);
    EXPECT_EQ(services.speech.Texts(), QStringList({"Incorrect!", "Correct!", " "}));
    EXPECT_EQ(services.web.Urls(), QStringList{"https://example.org/UserGuide.pdf"});
    EXPECT_EQ(services.cursor.Changes(),
              (std::vector<fw::MouseCursor>{fw::MouseCursor::kWait, fw::MouseCursor::kStandard}));
    EXPECT_EQ(services.cursor.Current(), fw::MouseCursor::kStandard);
    ASSERT_EQ(services.cursor.ControlChanges().size(), 1u);
    EXPECT_EQ(services.cursor.ControlChanges()[0].first, "List1");
    EXPECT_EQ(services.cursor.ControlChanges()[0].second, fw::MouseCursor::kFinger);
    // Stop is recorded with an empty path.
    const std::vector<fw::MovieCall> movie{{fw::MovieCall::kPlay, "/nowhere/splash1.aif"}, {fw::MovieCall::kStop, {}}};
    EXPECT_EQ(services.movie.Calls(), movie);
    // Yielding is off while the recording services are in place.
    EXPECT_FALSE(fw::YieldEnabled());
    // Nothing real was touched: no override cursor was set.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(RecordingServices, PutBackWhatTheyReplacedWhenDestroyed)
{
    fw::RecordingSpeech outer;
    // Returns the speech service in place, where nullptr means the real engine. outer then stays
    // installed for the rest of the test.
    EXPECT_EQ(fw::SetSpeechService(&outer), nullptr) << "the real engine is installed at first";
    {
        // The nested recording services shadow outer, and on destruction they put outer back, as
        // the next Speak shows.
        fw::RecordingServices services;
        fw::Speak("inner", false);
        EXPECT_EQ(services.speech.Texts(), QStringList{"inner"});
    }
    fw::Speak("outer", false);
    EXPECT_EQ(outer.Texts(), QStringList{"outer"});
    // Uninstalls outer, so later tests get the real engine again.
    EXPECT_EQ(fw::SetSpeechService(nullptr), &outer);
    // Yielding is back on once the recording services are gone.
    EXPECT_TRUE(fw::YieldEnabled());

    // Every swap hands back the previous service; nullptr means the real one.
    fw::RecordingWeb web;
    EXPECT_EQ(fw::SetWebService(&web), nullptr);
    EXPECT_EQ(fw::SetWebService(nullptr), &web);
    fw::RecordingMovie movie;
    EXPECT_EQ(fw::SetMovieService(&movie), nullptr);
    EXPECT_EQ(fw::SetMovieService(nullptr), &movie);
    fw::RecordingCursor cursor;
    EXPECT_EQ(fw::SetCursorService(&cursor), nullptr);
    EXPECT_EQ(fw::SetCursorService(nullptr), &cursor);
    fw::FakeClock clock;
    EXPECT_EQ(fw::SetClockService(&clock), nullptr);
    EXPECT_EQ(fw::SetClockService(nullptr), &clock);
}

TEST(FakeClock, SaysWhatTheTestSets)
{
    const auto services = fw::UseRecordingServices();
    // The fake clock returns exactly the strings that were set, with no formatting of its own.
    services->clock.SetLongDate("Tuesday, 4 March 2025");
    services->clock.SetLongTime("10:15:00");
    // 5e6 microseconds plus 61.5 seconds gives 5e6 + 61.5e6 = 66.5e6.
    services->clock.SetMicroseconds(5e6);
    services->clock.AdvanceSeconds(61.5);
    EXPECT_EQ(fw::LongDate(), "Tuesday, 4 March 2025");
    EXPECT_EQ(fw::LongTime(), "10:15:00");
    EXPECT_DOUBLE_EQ(fw::Microseconds(), 66.5e6);
}

TEST(SystemClock, UsesTheUsersLocaleAndCountsUpward)
{
    // The date is read before and after LongDate, so a change of day in between still matches one
    // of them.
    const QString before = QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat);
    const QString date = fw::LongDate();
    const QString after = QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat);
    EXPECT_TRUE(date == before || date == after) << date.toStdString();
    EXPECT_FALSE(fw::LongTime().isEmpty());

    // Read between two readings of the process's own clock, in microseconds,
    // however long a busy machine keeps the process waiting in between.
    QElapsedTimer outer;
    // outer encloses both Microseconds readings, while spin covers only the busy wait between
    // them.
    outer.start();
    const double first = fw::Microseconds();
    QElapsedTimer spin;
    spin.start();
    // Spins for at least 5 ms so the two readings lie some way apart.
    while (spin.elapsed() < 5) {
    }
    const double inner = double(spin.nsecsElapsed()) / 1000.0;
    const double second = fw::Microseconds();
    const double around = double(outer.nsecsElapsed()) / 1000.0;
    EXPECT_GE(first, 0.0);
    EXPECT_GE(inner, 5000.0);
    // The two readings enclose the spin and lie inside outer, so their difference is at least
    // inner and at most around. The 1 µs slack absorbs rounding when nanoseconds become
    // microseconds.
    EXPECT_GE(second - first, inner - 1.0);
    EXPECT_LE(second - first, around + 1.0);
}

TEST(QtCursor, StandardEndsTheWaitCursorHoweverOftenItWasSet)
{
    // The wait cursor is set twice; a single kStandard below must still remove it.
    fw::SetCursor(fw::MouseCursor::kWait);
    fw::SetCursor(fw::MouseCursor::kWait);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Switching to kFinger changes the shape of the override.
    fw::SetCursor(fw::MouseCursor::kFinger);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    fw::SetCursor(fw::MouseCursor::kStandard);
    // One kStandard leaves no override cursor at all.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    QWidget window;
    QWidget list(&window);
    fw::SetControlCursor(&list, fw::MouseCursor::kFinger);
    EXPECT_EQ(list.cursor().shape(), Qt::PointingHandCursor);
    // kStandard unsets the widget's own cursor instead of setting an arrow, so the widget falls
    // back to its parent's cursor.
    fw::SetControlCursor(&list, fw::MouseCursor::kStandard);
    EXPECT_FALSE(list.testAttribute(Qt::WA_SetCursor));
    // A null control is accepted with no visible effect.
    fw::SetControlCursor(nullptr, fw::MouseCursor::kFinger);
}

// Stands in for the browser: Qt hands it the addresses of its schemes.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Every address Qt hands over, in order.
    QList<QUrl> opened;
public slots:
    // The slot is named Open because setUrlHandler below finds it by that name.
    void Open(const QUrl& url) { opened << url; }
};

TEST(DesktopWeb, OpensWebAddressesOnly)
{
    UrlCatcher catcher;
    // QDesktopServices::openUrl passes addresses of these schemes to catcher instead of the
    // system, so nothing is really opened.
    for (const char* scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::setUrlHandler(scheme, &catcher, "Open");

    fw::ShowURL("https://example.org/video1");
    fw::ShowURL("http://example.org/");
    fw::ShowURL("file:///bin/sh");
    fw::ShowURL("mailto:someone@example.org");

    // The handlers are removed before the check, because catcher is destroyed at the end of the
    // test and the handlers would still point at it.
    for (const char* scheme : {"http", "https", "file", "mailto"})
        QDesktopServices::unsetUrlHandler(scheme);
    // Only the http and https addresses got through; the file and mailto ones never reached Qt.
    EXPECT_EQ(catcher.opened, (QList<QUrl>{QUrl("https://example.org/video1"), QUrl("http://example.org/")}));
}

TEST(QtMovie, AMissingFileIsNothing)
{
    // A missing file and an empty path are both ignored.
    fw::PlayMovie(QDir::temp().filePath("no-such-sound-here.aif"));
    fw::PlayMovie(QString());
    fw::StopMovie();
    // Nothing was opened: not even a player was made.
    EXPECT_TRUE(QCoreApplication::instance()->findChildren<QMediaPlayer*>().isEmpty());
}

TEST(EventLoopYield, DeliversPendingEventsOnlyWhenEnabled)
{
    int delivered = 0;
    QObject receiver;
    const auto post = [&] {
        QMetaObject::invokeMethod(
            &receiver, [&] { ++delivered; }, Qt::QueuedConnection);
    };

    // Yielding is on by default.
    EXPECT_TRUE(fw::YieldEnabled()) << "the program yields unless told not to";
    post();
    fw::YieldToEventLoop();
    EXPECT_EQ(delivered, 1);

    // SetYieldEnabled returns the previous setting: true here, and false when yielding is turned
    // back on.
    EXPECT_TRUE(fw::SetYieldEnabled(false));
    post();
    // With yielding off, the posted call stays queued.
    fw::YieldToEventLoop();
    EXPECT_EQ(delivered, 1);
    EXPECT_FALSE(fw::SetYieldEnabled(true));
    // The event loop itself delivers the call left queued earlier, which brings the count to 2.
    QCoreApplication::processEvents();
    EXPECT_EQ(delivered, 2);
}

TEST(Folders, TestsPointThemAtTemporaryFolders)
{
    QTemporaryDir app;
    QTemporaryDir documents;
    // With no folder set, AppFolder is the executable's folder, and resources sits inside it.
    EXPECT_EQ(fw::AppFolder(), QCoreApplication::applicationDirPath());
    EXPECT_EQ(fw::ResourcesFolder(), QDir(QCoreApplication::applicationDirPath()).filePath("resources"));

    fw::SetAppFolder(app.path());
    fw::SetDocumentsFolder(documents.path());
    EXPECT_EQ(fw::AppFolder(), app.path());
    // ResourcesFolder follows AppFolder with "/resources" appended.
    EXPECT_EQ(fw::ResourcesFolder(), app.path() + "/resources");
    EXPECT_EQ(fw::DocumentsFolder(), documents.path());

    // An empty path goes back to the default folder.
    fw::SetAppFolder(QString());
    fw::SetDocumentsFolder(QString());
    EXPECT_EQ(fw::AppFolder(), QCoreApplication::applicationDirPath());
    // The default documents folder is the user's, taken from QStandardPaths.
    EXPECT_EQ(fw::DocumentsFolder(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

class PicturesTest : public test_support::SandboxTest {
protected:
    void SetUp() override
    {
        SandboxTest::SetUp();
        // The tests here write their pictures under resources and resources/sub in the app folder.
        ASSERT_TRUE(QDir(fw::AppFolder()).mkpath("resources/sub"));
    }

    // Returns a path inside the app folder, using SandboxTest's AppPath.
    QString InApp(const QString& relative) const { return AppPath(relative); }

    // Writes a solid red picture of the given size, saved in the format that the path's extension
    // names.
    static void WriteImage(const QString& path, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(path)) << path.toStdString();
    }
};

TEST_F(PicturesTest, TheSameNameGivesTheSameObject)
{
    WriteImage(InApp("resources/Card.png"), 30, 20);
    WriteImage(InApp("resources/Splash.jpg"), 8, 6);

    // Pictures are shared, so the same name returns the same pointer.
    const fw::PicturePtr card = fw::ResourcePicture("Card.png");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Width(), 30);
    EXPECT_EQ(card->Height(), 20);
    EXPECT_EQ(fw::ResourcePicture("Card.png"), card);
    // Loading by full path gives the same object as loading by resource name.
    EXPECT_EQ(fw::PictureFromFile(InApp("resources/Card.png")), card);

    const fw::PicturePtr splash = fw::ResourcePicture("Splash.jpg");
    ASSERT_NE(splash, nullptr);
    EXPECT_NE(splash, card);
    EXPECT_EQ(splash->Width(), 8);
}

TEST_F(PicturesTest, ANameWithoutExtensionFindsTheFile)
{
    WriteImage(InApp("resources/Skin1.jpg"), 4, 4);
    WriteImage(InApp("resources/Skin2.png"), 5, 5);
    WriteImage(InApp("resources/Skin3.jpeg"), 6, 6);
    // The names carry no extension, and each width shows which file was found, with .jpg, .png and
    // .jpeg all tried.
    const std::pair<const char*, int> cases[] = {{"Skin1", 4}, {"Skin2", 5}, {"Skin3", 6}};
    for (const auto& [name, width] : cases) {
        const fw::PicturePtr picture = fw::ResourcePicture(name);
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_EQ(picture->Width(), width) << name;
    }
    // Skin1.jpg exists, but a name that carries an extension is looked up only as given.
    EXPECT_EQ(fw::ResourcePicture("Skin1.gif"), nullptr) << "a given extension is not replaced";
}

TEST_F(PicturesTest, AMissingPictureIsNothingAndIsTriedAgain)
{
    // Nothing exists yet. A miss is not remembered, so the same names load once the files appear.
    EXPECT_EQ(fw::ResourcePicture("Later.png"), nullptr);
    EXPECT_EQ(fw::PictureFromFile(InApp("Pictures/q1.jpg")), nullptr);

    WriteImage(InApp("resources/Later.png"), 3, 2);
    ASSERT_TRUE(QDir(fw::AppFolder()).mkpath("Pictures"));
    WriteImage(InApp("Pictures/q1.jpg"), 7, 7);
    ASSERT_NE(fw::ResourcePicture("Later.png"), nullptr);
    ASSERT_NE(fw::PictureFromFile(InApp("Pictures/q1.jpg")), nullptr);
    EXPECT_EQ(fw::PictureFromFile(InApp("Pictures/q1.jpg"))->Width(), 7);
}

TEST_F(PicturesTest, AFileThatIsNoPictureIsNothingUntilItIsOne)
{
    QFile broken(InApp("resources/Broken.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // A file with a picture's name that holds no picture gives nullptr.
    broken.write("not a picture");
    broken.close();
    EXPECT_EQ(fw::ResourcePicture("Broken.png"), nullptr);

    // Replacing it with a real picture makes it load, so the failed load was not remembered.
    ASSERT_TRUE(QFile::remove(InApp("resources/Broken.png")));
    WriteImage(InApp("resources/Broken.png"), 2, 2);
    EXPECT_NE(fw::ResourcePicture("Broken.png"), nullptr);
}

TEST_F(PicturesTest, ResourceNamesMustBeBareNames)
{
    WriteImage(InApp("Outside.png"), 2, 2);
    WriteImage(InApp("resources/sub/Inner.png"), 2, 2);
    // Names with a path separator of either kind, a parent or current folder, or nothing at all
    // are refused, even where the file exists.
    for (const char* name : {"../Outside.png", "sub/Inner.png", "sub\\Inner.png", "..", ".", ""})
        EXPECT_EQ(fw::ResourcePicture(name), nullptr) << name;
    const QString absolute = InApp("Outside.png");
    // An absolute path is refused as a resource name but is opened by PictureFromFile.
    EXPECT_EQ(fw::ResourcePicture(absolute), nullptr);
    EXPECT_NE(fw::PictureFromFile(absolute), nullptr) << "explicit paths are the caller's";
}

} // namespace

#include "test_services.moc"
