/*
 * One event filter on the application turns Enter on a push button into a click and swallows the
 * key's release. The two are tied by releasePending_: a handled press or SwallowEnterRelease sets
 * it, and the next release that is no auto-repeat clears it.
 */
#include "platform/ui/EnterOnButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

namespace {

bool IsEnter(const QEvent* event)
{
    // The cast is unchecked, so callers test for a key event first.
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

class EnterClicks : public QObject
{
public:
    using QObject::QObject;

    void SwallowRelease() { releasePending_ = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && IsEnter(event) && qobject_cast<QMenu*>(watched)) {
            // The menu item chosen may open a form: the key's release reaches the form's control
            // with the focus, which must not take it for an Enter of its own.
            releasePending_ = true;
            return false;
        }
        if (event->type() == QEvent::KeyPress && IsEnter(event)) {
            auto* button = qobject_cast<QPushButton*>(watched);
            if (!button || !button->isEnabled() || !button->isVisible())
                return false;
            // Set before the click, because click() may open a modal dialog whose own event loop
            // receives the release before click() returns.
            releasePending_ = true;
            if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
                button->click();
            return true;
        }
        if (event->type() == QEvent::KeyRelease && releasePending_ && IsEnter(event)) {
            if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
                releasePending_ = false;
            return true;
        }
        return false;
    }

private:
    bool releasePending_ = false;
};

QPointer<EnterClicks>& Installed()
{
    // The application owns the filter; the QPointer turns null when it is destroyed.
    static QPointer<EnterClicks> installed;
    return installed;
}

} // namespace

void ClickFocusedButtonOnEnter()
{
    if (Installed() || !qApp)
        return;
    Installed() = new EnterClicks(qApp);
    qApp->installEventFilter(Installed());
}

void SwallowEnterRelease()
{
    // Installs the filter if need be, so no earlier call is required.
    ClickFocusedButtonOnEnter();
    if (Installed())
        Installed()->SwallowRelease();
}
