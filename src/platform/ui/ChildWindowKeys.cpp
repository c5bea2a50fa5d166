#include "platform/ui/ChildWindowKeys.h"

#include "platform/ui/FocusReturn.h"
#include "platform/ui/StateChangeFocus.h"
#include "platform/ui/TabPageKeys.h"
#include "platform/ui/WindowFocus.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {

const char* const kAnswersKeys = "ruvoAnswersDesktopKeys";
const char* const kPlaceInRound = "ruvoPlaceInRound";
// A window that gave its maximised state over to another one, which it takes back should that
// one close maximised while it is the window coming up.
const char* const kGaveUpMaximised = "ruvoGaveUpMaximised";

// A maximised window just closed or hidden, until the events that follow its closing have run:
// a window closing activates another before it hides, and the focus goes back to its opener once
// it has hidden (and may have gone).
struct ClosedMaximised
{
    QPointer<QMdiSubWindow> window;
    bool pending = false;
    quint64 closing = 0; // which closing: the latest one is cleared after its own events
};

ClosedMaximised& JustClosed()
{
    static ClosedMaximised closed;
    return closed;
}

void NoteClosing(QMdiSubWindow& window)
{
    if (!window.isMaximized() || !window.mdiArea())
        return;
    static quint64 closings = 0;
    const quint64 closing = ++closings;
    JustClosed() = {&window, true, closing};
    QTimer::singleShot(0, qApp, [closing] {
        QTimer::singleShot(0, qApp, [closing] {
            if (JustClosed().closing == closing)
                JustClosed() = {};
        });
    });
}

// Hidden and shown again for a change of its state, it has not closed.
void NoteShown(QObject* window)
{
    if (JustClosed().pending && JustClosed().window == window)
        JustClosed() = {};
}

// The window becoming the active one takes back its maximised state when it gave it over to the
// one closing maximised. Brought up while that one stays open (a click or a focus reaching it),
// it keeps its own size, and the control given the focus keeps it.
void TakeBackMaximised(QMdiSubWindow* window)
{
    if (!window || !window->property(kGaveUpMaximised).toBool())
        return;
    const ClosedMaximised& closed = JustClosed();
    if (!closed.pending || closed.window == window)
        return;
    window->setProperty(kGaveUpMaximised, false);
    if (window->isMaximized() || window->isMinimized() || !window->mdiArea())
        return;
    JustClosed() = {};
    window->showMaximized();
}

// The maximised window gives its size back as another takes the keys maximised.
void GiveUpMaximised(QMdiSubWindow& window)
{
    window.showNormal();
    // (Given its size back, a window not active may have been made the active one.)
    window.setProperty(kGaveUpMaximised, true);
}

// The round's own order of the windows, kept apart from the area's stacking, which sends a
// minimised window to the bottom whenever another one becomes active: a window comes to the top
// as it becomes the active one and goes to the bottom as the round leaves it.
qint64& Topmost()
{
    static qint64 place = 0;
    return place;
}

qint64& Lowest()
{
    static qint64 place = 0;
    return place;
}

void ToTheTop(QMdiSubWindow& window)
{
    window.setProperty(kPlaceInRound, ++Topmost());
}

void ToTheBottom(QMdiSubWindow& window)
{
    window.setProperty(kPlaceInRound, --Lowest());
    window.lower();
}

// The windows the round goes through, bottom first: those that show (a minimised one shows as
// its title bar), but for those that give way to the others (the shortcut pads) unless the keys
// come from one.
QList<QMdiSubWindow*> Round(const QMdiArea& area, const QMdiSubWindow& from)
{
    QList<QMdiSubWindow*> round = area.subWindowList(QMdiArea::StackingOrder);
    round.removeIf([&from](const QMdiSubWindow* window) {
        return !window->isVisible() || (window != &from && GivesWayToOthers(*window));
    });
    std::stable_sort(round.begin(), round.end(), [](const QWidget* a, const QWidget* b) {
        return a->property(kPlaceInRound).toLongLong() < b->property(kPlaceInRound).toLongLong();
    });
    return round;
}

// The round brings up the window with the keys at its last control. The desktop's way: one
// window is maximised, the one with the keys, so that a round from a maximised window gives it its
// size back (while it still has the keys, that they stay at its control) and maximises the one it
// brings up; a minimised one comes back to its size.
void BringUpInTurn(QMdiSubWindow& from, QMdiSubWindow& to)
{
    const bool maximised = from.isMaximized();
    if (maximised)
        GiveUpMaximised(from);
    BringUp(to);
    if (maximised && !to.isMaximized())
        to.showMaximized();
    else if (to.isMinimized())
        to.showNormal();
}

// The window under this one comes up and takes the keys; this one goes to the bottom of the
// round, so that the next press brings up the one under that.
void GoToNext(QMdiSubWindow& window)
{
    QMdiArea* area = window.mdiArea();
    if (!area)
        return;
    const QList<QMdiSubWindow*> round = Round(*area, window);
    const qsizetype at = round.indexOf(&window);
    if (round.size() < 2 || at < 0)
        return;
    BringUpInTurn(window, *round[at > 0 ? at - 1 : round.size() - 1]);
    ToTheBottom(window); // once it is no longer the active one, which the area would raise again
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
    BringUpInTurn(window, *(round.front() != &window ? round.front() : round[1]));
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
    QObject::connect(&window, &QMdiSubWindow::aboutToActivate, &window,
                     [&window] { ToTheTop(window); });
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

// Ctrl+Tab, or with Shift backwards, typed in a child window: a tab control holding the focus
// turns its pages by it (TabPageKeys.h); anywhere else in the window it goes to the next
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
    if (TurnPageByKey(receiver, key))
        return true;
    if (key.key() == Qt::Key_Backtab || (key.modifiers() & Qt::ShiftModifier))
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
        if (event->type() == QEvent::KeyPress) {
            const auto& key = static_cast<const QKeyEvent&>(*event);
            return CtrlTab(watched, key) || TurnPageByKey(watched, key);
        }
        if (event->type() == QEvent::Close || event->type() == QEvent::Hide)
            if (auto* window = qobject_cast<QMdiSubWindow*>(watched))
                NoteClosing(*window);
        if (event->type() == QEvent::Show)
            NoteShown(watched);
        if (event->type() == QEvent::Polish)
            if (auto* window = qobject_cast<QMdiSubWindow*>(watched))
                AnswerKeys(*window);
        return false;
    }
};

} // namespace

void NoteClosingMaximised(QMdiSubWindow& window)
{
    NoteClosing(window);
}

void NoteStaysOpen(QMdiSubWindow& window)
{
    NoteShown(&window);
}

bool TakeOverMaximised(QMdiSubWindow& opening)
{
    QMdiArea* area = opening.mdiArea();
    // The shortcut pads, which give way to the others, keep their place and size.
    if (!area || GivesWayToOthers(opening))
        return false;
    // The window maximised: the active one, or the one used last (the opening window may have
    // been made the active one while its form loaded, a pick list may stand over it).
    const QList<QMdiSubWindow*> used = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = used.crbegin(); it != used.crend(); ++it) {
        QMdiSubWindow* window = *it;
        if (window != &opening && window->isVisible() && window->isMaximized()) {
            GiveUpMaximised(*window);
            return true;
        }
    }
    return false;
}

void MaximisedStateFollowsTheKeys(QMdiArea& area)
{
    const char* const followed = "ruvoMaximisedStateFollowed";
    if (area.property(followed).toBool())
        return;
    area.setProperty(followed, true);
    QObject::connect(&area, &QMdiArea::subWindowActivated, &area, TakeBackMaximised);
}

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
