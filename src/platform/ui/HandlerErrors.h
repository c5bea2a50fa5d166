// The one place where an error that escaped an event handler ends: it is shown in the system's
// own box, titled with the caption of the form it happened in, every open transaction is rolled
// back, and the program goes on with its other windows as they were.
//
// The event hub runs every handler through RunHandler; the application's event delivery
// (Application::notify) catches what escapes anything else, timers and direct connections
// included.
#pragma once
#include <QString>
#include <exception>
#include <utility>

class QObject;

// Shows the error `error` (the current exception's) as the failure of an action in the form that
// holds `where`, and rolls back every open transaction. Never throws.
void ReportHandlerError(const QObject* where, std::exception_ptr error) noexcept;

// The text a user is shown for an error: a DbError's text (in the system's words), another
// error's own message, or a general text for anything else.
QString HandlerErrorText(std::exception_ptr error);

// Runs `handler`; an error escaping it is reported as above and goes no further.
template <class F> void RunHandler(const QObject* where, F&& handler) noexcept
{
    try {
        std::forward<F>(handler)();
    } catch (...) {
        ReportHandlerError(where, std::current_exception());
    }
}
