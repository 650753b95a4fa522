#pragma once
#include <QString>

// The maker's web site, which the Help menus of both bars open.
namespace desktop {

// Every Help address is on this host.
inline constexpr const char* kMakerSite = "https://zeltmark.example.org";

// The site's home page (no path).
QString MakerHomePage();
// The user guide document: "/UserGuide.pdf".
QString UserGuideAddress();
// The instruction-video page: "/video1".
QString InstructionVideosAddress();

// Open those addresses in the user's browser; nothing comes back and
// nothing is reported.
void OpenMakerHomePage();
void OpenUserGuide();
void OpenInstructionVideos();

} // namespace desktop
