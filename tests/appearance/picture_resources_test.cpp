// The resource pictures: which file each accessor reads, that a loaded
// picture is one object for the rest of the run, and that a missing one is
// tried again.
#include "appearance/picture_resources.h"
#include "appearance/picture_table.h"
#include "framework/folders.h"
#include "tests/support/sandbox_test.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// One picture as this test expects it: the name it is known by, the exact file name among the
// resources, and the accessor that should load it.
struct Expected {
    const char* picture;
    const char* file;
    fw::PicturePtr (*load)();
};

// The picture table, typed out independently of the program's own.
const Expected kExpected[] = {
    {"Apple2", "Apple2", Apple2},
    {"beach1", "beach1.jpg", beach1},
    {"Beach22", "Beach22.jpg", Beach22},
    {"Beach3", "Beach3.jpg", Beach3},
    {"Beach4", "Beach4.jpg", Beach4},
    {"Beach5", "Beach5.jpg", Beach5},
    {"back1", "back1.jpg", back1},
    {"Bluff", "Bluff.jpg", Bluff},
    {"breakers", "breakers", breakers},
    {"Dune2", "Dune2.jpg", Dune2},
    {"Dune3", "Dune3.jpg", Dune3},
    {"Fire", "Fire.jpg", Fire},
    {"Gray", "Gray.jpg", Gray},
    {"Brindleway11", "Brindleway11.jpg", Brindleway11},
    {"Brindleway13", "Brindleway13.jpg", Brindleway13},
    {"BrindlewayNite", "BrindlewayNite.jpg", BrindlewayNite},
    {"Plasma", "Plasma.jpg", Plasma},
    {"Cherry", "Cherry.jpg", Cherry},
    {"sunset", "sunset", sunset},
    {"White", "White.jpg", White},
    {"Apple2c", "Apple2c.jpg", Apple2c},
    {"beach1C", "beach1C.jpg", beach1C},
    {"Beach22c", "Beach22c.jpg", Beach22c},
    {"Beach3c", "Beach3c.jpg", Beach3c},
    {"Beach4c", "Beach4c.jpg", Beach4c},
    {"Beach5c", "Beach5c.jpg", Beach5c},
    {"bluec", "bluec.jpg", bluec},
    {"Bluffc", "Bluffc.jpg", Bluffc},
    {"BreakersC", "BreakersC", BreakersC},
    {"Dune3c", "Dune3c.jpg", Dune3c},
    {"FireC", "FireC", FireC},
    {"Grayc", "Grayc.jpg", Grayc},
    {"Whitec", "Whitec.jpg", Whitec},
    {"BrindlewayNitec", "BrindlewayNitec.jpg", BrindlewayNitec},
    {"Plasmac", "Plasmac.jpg", Plasmac},
    {"Cherryc", "Cherryc.jpg", Cherryc},
    {"sunsetc", "sunsetc.jpg", sunsetc},
    {"radOn", "radOn.jpg", radOn},
    {"radOff", "radOff.jpg", radOff},
    {"Bluff_med", "Bluff_med.jpg", Bluff_med},
    {"lighthouseTerms2", "lighthouseTerms2.jpg", lighthouseTerms2},
    {"Terminology", "Terminology.jpg", Terminology},
    {"vocabulary", "vocabulary.jpg", vocabulary},
    {"ZelSplash", "ZelSplash1.jpg", ZelSplash},
    {"AboutZel", "About-Zel1.jpg", AboutZel},
};

// SetUp adds a resources folder to the sandbox's app folder, and the accessors read their files
// from that folder.
class PictureResourcesTest : public test_support::SandboxTest {
protected:
    void SetUp() override
    {
        SandboxTest::SetUp();
        // The folder must exist before any Put writes a picture into it.
        ASSERT_TRUE(QDir(fw::AppFolder()).mkpath(QStringLiteral("resources")));
    }

    // The full path a file name has among the resources. It is used to write a broken file and to
    // remove pictures.
    QString PathOf(const QString& file) const { return QDir(fw::ResourcesFolder()).filePath(file); }

    // A JPEG of the given size and colour under exactly that file name.
    void Put(const QString& file, QSize size = QSize(12, 8), QColor colour = Qt::darkCyan)
    {
        PutPicture(file, size, colour, "JPG");
    }
};

// The two tables are compared row by row, so order matters as much as names: a swapped pair fails
// even when both sets hold the same names.
TEST_F(PictureResourcesTest, TheProgramsTableNamesTheSameFiles)
{
    // Both counts are checked first, so the loop cannot read past either array.
    ASSERT_EQ(appearance::kPictureCount, 45);
    ASSERT_EQ(std::size(kExpected), 45u);
    for (int i = 0; i < appearance::kPictureCount; ++i) {
        EXPECT_STREQ(appearance::kPictureFiles[i].picture, kExpected[i].picture);
        EXPECT_STREQ(appearance::kPictureFiles[i].file, kExpected[i].file);
    }
}

TEST_F(PictureResourcesTest, EachAccessorReadsItsOwnFileAndNoOther)
{
    // With only one picture's file present, only that accessor finds a picture.
    for (const Expected& row : kExpected) {
        SCOPED_TRACE(row.picture);
        // Pictures cached on the previous row are dropped and the folder is rebuilt empty, so each
        // pass sees exactly one file.
        appearance::ForgetPictures();
        QDir(fw::ResourcesFolder()).removeRecursively();
        QDir().mkpath(fw::ResourcesFolder());
        Put(QString::fromLatin1(row.file));
        for (const Expected& other : kExpected) {
            // The row's address, not its names, picks the one accessor that should succeed.
            if (&other == &row)
                EXPECT_NE(other.load(), nullptr);
            else
                EXPECT_EQ(other.load(), nullptr) << other.picture << " found a picture";
        }
    }
}

TEST_F(PictureResourcesTest, EveryAccessorGivesOneObjectForTheRun)
{
    // Every file is written before any accessor is called, so each first load should succeed.
    for (const Expected& row : kExpected)
        Put(QString::fromLatin1(row.file));
    for (const Expected& row : kExpected) {
        SCOPED_TRACE(row.picture);
        const fw::PicturePtr first = row.load();
        ASSERT_NE(first, nullptr);
        // Comparing raw pointers checks that the same object comes back, not merely an equal
        // picture.
        EXPECT_EQ(row.load().get(), first.get());
        EXPECT_EQ(row.load().get(), first.get());
    }
}

TEST_F(PictureResourcesTest, AMissingPictureIsTriedAgainUntilItIsThere)
{
    // Two misses in a row show that a failed load is not remembered as a lasting absence.
    EXPECT_EQ(radOff(), nullptr);
    EXPECT_EQ(radOff(), nullptr);
    Put(QStringLiteral("radOff.jpg"), QSize(22, 21));
    const fw::PicturePtr loaded = radOff();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Width(), 22);
    EXPECT_EQ(loaded->Height(), 21);
    // Once found, the picture is kept like any other.
    EXPECT_EQ(radOff().get(), loaded.get());
}

TEST_F(PictureResourcesTest, AnUnreadableFileGivesNoPictureAndIsTriedAgain)
{
    // Text written under a picture's name: the file exists but does not decode.
    QFile broken(PathOf(QStringLiteral("Whitec.jpg")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("this is not a picture");
    broken.close();
    EXPECT_EQ(Whitec(), nullptr);
    // The broken file is removed first, so the retry can only read the new picture.
    ASSERT_TRUE(QFile::remove(PathOf(QStringLiteral("Whitec.jpg"))));
    Put(QStringLiteral("Whitec.jpg"));
    EXPECT_NE(Whitec(), nullptr);
}

TEST_F(PictureResourcesTest, AKeptPictureOutlivesChangesToItsFile)
{
    Put(QStringLiteral("Bluffc.jpg"), QSize(40, 30));
    const fw::PicturePtr kept = Bluffc();
    ASSERT_NE(kept, nullptr);

    // Replaced by a picture of another size: still the first one.
    ASSERT_TRUE(QFile::remove(PathOf(QStringLiteral("Bluffc.jpg"))));
    // A 90 by 10 picture under the same name. The kept 40-wide object must still come back.
    Put(QStringLiteral("Bluffc.jpg"), QSize(90, 10));
    EXPECT_EQ(Bluffc().get(), kept.get());
    EXPECT_EQ(Bluffc()->Width(), 40);

    // Removed: still the first one.
    ASSERT_TRUE(QFile::remove(PathOf(QStringLiteral("Bluffc.jpg"))));
    // Even with no file at all, the kept object is returned, so nothing reads the disk again after
    // the first success.
    EXPECT_EQ(Bluffc().get(), kept.get());
}

TEST_F(PictureResourcesTest, FileNamesAreTakenExactlyAsTheyStand)
{
    struct Case {
        fw::PicturePtr (*load)();
        const char* wrongFile; // a near miss that must not supply the picture
        const char* rightFile;
    };
    const Case cases[] = {
        // No extension is added to the five names without one.
        {sunset, "sunset.jpg", "sunset"},
        {Apple2, "Apple2.jpg", "Apple2"},
        {FireC, "FireC.jpg", "FireC"},
        {breakers, "breakers.jpg", "breakers"},
        {BreakersC, "BreakersC.jpg", "BreakersC"},
        // Capitals count.
        {beach1, "Beach1.jpg", "beach1.jpg"},
        {beach1C, "beach1c.jpg", "beach1C.jpg"},
        {Beach3c, "Beach3C.jpg", "Beach3c.jpg"},
        // The start-up and About pictures are not named after their accessors.
        {ZelSplash, "ZelSplash.jpg", "ZelSplash1.jpg"},
        {AboutZel, "AboutZel.jpg", "About-Zel1.jpg"},
    };
    // Each case first writes the near miss alone and expects no picture, then writes the right
    // name. The wrong file stays in the folder, so success shows that it was passed over, not that
    // it was absent.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rightFile);
        Put(QString::fromLatin1(c.wrongFile));
        EXPECT_EQ(c.load(), nullptr);
        Put(QString::fromLatin1(c.rightFile));
        EXPECT_NE(c.load(), nullptr);
    }
}

TEST_F(PictureResourcesTest, ForgettingEmptiesEverySlot)
{
    Put(QStringLiteral("radOn.jpg"));
    ASSERT_NE(radOn(), nullptr);
    // The file is gone, so a picture after forgetting could only come from a slot that was not
    // emptied.
    ASSERT_TRUE(QFile::remove(PathOf(QStringLiteral("radOn.jpg"))));
    appearance::ForgetPictures();
    EXPECT_EQ(radOn(), nullptr);
}

} // namespace
