// spelldict <word list> <volume>
// Makes the spelling dictionary volume from a UTF-8 word list, one word a line.
#include "spelling/core/volume_builder.h"
#include "spelling/core/word_list.h"

#include <QFile>
#include <QSaveFile>
#include <QString>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: spelldict <word list> <volume>\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);

    QFile input(source);
    if (!input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "spelldict: cannot read %s\n", argv[1]);
        return 1;
    }
    // The whole word list is read into memory and decoded as UTF-8 before spelling::SplitLines
    // divides it into words.
    const QStringList words = spelling::SplitLines(QString::fromUtf8(input.readAll()));

    QSaveFile output(target);
    // QSaveFile writes to a temporary file and replaces the target only on commit. If opening
    // fails, write returns a negative count, or commit fails, any earlier volume at that path is
    // left as it was.
    if (!output.open(QIODevice::WriteOnly) || output.write(spelling::BuildDictionaryVolume(words)) < 0 ||
        !output.commit()) {
        std::fprintf(stderr, "spelldict: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
