#pragma once
// Qt lists no pending timers, and a timer's object is often out of every
// test's reach: a single shot's hidden object, an unparented QTimer, a leaked
// window's own. Qt does call the hooks it keeps for debugging tools
// (qtHookData) as each QObject is made and destroyed; the watch notes every
// object through them, and the event dispatcher answers which hold timers.
#include <QObject>
#include <QPointer>
#include <vector>

namespace test_support {

// Notes every QObject made from now on, until it is destroyed: call it before
// the application object is made. False when this Qt offers no hooks.
bool WatchEveryObject();

// The objects watched that live in this thread.
std::vector<QPointer<QObject>> WatchedObjects();

// The objects watched that hold a timer of this thread's event dispatcher.
std::vector<QPointer<QObject>> WatchedObjectsWithTimers();

} // namespace test_support
