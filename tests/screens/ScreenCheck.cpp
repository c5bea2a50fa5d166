#include "ScreenCheck.h"

#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

namespace {

QString NameOf(const QWidget* w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    if (const auto* label = qobject_cast<const QLabel*>(w))
        return QStringLiteral("label \"%1\"").arg(label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return QStringLiteral("button \"%1\"").arg(button->text());
    return QString::fromLatin1(w->metaObject()->className());
}

// The text a control shows, without the access-key ampersands.
QString ShownText(const QWidget* w)
{
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(w))
        text = label->textFormat() == Qt::RichText ? QString() : label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        text = button->text();
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// A control the user reads or works: it has a name of its own or shows a text. Parts of Qt's own
// composite controls (the editor of a date picker, the viewport of a grid) are not looked at.
bool IsControl(const QWidget* w)
{
    if (w->objectName().startsWith(QLatin1String("qt_")))
        return false;
    return !w->objectName().isEmpty() || !ShownText(w).isEmpty();
}

bool InsideComposite(const QWidget* w, const QWidget* form)
{
    for (const QWidget* p = w->parentWidget(); p && p != form; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QAbstractScrollArea*>(p))
            return true;
    }
    return false;
}

// The width the control needs to show its whole text, 0 when it shows none to measure.
int WidthForText(const QWidget* w)
{
    const QString text = ShownText(w);
    if (qobject_cast<const QAbstractSpinBox*>(w)) {
        // The editor inside a date picker: its text, its margins (a tick box) and Qt's own 2 px
        // each side; the rest of the picker is its drop-down button.
        const auto* editor = w->findChild<const QLineEdit*>();
        if (!editor)
            return 0;
        const QMargins margins = editor->textMargins();
        const int editorNeeds = editor->fontMetrics().horizontalAdvance(editor->text()) +
                                margins.left() + margins.right() + 5;
        return editorNeeds + w->width() - editor->width();
    }
    if (text.isEmpty())
        return 0;
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->wordWrap())
            return 0;
        return label->minimumSizeHint().width();
    }
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        return w->sizeHint().width();
    if (qobject_cast<const QPushButton*>(
            w)) // Qt's hint has a minimum width; the text is what counts
        return w->fontMetrics().horizontalAdvance(text) + 4;
    return 0;
}

int HeightForText(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
        qobject_cast<const QComboBox*>(w) || !ShownText(w).isEmpty())
        return w->fontMetrics().height();
    return 0;
}

void CheckControl(const QWidget* w, const QWidget* form, QStringList& faults)
{
    const QString name = NameOf(w);
    // Inside every parent up to the form: nothing of it is cut by a frame or the form's edge.
    QRect rect(w->mapTo(form, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        const QRect parentRect(p->mapTo(form, QPoint(0, 0)), p->size());
        if (!parentRect.contains(rect)) {
            faults << QStringLiteral("%1 is cut by %2 (%3,%4 %5x%6 outside %7x%8)")
                          .arg(name, p == form ? QStringLiteral("the form's edge") : NameOf(p))
                          .arg(rect.x())
                          .arg(rect.y())
                          .arg(rect.width())
                          .arg(rect.height())
                          .arg(parentRect.width())
                          .arg(parentRect.height());
            return;
        }
        if (p == form)
            break;
    }
    if (w->width() <= 0 || w->height() <= 0) {
        faults << QStringLiteral("%1 has no size").arg(name);
        return;
    }
    const int needWidth = WidthForText(w);
    if (needWidth > w->width())
        faults << QStringLiteral("%1 shows %2 of the %3 px its text needs")
                      .arg(name)
                      .arg(w->width())
                      .arg(needWidth);
    const int needHeight = HeightForText(w);
    if (needHeight > w->height())
        faults << QStringLiteral("%1 is %2 px high, its text %3")
                      .arg(name)
                      .arg(w->height())
                      .arg(needHeight);
}

} // namespace

QStringList FaultsOnScreen(Form& form)
{
    QStringList faults;
    QMdiSubWindow* window = form.SubWindow();
    if (!window || !window->isVisible() || !form.isVisible())
        return {form.objectName() + QStringLiteral(" is not shown in the main window")};
    if (window->isMinimized())
        return {form.objectName() + QStringLiteral(" is minimised")};

    // The window wholly inside the inner area; a maximised child fills it by definition.
    const QRect inner(QPoint(0, 0), FormHost::MdiArea()->viewport()->size());
    if (!window->isMaximized() && !inner.contains(window->geometry()))
        faults << QStringLiteral("the window (%1,%2 %3x%4) is not inside the main window (%5x%6)")
                      .arg(window->x())
                      .arg(window->y())
                      .arg(window->width())
                      .arg(window->height())
                      .arg(inner.width())
                      .arg(inner.height());
    // At its designed size: the form's own size, or what its layout needs.
    const QSize designed = form.sizeHint().expandedTo(form.minimumSizeHint());
    if (form.width() < designed.width() || form.height() < designed.height())
        faults << QStringLiteral("the form is %1x%2, designed %3x%4")
                      .arg(form.width())
                      .arg(form.height())
                      .arg(designed.width())
                      .arg(designed.height());

    for (const QWidget* w : form.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&form) || !IsControl(w) || InsideComposite(w, &form))
            continue;
        CheckControl(w, &form, faults);
    }
    for (QString& fault : faults)
        fault.prepend(form.objectName() + QStringLiteral(": "));
    return faults;
}
