#pragma once
// Makes a file or folder read-only for as long as the object lives, so that
// writing into it fails as it would for the user. Permissions alone do not
// stop root, so as root the path is also marked immutable where the file
// system allows it; Applied() is false when neither could be done.
#include <QString>

namespace test_support {

class ReadOnlyPath {
public:
    explicit ReadOnlyPath(const QString& path);
    ~ReadOnlyPath();
    ReadOnlyPath(const ReadOnlyPath&) = delete;
    ReadOnlyPath& operator=(const ReadOnlyPath&) = delete;

    bool Applied() const { return applied_; }

private:
    QString path_;
    bool immutable_ = false;
    bool applied_ = false;
};

} // namespace test_support
