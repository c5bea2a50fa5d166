#include "platform/ui/FormMnemonics.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

const char* const kLetterFirst = "ruvoTakesItsLetterFirst";

// The window inside the main window that holds the widget (the widget of its sub-window), or
// none: a dialog or a window of its own has no menu bar to clash with.
QWidget* EnclosingChildWindow(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
            return sub->widget();
        if (w->isWindow())
            return nullptr;
    }
    return nullptr;
}

int DepthBelow(const QWidget* w, const QWidget* root)
{
    int depth = 0;
    for (const QWidget* p = w; p && p != root; p = p->parentWidget())
        ++depth;
    return depth;
}

bool MarksKey(const QString& caption, int key)
{
    return QKeySequence::mnemonic(caption) ==
           QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(key)));
}

// What a key can reach in the window: the control, how it ranks, and what the key does to it.
struct Target
{
    int first = 1; // 0 for a control named to take its letter first
    int depth = 0;
    int kind = 0; // 0 a push button or a tab, 1 a tick box or an option, 2 a label's buddy
    int order = 0;
    bool enabled = true;
    std::function<void()> act;
};

// The first control of the page that takes the focus by Tab.
void FocusFirstControlOf(QWidget* page)
{
    for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
    page->setFocus(Qt::ShortcutFocusReason);
}

std::vector<Target> TargetsOf(QWidget* root, int key)
{
    std::vector<Target> targets;
    int order = 0;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        ++order;
        // A control named to take its letter first keeps it while it is disabled.
        const bool named = w->property(kLetterFirst).toBool();
        if (!w->isVisible() || (!w->isEnabled() && !named))
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (!MarksKey(button->text(), key))
                continue;
            const bool tick = qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w);
            targets.push_back(
                {named ? 0 : 1, DepthBelow(w, root), tick ? 1 : 0, order, w->isEnabled(), [button] {
                     QPointer<QAbstractButton> pressed = button;
                     button->setFocus(Qt::ShortcutFocusReason);
                     if (pressed)
                         pressed->click();
                 }});
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            auto* tabs = qobject_cast<QTabWidget*>(bar->parentWidget());
            for (int i = 0; i < bar->count(); ++i) {
                if (!bar->isTabVisible(i) || !bar->isTabEnabled(i) ||
                    !MarksKey(bar->tabText(i), key))
                    continue;
                targets.push_back({1, DepthBelow(w, root), 0, order, true, [bar, tabs, i] {
                                       bar->setCurrentIndex(i);
                                       if (tabs && tabs->widget(i))
                                           FocusFirstControlOf(tabs->widget(i));
                                   }});
            }
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            QWidget* buddy = label->buddy();
            if (!buddy || !buddy->isVisible() || !buddy->isEnabled() ||
                !MarksKey(label->text(), key))
                continue;
            targets.push_back({1, DepthBelow(w, root), 2, order, true,
                               [buddy] { buddy->setFocus(Qt::ShortcutFocusReason); }});
        }
    }
    return targets;
}

// The window's control for the key, ranked as the header says; none when it has no such control.
// A disabled control named for its letter keeps it: the key then does nothing, rather than reach
// a control ranked after it or the menu bar.
std::function<void()> WindowTarget(QWidget* root, int key)
{
    std::vector<Target> targets = TargetsOf(root, key);
    if (targets.empty())
        return {};
    const auto first =
        std::min_element(targets.begin(), targets.end(), [](const Target& a, const Target& b) {
            return std::tie(a.first, a.depth, a.kind, a.order) <
                   std::tie(b.first, b.depth, b.kind, b.order);
        });
    if (!first->enabled)
        return [] {};
    return first->act;
}

// The main window's first visible, enabled menu of the key, in the menu bar's order.
std::function<void()> MenuTarget(QWidget* focus, int key)
{
    auto* main = qobject_cast<QMainWindow*>(focus->window());
    if (!main || !main->menuWidget())
        return {};
    QMenuBar* bar = main->menuBar();
    if (!bar->isVisible())
        return {};
    for (QAction* action : bar->actions()) {
        if (action->isVisible() && action->isEnabled() && !action->isSeparator() &&
            MarksKey(action->text(), key))
            return [bar, action] {
                // Opened from the keyboard: its first item is the current one, as Alt+letter
                // opens a menu elsewhere, so that Enter or the arrows act at once. The item is
                // made current as the Down arrow makes it, which leaves a submenu shut (making
                // it current by setActiveAction would open it and take the arrows into it).
                bar->setActiveAction(action);
                QMenu* menu = action->menu();
                if (menu && menu->isVisible() && !menu->activeAction()) {
                    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
                    QCoreApplication::sendEvent(menu, &down);
                }
            };
    }
    return {};
}

class MnemonicsFirst : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() != Qt::AltModifier || key->key() < Qt::Key_0 || key->key() > Qt::Key_Z)
            return false;
        auto* focus = qobject_cast<QWidget*>(watched);
        if (!focus || focus != QApplication::focusWidget() || QApplication::activePopupWidget())
            return false;
        std::function<void()> act;
        if (QWidget* window = EnclosingChildWindow(focus))
            act = WindowTarget(window, key->key());
        if (!act)
            act = MenuTarget(focus, key->key());
        // A letter that nothing owns does nothing: a text box would take it as typed text. Its
        // override still passes on, so that a shortcut of the window can take it.
        if (!act)
            return type == QEvent::KeyPress;
        // Taking the override keeps the key from the shortcuts; the key press then comes here.
        event->accept();
        if (type == QEvent::KeyPress && !key->isAutoRepeat())
            act();
        return true;
    }
};

} // namespace

void TakesItsLetterFirst(QWidget& control)
{
    control.setProperty(kLetterFirst, true);
}

void FormMnemonicsBeforeMenus()
{
    static QPointer<MnemonicsFirst> installed;
    if (installed || !qApp)
        return;
    installed = new MnemonicsFirst(qApp);
    qApp->installEventFilter(installed);
}
