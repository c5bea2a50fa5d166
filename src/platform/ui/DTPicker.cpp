#include "platform/ui/DTPicker.h"

#include "platform/system/RegionalFormats.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>

DTPicker::DTPicker(QWidget* parent) : QDateTimeEdit(QDate::currentDate(), parent)
{
    setLocale(QLocale::c()); // month names as the short date format writes them
    ApplyFormat();
}

void DTPicker::SetFormat(int format)
{
    format_ = format;
    ApplyFormat();
}

void DTPicker::ApplyFormat()
{
    if (format_ == dtpTime) {
        setCalendarPopup(false);
        setDisplayFormat(QtTimeFormat());
    } else {
        setDisplayFormat(QtShortDateFormat());
        setCalendarPopup(true);
    }
}

void DTPicker::SetCheckBox(bool on)
{
    if (on == CheckBox())
        return;
    if (on) {
        checkBox_ = new QCheckBox(this);
        checkBox_->setObjectName(objectName() + QStringLiteral("Check"));
        checkBox_->setFocusPolicy(Qt::NoFocus);
        checkBox_->setChecked(true);
        connect(checkBox_, &QCheckBox::toggled, this, [this](bool checked) {
            ShowChecked(checked);
            emit CheckedChanged(checked);
        });
        checkBox_->show();
        lineEdit()->setTextMargins(checkBox_->sizeHint().width() + 2, 0, 0, 0);
        checkBox_->move(3, (height() - checkBox_->sizeHint().height()) / 2);
        updateGeometry();
    } else {
        delete checkBox_;
        checkBox_ = nullptr;
        lineEdit()->setTextMargins(0, 0, 0, 0);
        ShowChecked(true);
        updateGeometry();
    }
}

bool DTPicker::Checked() const
{
    return !checkBox_ || checkBox_->isChecked();
}

void DTPicker::ShowChecked(bool checked)
{
    // An unticked picker shows its date greyed and takes no typing.
    QPalette shown = palette();
    shown.setColor(QPalette::Text, checked ? QPalette().color(QPalette::Text)
                                           : QPalette().color(QPalette::Disabled, QPalette::Text));
    lineEdit()->setPalette(shown);
    lineEdit()->setReadOnly(!checked);
}

QVariant DTPicker::Value() const
{
    if (!Checked())
        return {};
    if (format_ == dtpTime)
        return time();
    return date();
}

void DTPicker::SetValue(const QVariant& value)
{
    if (value.isNull() || !value.isValid()) {
        if (checkBox_)
            checkBox_->setChecked(false);
        return;
    }
    if (checkBox_)
        checkBox_->setChecked(true);
    switch (value.typeId()) {
    case QMetaType::QTime:
        setTime(value.toTime());
        break;
    case QMetaType::QDateTime:
        setDateTime(value.toDateTime());
        break;
    default:
        setDate(value.toDate());
        break;
    }
}

QSize DTPicker::sizeHint() const
{
    const QSize hint = QDateTimeEdit::sizeHint();
    return checkBox_ ? hint + QSize(checkBox_->sizeHint().width() + 2, 0) : hint;
}

QSize DTPicker::minimumSizeHint() const
{
    const QSize hint = QDateTimeEdit::minimumSizeHint();
    return checkBox_ ? hint + QSize(checkBox_->sizeHint().width() + 2, 0) : hint;
}

void DTPicker::resizeEvent(QResizeEvent* event)
{
    QDateTimeEdit::resizeEvent(event);
    if (checkBox_)
        checkBox_->move(3, (height() - checkBox_->sizeHint().height()) / 2);
}

void DTPicker::keyPressEvent(QKeyEvent* event)
{
    if (checkBox_ && event->key() == Qt::Key_Space) {
        checkBox_->toggle();
        return;
    }
    if (!Checked() && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab) {
        event->ignore();
        return;
    }
    QDateTimeEdit::keyPressEvent(event);
}

// Whatever brings the focus back (Tab, Shift+Tab, a form's code, the window's activation after a
// question), the picker has its day selected, so the digits typed next go into it: Qt's own picker
// selects a section only the first time its window is activated, and otherwise leaves the cursor
// where it last was, in the month's letters, say, which take no digits. A click places the cursor
// itself.
void DTPicker::focusInEvent(QFocusEvent* event)
{
    QDateTimeEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::MouseFocusReason || sectionCount() == 0)
        return;
    // Qt selects the year on Shift+Tab; the day is where a date is typed from.
    if (reason == Qt::BacktabFocusReason || !lineEdit()->hasSelectedText())
        setSelectedSection(sectionAt(0));
}

// Tab and Shift+Tab leave the picker for the next or the previous control; the arrow keys move
// between its day, month and year (Qt's own picker stepped through them on Tab first).
bool DTPicker::focusNextPrevChild(bool next)
{
    return QAbstractSpinBox::focusNextPrevChild(next);
}

void DTPicker::stepBy(int steps)
{
    if (Checked())
        QDateTimeEdit::stepBy(steps);
}
