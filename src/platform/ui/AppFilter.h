#pragma once

#include <QApplication>
#include <QPointer>

// One event filter of kind T on the application, made the first time it is asked for (and again
// after the application that owned it has gone).
template <typename T> void InstallAppFilterOnce()
{
    static QPointer<T> installed;
    if (installed || !qApp)
        return;
    installed = new T(qApp);
    qApp->installEventFilter(installed);
}
