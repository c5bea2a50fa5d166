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
