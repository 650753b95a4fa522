#pragma once

namespace appearance {

// The program's own pictures: each picture's name and the file in the
// resources folder that holds it. Names are exact, capitals included; the
// five without an extension hold JPEG data all the same.
struct PictureFile {
    const char* picture;
    const char* file;
};

inline constexpr PictureFile kPictureFiles[] = {
    // Window pictures of the skins.
    {"Apple2", "Apple2"},
    {"beach1", "beach1.jpg"},
    {"Beach22", "Beach22.jpg"},
    {"Beach3", "Beach3.jpg"},
    {"Beach4", "Beach4.jpg"},
    {"Beach5", "Beach5.jpg"},
    {"back1", "back1.jpg"},
    {"Bluff", "Bluff.jpg"},
    {"breakers", "breakers"},
    {"Dune2", "Dune2.jpg"},
    {"Dune3", "Dune3.jpg"},
    {"Fire", "Fire.jpg"},
    {"Gray", "Gray.jpg"},
    {"Brindleway11", "Brindleway11.jpg"},
    {"Brindleway13", "Brindleway13.jpg"},
    {"BrindlewayNite", "BrindlewayNite.jpg"},
    {"Plasma", "Plasma.jpg"},
    {"Cherry", "Cherry.jpg"},
    {"sunset", "sunset"},
    {"White", "White.jpg"},
    // Question-card pictures of the skins.
    {"Apple2c", "Apple2c.jpg"},
    {"beach1C", "beach1C.jpg"},
    {"Beach22c", "Beach22c.jpg"},
    {"Beach3c", "Beach3c.jpg"},
    {"Beach4c", "Beach4c.jpg"},
    {"Beach5c", "Beach5c.jpg"},
    {"bluec", "bluec.jpg"},
    {"Bluffc", "Bluffc.jpg"},
    {"BreakersC", "BreakersC"},
    {"Dune3c", "Dune3c.jpg"},
    {"FireC", "FireC"},
    {"Grayc", "Grayc.jpg"},
    {"Whitec", "Whitec.jpg"},
    {"BrindlewayNitec", "BrindlewayNitec.jpg"},
    {"Plasmac", "Plasmac.jpg"},
    {"Cherryc", "Cherryc.jpg"},
    {"sunsetc", "sunsetc.jpg"},
    // Option buttons, backdrops and title pictures.
    {"radOn", "radOn.jpg"},
    {"radOff", "radOff.jpg"},
    {"Bluff_med", "Bluff_med.jpg"},
    {"lighthouseTerms2", "lighthouseTerms2.jpg"},
    {"Terminology", "Terminology.jpg"},
    {"vocabulary", "vocabulary.jpg"},
    {"ZelSplash", "ZelSplash1.jpg"},
    {"AboutZel", "About-Zel1.jpg"},
};

inline constexpr int kPictureCount = static_cast<int>(sizeof(kPictureFiles) / sizeof(kPictureFiles[0]));

} // namespace appearance
