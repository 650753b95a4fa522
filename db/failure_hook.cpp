/*
 * Logs each reported failure as a warning in the layer's category, then hands it to the observers
 * registered when the report began. Observers sit in one function-local static list, each under
 * the id its FailureObservation takes when built and removes when destroyed.
 */
#include "db/failure_hook.h"

#include <utility>
#include <vector>

namespace db {

Q_LOGGING_CATEGORY(lcDatabase, "zeltmark.db")

namespace {

struct Observers {
    int nextId = 1;
    std::vector<std::pair<int, FailureObserver>> list;
};

Observers& TheObservers()
{
    static Observers observers;
    return observers;
}

} // namespace

void ReportFailure(const Failure& failure)
{
    qCWarning(lcDatabase).noquote() << failure.stage << "failed, SQLite code" << failure.code << "-" << failure.message
                                    << "- SQL:" << failure.sql;
    // A copy: an observer may add or remove observers.
    const auto observers = TheObservers().list;
    for (const auto& [id, observer] : observers)
        observer(failure);
}

// Ids start at 1 and only grow, so each destructor finds and erases its own entry, whatever others
// were removed before it.
FailureObservation::FailureObservation(FailureObserver observer) : id_(TheObservers().nextId++)
{
    TheObservers().list.emplace_back(id_, std::move(observer));
}

FailureObservation::~FailureObservation()
{
    auto& list = TheObservers().list;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->first == id_) {
            list.erase(it);
            return;
        }
    }
}

} // namespace db
