/*
 * Builds each Help address by appending a path to kMakerSite, and hands it to fw::ShowURL to open.
 */
#include "desktop/help_addresses.h"

#include "framework/web.h"

namespace desktop {

QString MakerHomePage()
{
    return QString::fromLatin1(kMakerSite);
}

QString UserGuideAddress()
{
    // MakerHomePage ends without a slash, so the path's leading slash joins the two parts.
    return MakerHomePage() + QStringLiteral("/UserGuide.pdf");
}

QString InstructionVideosAddress()
{
    return MakerHomePage() + QStringLiteral("/video1");
}

void OpenMakerHomePage()
{
    fw::ShowURL(MakerHomePage());
}

void OpenUserGuide()
{
    fw::ShowURL(UserGuideAddress());
}

void OpenInstructionVideos()
{
    fw::ShowURL(InstructionVideosAddress());
}

} // namespace desktop
