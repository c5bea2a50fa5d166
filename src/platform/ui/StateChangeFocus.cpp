#include "platform/ui/StateChangeFocus.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QWindowStateChangeEvent>

namespace {

void EndStateChange();

const Qt::WindowStates kSizes = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

// The control a child window gives the focus back to once its state has changed, and whether its
// form was disabled for the change.
class KeptFocus : public QObject
{
public:
    using QObject::QObject;
    QPointer<QWidget> control;
    bool formDisabled = false;
};

const char* const kKeptFocus = "ruvoKeptFocus";

KeptFocus& KeptFocusOf(QMdiSubWindow& window)
{
    // Found by its name: a class without a meta-object of its own casts from any child.
    QObject* found = window.findChild<QObject*>(kKeptFocus, Qt::FindDirectChildrenOnly);
    if (found)
        return *static_cast<KeptFocus*>(found);
    auto* kept = new KeptFocus(&window);
    kept->setObjectName(kKeptFocus);
    // The window says when a change of its size is done (it says so of its activation too).
    QObject::connect(&window, &QMdiSubWindow::windowStateChanged, kept,
                     [](Qt::WindowStates before, Qt::WindowStates now) {
                         if ((before ^ now) & kSizes)
                             EndStateChange();
                     });
    return *kept;
}

// The window whose state is changing.
QPointer<QMdiSubWindow>& WindowChanging()
{
    static QPointer<QMdiSubWindow> window;
    return window;
}

void EndStateChange()
{
    QMdiSubWindow* window = WindowChanging();
    if (!window)
        return;
    KeptFocus& kept = KeptFocusOf(*window);
    if (kept.formDisabled && window->widget())
        window->widget()->setEnabled(true);
    kept.formDisabled = false;
    QWidget* control = kept.control;
    QWidget* focus = QApplication::focusWidget();
    const bool active = window->mdiArea() && window->mdiArea()->activeSubWindow() == window;
    if (active && window->isMinimized() && focus != window && !window->isAncestorOf(focus)) {
        // A minimised window keeps the keys itself (its window menu opens by them), its form
        // the control it comes back to.
        if (control && window->isAncestorOf(control))
            control->setFocus(Qt::OtherFocusReason);
        window->setFocus(Qt::OtherFocusReason);
    } else if (active && window->isVisible() && !window->isMinimized() && control &&
               control->isVisible() && control->isEnabled() && window->isAncestorOf(control) &&
               focus != control) {
        control->setFocus(Qt::OtherFocusReason);
    }
    WindowChanging() = nullptr;
}

// The focus leaves the form before the window hides for the change, and none of the form's
// controls can take it while the window shows again: the window would hand it to the control it
// had when it was last made inactive.
void BeginStateChange(QMdiSubWindow& window, const QWindowStateChangeEvent& event)
{
    QWidget* form = window.widget();
    if (WindowChanging() || event.isOverride() || !window.mdiArea() || !form ||
        !((event.oldState() ^ window.windowState()) & kSizes))
        return;
    KeptFocus& kept = KeptFocusOf(window);
    WindowChanging() = &window;
    QWidget* focus = QApplication::focusWidget();
    if (focus && form->isAncestorOf(focus)) {
        kept.control = focus;
        focus->clearFocus();
    }
    // A window changed while the keys are elsewhere (a preview opened maximised) takes the focus
    // as it shows, as any window does.
    const bool hasKeys = focus && (focus == &window || window.isAncestorOf(focus));
    if (hasKeys && form->isEnabled()) {
        kept.formDisabled = true;
        form->setEnabled(false);
    }
    // Should the window not say when it is done (a change it makes while its activation is held
    // back).
    QTimer::singleShot(0, qApp, [] { EndStateChange(); });
}

bool IsFocusEvent(QEvent::Type type)
{
    return type == QEvent::FocusIn || type == QEvent::FocusOut ||
           type == QEvent::FocusAboutToChange;
}

} // namespace

bool KeepFocusThroughStateChange(QObject* receiver, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowStateChange) {
        if (auto* window = qobject_cast<QMdiSubWindow*>(receiver))
            BeginStateChange(*window, static_cast<const QWindowStateChangeEvent&>(*event));
        return false;
    }
    if (!IsFocusEvent(type) || !WindowChanging() || !receiver->isWidgetType())
        return false;
    const QWidget* form = WindowChanging()->widget();
    const auto* control = static_cast<const QWidget*>(receiver);
    return form && (control == form || form->isAncestorOf(control));
}
