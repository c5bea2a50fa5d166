#include "platform/ui/FocusReturn.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

using Openers = std::vector<QPointer<QWidget>>;

const char* const kGivesWay = "ruvoGivesWayToOtherWindows";

struct Noted
{
    QPointer<QWidget> window;
    Openers openers;
};

std::vector<Noted>& Registry()
{
    static std::vector<Noted> noted;
    return noted;
}

Noted* Find(const QWidget* window)
{
    auto& noted = Registry();
    auto it = std::find_if(noted.begin(), noted.end(),
                           [window](const Noted& n) { return n.window == window; });
    return it == noted.end() ? nullptr : &*it;
}

bool Inside(const QWidget* control, const QWidget* window)
{
    return control && (control == window || window->isAncestorOf(control));
}

// The openers of the noted window that holds control, nearest first.
Openers OpenersAround(const QWidget* control)
{
    for (const QWidget* w = control; w; w = w->parentWidget())
        if (const Noted* noted = Find(w))
            return noted->openers;
    return {};
}

QMdiSubWindow* ChildWindowOf(QWidget* control)
{
    for (QWidget* w = control; w; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
            return sub;
    return nullptr;
}

bool Usable(const QWidget* control)
{
    return control && control->isVisible() && control->isEnabled() &&
           control->focusPolicy() != Qt::NoFocus;
}

void Activate(QWidget* control)
{
    if (QMdiSubWindow* sub = ChildWindowOf(control)) {
        if (QMdiArea* area = sub->mdiArea(); area && area->activeSubWindow() != sub)
            area->setActiveSubWindow(sub);
    } else if (!control->window()->isActiveWindow()) {
        control->window()->activateWindow();
    }
}

// Whether control is in a window that gives way to the other child windows (a shortcut pad).
bool GivesWay(const QWidget* control)
{
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        if (w->property(kGivesWay).toBool())
            return true;
        if (qobject_cast<const QMdiSubWindow*>(w) || w->isWindow())
            return false;
    }
    return false;
}

// The main window's area of the closing window when that is a child window that does not itself
// give way: the area whose windows come before the pads. Null for any other window.
QMdiArea* AreaOfClosingChild(const QWidget* closing)
{
    auto* sub = qobject_cast<const QMdiSubWindow*>(closing);
    if (!sub || GivesWayToOthers(*sub))
        return nullptr;
    return sub->mdiArea();
}

// The child window on top, other than those that give way, made the active one with the control
// it last had focused (its first control when that one is no longer usable); false when no such
// window is open.
bool ActivateTopChildWindow(QMdiArea* area)
{
    if (!area)
        return false;
    const QList<QMdiSubWindow*> stack = area->subWindowList(QMdiArea::StackingOrder);
    for (auto it = stack.crbegin(); it != stack.crend(); ++it) {
        QMdiSubWindow* sub = *it;
        if (!sub->isVisible() || !sub->widget() || GivesWayToOthers(*sub))
            continue;
        Activate(sub);
        QWidget* last = sub->widget()->focusWidget();
        if (Usable(last) && Inside(last, sub->widget()))
            last->setFocus(Qt::OtherFocusReason);
        else if (!Inside(QApplication::focusWidget(), sub->widget()))
            FocusFirstControl(sub->widget());
        return true;
    }
    return false;
}

// `area`: the closing window is a child window of that area, before which the windows that give
// way take the focus only when no other child window is open.
void GiveTo(const Openers& openers, QMdiArea* area)
{
    for (const QPointer<QWidget>& opener : openers) {
        if (opener && GivesWay(opener) && ActivateTopChildWindow(area))
            return;
        if (Usable(opener)) {
            // Where the opener's form put its focus meanwhile (a hand-back moved it to the next
            // box while the form's window was not the active one), else the opener itself.
            QWidget* holder = ChildWindowOf(opener);
            if (!holder)
                holder = opener->window();
            QWidget* target = holder->focusWidget();
            if (!target || !Usable(target))
                target = opener;
            Activate(target);
            target->setFocus(Qt::OtherFocusReason);
            return;
        }
        // An opener disabled or hidden meanwhile in a window still shown: that window, at its
        // first control.
        QMdiSubWindow* sub = opener ? ChildWindowOf(opener) : nullptr;
        if (sub && sub->isVisible() && sub->widget()) {
            Activate(sub);
            if (!Inside(QApplication::focusWidget(), sub->widget()))
                FocusFirstControl(sub->widget());
            return;
        }
    }
    // No opener is left: the child window below.
    ActivateTopChildWindow(area);
}

// The control that has the focus as a window opens. With none (no window of the program is the
// active one: a question was just answered and the window manager has not yet given the
// activation back), the control last focused in the child window used last before this one.
QWidget* FocusBeforeOpening(QWidget* window)
{
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    auto* sub = qobject_cast<QMdiSubWindow*>(window);
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area)
        return nullptr;
    const QList<QMdiSubWindow*> used = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = used.crbegin(); it != used.crend(); ++it) {
        if (*it != sub && (*it)->isVisible() && (*it)->widget())
            return (*it)->widget()->focusWidget();
    }
    return nullptr;
}

// Watches a window that is not a form: on its hiding, while it holds the focus, the focus goes
// back once the hiding is over (Qt moves the focus on only after the hide event).
class CloseWatch : public QObject
{
public:
    explicit CloseWatch(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != parent())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::Close:
            // Closing a child window activates another before the window hides.
            heldAtClose_ = HoldsFocus(window);
            break;
        case QEvent::Show:
            heldAtClose_ = false;
            break;
        case QEvent::Hide:
            // A child window being maximized is hidden and shown again at once (the preview is
            // shown maximized): only a window still hidden when the events have run gives the
            // focus back, else the opener would be activated over the window just opened.
            if (heldAtClose_ || HoldsFocus(window)) {
                const Noted* noted = Find(window);
                QTimer::singleShot(0, qApp,
                                   [openers = noted ? noted->openers : Openers(),
                                    area = QPointer<QMdiArea>(AreaOfClosingChild(window)),
                                    hidden = QPointer<QWidget>(window)] {
                                       if (!hidden || !hidden->isVisible())
                                           GiveTo(openers, area);
                                   });
            }
            heldAtClose_ = false;
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool heldAtClose_ = false;
};

} // namespace

void NoteFocusOpener(QWidget* window)
{
    QWidget* opener = FocusBeforeOpening(window);
    // Opened again from inside itself (a report run from its own preview): the opener noted
    // when it was first shown stays.
    if (Inside(opener, window))
        return;
    auto& noted = Registry();
    noted.erase(
        std::remove_if(noted.begin(), noted.end(),
                       [window](const Noted& n) { return !n.window || n.window == window; }),
        noted.end());
    if (!opener)
        return;
    Openers openers{opener};
    for (const QPointer<QWidget>& further : OpenersAround(opener))
        openers.push_back(further);
    noted.push_back({window, std::move(openers)});
}

bool HoldsFocus(const QWidget* window)
{
    const QWidget* focus = QApplication::focusWidget();
    return !focus || Inside(focus, window);
}

void GiveFocusBack(const QWidget* window)
{
    const Noted* noted = Find(window);
    GiveTo(noted ? Openers(noted->openers) : Openers(), AreaOfClosingChild(window));
}

void GivesWayToOtherWindows(QWidget* window)
{
    window->setProperty(kGivesWay, true);
}

bool GivesWayToOthers(const QMdiSubWindow& window)
{
    return GivesWay(&window) || (window.widget() && GivesWay(window.widget()));
}

void ReturnFocusOnClose(QWidget* window)
{
    NoteFocusOpener(window);
    new CloseWatch(window);
}

bool FocusFirstControl(QWidget* root)
{
    for (QWidget* w = root->nextInFocusChain(); w && w != root; w = w->nextInFocusChain()) {
        if (!root->isAncestorOf(w) || !w->isVisibleTo(root) || !w->isEnabled() ||
            !(w->focusPolicy() & Qt::TabFocus))
            continue;
        w->setFocus(Qt::TabFocusReason);
        return true;
    }
    return false;
}
