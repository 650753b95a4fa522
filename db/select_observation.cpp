/*
 * Keeps one list of select observers, each registered for the lifetime of a SelectObservation and
 * removed by its id when that object is destroyed.
 */
#include "db/select_observation.h"

#include <utility>
#include <vector>

namespace db {

namespace {

struct Observers {
    int nextId = 1;
    std::vector<std::pair<int, SelectObserver>> list;
};

Observers& TheObservers()
{
    static Observers observers;
    return observers;
}

} // namespace

// Ids start at 1 and only grow, so the destructor's erase removes this entry and no other.
SelectObservation::SelectObservation(SelectObserver observer) : id_(TheObservers().nextId++)
{
    TheObservers().list.emplace_back(id_, std::move(observer));
}

SelectObservation::~SelectObservation()
{
    auto& list = TheObservers().list;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->first == id_) {
            list.erase(it);
            return;
        }
    }
}

void detail::ObserveSelect(const QString& sql, const RecordSet& rows)
{
    if (TheObservers().list.empty())
        return;
    // A copy: an observer may add or remove observers.
    const auto observers = TheObservers().list;
    for (const auto& [id, observer] : observers)
        observer(sql, rows);
}

} // namespace db
