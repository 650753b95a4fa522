// zeltmark: the study program. It takes no arguments and opens no documents;
// everything after start-up happens in its windows.
#include "shell/startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zeltmark"));
    return shell::RunProgram();
}
