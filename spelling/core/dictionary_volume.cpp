/*
 * Parses and writes the volume layout the header describes. fromBytes takes the bytes, walks them
 * with a bounds-checked Cursor, and keeps each item's decoded name with its data's offset and
 * size. itemData and child therefore return views into the volume's own buffer, which last only as
 * long as the volume does. WriteVolume emits the same layout.
 */
#include "spelling/core/dictionary_volume.h"

#include <QFile>
#include <QtEndian>
#include <atomic>
#include <cstring>

namespace spelling {

namespace {

// The magic without its terminating NUL: 8 bytes for "ZMSPVOL1".
constexpr qsizetype kMagicSize = sizeof(kVolumeMagic) - 1;

// Reads the file's fields one after another, refusing to step past its end.
class Cursor {
public:
    explicit Cursor(const QByteArray& bytes) : bytes_(bytes) {}

    bool readU32(quint32& value)
    {
        if (remaining() < 4)
            return false;
        value = qFromLittleEndian<quint32>(bytes_.constData() + pos_);
        pos_ += 4;
        return true;
    }

    // Compared in 64 bits, so no 32-bit length can overflow the test; start receives the field's
    // offset.
    bool skip(quint32 length, qsizetype& start)
    {
        if (static_cast<quint64>(length) > static_cast<quint64>(remaining()))
            return false;
        start = pos_;
        pos_ += length;
        return true;
    }

    qsizetype remaining() const { return bytes_.size() - pos_; }
    void advance(qsizetype n) { pos_ += n; }

private:
    const QByteArray& bytes_;
    qsizetype pos_ = 0;
};

void appendU32(QByteArray& out, quint32 value)
{
    char raw[4];
    qToLittleEndian<quint32>(value, raw);
    out.append(raw, 4);
}

// Starts at 1, so no opened volume keeps the default serial 0; atomic, so concurrent opens still
// get distinct serials.
std::atomic<quint64> gNextSerial{1};

} // namespace

std::unique_ptr<DictionaryVolume> DictionaryVolume::open(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return fromBytes(file.readAll());
}

std::unique_ptr<DictionaryVolume> DictionaryVolume::fromBytes(QByteArray bytes)
{
    if (bytes.size() < kMagicSize || std::memcmp(bytes.constData(), kVolumeMagic, kMagicSize) != 0)
        return nullptr;

    std::unique_ptr<DictionaryVolume> volume(new DictionaryVolume);
    volume->bytes_ = std::move(bytes);
    Cursor cursor(volume->bytes_);
    cursor.advance(kMagicSize);

    quint32 count = 0;
    if (!cursor.readU32(count))
        return nullptr;
    // Each item needs at least its two lengths, so a count the file cannot
    // hold is refused before anything is reserved for it.
    if (static_cast<quint64>(count) * 8 > static_cast<quint64>(cursor.remaining()))
        return nullptr;
    // By here a count of 1,000 has been checked against 8,000 remaining bytes: a 12-byte file,
    // magic plus count only, has already returned null.
    volume->items_.reserve(count);

    for (quint32 i = 0; i < count; ++i) {
        quint32 nameSize = 0, dataSize = 0;
        qsizetype nameAt = 0, dataAt = 0;
        if (!cursor.readU32(nameSize) || !cursor.skip(nameSize, nameAt))
            return nullptr;
        if (!cursor.readU32(dataSize) || !cursor.skip(dataSize, dataAt))
            return nullptr;
        // Only the name is copied out; the data is reached later through its offset into bytes_.
        volume->items_.push_back({QString::fromUtf8(volume->bytes_.constData() + nameAt, nameSize), dataAt, dataSize});
    }
    // Any bytes after the last item refuse the whole file.
    if (cursor.remaining() != 0)
        return nullptr;

    volume->serial_ = gNextSerial++;
    return volume;
}

QByteArrayView DictionaryVolume::itemData(int index) const
{
    // No bounds check: index must lie in [0, count()).
    const Item& item = items_[index];
    return QByteArrayView(bytes_.constData() + item.offset, item.size);
}

std::optional<QByteArrayView> DictionaryVolume::child(const QString& name) const
{
    for (int i = 0; i < count(); ++i) {
        if (items_[i].name == name)
            return itemData(i);
    }
    return std::nullopt;
}

QByteArray WriteVolume(const std::vector<VolumeItem>& items)
{
    QByteArray out(kVolumeMagic, kMagicSize);
    appendU32(out, static_cast<quint32>(items.size()));
    for (const VolumeItem& item : items) {
        const QByteArray name = item.name.toUtf8();
        // Each length is cast to 32 bits before its field; items keep their vector order, so child
        // finds the first of any duplicate names.
        appendU32(out, static_cast<quint32>(name.size()));
        out.append(name);
        appendU32(out, static_cast<quint32>(item.data.size()));
        out.append(item.data);
    }
    return out;
}

} // namespace spelling
