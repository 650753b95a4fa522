// zeltmark: the study program. It takes no arguments and opens no documents;
// everything after start-up happens in its windows.
#include "session/end_from_outside.h"
#include "shell/startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Qt's FFmpeg media backend plays the start-up sound and the question
    // videos with nothing more installed; the GStreamer one needs plugin
    // packages and crashes without them. The user's own choice stands.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zeltmark"));
    // A kill, the log-out or a lost display leaves a running test as File > Exit does.
    end_from_outside::LeaveOnOutsideEnd();
    return shell::RunProgram();
}
