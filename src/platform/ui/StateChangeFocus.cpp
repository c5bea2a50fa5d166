#include "platform/ui/StateChangeFocus.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QWindowStateChangeEvent>

namespace {

void EndStateChange();

// The control a child window gives the focus back to once its state has changed.
class KeptFocus : public QObject
{
public:
    using QObject::QObject;
    QPointer<QWidget> control;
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
    // The window says when its change is done.
    QObject::connect(&window, &QMdiSubWindow::windowStateChanged, kept, [] { EndStateChange(); });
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
    QWidget* control = KeptFocusOf(*window).control;
    const bool shown = !window->isMinimized() && window->isVisible();
    if (shown && control && control->isVisible() && control->isEnabled() &&
        window->isAncestorOf(control) && QApplication::focusWidget() != control &&
        window->mdiArea() && window->mdiArea()->activeSubWindow() == window)
        control->setFocus(Qt::OtherFocusReason);
    WindowChanging() = nullptr;
}

void BeginStateChange(QMdiSubWindow& window, const QWindowStateChangeEvent& event)
{
    const Qt::WindowStates sizes = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
    if (WindowChanging() || event.isOverride() || !window.mdiArea() || !window.widget() ||
        !((event.oldState() ^ window.windowState()) & sizes))
        return;
    QWidget* focus = QApplication::focusWidget();
    if (focus && window.widget()->isAncestorOf(focus))
        KeptFocusOf(window).control = focus;
    WindowChanging() = &window;
    // Should the window not say so (a change it makes while its activation is held back).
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
