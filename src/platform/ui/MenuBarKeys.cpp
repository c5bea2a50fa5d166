#include "platform/ui/MenuBarKeys.h"

#include "platform/ui/AppFilter.h"
#include "platform/ui/FormMnemonics.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace {

const char* const kTakesTheKeys = "ruvoMenuBarTakesTheKeys";

// The bar's own style with its keyboard walk on: the bar holding the keys opens its highlighted
// menu by Down, Up, Enter or the space bar, and a menu shut by Escape leaves its title
// highlighted on the bar. The menu the keys are on is drawn highlighted as an open menu's title
// is, so that the user sees the keys are on the bar and where: a style may draw a menu the
// pointer rests on as any other.
class BarWalkedByKeys : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == QStyle::SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuBarItem && item && (item->state & State_Selected) && widget &&
            widget->hasFocus()) {
            QStyleOptionMenuItem onTheKeys = *item;
            onTheKeys.state |= State_Sunken;
            QProxyStyle::drawControl(element, &onTheKeys, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// The menu bar of the main window that holds the widget, when it answers the keys and shows.
QMenuBar* BarOver(QObject* watched)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    auto* main = widget ? qobject_cast<QMainWindow*>(widget->window()) : nullptr;
    if (!main || !main->menuWidget())
        return nullptr;
    auto* bar = qobject_cast<QMenuBar*>(main->menuWidget());
    if (!bar || !bar->property(kTakesTheKeys).toBool() || !bar->isVisible())
        return nullptr;
    return bar;
}

// The one receiver of a key from the keyboard: the control that has the focus, or the active
// window when none has; a key passing up through the parents is not counted again.
bool FromTheKeyboard(QObject* watched)
{
    QWidget* focus = QApplication::focusWidget();
    return watched == (focus ? focus : QApplication::activeWindow());
}

// The menus of the bar a key can reach, in the bar's order.
QList<QAction*> Menus(QMenuBar& bar)
{
    QList<QAction*> menus;
    for (QAction* action : bar.actions())
        if (action->isVisible() && !action->isSeparator() && !bar.actionGeometry(action).isNull())
            menus << action;
    return menus;
}

// The walk of the bar by keys: the control that gave the bar the keys, to have them back.
class BarWalk : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
            return KeyDown(watched, static_cast<QKeyEvent&>(*event));
        case QEvent::KeyRelease:
            return KeyUp(watched, static_cast<QKeyEvent&>(*event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Shortcut:
        case QEvent::FocusIn:
        case QEvent::WindowActivate:
        case QEvent::WindowDeactivate:
            // Alt went with something else: a click, or the window manager's Alt+Tab taking the
            // keys away to another window and back.
            altAlone_ = false;
            return false;
        case QEvent::FocusOut:
            altAlone_ = false;
            // Another control took the keys (a mouse click, a form a menu item opened): the walk
            // is over and nothing is given back. A menu opening from the bar takes them only for
            // a while.
            if (watched == walked_.data() &&
                static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
                !QApplication::activePopupWidget())
                End(false);
            return false;
        default:
            return false;
        }
    }

private:
    bool KeyDown(QObject* watched, QKeyEvent& key)
    {
        if (key.key() == Qt::Key_Alt) {
            // Alt alone, so far: the keys go to the bar when it is let go with no key between.
            // The walk goes first from here on, so that a letter taken by a window's own
            // control (FormMnemonics.h) still counts as a key between.
            if (key.type() == QEvent::KeyPress && !key.isAutoRepeat()) {
                altAlone_ = (key.modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
                qApp->installEventFilter(this);
            }
            return false;
        }
        altAlone_ = false;
        if (!FromTheKeyboard(watched) || QApplication::activePopupWidget())
            return false;
        QMenuBar* bar = walked_.data();
        if (bar && watched == bar)
            return OnTheBar(*bar, key);
        if (key.key() != Qt::Key_F10 || key.modifiers() != Qt::NoModifier ||
            QApplication::activeModalWidget())
            return false;
        bar = BarOver(watched);
        if (!bar)
            return false;
        // Taking the override keeps the key from the shortcuts; the key press then comes here.
        key.accept();
        if (key.type() == QEvent::KeyPress && !key.isAutoRepeat())
            Begin(*bar);
        return true;
    }

    bool KeyUp(QObject* watched, const QKeyEvent& key)
    {
        if (key.key() != Qt::Key_Alt || key.isAutoRepeat() || !altAlone_)
            return false;
        altAlone_ = false;
        if (!FromTheKeyboard(watched) || QApplication::activePopupWidget() ||
            QApplication::activeModalWidget())
            return false;
        if (walked_ && watched == walked_.data()) {
            End(true);
            return true;
        }
        if (QMenuBar* bar = BarOver(watched)) {
            Begin(*bar);
            return true;
        }
        return false;
    }

    // A key while the bar holds the keys: F10 and Escape give them back; a letter opens its
    // menu; the arrows, Enter and the space bar are the bar's own.
    bool OnTheBar(QMenuBar& bar, QKeyEvent& key)
    {
        const bool plain = (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        const bool ends = (key.key() == Qt::Key_F10 && plain) || key.key() == Qt::Key_Escape;
        std::function<void()> open;
        if (!ends && key.text().size() == 1 && key.text().at(0).isLetterOrNumber() &&
            (plain || key.modifiers() == Qt::AltModifier)) {
            const QChar c = key.text().at(0).toUpper();
            open = MenuOfLetter(bar, c.isDigit() ? Qt::Key_0 + c.digitValue()
                                                 : Qt::Key_A + (c.unicode() - 'A'));
        }
        if (!ends && !open)
            return false;
        key.accept();
        if (key.type() == QEvent::KeyPress && !key.isAutoRepeat()) {
            if (ends)
                End(true);
            else
                open();
        }
        return true;
    }

    void Begin(QMenuBar& bar)
    {
        const QList<QAction*> menus = Menus(bar);
        if (menus.isEmpty())
            return;
        QWidget* focus = QApplication::focusWidget();
        if (focus != &bar)
            gave_ = focus;
        walked_ = &bar;
        bar.setFocus(Qt::MenuBarFocusReason);
        // The first menu highlighted and not opened, as the pointer resting on it shows it.
        RestAt(bar, bar.actionGeometry(menus.first()).center());
    }

    void End(bool giveBack)
    {
        QPointer<QMenuBar> bar = walked_;
        QPointer<QWidget> gave = gave_;
        walked_.clear();
        gave_.clear();
        if (!bar)
            return;
        // The bar losing the keys takes its highlight off.
        if (giveBack && QApplication::focusWidget() == bar.data()) {
            if (gave && gave->isVisible() && gave->isEnabled())
                gave->setFocus(Qt::MenuBarFocusReason);
            else if (QWidget* window = bar->window())
                window->setFocus(Qt::MenuBarFocusReason);
        }
        if (bar->activeAction() && !QApplication::activePopupWidget())
            RestAt(*bar, QPoint(-1, -1));
    }

    // The pointer resting at `at`: the menu there is highlighted, not opened; none off the menus.
    static void RestAt(QMenuBar& bar, QPoint at)
    {
        QMouseEvent rest(QEvent::MouseMove, at, bar.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&bar, &rest);
    }

    QPointer<QMenuBar> walked_;
    QPointer<QWidget> gave_;
    bool altAlone_ = false;
};

} // namespace

void MenuBarTakesTheKeys(QMenuBar& bar)
{
    if (bar.property(kTakesTheKeys).toBool())
        return;
    bar.setProperty(kTakesTheKeys, true);
    auto* style = new BarWalkedByKeys(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(&bar);
    bar.setStyle(style);
    InstallAppFilterOnce<BarWalk>();
}
