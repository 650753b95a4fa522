/*
 * Builds a mono 16-bit AIFF file in memory and can write it to disk. AiffBytes lays out the FORM
 * header, then the COMM chunk, then the SSND chunk, writing every number big-endian through PutU16
 * and PutU32 and the sample rate through PutExtended. WriteAiff replaces any existing file and
 * succeeds only when every byte is written.
 */
#include "aiff.h"

#include <QFile>
#include <cmath>

namespace artwork {
namespace {

void PutU16(QByteArray& out, std::uint16_t v)
{
    out.append(static_cast<char>(v >> 8));
    out.append(static_cast<char>(v & 0xFF));
}

void PutU32(QByteArray& out, std::uint32_t v)
{
    PutU16(out, static_cast<std::uint16_t>(v >> 16));
    PutU16(out, static_cast<std::uint16_t>(v & 0xFFFF));
}

// The sample rate as an 80-bit IEEE extended number, as AIFF stores it.
void PutExtended(QByteArray& out, int rate)
{
    int exponent = 0;
    // Finds the highest set bit: for 22050, 16384 fits and 32768 does not, so exponent is 14 and
    // the stored exponent is 16397.
    while ((1u << (exponent + 1)) <= static_cast<unsigned>(rate))
        ++exponent;
    PutU16(out, static_cast<std::uint16_t>(16383 + exponent));
    // Shifting that top bit up to bit 63 gives the explicit leading one that the extended format
    // keeps.
    const std::uint64_t mantissa = static_cast<std::uint64_t>(rate) << (63 - exponent);
    PutU32(out, static_cast<std::uint32_t>(mantissa >> 32));
    PutU32(out, static_cast<std::uint32_t>(mantissa & 0xFFFFFFFFu));
}

} // namespace

QByteArray AiffBytes(const std::vector<std::int16_t>& samples, int sampleRate)
{
    const auto frames = static_cast<std::uint32_t>(samples.size());
    const std::uint32_t soundBytes = frames * 2;
    QByteArray out;
    out.append("FORM");
    // For 1000 samples this is 4 for "AIFF", 26 for COMM, and 8 + 8 + 2000 for SSND, so 2046.
    PutU32(out, 4 + (8 + 18) + (8 + 8 + soundBytes));
    out.append("AIFF");
    out.append("COMM");
    PutU32(out, 18);
    PutU16(out, 1); // channels
    PutU32(out, frames);
    PutU16(out, 16); // bits per sample
    PutExtended(out, sampleRate);
    out.append("SSND");
    PutU32(out, 8 + soundBytes);
    PutU32(out, 0); // offset
    PutU32(out, 0); // block size
    for (std::int16_t s : samples)
        PutU16(out, static_cast<std::uint16_t>(s));
    return out;
}

bool WriteAiff(const QString& path, const std::vector<std::int16_t>& samples, int sampleRate)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = AiffBytes(samples, sampleRate);
    return file.write(bytes) == bytes.size();
}

} // namespace artwork
