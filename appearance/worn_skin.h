#pragma once
// The one skin a window wears. Everything the window draws from a skin (its
// picture, its backdrop, its card, its labels' colours) reads the skin held
// here, and Wear, the only way to change it, hands the new skin to the
// window to put on as a whole: a caption's colour is chosen for the picture
// behind it, so the two cannot be changed apart.
#include "appearance/skin_table.h"

#include <QString>
#include <functional>
#include <utility>

namespace appearance {

class WornSkin {
public:
    // Puts every part of the skin on the window.
    using PutOn = std::function<void(const Skin&)>;

    explicit WornSkin(PutOn putOn) : putOn_(std::move(putOn)) {}

    // Takes the skin the text names and puts it on. A text naming no skin, or
    // the skin already worn, changes nothing; false then.
    bool Wear(const QString& name);

    // The skin worn, or nullptr before a skin is worn.
    const Skin* Worn() const { return worn_; }

private:
    PutOn putOn_;
    const Skin* worn_ = nullptr;
};

} // namespace appearance
