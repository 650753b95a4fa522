#pragma once
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace artwork {

// A mono 16-bit AIFF file: FORM/AIFF with a COMM and an SSND chunk, big-endian.
QByteArray AiffBytes(const std::vector<std::int16_t>& samples, int sampleRate);
bool WriteAiff(const QString& path, const std::vector<std::int16_t>& samples, int sampleRate);

} // namespace artwork
