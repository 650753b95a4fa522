#pragma once
#include <QString>

// A question row names its picture and its video by a bare file name inside
// the folders "Pictures" and "Video" beside the application. Anything else
// (an empty name, a path separator, "..", a control character) names no file.
namespace media_paths {

bool IsBareMediaName(const QString& name);

// The full path of the named file, or empty text when the name is refused.
// Whether the file exists is the caller's question.
QString PicturePath(const QString& name);
QString VideoPath(const QString& name);

} // namespace media_paths
