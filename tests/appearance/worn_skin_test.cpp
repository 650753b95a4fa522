// A window's skin changes only through Wear, which puts the whole skin on
// once for each change and never for a text that names no skin.
#include "appearance/worn_skin.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using appearance::FindSkin;
using appearance::Skin;
using appearance::WornSkin;

struct WearStep {
    const char* name; // the text handed to Wear
    bool changed;     // what Wear answers
    const char* worn; // the skin worn after it, nullptr for none
};

struct WearCase {
    const char* what;
    std::vector<WearStep> steps;
};

TEST(WornSkin, PutsOnEachNewSkinOnceAndNothingForTextsNamingNone)
{
    const WearCase cases[] = {
        {"a first skin", {{"Apple", true, "Apple"}}},
        {"no skin before any", {{"", false, nullptr}, {"Available Skins", false, nullptr}}},
        {"another skin after it", {{"Apple", true, "Apple"}, {"Fire", true, "Fire"}}},
        {"the same skin again, in other letters", {{"Fire", true, "Fire"}, {"fire", false, "Fire"}}},
        {"a text naming none keeps the skin",
         {{"Brindleway 2", true, "Brindleway 2"}, {"Brindleway", false, "Brindleway 2"}, {"", false, "Brindleway 2"}}},
        {"back to the first", {{"White", true, "White"}, {"Fire", true, "Fire"}, {"White", true, "White"}}},
    };
    for (const WearCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<const Skin*> putOn;
        const WornSkin* self = nullptr;
        WornSkin skin([&](const Skin& s) {
            putOn.push_back(&s);
            // What is put on reads the new skin as the worn one.
            EXPECT_EQ(self->Worn(), &s);
        });
        self = &skin;
        std::vector<const Skin*> expected;
        for (const WearStep& step : c.steps) {
            SCOPED_TRACE(step.name);
            EXPECT_EQ(skin.Wear(QString::fromLatin1(step.name)), step.changed);
            const Skin* worn = step.worn ? FindSkin(QString::fromLatin1(step.worn)) : nullptr;
            EXPECT_EQ(skin.Worn(), worn);
            if (step.changed)
                expected.push_back(worn);
        }
        EXPECT_EQ(putOn, expected);
    }
}

} // namespace
