/*
 * Maps each picture name to its file through kPictureFiles and reads each file lazily from the
 * resources folder, keeping the loaded object for later calls. Slots builds the name table once;
 * Kept looks a name up and loads its picture on first use. Every named accessor below calls Kept
 * with its own name, and ForgetPictures drops the loaded objects while keeping the table.
 */
#include "appearance/picture_resources.h"

#include "appearance/picture_table.h"
#include "framework/folders.h"

#include <QDir>
#include <QHash>
#include <stdexcept>

namespace {

// The file in the resources folder and the picture read from it, nullptr until it is read or after
// ForgetPictures.
struct Slot {
    QString file;
    fw::PicturePtr picture;
};

// One slot per picture, keyed by the picture's name.
QHash<QString, Slot>& Slots()
{
    // Built once, on the first call, from kPictureFiles; as a function-local static its
    // initialisation runs only once even when several threads reach it.
    static QHash<QString, Slot> kept = [] {
        QHash<QString, Slot> table;
        for (const appearance::PictureFile& entry : appearance::kPictureFiles)
            table.insert(QString::fromLatin1(entry.picture), Slot{QString::fromLatin1(entry.file), nullptr});
        return table;
    }();
    return kept;
}

// The file name is taken as it stands: no extension is tried, so "sunset.jpg"
// does not stand in for "sunset".
fw::PicturePtr Kept(const char* picture)
{
    auto it = Slots().find(QLatin1String(picture));
    // A name outside the table is a programming error rather than a missing file, so it throws
    // instead of returning nullptr.
    if (it == Slots().end())
        throw std::logic_error(std::string("no resource picture named ") + picture);
    // The path joins the resources folder with the table's file name: Kept("ZelSplash"), for one,
    // reads ZelSplash1.jpg there.
    if (!it->picture)
        it->picture = fw::PictureFromFile(QDir(fw::ResourcesFolder()).filePath(it->file));
    return it->picture;
}

} // namespace

namespace appearance {

void ForgetPictures()
{
    // Only the loaded pictures go; the table of names and files stays, so Kept keeps working
    // afterwards.
    for (Slot& slot : Slots())
        slot.picture.reset();
}

} // namespace appearance

// Each accessor passes its own name, which must be spelt as in kPictureFiles, capitals included,
// or Kept throws.
fw::PicturePtr Apple2()
{
    return Kept("Apple2");
}
fw::PicturePtr beach1()
{
    return Kept("beach1");
}
fw::PicturePtr Beach22()
{
    return Kept("Beach22");
}
fw::PicturePtr Beach3()
{
    return Kept("Beach3");
}
fw::PicturePtr Beach4()
{
    return Kept("Beach4");
}
fw::PicturePtr Beach5()
{
    return Kept("Beach5");
}
fw::PicturePtr back1()
{
    return Kept("back1");
}
fw::PicturePtr Bluff()
{
    return Kept("Bluff");
}
fw::PicturePtr breakers()
{
    return Kept("breakers");
}
fw::PicturePtr Dune2()
{
    return Kept("Dune2");
}
fw::PicturePtr Dune3()
{
    return Kept("Dune3");
}
fw::PicturePtr Fire()
{
    return Kept("Fire");
}
fw::PicturePtr Gray()
{
    return Kept("Gray");
}
fw::PicturePtr Brindleway11()
{
    return Kept("Brindleway11");
}
fw::PicturePtr Brindleway13()
{
    return Kept("Brindleway13");
}
fw::PicturePtr BrindlewayNite()
{
    return Kept("BrindlewayNite");
}
fw::PicturePtr Plasma()
{
    return Kept("Plasma");
}
fw::PicturePtr Cherry()
{
    return Kept("Cherry");
}
fw::PicturePtr sunset()
{
    return Kept("sunset");
}
fw::PicturePtr White()
{
    return Kept("White");
}
fw::PicturePtr Apple2c()
{
    return Kept("Apple2c");
}
fw::PicturePtr beach1C()
{
    return Kept("beach1C");
}
fw::PicturePtr Beach22c()
{
    return Kept("Beach22c");
}
fw::PicturePtr Beach3c()
{
    return Kept("Beach3c");
}
fw::PicturePtr Beach4c()
{
    return Kept("Beach4c");
}
fw::PicturePtr Beach5c()
{
    return Kept("Beach5c");
}
fw::PicturePtr bluec()
{
    return Kept("bluec");
}
fw::PicturePtr Bluffc()
{
    return Kept("Bluffc");
}
fw::PicturePtr BreakersC()
{
    return Kept("BreakersC");
}
fw::PicturePtr Dune3c()
{
    return Kept("Dune3c");
}
fw::PicturePtr FireC()
{
    return Kept("FireC");
}
fw::PicturePtr Grayc()
{
    return Kept("Grayc");
}
fw::PicturePtr Whitec()
{
    return Kept("Whitec");
}
fw::PicturePtr BrindlewayNitec()
{
    return Kept("BrindlewayNitec");
}
fw::PicturePtr Plasmac()
{
    return Kept("Plasmac");
}
fw::PicturePtr Cherryc()
{
    return Kept("Cherryc");
}
fw::PicturePtr sunsetc()
{
    return Kept("sunsetc");
}
fw::PicturePtr radOn()
{
    return Kept("radOn");
}
fw::PicturePtr radOff()
{
    return Kept("radOff");
}
fw::PicturePtr Bluff_med()
{
    return Kept("Bluff_med");
}
fw::PicturePtr lighthouseTerms2()
{
    return Kept("lighthouseTerms2");
}
fw::PicturePtr Terminology()
{
    return Kept("Terminology");
}
fw::PicturePtr vocabulary()
{
    return Kept("vocabulary");
}
fw::PicturePtr ZelSplash()
{
    return Kept("ZelSplash");
}
// The name differs from its file, About-Zel1.jpg: the table, not the accessor's name, decides
// which file is read.
fw::PicturePtr AboutZel()
{
    return Kept("AboutZel");
}
