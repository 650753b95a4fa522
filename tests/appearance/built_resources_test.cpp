// What the build lays beside the program: every picture the accessors read,
// at a size that fits where it is shown, and the start-up sound.
#include "appearance/picture_resources.h"
#include "appearance/picture_table.h"
#include "framework/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

const QString kResources = QStringLiteral(ZELTMARK_BUILT_RESOURCES);

class BuiltResourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The accessors look in <app folder>/resources.
        fw::SetAppFolder(QFileInfo(kResources).absolutePath());
        appearance::ForgetPictures();
    }
    void TearDown() override
    {
        appearance::ForgetPictures();
        fw::SetAppFolder(QString());
    }
};

TEST_F(BuiltResourcesTest, EveryPictureIsAJpegFileOfItsExactName)
{
    for (const appearance::PictureFile& entry : appearance::kPictureFiles) {
        SCOPED_TRACE(entry.file);
        QFile file(QDir(kResources).filePath(QString::fromLatin1(entry.file)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray start = file.read(3);
        EXPECT_EQ(start, QByteArray("\xFF\xD8\xFF", 3)) << "not JPEG data";
        file.seek(0);
        QImageReader reader(&file);
        EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    }
}

TEST_F(BuiltResourcesTest, PicturesFitWhereTheyAreShown)
{
    struct Size {
        fw::PicturePtr (*load)();
        const char* name;
        int width, height;
    };
    const Size sizes[] = {
        {ZelSplash, "ZelSplash", 848, 574}, // the splash window's picture well
        {AboutZel, "AboutZel", 321, 231},   // the About window's picture canvas
        {radOn, "radOn", 22, 21},           // the drawn option buttons
        {radOff, "radOff", 22, 21},
        {Bluffc, "Bluffc", 808, 542}, // the question card
        {Whitec, "Whitec", 808, 542},
        {FireC, "FireC", 808, 542},
        {Bluff_med, "Bluff_med", 700, 470}, // the teach-text editor
        {lighthouseTerms2, "lighthouseTerms2", 241, 430},
        {Terminology, "Terminology", 271, 83},
        {vocabulary, "vocabulary", 173, 54},
    };
    for (const Size& s : sizes) {
        SCOPED_TRACE(s.name);
        const fw::PicturePtr picture = s.load();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->Width(), s.width);
        EXPECT_EQ(picture->Height(), s.height);
    }
    // Window pictures cover the largest window that paints them (1277 x 765).
    for (fw::PicturePtr (*load)() : {Apple2, beach1, back1, breakers, sunset, White, BrindlewayNite, Dune2}) {
        const fw::PicturePtr picture = load();
        ASSERT_NE(picture, nullptr);
        EXPECT_GE(picture->Width(), 1277);
        EXPECT_GE(picture->Height(), 765);
    }
}

TEST_F(BuiltResourcesTest, SkinPicturesAreLightOrDarkForTheirLabels)
{
    // Skins with black labels need light pictures, those with white labels
    // dark ones; every card is light, for its black option letters.
    auto brightness = [](const fw::PicturePtr& picture) {
        const QImage small = picture->Image().scaled(64, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        double sum = 0;
        for (int y = 0; y < small.height(); ++y)
            for (int x = 0; x < small.width(); ++x)
                sum += qGray(small.pixel(x, y));
        return sum / (small.width() * small.height());
    };
    for (fw::PicturePtr (*load)() :
         {Apple2, Beach4, Dune2, Dune3, Brindleway13, White, Apple2c, beach1C, Beach22c, Beach3c, Beach4c, Beach5c,
          bluec, Bluffc, BreakersC, Dune3c, FireC, Grayc, Whitec, BrindlewayNitec, Plasmac, Cherryc, sunsetc}) {
        ASSERT_NE(load(), nullptr);
        EXPECT_GT(brightness(load()), 150);
    }
    for (fw::PicturePtr (*load)() :
         {beach1, Beach22, Beach5, Bluff, Fire, Gray, BrindlewayNite, Plasma, Cherry, sunset, back1}) {
        ASSERT_NE(load(), nullptr);
        EXPECT_LT(brightness(load()), 120);
    }
}

// AIFF keeps its numbers big-endian.
quint32 U32(const QByteArray& b, int at)
{
    return (quint32(quint8(b[at])) << 24) | (quint32(quint8(b[at + 1])) << 16) | (quint32(quint8(b[at + 2])) << 8) |
        quint32(quint8(b[at + 3]));
}
quint16 U16(const QByteArray& b, int at)
{
    return quint16((quint8(b[at]) << 8) | quint8(b[at + 1]));
}

TEST_F(BuiltResourcesTest, TheStartUpSoundIsAShortAiff)
{
    QFile file(QStringLiteral(ZELTMARK_BUILT_STARTUP_SOUND));
    ASSERT_EQ(QFileInfo(file).fileName(), QStringLiteral("splash1.aif"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray b = file.readAll();
    ASSERT_GT(b.size(), 54);
    EXPECT_EQ(b.mid(0, 4), QByteArray("FORM"));
    EXPECT_EQ(U32(b, 4), quint32(b.size() - 8));
    EXPECT_EQ(b.mid(8, 4), QByteArray("AIFF"));
    ASSERT_EQ(b.mid(12, 4), QByteArray("COMM"));
    EXPECT_EQ(U32(b, 16), 18u);
    const int channels = U16(b, 20);
    const quint32 frames = U32(b, 22);
    const int bits = U16(b, 26);
    // 80-bit extended sample rate: exponent, then the mantissa with its integer bit.
    const int exponent = U16(b, 28) - 16383;
    const double rate = std::ldexp(double(U32(b, 30)), exponent - 31);
    EXPECT_EQ(channels, 1);
    EXPECT_EQ(bits, 16);
    EXPECT_DOUBLE_EQ(rate, 22050.0);
    ASSERT_EQ(b.mid(38, 4), QByteArray("SSND"));
    EXPECT_EQ(U32(b, 42), 8 + frames * 2);
    EXPECT_EQ(quint32(b.size()), 54 + frames * 2);
    const double seconds = frames / rate;
    EXPECT_GT(seconds, 1.0);
    EXPECT_LT(seconds, 5.0);
    // Not silence.
    int loud = 0;
    for (quint32 i = 0; i < frames; ++i)
        if (std::abs(static_cast<qint16>(U16(b, 54 + int(i) * 2))) > 8000)
            ++loud;
    EXPECT_GT(loud, 1000);
}

} // namespace
