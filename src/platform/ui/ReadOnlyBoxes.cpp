#include "platform/ui/ReadOnlyBoxes.h"
#include "platform/ui/AppFilter.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>

namespace {

// The focus policy a box had before it was taken out of the Tab order.
const char* const kTabPolicy = "ruvoPolicyBeforeReadOnly";

void Apply(QLineEdit* box)
{
    // The box of a date picker or a combo belongs to its control.
    if (qobject_cast<QAbstractSpinBox*>(box->parentWidget()) ||
        qobject_cast<QComboBox*>(box->parentWidget()))
        return;
    const QVariant before = box->property(kTabPolicy);
    if (box->isReadOnly()) {
        if (before.isValid() || !(box->focusPolicy() & Qt::TabFocus))
            return;
        box->setProperty(kTabPolicy, int(box->focusPolicy()));
        box->setFocusPolicy(Qt::ClickFocus);
    } else if (before.isValid()) {
        box->setFocusPolicy(Qt::FocusPolicy(before.toInt()));
        box->setProperty(kTabPolicy, QVariant());
    }
}

class ReadOnlyWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ReadOnlyChange)
            if (auto* box = qobject_cast<QLineEdit*>(watched))
                Apply(box);
        return false;
    }
};

} // namespace

void ReadOnlyBoxesOutOfTab(QWidget& form)
{
    InstallAppFilterOnce<ReadOnlyWatch>();
    for (QLineEdit* box : form.findChildren<QLineEdit*>())
        Apply(box);
}
