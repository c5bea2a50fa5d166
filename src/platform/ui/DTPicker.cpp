#include "platform/ui/DTPicker.h"

#include "platform/system/RegionalFormats.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QValidator>

namespace {

// The character a key types into the picker; a null character for keys that type none
// (Enter, the arrows, a Ctrl or Alt combination).
QChar TypedCharacter(const QKeyEvent& event)
{
    const QString text = event.text();
    if (text.size() != 1 || !text.at(0).isPrint())
        return {};
    if (event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return {};
    return text.at(0);
}

bool IsModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

} // namespace

DTPicker::DTPicker(QWidget* parent) : QDateTimeEdit(QDate::currentDate(), parent)
{
    setLocale(QLocale::c()); // month names as the short date format writes them
    ApplyFormat();
    // A date set by the form, the calendar or the arrow keys ends the date being typed.
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (!showingTyped_)
            typing_.Stop();
    });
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
        typing_ = DateTyping();
    } else {
        setDisplayFormat(QtShortDateFormat());
        setCalendarPopup(true);
        typing_ = DateTyping(QtShortDateFormat());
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
    // Space ticks or unticks the box, unless it ends a part of a date being typed ("01 Apr 26").
    if (checkBox_ && event->key() == Qt::Key_Space && !typing_.Active()) {
        checkBox_->toggle();
        return;
    }
    if (!Checked() && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab) {
        event->ignore();
        return;
    }
    const QChar typed = TypedCharacter(*event);
    if (!typed.isNull() && typing_.Usable()) {
        TypeDate(typed);
        return;
    }
    if (!IsModifierKey(event->key()))
        EndTyping();
    if (!typed.isNull() && TypeTimeSeparator(typed))
        return;
    const int section = currentSectionIndex();
    QDateTimeEdit::keyPressEvent(event);
    timePartFilled_ = !typed.isNull() && currentSectionIndex() != section;
}

void DTPicker::TypeDate(QChar c)
{
    if (!typing_.Active())
        typing_.Start(date(), currentSectionIndex(), minimumDate(), maximumDate());
    typing_.Type(c);
    // The picker holds the date typed while it is one, and the date it held before while it is
    // not (a part half typed, a day waiting for its month, a refused key), so that a form reading
    // it at any key reads one or the other, never a mix of the two.
    const QDate typed = typing_.Date();
    const bool whole = typed.isValid() && typed >= minimumDate() && typed <= maximumDate();
    {
        const QScopedValueRollback<bool> own(showingTyped_, true);
        setDate(whole ? typed : typing_.Before());
    }
    if (whole)
        setCurrentSectionIndex(typing_.Part());
    ShowText(typing_.Text());
    const QSignalBlocker quiet(lineEdit());
    lineEdit()->setSelection(typing_.PartStart(), typing_.PartLength());
}

// The text as it stands: the editor's own check would turn "31-Feb" into the 28th.
void DTPicker::ShowText(const QString& text)
{
    if (lineEdit()->text() == text)
        return;
    const QSignalBlocker quiet(lineEdit());
    const QValidator* check = lineEdit()->validator();
    lineEdit()->setValidator(nullptr);
    lineEdit()->setText(text);
    lineEdit()->setValidator(check);
}

// Any key but a typed character, and leaving the picker, end the date being typed. One that is
// no date (the 31st of April, a year of three digits) is refused whole: the picker goes back to
// the date it showed before. The arrows go on from the part that was being typed.
void DTPicker::EndTyping()
{
    if (!typing_.Active())
        return;
    const int part = typing_.Part();
    const bool whole = typing_.Date().isValid() && typing_.Date() == date();
    typing_.Stop();
    if (!whole)
        setDate(typing_.Before());
    ShowText(textFromDateTime(dateTime()));
    if (hasFocus())
        setSelectedSection(sectionAt(part));
}

// A separator typed into a time goes on to the next part, or closes the part that the key before
// filled; it never leaves the picker (Qt's editor hands it on as a Tab).
bool DTPicker::TypeTimeSeparator(QChar c)
{
    if (!QStringLiteral(":-/. ").contains(c))
        return false;
    if (timePartFilled_)
        timePartFilled_ = false;
    else if (currentSectionIndex() + 1 < sectionCount())
        setSelectedSection(sectionAt(currentSectionIndex() + 1));
    return true;
}

// Whatever brings the focus back (Tab, Shift+Tab, a form's code, the window's activation after a
// question), the picker has its day selected, so the digits typed next go into it: Qt's own picker
// selects a section only the first time its window is activated, and otherwise leaves the cursor
// where it last was, in the month's letters, say, which take no digits. A click places the cursor
// itself.
void DTPicker::focusInEvent(QFocusEvent* event)
{
    typing_.Stop();
    timePartFilled_ = false;
    QDateTimeEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::MouseFocusReason || sectionCount() == 0)
        return;
    // Qt selects the year on Shift+Tab; the day is where a date is typed from.
    if (reason == Qt::BacktabFocusReason || !lineEdit()->hasSelectedText())
        setSelectedSection(sectionAt(0));
}

void DTPicker::focusOutEvent(QFocusEvent* event)
{
    EndTyping();
    QDateTimeEdit::focusOutEvent(event);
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
