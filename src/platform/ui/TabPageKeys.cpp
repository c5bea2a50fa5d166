#include "platform/ui/TabPageKeys.h"

#include "platform/ui/AppFilter.h"

#include <QInputDevice>
#include <QKeyEvent>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>

#include <cstdlib>

namespace {

// The page a user can bring in front: shown and enabled.
bool Reachable(const QTabBar& tabs, int page)
{
    return tabs.isTabVisible(page) && tabs.isTabEnabled(page);
}

// The tabs of the tab control of more than one page that holds the control within its window, or
// none.
QTabBar* TabsHolding(QWidget* control)
{
    for (QWidget* w = control; w && !w->isWindow(); w = w->parentWidget()) {
        QTabBar* tabs = qobject_cast<QTabBar*>(w);
        if (auto* pages = qobject_cast<QTabWidget*>(w))
            tabs = pages->findChild<QTabBar*>(QString(), Qt::FindDirectChildrenOnly);
        if (tabs && tabs->count() > 1)
            return tabs;
    }
    return nullptr;
}

// The next page a user can reach in the step's direction; round the pages, or up to the end.
void TurnPage(QTabBar& tabs, int step, bool round)
{
    const int pages = tabs.count();
    for (int page = tabs.currentIndex() + step;; page += step) {
        if (round)
            page = (page % pages + pages) % pages;
        if (page < 0 || page >= pages || page == tabs.currentIndex())
            return;
        if (Reachable(tabs, page)) {
            tabs.setCurrentIndex(page);
            return;
        }
    }
}

const char* const kWheelTurned = "ruvoWheelTurnedOverTabs";

// The wheel turned over the tabs, where the style lets it turn pages: a notch down the next page,
// up the one before, up to the last or the first (a wheel that scrolls by pixels scrolls the
// tabs, as before). True when it was taken.
bool TurnPageByWheel(QObject* receiver, const QWheelEvent& wheel)
{
    auto* tabs = qobject_cast<QTabBar*>(receiver);
    if (!tabs || tabs->count() < 2 ||
        !tabs->style()->styleHint(QStyle::SH_TabBar_AllowWheelScrolling, nullptr, tabs) ||
        wheel.device()->capabilities().testFlag(QInputDevice::Capability::PixelScroll))
        return false;
    const QPoint delta = wheel.angleDelta();
    const int turned = tabs->property(kWheelTurned).toInt() +
                       (std::abs(delta.y()) > std::abs(delta.x()) ? delta.y() : delta.x());
    const int notches = turned / QWheelEvent::DefaultDeltasPerStep;
    tabs->setProperty(kWheelTurned, turned - notches * QWheelEvent::DefaultDeltasPerStep);
    if (notches != 0)
        TurnPage(*tabs, notches > 0 ? -1 : 1, false);
    return true;
}

class PageKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel)
            return TurnPageByWheel(watched, static_cast<const QWheelEvent&>(*event));
        return event->type() == QEvent::KeyPress &&
               TurnPageByKey(watched, static_cast<const QKeyEvent&>(*event));
    }
};

} // namespace

bool TurnPageByKey(QObject* receiver, const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers =
        key.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    int step = 0;
    bool round = true;
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (!(modifiers & Qt::ControlModifier) || (modifiers & Qt::AltModifier))
            return false;
        step = key.key() == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier) ? -1 : 1;
        break;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        if (modifiers != Qt::ControlModifier)
            return false;
        step = key.key() == Qt::Key_PageDown ? 1 : -1;
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        // On the tabs themselves, as a tab bar takes them.
        if (modifiers != Qt::NoModifier || !qobject_cast<QTabBar*>(receiver))
            return false;
        step = (key.key() == Qt::Key_Right) ==
                       (static_cast<QWidget*>(receiver)->layoutDirection() == Qt::LeftToRight)
                   ? 1
                   : -1;
        round = false;
        break;
    default:
        return false;
    }
    QTabBar* tabs =
        receiver->isWidgetType() ? TabsHolding(static_cast<QWidget*>(receiver)) : nullptr;
    if (!tabs)
        return false;
    TurnPage(*tabs, step, round);
    return true;
}

void TabPagesTurnByKeys()
{
    InstallAppFilterOnce<PageKeys>();
}
