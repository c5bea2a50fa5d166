#include "platform/ui/FormMnemonics.h"

#include "platform/ui/Form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>

namespace {

// The form inside the main window that holds the widget, or none (a form that is a window of its
// own, or a dialog, has no menu bar to clash with).
Form* EnclosingChildForm(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* form = qobject_cast<Form*>(w))
            return form->isWindow() ? nullptr : form;
        if (w->isWindow())
            return nullptr;
    }
    return nullptr;
}

// The form's first visible, enabled button whose caption marks that key.
QAbstractButton* MnemonicButton(Form& form, int key)
{
    const QKeySequence wanted(QKeyCombination(Qt::AltModifier, Qt::Key(key)));
    for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->isEnabled() &&
            QKeySequence::mnemonic(button->text()) == wanted)
            return button;
    }
    return nullptr;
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
        if (key->modifiers() != Qt::AltModifier || key->key() < Qt::Key_0 ||
            key->key() > Qt::Key_Z)
            return false;
        auto* focus = qobject_cast<QWidget*>(watched);
        if (!focus || focus != QApplication::focusWidget())
            return false;
        Form* form = EnclosingChildForm(focus);
        QAbstractButton* button = form ? MnemonicButton(*form, key->key()) : nullptr;
        if (!button)
            return false;
        // Taking the override keeps the key from the shortcuts; the key press then comes here.
        event->accept();
        if (type == QEvent::KeyPress && !key->isAutoRepeat()) {
            button->setFocus(Qt::ShortcutFocusReason);
            button->click();
        }
        return true;
    }
};

} // namespace

void FormMnemonicsBeforeMenus()
{
    static QPointer<MnemonicsFirst> installed;
    if (installed || !qApp)
        return;
    installed = new MnemonicsFirst(qApp);
    qApp->installEventFilter(installed);
}
