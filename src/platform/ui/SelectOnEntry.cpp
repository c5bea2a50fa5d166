#include "platform/ui/SelectOnEntry.h"
#include "platform/ui/AppFilter.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>

namespace {

class SelectOnEntry : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        // Enter moves on through the form's own handlers, which give the focus without a reason
        // of their own.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
            reason != Qt::OtherFocusReason)
            return false;
        QLineEdit* box = qobject_cast<QLineEdit*>(watched);
        if (auto* combo = qobject_cast<QComboBox*>(watched))
            box = combo->lineEdit();
        if (!box || box->text().isEmpty())
            return false;
        // Selected backwards, the caret at its start, a text longer than the box shows its
        // beginning (a name over a grid cell narrower than it), not its tail.
        const int length = int(box->text().size());
        if (box->fontMetrics().horizontalAdvance(box->text()) > box->contentsRect().width())
            box->setSelection(length, -length);
        else
            box->selectAll();
        return false;
    }
};

} // namespace

void SelectTextOnKeyboardEntry()
{
    InstallAppFilterOnce<SelectOnEntry>();
}
