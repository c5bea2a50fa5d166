/*
 * Pushes and pops Qt's stack of override cursors, so nested Hourglass objects keep the pointer
 * until the outermost ends.
 */
#include "platform/ui/MousePointer.h"

#include <QApplication>
#include <QCursor>

Hourglass::Hourglass()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

Hourglass::~Hourglass()
{
    QApplication::restoreOverrideCursor();
}

bool HourglassShown()
{
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}
