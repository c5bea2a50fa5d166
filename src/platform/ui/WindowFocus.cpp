#include "platform/ui/WindowFocus.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace {

const char* const kLastFocus = "ruvoLastFocus";

class LastFocus : public QObject
{
public:
    using QObject::QObject;
    QPointer<QWidget> control;
};

// Found by its name: a class without a meta-object of its own casts from any child.
LastFocus* LastFocusOf(const QMdiSubWindow& window)
{
    return static_cast<LastFocus*>(
        window.findChild<QObject*>(kLastFocus, Qt::FindDirectChildrenOnly));
}

void NoteFocus(QWidget* /*old*/, QWidget* now)
{
    QWidget* w = now;
    while (w && !qobject_cast<QMdiSubWindow*>(w) && !w->isWindow())
        w = w->parentWidget();
    auto* window = qobject_cast<QMdiSubWindow*>(w);
    if (!window || !window->widget() || !window->widget()->isAncestorOf(now))
        return;
    LastFocus* last = LastFocusOf(*window);
    if (!last) {
        last = new LastFocus(window);
        last->setObjectName(kLastFocus);
    }
    last->control = now;
}

} // namespace

void FollowFocusOfChildWindows()
{
    static QPointer<QObject> following;
    if (following || !qApp)
        return;
    following = new QObject(qApp);
    QObject::connect(qApp, &QApplication::focusChanged, following, NoteFocus);
}

QWidget* LastFocusedControl(const QMdiSubWindow& window)
{
    const LastFocus* last = LastFocusOf(window);
    QWidget* control = last ? last->control.data() : nullptr;
    if (!control || !control->isVisible() || !control->isEnabled() ||
        control->focusPolicy() == Qt::NoFocus || !window.isAncestorOf(control))
        return nullptr;
    return control;
}

void BringUp(QMdiSubWindow& window)
{
    // The focus going into the window makes it the active one; the area's own activation would
    // hand the focus to the control the window had when it was first made inactive.
    if (QWidget* control = LastFocusedControl(window); control && !window.isMinimized())
        control->setFocus(Qt::OtherFocusReason);
    if (QMdiArea* area = window.mdiArea(); area && area->activeSubWindow() != &window)
        area->setActiveSubWindow(&window);
}
