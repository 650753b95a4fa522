#include "framework/dispatch.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <vector>

namespace fw {
namespace {

int g_depth = 0;
bool g_quit = false;

ErrorReporter& Reporter()
{
    static ErrorReporter reporter = [](const QString& message) {
        std::fprintf(stderr, "zeltmark: unhandled error: %s\n", qPrintable(message));
    };
    return reporter;
}

void EndProgram()
{
    g_quit = true;
    if (auto* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

} // namespace

int DispatchDepth() { return g_depth; }

void Dispatch(const std::function<void()>& handler)
{
    if (g_depth > 0) {
        ++g_depth;
        struct Leave { ~Leave() { --g_depth; } } leave;
        handler();
        return;
    }
    if (g_quit)
        return; // the program is ending: no more handlers
    ++g_depth;
    try {
        handler();
    } catch (const QuitSignal&) {
        EndProgram();
    } catch (const std::exception& e) {
        Reporter()(QString::fromUtf8(e.what()));
    } catch (...) {
        Reporter()(QStringLiteral("unknown error"));
    }
    --g_depth;
}

void Quit()
{
    if (g_depth > 0) {
        g_quit = true;
        throw QuitSignal{};
    }
    EndProgram();
}

bool QuitRequested() { return g_quit; }
void ResetQuit() { g_quit = false; }

ErrorReporter SetErrorReporter(ErrorReporter reporter)
{
    ErrorReporter old = Reporter();
    Reporter() = std::move(reporter);
    return old;
}

} // namespace fw
