/*
 * Reaches into a caller's form by object name: one function writes text into a control, another
 * moves the focus, and ShowingForm picks the form itself among the loaded ones. The functions
 * returned here hold only names and search again on each call, so they keep no pointer to a form
 * or control that may have closed.
 */
#include "shell/lookup/LookupCallback.h"

#include "platform/ui/ComboText.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

void SetControlText(QWidget& form, const QString& control, const QString& text)
{
    QWidget* w = form.findChild<QWidget*>(control);
    // A name that finds nothing leaves w null; every cast then gives null too, so it ends in the
    // warning below.
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        plain->setPlainText(text);
    else if (auto* rich = qobject_cast<QTextEdit*>(w))
        rich->setPlainText(text);
    else if (auto* label = qobject_cast<QLabel*>(w))
        label->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        ShowComboText(*combo, text);
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        button->setText(text);
    else
        qWarning("Pick-list hand-back: %s has no box %s", qPrintable(form.objectName()),
                 qPrintable(control));
}

void FocusControl(QWidget& form, const QString& control, bool always)
{
    QWidget* w = form.findChild<QWidget*>(control);
    // isVisible is also false while a parent is hidden.
    if (w && (always || (w->isVisible() && w->isEnabled())))
        w->setFocus(Qt::OtherFocusReason);
}

std::function<void(QWidget&)> SkipFocus(const QString& control)
{
    return [control](QWidget& form) { FocusControl(form, control); };
}

std::function<QWidget*()> ShowingForm(std::initializer_list<const char*> formNames)
{
    // Copied, because the returned function outlives the initializer list.
    QStringList names;
    for (const char* name : formNames)
        names << QString::fromLatin1(name);
    return [names]() -> QWidget* {
        QWidget* last = nullptr;
        const QWidget* focus = QApplication::focusWidget();
        for (Form* form : FormHost::LoadedForms()) {
            if (!names.contains(form->objectName()))
                continue;
            // With A and B loaded in that order, focus inside A returns A; focus elsewhere returns
            // B.
            if (focus && form->isAncestorOf(focus))
                return form;
            last = form;
        }
        return last;
    };
}
