// artwork: draws the program's resource pictures and writes its start-up
// sound. Run at build time:
//   artwork <resources folder> <start-up sound file>
#include "aiff.h"
#include "chime.h"
#include "recipes.h"

#include "appearance/picture_table.h"

#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QImageWriter>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: artwork <resources folder> <start-up sound file>\n");
        return 2;
    }
    const QDir resources(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(resources.path())) {
        std::fprintf(stderr, "artwork: cannot make %s\n", argv[1]);
        return 1;
    }

    QHash<QString, const artwork::Recipe*> byFile;
    for (const artwork::Recipe& recipe : artwork::Recipes())
        byFile.insert(recipe.file, &recipe);

    // Every picture the program asks for is drawn, and nothing else.
    int failures = 0;
    if (byFile.size() != appearance::kPictureCount) {
        std::fprintf(stderr, "artwork: %d drawings for %d pictures\n", static_cast<int>(byFile.size()),
                     appearance::kPictureCount);
        ++failures;
    }
    for (const appearance::PictureFile& entry : appearance::kPictureFiles) {
        const QString file = QString::fromLatin1(entry.file);
        const artwork::Recipe* recipe = byFile.value(file);
        if (!recipe) {
            std::fprintf(stderr, "artwork: nothing draws %s\n", entry.file);
            ++failures;
            continue;
        }
        QImage image(recipe->size, QImage::Format_RGB32);
        image.fill(Qt::white);
        recipe->draw(image);
        // JPEG whatever the name says: five names have no extension.
        QImageWriter writer(resources.filePath(file), "jpeg");
        writer.setQuality(recipe->size.width() < 64 ? 100 : 90);
        if (!writer.write(image)) {
            std::fprintf(stderr, "artwork: cannot write %s: %s\n", entry.file, qPrintable(writer.errorString()));
            ++failures;
        }
    }

    const QString sound = QString::fromLocal8Bit(argv[2]);
    if (!artwork::WriteAiff(sound, artwork::StartUpChime(), artwork::kChimeSampleRate)) {
        std::fprintf(stderr, "artwork: cannot write %s\n", argv[2]);
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
