#pragma once
#include <QImage>
#include <QString>

// A question's picture and video files: bare names inside "Pictures" and
// "Video" beside the program (testwindow/media_paths.h). Every look-up reads
// the folder afresh.
namespace media_files {

enum class Kind { Picture, Video };

// The folder of that kind beside the program.
QString Folder(Kind kind);

// The named file's path when the name is a bare name and the file is there;
// otherwise empty text (no file).
QString ExistingFile(Kind kind, const QString& name);

// The named picture, read now; a null image when there is no such picture.
QImage Picture(const QString& name);

// Puts a chosen file into the folder of its kind and answers the bare name
// to store: the file's own name without leading or trailing blanks, when the
// folder has no file of that name or the very same content under it;
// otherwise the first free "name (2).ext", "name (3).ext", ... A file
// already in the folder stays where it is. Empty text when the file cannot
// be read, its name is no bare name, or the copy fails.
QString TakeIntoFolder(Kind kind, const QString& chosenPath);

} // namespace media_files
