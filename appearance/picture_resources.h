#pragma once
#include "framework/pictures.h"

// The program's resource pictures, one accessor per picture. Each reads its
// file from the resources folder the first time it succeeds and then returns
// that same object for the rest of the run (callers compare pictures as
// objects). While the file is missing or unreadable it returns nullptr and
// tries again on the next call.

// Window pictures of the skins.
fw::PicturePtr Apple2();
fw::PicturePtr beach1();
fw::PicturePtr Beach22();
fw::PicturePtr Beach3();
fw::PicturePtr Beach4();
fw::PicturePtr Beach5();
fw::PicturePtr back1();
fw::PicturePtr Bluff();
fw::PicturePtr breakers();
fw::PicturePtr Dune2();
fw::PicturePtr Dune3();
fw::PicturePtr Fire();
fw::PicturePtr Gray();
fw::PicturePtr Brindleway11();
fw::PicturePtr Brindleway13();
fw::PicturePtr BrindlewayNite();
fw::PicturePtr Plasma();
fw::PicturePtr Cherry();
fw::PicturePtr sunset();
fw::PicturePtr White();

// Question-card pictures of the skins.
fw::PicturePtr Apple2c();
fw::PicturePtr beach1C();
fw::PicturePtr Beach22c();
fw::PicturePtr Beach3c();
fw::PicturePtr Beach4c();
fw::PicturePtr Beach5c();
fw::PicturePtr bluec();
fw::PicturePtr Bluffc();
fw::PicturePtr BreakersC();
fw::PicturePtr Dune3c();
fw::PicturePtr FireC();
fw::PicturePtr Grayc();
fw::PicturePtr Whitec();
fw::PicturePtr BrindlewayNitec();
fw::PicturePtr Plasmac();
fw::PicturePtr Cherryc();
fw::PicturePtr sunsetc();

// Drawn option buttons (on, off), backdrops, title pictures, the start-up and About pictures.
fw::PicturePtr radOn();
fw::PicturePtr radOff();
fw::PicturePtr Bluff_med();
fw::PicturePtr lighthouseTerms2();
fw::PicturePtr Terminology();
fw::PicturePtr vocabulary();
fw::PicturePtr ZelSplash();
fw::PicturePtr AboutZel();

namespace appearance {
// Empties every kept picture, so the next call reads its file again (tests).
void ForgetPictures();
} // namespace appearance
