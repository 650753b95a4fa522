#pragma once
#include <QLoggingCategory>
#include <QString>

#include <functional>

namespace db {

// The database layer's log: every failed statement is a warning here.
Q_DECLARE_LOGGING_CATEGORY(lcDatabase)

// One statement that failed, or a change the layer refused to make.
struct Failure {
    QString stage;   // "prepare", "bind", "step", "commit", "insert", "update", "delete", "edit"
    QString sql;     // the statement's text, when there is one
    int code = 0;    // SQLite's (extended) result code
    QString message; // what SQLite or the layer said
};

using FailureObserver = std::function<void(const Failure&)>;

// Every failure of the layer passes through here: it is logged, then each
// observer in turn sees it.
void ReportFailure(const Failure& failure);

// Keeps an observer of failures for as long as it lives.
class FailureObservation {
public:
    explicit FailureObservation(FailureObserver observer);
    ~FailureObservation();
    FailureObservation(const FailureObservation&) = delete;
    FailureObservation& operator=(const FailureObservation&) = delete;

private:
    int id_;
};

} // namespace db
