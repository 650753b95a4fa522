#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace spelling {

// A read-only single-file volume of named text items, the form the spelling
// dictionary ships in. Layout (all integers little-endian, unsigned 32-bit):
//   magic "ZMSPVOL1", item count, then per item:
//   name length, name (UTF-8), data length, data.
// Every length is checked against the file: a file that is short, long,
// or not of this layout does not open.
class DictionaryVolume {
public:
    // Null when the file is missing, unreadable or not a volume.
    static std::unique_ptr<DictionaryVolume> open(const QString& path);
    static std::unique_ptr<DictionaryVolume> fromBytes(QByteArray bytes);

    // Items of the root in the file's order, 0 = first.
    int count() const { return static_cast<int>(items_.size()); }
    const QString& itemName(int index) const { return items_[index].name; }
    QByteArrayView itemData(int index) const;
    // The first root item of that exact name.
    std::optional<QByteArrayView> child(const QString& name) const;

    // Distinguishes one opened volume from any other for the caches built
    // on it, even when a later one lands at the same address.
    quint64 serial() const { return serial_; }

private:
    struct Item {
        QString name;
        qsizetype offset;
        qsizetype size;
    };
    DictionaryVolume() = default;

    QByteArray bytes_;
    std::vector<Item> items_;
    quint64 serial_ = 0;
};

inline constexpr char kVolumeMagic[] = "ZMSPVOL1";

struct VolumeItem {
    QString name;
    QByteArray data;
};

// The bytes of a volume holding these items in this order.
QByteArray WriteVolume(const std::vector<VolumeItem>& items);

} // namespace spelling
