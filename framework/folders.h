#pragma once
#include <QString>

namespace fw {

// The folder the program runs from: "Pictures", "Video", "base dictionary",
// "resources" and the start-up sound lie here.
QString AppFolder();
// The folder of the application's own pictures and sounds (AppFolder()/resources).
QString ResourcesFolder();
// The user's Documents folder as the desktop reports it.
QString DocumentsFolder();

// Tests point both at temporary folders; an empty path restores the real one.
void SetAppFolder(const QString& path);
void SetDocumentsFolder(const QString& path);

} // namespace fw
