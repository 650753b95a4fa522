/*
 * Swaps in a different named skin and hands it to the window's PutOn.
 */
#include "appearance/worn_skin.h"

namespace appearance {

bool WornSkin::Wear(const QString& name)
{
    const Skin* skin = FindSkin(name);
    if (!skin || skin == worn_)
        return false;
    worn_ = skin;
    putOn_(*skin);
    return true;
}

} // namespace appearance
