#include "recipes.h"

#include "legibility.h"
#include "scenes.h"
#include "title_art.h"

namespace artwork {
namespace {

// Skin windows are drawn at the largest window they cover; cards at the
// question card's size; the rest at the size of the place that shows them.
const QSize kWindow(1280, 800);
const QSize kCard(808, 542);

// The option letters and texts on a card are black in every skin.
const QColor kLightFrame(255, 255, 255, 130);
const QColor kDarkFrame(0, 0, 0, 70);

BeachLook AfternoonBeach()
{
    BeachLook look;
    look.skyTop = QColor(20, 50, 110);
    look.skyHorizon = QColor(120, 170, 210);
    look.seaFar = QColor(30, 90, 140);
    look.seaNear = QColor(15, 60, 100);
    look.sandLight = QColor(176, 146, 104);
    look.sandDark = QColor(120, 96, 66);
    // A low sun of deep orange: its colour outlasts the toning for white labels.
    look.sun = QColor(255, 120, 40);
    look.sunX = 0.8;
    look.sunY = 0.36;
    // Clouds of the sky's own blue: white ones would turn a muddy grey in
    // the toning for white labels.
    look.cloud = QColor(160, 195, 255, 70);
    return look;
}

BeachLook TwilightBeach()
{
    BeachLook look;
    look.skyTop = QColor(10, 20, 50);
    look.skyHorizon = QColor(70, 90, 140);
    look.seaFar = QColor(34, 54, 96);
    look.seaNear = QColor(10, 24, 50);
    look.sandLight = QColor(112, 98, 92);
    look.sandDark = QColor(64, 56, 58);
    // A cold moon: a warm white would turn olive in the toning for white
    // labels; its halo is of the same blue light, not a grey veil.
    look.sun = QColor(220, 230, 255);
    look.moon = true;
    look.sunX = 0.86;
    look.sunY = 0.1;
    look.sunRadius = 0.03;
    look.stars = 220;
    look.clouds = 2;
    look.cloud = QColor(120, 130, 170, 70);
    return look;
}

BeachLook TropicalBeach()
{
    BeachLook look;
    look.skyTop = QColor(0, 62, 112);
    look.skyHorizon = QColor(60, 160, 186);
    look.seaFar = QColor(0, 124, 146);
    look.seaNear = QColor(0, 74, 104);
    look.sandLight = QColor(180, 150, 104);
    look.sandDark = QColor(120, 92, 64);
    // Only the sun's glow, from above the right edge, and a clear sky: a
    // white disc would turn grey and a warm glow brown in the toning for
    // white labels, so the light is the sea's own cyan.
    look.sun = QColor(200, 240, 255);
    look.disc = false;
    look.sunX = 0.93;
    look.sunY = 0.33;
    look.sunRadius = 0.035;
    look.clouds = 0;
    look.palm = true;
    return look;
}

BeachLook MorningBeach()
{
    BeachLook look;
    look.skyTop = QColor(150, 200, 240);
    look.skyHorizon = QColor(232, 242, 250);
    look.seaFar = QColor(130, 206, 222);
    look.seaNear = QColor(96, 184, 204);
    look.sandLight = QColor(252, 238, 204);
    look.sandDark = QColor(226, 206, 162);
    look.sun = QColor(255, 255, 232);
    look.clouds = 5;
    look.cloud = QColor(255, 255, 255, 210);
    look.sunX = 0.3;
    return look;
}

BeachLook StormBeach()
{
    // A storm in colour, dark by design: slate clouds, a green-teal sea, wet
    // brown sand and a break of cold light behind the clouds (no disc).
    BeachLook look;
    look.skyTop = QColor(26, 34, 58);
    look.skyHorizon = QColor(66, 92, 118);
    look.seaFar = QColor(22, 82, 94);
    look.seaNear = QColor(8, 44, 58);
    look.sandLight = QColor(136, 112, 80);
    look.sandDark = QColor(88, 70, 52);
    look.sun = QColor(190, 220, 255);
    look.disc = false;
    look.sunRadius = 0.04;
    look.clouds = 10;
    look.cloud = QColor(36, 44, 70, 200);
    return look;
}

// A card: the skin's scene made pale and clean, a thin frame round it.
std::function<void(QImage&)> Card(std::function<void(QImage&)> scene)
{
    return [scene = std::move(scene)](QImage& image) {
        scene(image);
        LightCard(image);
        CardWash(image, Qt::transparent, kDarkFrame);
    };
}

// A skin's window picture, toned as a whole for the ink of its labels.
std::function<void(QImage&)> WhiteLabels(std::function<void(QImage&)> scene)
{
    return [scene = std::move(scene)](QImage& image) {
        scene(image);
        ToneFor(image, Ink::kWhite);
    };
}

std::function<void(QImage&)> BlackLabels(std::function<void(QImage&)> scene)
{
    return [scene = std::move(scene)](QImage& image) {
        scene(image);
        ToneFor(image, Ink::kBlack);
    };
}

std::function<void(QImage&)> BeachScene(BeachLook look, unsigned seed)
{
    return [look, seed](QImage& image) { Beach(image, look, seed); };
}

} // namespace

const std::vector<Recipe>& Recipes()
{
    static const std::vector<Recipe> recipes = [] {
        std::vector<Recipe> r;
        auto add = [&r](const char* file, QSize size, std::function<void(QImage&)> draw) {
            r.push_back({QString::fromLatin1(file), size, std::move(draw)});
        };
        const auto orchard = [](QImage& i) { Orchard(i, 11); };
        const auto beach1 = BeachScene(AfternoonBeach(), 21);
        const auto beach2 = BeachScene(TwilightBeach(), 22);
        const auto beach3 = BeachScene(TropicalBeach(), 23);
        const auto beach4 = BeachScene(MorningBeach(), 24);
        const auto beach5 = BeachScene(StormBeach(), 25);
        const auto linen = [](QImage& i) { BlueLinen(i, 31); };
        const auto bluff = [](QImage& i) { Bluff(i, 41); };
        const auto breakers = [](QImage& i) {
            BreakersSea(i, 51);
            BreakersShore(i, 52);
        };
        const auto dune = [](QImage& i) { Dunes(i, true, 62); };
        const auto fire = [](QImage& i) { Fire(i, 71); };
        const auto gray = [](QImage& i) { Gray(i, 81); };
        const auto night = [](QImage& i) { NightWay(i, 91); };
        const auto plasma = [](QImage& i) { Plasma(i, 101); };
        const auto cherry = [](QImage& i) { CherryWood(i, 111); };
        const auto sunset = [](QImage& i) { Sunset(i, 121); };
        const auto white = [](QImage& i) { WhitePaper(i, 131); };

        add("Apple2", kWindow, BlackLabels(orchard));
        add("beach1.jpg", kWindow, WhiteLabels(beach1));
        add("Beach22.jpg", kWindow, WhiteLabels(beach2));
        add("Beach3.jpg", kWindow, WhiteLabels(beach3));
        add("Beach4.jpg", kWindow, BlackLabels(beach4));
        add("Beach5.jpg", kWindow, WhiteLabels(beach5));
        // Also the registry exam's backdrop, unstretched, under white captions.
        add("back1.jpg", kWindow, WhiteLabels(linen));
        add("Bluff.jpg", kWindow, WhiteLabels(bluff));
        // Its labels are mixed: the sea and sky under the white ones (the
        // status bar's answered mark over the inlet), the beach, the
        // bank and the white water under the rest, drawn after the toning.
        add("breakers", kWindow, [](QImage& i) {
            BreakersSea(i, 51);
            ToneFor(i, Ink::kWhite);
            BreakersShore(i, 52);
        });
        add("Dune2.jpg", kWindow, BlackLabels([](QImage& i) { Dunes(i, false, 61); }));
        add("Dune3.jpg", kWindow, BlackLabels(dune));
        add("Fire.jpg", kWindow, WhiteLabels(fire));
        add("Gray.jpg", kWindow, WhiteLabels(gray));
        add("Brindleway11.jpg", kWindow, BlackLabels([](QImage& i) { Brindle(i, true, 141); }));
        add("Brindleway13.jpg", kWindow, BlackLabels([](QImage& i) { Brindle(i, false, 143); }));
        add("BrindlewayNite.jpg", kWindow, WhiteLabels(night));
        add("Plasma.jpg", kWindow, WhiteLabels(plasma));
        add("Cherry.jpg", kWindow, WhiteLabels(cherry));
        add("sunset", kWindow, WhiteLabels(sunset));
        add("White.jpg", kWindow, BlackLabels(white));

        add("Apple2c.jpg", kCard, Card(orchard));
        add("beach1C.jpg", kCard, Card(beach1));
        add("Beach22c.jpg", kCard, Card(beach2));
        add("Beach3c.jpg", kCard, Card(beach3));
        add("Beach4c.jpg", kCard, Card(beach4));
        add("Beach5c.jpg", kCard, Card(beach5));
        add("bluec.jpg", kCard, Card(linen));
        add("Bluffc.jpg", kCard, Card(bluff));
        // The card keeps the sea and the beach only: the sky's band would
        // show as strips between the options.
        add("BreakersC", kCard, Card([breakers](QImage& i) {
            QImage whole(i.width(), static_cast<int>(i.height() / 0.68), i.format());
            whole.fill(Qt::white);
            breakers(whole);
            i = whole.copy(0, whole.height() - i.height(), i.width(), i.height());
        }));
        add("Dune3c.jpg", kCard, Card(dune));
        add("FireC", kCard, Card(fire));
        add("Grayc.jpg", kCard, Card(gray));
        add("Whitec.jpg", kCard, Card(white));
        add("BrindlewayNitec.jpg", kCard, Card(night));
        add("Plasmac.jpg", kCard, Card(plasma));
        add("Cherryc.jpg", kCard, Card(cherry));
        add("sunsetc.jpg", kCard, Card(sunset));

        add("radOn.jpg", QSize(22, 21), [](QImage& i) { OptionButton(i, true); });
        add("radOff.jpg", QSize(22, 21), [](QImage& i) { OptionButton(i, false); });
        add("Bluff_med.jpg", QSize(700, 470), [bluff](QImage& i) {
            bluff(i);
            CardWash(i, QColor(255, 255, 255, 60), kLightFrame);
        });
        add("lighthouseTerms2.jpg", QSize(241, 430), [](QImage& i) { Lighthouse(i, 151); });
        add("Terminology.jpg", QSize(271, 83), [](QImage& i) { Banner(i, QStringLiteral("Terminology"), 161); });
        add("vocabulary.jpg", QSize(173, 54), [](QImage& i) { Banner(i, QStringLiteral("Vocabulary"), 171); });
        add("ZelSplash1.jpg", QSize(848, 574), SplashPicture);
        add("About-Zel1.jpg", QSize(321, 231), AboutPicture);
        return r;
    }();
    return recipes;
}

} // namespace artwork
