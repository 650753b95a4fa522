#pragma once
#include "spelling/core/text_encoding.h"
#include "spelling/core/word_list.h"

#include <QString>
#include <memory>

namespace spelling {

// The user dictionary file, held in memory between look-ups. Every look-up
// asks for it afresh; it is read again whenever the file is not the one last
// read (another path or encoding, or a change of size, time or identity),
// and after every word appended through here. A file that is missing or
// cannot be read gives an empty list.
class UserDictionary {
public:
    const WordList& words(const QString& path, const TextEncoding& encoding);

    // Appends the word, in the encoding, as one line ended by a line feed
    // (after ending a last line left unended). False when the file cannot be
    // opened for appending or the line cannot be written.
    bool append(const QString& path, const TextEncoding& encoding, const QString& word);

private:
    struct Stamp {
        bool exists = false;
        qint64 size = 0, device = 0, inode = 0;
        qint64 modifiedNs = 0, changedNs = 0;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp stampOf(const QString& path);

    QString path_;
    const TextEncoding* encoding_ = nullptr;
    Stamp stamp_;
    std::unique_ptr<WordList> words_;
};

} // namespace spelling
