/*
 * Synthesizes the start-up chime as 16-bit mono samples at kChimeSampleRate. Each note is added
 * into one shared buffer from its start to the buffer's end. The finished mix is then scaled,
 * faded and rounded to int16.
 */
#include "chime.h"

#include <algorithm>
#include <cmath>

namespace artwork {

std::vector<std::int16_t> StartUpChime()
{
    constexpr double kPi = 3.14159265358979;
    constexpr double kSeconds = 2.6;
    struct Note {
        double start;     // seconds
        double frequency; // Hz
    };
    // E5, G#5, B5, then E6 over them.
    const Note notes[] = {{0.0, 659.26}, {0.18, 830.61}, {0.36, 987.77}, {0.62, 1318.51}};
    // 2.6 s at 22050 Hz is 57330 samples. The note at 0.18 s starts at sample 3969 and, like every
    // note, rings on to the end of the buffer.
    const int count = static_cast<int>(kSeconds * kChimeSampleRate);
    std::vector<double> mix(static_cast<size_t>(count), 0.0);
    for (const Note& note : notes) {
        const int first = static_cast<int>(note.start * kChimeSampleRate);
        for (int i = first; i < count; ++i) {
            const double t = double(i - first) / kChimeSampleRate;
            // A linear rise over 8 ms, about 176 samples, keeps each onset from clicking. After
            // that, exp(-2.4t) leaves about 9% of the level one second in.
            const double attack = std::min(1.0, t / 0.008);
            const double envelope = attack * std::exp(-t * 2.4);
            // A bell-like tone: the fundamental and two soft partials.
            const double tone = std::sin(2 * kPi * note.frequency * t) +
                0.35 * std::sin(2 * kPi * note.frequency * 2.01 * t) * std::exp(-t * 3) +
                0.15 * std::sin(2 * kPi * note.frequency * 3.02 * t) * std::exp(-t * 5);
            mix[static_cast<size_t>(i)] += tone * envelope;
        }
    }
    const double peak = std::max(
        1e-9, *std::max_element(mix.begin(), mix.end(), [](double a, double b) { return std::abs(a) < std::abs(b); }));
    const double scale = 0.7 * 32767 / std::abs(peak);
    std::vector<std::int16_t> samples(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // A short fade at the very end, so the sound stops without a click.
        const double fade = std::min(1.0, double(count - i) / (0.05 * kChimeSampleRate));
        samples[static_cast<size_t>(i)] =
            static_cast<std::int16_t>(std::lround(mix[static_cast<size_t>(i)] * scale * fade));
    }
    return samples;
}

} // namespace artwork
