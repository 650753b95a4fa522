/*
 * Builds a volume's items: the encoding item, then one empty item per list name in AllListNames
 * order. Each qualifying word's UTF-8 line is then appended to two items, its start list and its
 * end list. BuildDictionaryVolume passes the items to WriteVolume.
 */
#include "spelling/core/volume_builder.h"

#include "spelling/core/word_list_names.h"

#include <QHash>

namespace spelling {

namespace {

bool HoldsWhiteSpace(const QString& word)
{
    for (QChar c : word) {
        if (c.isSpace())
            return true;
    }
    return false;
}

} // namespace

std::vector<VolumeItem> BuildDictionaryItems(const QStringList& words)
{
    std::vector<VolumeItem> items;
    items.push_back({QStringLiteral("encoding=UTF-8"), {}});

    QHash<QString, qsizetype> indexByName;
    for (const QString& name : AllListNames()) {
        // The index is taken before the push, so it is the item's own position; list items start
        // at 1, after the encoding item.
        indexByName.insert(name, static_cast<qsizetype>(items.size()));
        items.push_back({name, {}});
    }

    for (const QString& word : words) {
        if (word.size() < 2 || HoldsWhiteSpace(word))
            continue;
        const QString lowered = word.toLower();
        const QString base = ListBaseName(word.size());
        const QByteArray line = word.toUtf8() + '\n';
        // The length counts UTF-16 units of the word as given, and the groups come from the
        // lowered ends. For example, "Cat" goes into letters_3_a_e_start and letters_3_p_z_end.
        // Every length from 2 up has a name, so the lookup always finds an item.
        items[indexByName.value(base + StartSuffix(lowered.front()))].data += line;
        items[indexByName.value(base + EndSuffix(lowered.back()))].data += line;
    }
    return items;
}

QByteArray BuildDictionaryVolume(const QStringList& words)
{
    return WriteVolume(BuildDictionaryItems(words));
}

} // namespace spelling
