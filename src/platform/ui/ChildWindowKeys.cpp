#include "platform/ui/ChildWindowKeys.h"

#include "platform/ui/FocusReturn.h"
#include "platform/ui/StateChangeFocus.h"
#include "platform/ui/WindowFocus.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTabWidget>

namespace {

const char* const kAnswersKeys = "ruvoAnswersDesktopKeys";

// The windows the round goes through, bottom first: those that show (a minimised one shows as
// its title bar), but for those that give way to the others (the shortcut pads) unless the keys
// come from one.
QList<QMdiSubWindow*> Round(const QMdiArea& area, const QMdiSubWindow& from)
{
    QList<QMdiSubWindow*> round = area.subWindowList(QMdiArea::StackingOrder);
    round.removeIf([&from](const QMdiSubWindow* window) {
        return !window->isVisible() || (window != &from && GivesWayToOthers(*window));
    });
    return round;
}

// The window under this one comes up and takes the keys; this one goes to the bottom of the
// stack, so that the next press brings up the one under that.
void GoToNext(QMdiSubWindow& window)
{
    QMdiArea* area = window.mdiArea();
    if (!area)
        return;
    const QList<QMdiSubWindow*> round = Round(*area, window);
    const qsizetype at = round.indexOf(&window);
    if (round.size() < 2 || at < 0)
        return;
    BringUp(*round[at > 0 ? at - 1 : round.size() - 1]);
    window.lower(); // once it is no longer the active one, which the area would raise again
}

// The bottom window comes up: the round of GoToNext backwards.
void GoToPrevious(QMdiSubWindow& window)
{
    QMdiArea* area = window.mdiArea();
    if (!area)
        return;
    const QList<QMdiSubWindow*> round = Round(*area, window);
    if (round.size() < 2)
        return;
    BringUp(*(round.front() != &window ? round.front() : round[1]));
}

void MaximiseOrRestore(QMdiSubWindow& window)
{
    if (window.isMaximized())
        window.showNormal();
    else
        window.showMaximized();
}

QAction* AddKey(QMdiSubWindow& window, const QKeySequence& key, void (*act)(QMdiSubWindow&))
{
    auto* action = new QAction(&window);
    action->setShortcut(key);
    QObject::connect(action, &QAction::triggered, &window, [&window, act] { act(window); });
    window.addAction(action);
    return action;
}

// The window's own keys, and its window menu as users know it. The menu's actions are the
// window's too (that is how its close key works), each acting only while the focus is inside its
// window.
void AnswerKeys(QMdiSubWindow& window)
{
    if (window.property(kAnswersKeys).toBool())
        return;
    window.setProperty(kAnswersKeys, true);
    QMenu* menu = window.systemMenu();
    if (menu) {
        for (QAction* action : menu->actions()) {
            // Stay on Top would keep the window over the pick lists and questions it opens.
            if (action->isCheckable())
                action->setVisible(false);
            // Close, the menu's one item with a key: Ctrl+F4 beside the key it has.
            if (!action->shortcuts().isEmpty() &&
                !action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_F4)))
                action->setShortcuts(QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_F4)} +
                                     action->shortcuts());
        }
    }
    QAction* next = AddKey(window, QKeySequence(Qt::CTRL | Qt::Key_F6), GoToNext);
    next->setText(QStringLiteral("Nex&t"));
    if (menu)
        menu->addAction(next);
    AddKey(window, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F6), GoToPrevious);
    AddKey(window, QKeySequence(Qt::CTRL | Qt::Key_F10), MaximiseOrRestore);
    AddKey(window, QKeySequence(Qt::ALT | Qt::Key_Minus),
           [](QMdiSubWindow& w) { w.showSystemMenu(); });
}

// The child window that holds the control, or none (a dialog, a window of its own).
QMdiSubWindow* WindowHolding(QObject* control)
{
    for (auto* w = qobject_cast<QWidget*>(control); w; w = w->parentWidget()) {
        if (auto* window = qobject_cast<QMdiSubWindow*>(w))
            return window;
        if (w->isWindow())
            return nullptr;
    }
    return nullptr;
}

// The tab control of more than one page that holds the focus inside the window, or none.
QTabWidget* TabsHolding(QWidget* focus, const QMdiSubWindow& window)
{
    for (QWidget* w = focus; w && w != &window; w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w); tabs && tabs->count() > 1)
            return tabs;
    return nullptr;
}

// The next enabled page, or the one before, round the pages.
void TurnPage(QTabWidget& tabs, int step)
{
    const int pages = tabs.count();
    for (int pass = 1; pass < pages; ++pass) {
        const int page = ((tabs.currentIndex() + step * pass) % pages + pages) % pages;
        if (tabs.isTabEnabled(page)) {
            tabs.setCurrentIndex(page);
            return;
        }
    }
}

// Ctrl+Tab, or with Shift backwards, typed in a child window: a tab control holding the focus
// turns its pages by it, as a tab control does; anywhere else in the window it goes to the next
// window. The key is taken before the area's own handling of it, which would bring up the bottom
// window forwards, only swap two windows backwards, and steal the key from a tab control.
bool CtrlTab(QObject* receiver, const QKeyEvent& key)
{
    const bool tab = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
    if (!tab || !(key.modifiers() & Qt::ControlModifier) || (key.modifiers() & Qt::AltModifier))
        return false;
    QMdiSubWindow* window = WindowHolding(receiver);
    if (!window)
        return false;
    const bool back = key.key() == Qt::Key_Backtab || (key.modifiers() & Qt::ShiftModifier);
    if (QTabWidget* tabs = TabsHolding(qobject_cast<QWidget*>(receiver), *window))
        TurnPage(*tabs, back ? -1 : 1);
    else if (back)
        GoToPrevious(*window);
    else
        GoToNext(*window);
    return true;
}

class DesktopKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (KeepFocusThroughStateChange(watched, event))
            return true;
        if (event->type() == QEvent::KeyPress)
            return CtrlTab(watched, static_cast<const QKeyEvent&>(*event));
        if (event->type() == QEvent::Polish)
            if (auto* window = qobject_cast<QMdiSubWindow*>(watched))
                AnswerKeys(*window);
        return false;
    }
};

} // namespace

void ChildWindowsAnswerDesktopKeys()
{
    static QPointer<DesktopKeys> keys;
    if (!qApp)
        return;
    if (!keys)
        keys = new DesktopKeys(qApp);
    FollowFocusOfChildWindows();
    // Installed again, the filter goes before those installed since: an MDI area filters the
    // program's keys from the time it is made.
    qApp->installEventFilter(keys);
}
