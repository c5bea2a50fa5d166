#include "platform/ui/FormMnemonics.h"
#include "platform/ui/AppFilter.h"

#include "platform/ui/PressAfterLeaving.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHash>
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
#include <limits>
#include <tuple>
#include <vector>

namespace {

const char* const kLetterFirst = "ruvoTakesItsLetterFirst";
const char* const kLetterWhileEnabled = "ruvoTakesItsLetterWhileEnabled";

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

bool MarksKey(const QString& caption, int key)
{
    return QKeySequence::mnemonic(caption) ==
           QKeySequence(QKeyCombination(Qt::AltModifier, Qt::Key(key)));
}

// A control of the window that owns a key: where the key's focus lands, and what pressing it does.
struct Target
{
    bool named = false;        // named by the window to take its letter
    QWidget* kit = nullptr;    // the kit that named it to take its letter while it is enabled
    bool changesField = false; // a tick box or an option: pressing it changes a field
    bool enabled = true;
    QWidget* anchor = nullptr; // its place in the tab order
    int tab = -1;              // the tab's index, for a tab of a tab bar
    int order = 0;
    std::function<void()> press;
    std::function<void()> focus;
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
        // A control named to take its letter keeps it while it is disabled.
        const bool named = w->property(kLetterFirst).toBool();
        if (!w->isVisible() || (!w->isEnabled() && !named))
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (!MarksKey(button->text(), key))
                continue;
            const bool tick = qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w);
            QPointer<QAbstractButton> guarded = button;
            auto* kit = qobject_cast<QWidget*>(w->property(kLetterWhileEnabled).value<QObject*>());
            targets.push_back({named, kit, tick, w->isEnabled(), w, -1, order,
                               [guarded] {
                                   // Pressed as a click presses it: only once the control left
                                   // has let the focus go.
                                   if (guarded && FocusForPress(*guarded, Qt::ShortcutFocusReason))
                                       guarded->click();
                               },
                               [button] { button->setFocus(Qt::ShortcutFocusReason); }});
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            auto* tabs = qobject_cast<QTabWidget*>(bar->parentWidget());
            for (int i = 0; i < bar->count(); ++i) {
                if (!bar->isTabVisible(i) || !bar->isTabEnabled(i) ||
                    !MarksKey(bar->tabText(i), key))
                    continue;
                auto select = [bar, tabs, i] {
                    bar->setCurrentIndex(i);
                    if (tabs && tabs->widget(i))
                        FocusFirstControlOf(tabs->widget(i));
                };
                targets.push_back({false, nullptr, false, true, bar, i, order, select, select});
            }
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            QWidget* buddy = label->buddy();
            if (!buddy || !buddy->isVisible() || !buddy->isEnabled() ||
                !MarksKey(label->text(), key))
                continue;
            auto focus = [buddy] { buddy->setFocus(Qt::ShortcutFocusReason); };
            targets.push_back({false, nullptr, false, true, buddy, -1, order, focus, focus});
        }
    }
    return targets;
}

// Of several controls that own a key, the next after the focus in the tab order (round from the
// last to the first); tabs of one tab bar from the one after the tab shown.
const Target& NextAfter(const std::vector<Target>& targets, QWidget* focus)
{
    QHash<const QWidget*, int> place;
    int step = 0;
    for (QWidget* w = focus->nextInFocusChain(); w && !place.contains(w);
         w = w->nextInFocusChain()) {
        place.insert(w, ++step);
        if (w == focus)
            break;
    }
    auto rank = [&place](const Target& target) {
        const int at = place.value(target.anchor, std::numeric_limits<int>::max());
        int tab = 0;
        if (auto* bar = qobject_cast<QTabBar*>(target.anchor))
            tab = (target.tab - bar->currentIndex() - 1 + bar->count()) % bar->count();
        return std::tuple(at, tab, target.order);
    };
    return *std::min_element(
        targets.begin(), targets.end(),
        [&rank](const Target& a, const Target& b) { return rank(a) < rank(b); });
}

// What the key does in the window, or nothing when the window has no control of it. A letter
// that one control owns presses it. A letter several controls own goes to the control the window
// names for it, unless that is a tick box or an option; else to an enabled control a kit names for
// it, unless another enabled control of that kit owns the letter too; else the focus moves to the
// next of them and none is pressed, so that a shared letter never clears, ticks or selects what the
// user did not mean. A disabled control the window names for its letter keeps it: the key then does
// nothing, rather than reach a control ranked after it or the menu bar.
std::function<void()> WindowTarget(QWidget* root, int key, QWidget* focus)
{
    std::vector<Target> targets = TargetsOf(root, key);
    if (targets.empty())
        return {};
    const auto named = std::find_if(targets.begin(), targets.end(), [](const Target& target) {
        return target.named && !target.changesField;
    });
    if (named != targets.end())
        return named->enabled ? named->press : [] {};
    std::erase_if(targets, [](const Target& target) { return !target.enabled; });
    if (targets.empty())
        return [] {};
    // Within a kit no control outranks another: "&Next" takes no letter from "&New".
    const auto sharesItsKit = [&targets](const Target& target) {
        return std::any_of(targets.begin(), targets.end(), [&target](const Target& other) {
            return &other != &target && target.kit->isAncestorOf(other.anchor);
        });
    };
    const auto kitNamed =
        std::find_if(targets.begin(), targets.end(), [&sharesItsKit](const Target& target) {
            return target.kit && !target.changesField && !sharesItsKit(target);
        });
    if (kitNamed != targets.end())
        return kitNamed->press;
    if (targets.size() == 1)
        return targets.front().press;
    return NextAfter(targets, focus).focus;
}

std::function<void()> MenuTarget(QWidget* focus, int key)
{
    auto* main = qobject_cast<QMainWindow*>(focus->window());
    if (!main || !main->menuWidget())
        return {};
    QMenuBar* bar = main->menuBar();
    return bar->isVisible() ? MenuOfLetter(*bar, key) : std::function<void()>();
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
            act = WindowTarget(window, key->key(), focus);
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

std::function<void()> MenuOfLetter(QMenuBar& bar, int key)
{
    for (QAction* action : bar.actions()) {
        if (action->isVisible() && action->isEnabled() && !action->isSeparator() &&
            MarksKey(action->text(), key))
            return [guarded = QPointer<QMenuBar>(&bar), action] {
                if (!guarded)
                    return;
                QMenuBar* bar = guarded;
                // An item of the bar itself ("&About") is chosen, as choosing it does.
                if (!action->menu()) {
                    action->trigger();
                    return;
                }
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

void TakesItsLetterFirst(QWidget& control)
{
    control.setProperty(kLetterFirst, true);
}

void TakesItsLetterWhileEnabled(QWidget& control, QWidget& kit)
{
    control.setProperty(kLetterWhileEnabled, QVariant::fromValue<QObject*>(&kit));
}

void FormMnemonicsBeforeMenus()
{
    InstallAppFilterOnce<MnemonicsFirst>();
}
