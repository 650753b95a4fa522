// skillsheets: draws the sixteen skill-sheet pictures into the folder
// "Pictures" beside the program. Run at build time:
//   skillsheets <Pictures folder>
#include "skill_sheet_art.h"
#include "skill_sheet_steps.h"

#include "studyaids/skill_sheet_table.h"

#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: skillsheets <Pictures folder>\n");
        return 2;
    }
    const QDir pictures(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(pictures.path())) {
        std::fprintf(stderr, "skillsheets: cannot make %s\n", argv[1]);
        return 1;
    }
    int failures = 0;
    for (const skill_sheets::Sheet& sheet : skill_sheets::kSheets) {
        const QString file = QString::fromLatin1(sheet.file);
        const QStringList steps = artwork::SkillSheetSteps(file);
        if (steps.isEmpty()) {
            std::fprintf(stderr, "skillsheets: no steps for %s\n", sheet.file);
            ++failures;
            continue;
        }
        // Portrait, 4 by 5 like the window's sheet area, twice its size.
        QImage image(800, 1000, QImage::Format_RGB32);
        artwork::SkillSheet(image, QString::fromUtf8(sheet.title), steps);
        QImageWriter writer(pictures.filePath(file), "jpeg");
        writer.setQuality(90);
        if (!writer.write(image)) {
            std::fprintf(stderr, "skillsheets: cannot write %s: %s\n", sheet.file, qPrintable(writer.errorString()));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
