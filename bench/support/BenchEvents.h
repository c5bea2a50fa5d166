// What the event loop does between two actions of a user, for the form benchmarks, which run none.
#pragma once

#include <QCoreApplication>
#include <QEvent>

// Delivers the events the forms posted (layouts, repaints, deferred deletes). Left queued they pile
// up over the iterations, and every object destroyed scans the queue for its own: each iteration
// would then cost more than the one before, whatever the size of the data.
inline void DeliverPostedEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

#include <QAbstractEventDispatcher>
#include <QEventLoop>

// Runs the event loop until it has nothing left to do and would wait: what an action left queued
// (layouts, repaints, focus moves, zero-time timers) is done, as a user waits for it before the
// form answers the next key. Timers due later are not waited for.
inline void RunUntilIdle()
{
    QEventLoop loop;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
