#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <vector>

namespace spelling {

// A text encoding the dictionary files can be written in. Strings stay
// QString; an encoding decides which characters survive a conversion and
// how the bytes of a file turn into text.
class TextEncoding {
public:
    virtual ~TextEncoding() = default;
    // The IANA name the dictionary's encoding item gives.
    virtual QString internetName() const = 0;
    virtual QString decode(QByteArrayView bytes) const = 0;
    // Characters the encoding cannot hold are written as '?'.
    virtual QByteArray encode(QStringView text) const = 0;
    // The text as it reads after a round trip through the encoding: every
    // UTF-16 unit it cannot hold becomes one '?', so offsets keep their meaning.
    // A text that needs no change comes back shared, without a copy.
    virtual QString convert(const QString& text) const = 0;
};

const TextEncoding& MacRomanEncoding();
const TextEncoding& Utf8Encoding();

// The encodings the program knows, in a fixed order.
const std::vector<const TextEncoding*>& KnownEncodings();

// ConvertEncoding with "no encoding yet" meaning "leave the text alone".
QString ConvertEncoding(const QString& text, const TextEncoding* encoding);

} // namespace spelling
