#pragma once
// The warnings logged in the database's category (zeltmark.db) while one
// lives, for a test that checks what the program logs.
#include <QLoggingCategory>
#include <QString>
#include <QStringList>

namespace test_support {

class DbLog {
public:
    DbLog()
    {
        Lines().clear();
        previous_ = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (type == QtWarningMsg && QString::fromLatin1(context.category) == "zeltmark.db")
                Lines() << message;
        });
    }
    ~DbLog() { Stop(); }
    DbLog(const DbLog&) = delete;
    DbLog& operator=(const DbLog&) = delete;
    void Stop()
    {
        if (!stopped_)
            qInstallMessageHandler(previous_);
        stopped_ = true;
    }
    static QStringList& Lines()
    {
        static QStringList lines;
        return lines;
    }

private:
    QtMessageHandler previous_ = nullptr;
    bool stopped_ = false;
};

} // namespace test_support
