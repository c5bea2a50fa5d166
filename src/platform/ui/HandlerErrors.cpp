#include "platform/ui/HandlerErrors.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>

namespace {

// The caption of the form that holds `where` (or of its window); empty for none.
QString TitleFor(const QObject* where)
{
    for (const QObject* object = where; object; object = object->parent()) {
        if (const auto* form = qobject_cast<const Form*>(object))
            return form->Caption();
    }
    if (const auto* widget = qobject_cast<const QWidget*>(where))
        return widget->window()->windowTitle();
    return {};
}

} // namespace

QString HandlerErrorText(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const DbError& e) {
        return e.Text();
    } catch (const std::exception& e) {
        const QString text = QString::fromStdString(e.what());
        if (!text.isEmpty())
            return text;
    } catch (...) {
    }
    return QStringLiteral("The action could not be completed because of an unexpected error.");
}

void ReportHandlerError(const QObject* where, std::exception_ptr error) noexcept
{
    // Whatever the handler had begun is undone before the user is told, so that the box's own
    // event loop runs with no write lock held on the shared file.
    Connection::RollbackAllConnections();
    static int depth = 0;
    if (depth > 0) {
        // An error while an earlier one is being shown: the first box says enough.
        return;
    }
    ++depth;
    try {
        MsgBox(HandlerErrorText(error), vbCritical, TitleFor(where));
    } catch (...) {
        std::fputs("An error could not be shown.\n", stderr);
    }
    --depth;
}
