/*
 * Passes whatever an event's delivery throws to ReportHandlerError, along with the receiver.
 */
#include "platform/ui/Application.h"

#include "platform/ui/HandlerErrors.h"

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportHandlerError(receiver, std::current_exception());
        // Qt takes the event as handled.
        return true;
    }
}
