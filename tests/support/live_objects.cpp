#include "tests/support/live_objects.h"

#include <QAbstractEventDispatcher>
#include <QThread>
#include <mutex>
#include <unordered_set>

// Qt's table of hooks for debugging tools (QtCore's private qhooks_p.h),
// exported and kept stable across versions for them.
extern quintptr qtHookData[];

namespace test_support {
namespace {

enum HookIndex : size_t { kHookDataVersion = 0, kHookDataSize = 1, kAddQObject = 3, kRemoveQObject = 4 };
using ObjectHook = void (*)(QObject*);

struct Watched {
    std::mutex lock;
    std::unordered_set<QObject*> objects;
    ObjectHook previousAdd = nullptr;
    ObjectHook previousRemove = nullptr;
};

// Never destroyed: objects are destroyed after main returns too.
Watched& TheWatched()
{
    static Watched* watched = new Watched;
    return *watched;
}

// Called on whatever thread makes or destroys the object; the object is
// whole as a QObject here (made, or not yet taken apart).
void Added(QObject* object)
{
    Watched& w = TheWatched();
    {
        const std::lock_guard<std::mutex> held(w.lock);
        w.objects.insert(object);
    }
    if (w.previousAdd)
        w.previousAdd(object);
}

void Removed(QObject* object)
{
    Watched& w = TheWatched();
    {
        const std::lock_guard<std::mutex> held(w.lock);
        w.objects.erase(object);
    }
    if (w.previousRemove)
        w.previousRemove(object);
}

} // namespace

bool WatchEveryObject()
{
    if (qtHookData[kHookDataVersion] < 1 || qtHookData[kHookDataSize] <= kRemoveQObject)
        return false;
    const auto add = reinterpret_cast<quintptr>(&Added);
    if (qtHookData[kAddQObject] == add)
        return true;
    Watched& w = TheWatched();
    // A tool's hooks already there (a debugger's helper) still hear of every object.
    w.previousAdd = reinterpret_cast<ObjectHook>(qtHookData[kAddQObject]);
    w.previousRemove = reinterpret_cast<ObjectHook>(qtHookData[kRemoveQObject]);
    qtHookData[kRemoveQObject] = reinterpret_cast<quintptr>(&Removed);
    qtHookData[kAddQObject] = add;
    return true;
}

std::vector<QPointer<QObject>> WatchedObjects()
{
    std::vector<QPointer<QObject>> found;
    Watched& w = TheWatched();
    // Held while each is looked at, so none goes meanwhile.
    const std::lock_guard<std::mutex> held(w.lock);
    for (QObject* object : w.objects)
        if (object->thread() == QThread::currentThread())
            found.emplace_back(object);
    return found;
}

std::vector<QPointer<QObject>> WatchedObjectsWithTimers()
{
    std::vector<QPointer<QObject>> found;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher)
        return found;
    Watched& w = TheWatched();
    // Held while the dispatcher is asked, so no object goes meanwhile: the
    // dispatcher only compares the addresses, and makes or destroys nothing.
    const std::lock_guard<std::mutex> held(w.lock);
    for (QObject* object : w.objects)
        if (!dispatcher->registeredTimers(object).isEmpty())
            found.emplace_back(object);
    return found;
}

} // namespace test_support
