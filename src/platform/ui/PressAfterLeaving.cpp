#include "platform/ui/PressAfterLeaving.h"
#include "platform/ui/AppFilter.h"

#include "platform/ui/Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>

namespace {

const char* const kClosesItsWindow = "ruvoClosesItsWindow";

// The control a focus given to `control` lands on: its focus proxy, followed to the end.
QWidget* FocusTarget(QWidget& control)
{
    QWidget* target = &control;
    while (target->focusProxy())
        target = target->focusProxy();
    return target;
}

// Whether the focus of the control's window is on the control. The window's own record is read,
// not the application's: after a message box of a leaving check the window may not be active
// again yet, and it still knows which control holds its focus.
bool HoldsFocus(QWidget& control)
{
    return control.window()->focusWidget() == FocusTarget(control);
}

bool InsideForm(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (qobject_cast<const Form*>(w))
            return true;
    return false;
}

// A press of the mouse reaches a control after the application gave it the focus by its focus
// policy, and after the control left ran its LostFocus: a button of a form that did not get the
// focus (the control left kept it) takes no press, so that its release clicks nothing.
class WaitForLeaving : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
            return false;
        if (!event->spontaneous() || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || !button->isEnabled() || !(button->focusPolicy() & Qt::ClickFocus) ||
            !InsideForm(button))
            return false;
        return !HoldsFocus(*button);
    }
};

} // namespace

void PressesWaitForLeaving()
{
    InstallAppFilterOnce<WaitForLeaving>();
}

bool FocusForPress(QWidget& control, Qt::FocusReason reason)
{
    const QPointer<QWidget> alive(&control);
    control.setFocus(reason);
    return alive && HoldsFocus(control);
}

void ClosesItsWindow(QAbstractButton& button)
{
    button.setProperty(kClosesItsWindow, true);
}

bool ClosesItsWindow(const QWidget* control)
{
    return control && control->property(kClosesItsWindow).toBool();
}
