/*
 * Implements two encodings behind the TextEncoding interface. Each is built once as a
 * function-local static and handed out by reference. Mac Roman decodes byte by byte through the
 * upper-half table, and encodes through a sorted reverse table searched by binary search. UTF-8
 * relies on Qt's conversions and replaces only unpaired surrogate halves. Both convert functions
 * start from the input, which Qt shares until the first write, and overwrite each unit they cannot
 * hold with one '?', so the length never changes.
 */
#include "spelling/core/text_encoding.h"

#include "spelling/core/mac_roman_table.h"

#include <algorithm>

namespace spelling {

namespace {

// The replacement for any unit an encoding cannot hold; as a byte it is the ASCII '?'.
constexpr char16_t kUnheld = u'?';

class MacRoman final : public TextEncoding {
public:
    // Sorting by unit lets holds and byteFor find a unit by binary search instead of scanning all
    // 128 pairs.
    MacRoman()
    {
        // Reverse map for the 128 upper codes; everything else is absent.
        for (int i = 0; i < 128; ++i)
            reverse_.push_back({kMacRomanUpperHalf[i], static_cast<unsigned char>(128 + i)});
        std::sort(reverse_.begin(), reverse_.end());
    }

    QString internetName() const override { return QStringLiteral("macintosh"); }

    QString decode(QByteArrayView bytes) const override
    {
        // Every byte yields exactly one UTF-16 unit, so the string is sized to the byte count and
        // each slot is written in the loop.
        QString text(bytes.size(), Qt::Uninitialized);
        char16_t* out = reinterpret_cast<char16_t*>(text.data());
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            const auto b = static_cast<unsigned char>(bytes[i]);
            // For example, byte 65 stays 'A', while byte 200 reads table entry 72.
            out[i] = b < 128 ? char16_t(b) : kMacRomanUpperHalf[b - 128];
        }
        return text;
    }

    QByteArray encode(QStringView text) const override
    {
        QByteArray bytes(text.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i)
            bytes[i] = static_cast<char>(byteFor(text[i].unicode()));
        return bytes;
    }

    QString convert(const QString& text) const override
    {
        QString out = text;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t unit = text[i].unicode();
            // ASCII units always survive; a unit above 127 survives only if some upper-half code
            // maps to it.
            if (unit >= 128 && !holds(unit))
                out[i] = QChar(kUnheld);
        }
        return out;
    }

private:
    // Ordered by unit alone, so a probe with byte 0 lands on the pair for that unit.
    struct Pair {
        char16_t unit;
        unsigned char byte;
        bool operator<(const Pair& o) const { return unit < o.unit; }
    };

    bool holds(char16_t unit) const
    {
        auto it = std::lower_bound(reverse_.begin(), reverse_.end(), Pair{unit, 0});
        return it != reverse_.end() && it->unit == unit;
    }

    unsigned char byteFor(char16_t unit) const
    {
        // ASCII is its own byte, and the reverse table holds only the upper half, so no search is
        // needed.
        if (unit < 128)
            return static_cast<unsigned char>(unit);
        auto it = std::lower_bound(reverse_.begin(), reverse_.end(), Pair{unit, 0});
        return it != reverse_.end() && it->unit == unit ? it->byte : static_cast<unsigned char>(kUnheld);
    }

    std::vector<Pair> reverse_;
};

class Utf8 final : public TextEncoding {
public:
    QString internetName() const override { return QStringLiteral("UTF-8"); }

    QString decode(QByteArrayView bytes) const override { return QString::fromUtf8(bytes); }

    // Running convert first turns lone surrogate halves into '?' before toUtf8 sees them.
    QByteArray encode(QStringView text) const override { return convert(text.toString()).toUtf8(); }

    // UTF-8 holds every character; only a lone surrogate half has no form.
    QString convert(const QString& text) const override
    {
        QString out = text;
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t unit = text[i].unicode();
            if (!QChar::isSurrogate(unit))
                continue;
            if (QChar::isHighSurrogate(unit) && i + 1 < n && text[i + 1].isLowSurrogate())
                ++i;
            else
                out[i] = QChar(kUnheld);
        }
        return out;
    }
};

} // namespace

const TextEncoding& MacRomanEncoding()
{
    // Built on the first call, with C++11 guaranteeing one-time initialisation, so the reverse
    // table is sorted only once.
    static const MacRoman encoding;
    return encoding;
}

const TextEncoding& Utf8Encoding()
{
    static const Utf8 encoding;
    return encoding;
}

const std::vector<const TextEncoding*>& KnownEncodings()
{
    // Mac Roman comes first, then UTF-8; the pointers refer to the statics and stay valid for the
    // whole run.
    static const std::vector<const TextEncoding*> list{&MacRomanEncoding(), &Utf8Encoding()};
    return list;
}

QString ConvertEncoding(const QString& text, const TextEncoding* encoding)
{
    return encoding ? encoding->convert(text) : text;
}

} // namespace spelling
