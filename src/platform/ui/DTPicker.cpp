#include "platform/ui/DTPicker.h"

#include "platform/system/RegionalFormats.h"
#include "platform/ui/EnterOnButton.h"
#include "platform/ui/Form.h"
#include "platform/ui/MsgBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTimer>
#include <QValidator>
#include <QWindow>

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

// Enter or the keypad's Enter, with no Ctrl, Alt or Shift.
bool IsPlainEnter(const QKeyEvent& event)
{
    return (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) &&
           !(event.modifiers() & ~Qt::KeypadModifier);
}

// Whether the widget is in a dialog whose button set as default takes Enter (Modal.h).
bool InDialogWithDefaultButton(const QWidget& widget)
{
    auto* dialog = qobject_cast<QDialog*>(widget.window());
    if (!dialog)
        return false;
    for (const QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->isDefault() && button->isVisible())
            return true;
    return false;
}

// The widget a mouse press lands on: the widget itself, or for a press on a window, the widget of
// that window under the mouse.
QWidget* PressedWidget(QObject* watched, const QMouseEvent& mouse)
{
    if (watched->isWidgetType())
        return static_cast<QWidget*>(watched);
    auto* window = qobject_cast<QWindow*>(watched);
    if (!window)
        return nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() != window)
            continue;
        QWidget* under = top->childAt(mouse.position().toPoint());
        return under ? under : top;
    }
    return nullptr;
}

// Whether the widget is the picker or a part of it (its tick box, its calendar).
bool IsPartOf(const QWidget* widget, const QWidget* picker)
{
    for (; widget; widget = widget->parentWidget())
        if (widget == picker)
            return true;
    return false;
}

} // namespace

// Sees every key and click of the program before the forms' own handlers do, and keeps them from
// a picker that holds no date: Enter, Tab and the rest are refused aloud, Esc takes back the date
// shown before, a click elsewhere is refused aloud. Typed characters go on to the picker.
class DTPicker::DateGuard : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: {
            auto* picker = qobject_cast<DTPicker*>(watched);
            if (!picker || !picker->HoldsNoDate())
                return false;
            return picker->KeyWhileNoDate(*static_cast<QKeyEvent*>(event));
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* picker = qobject_cast<DTPicker*>(QApplication::focusWidget());
            if (!picker || !picker->HoldsNoDate())
                return false;
            const QWidget* target = PressedWidget(watched, *static_cast<QMouseEvent*>(event));
            if (!target || IsPartOf(target, picker))
                return false;
            picker->RefuseTyped();
            return true;
        }
        default:
            return false;
        }
    }
};

// Installs the guard, or moves it before the program's other key filters: it must see a key
// before any of them acts on it.
void DTPicker::GuardUnfinishedDates()
{
    static QPointer<DateGuard> guard;
    if (!qApp)
        return;
    if (!guard)
        guard = new DateGuard(qApp);
    qApp->installEventFilter(guard);
}

DTPicker::DTPicker(QWidget* parent) : QDateTimeEdit(QDate::currentDate(), parent)
{
    setLocale(QLocale::c()); // month names as the short date format writes them
    ApplyFormat();
    // A date set by the form, the calendar or the arrow keys ends the date being typed.
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (!showingTyped_) {
            typing_.Stop();
            retype_ = false;
        }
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
            if (!checked)
                EndTyping(); // no date is kept: nothing typed is either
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

// The edit's own hint measures the first and the last date it takes; a month whose name is wider
// ("May" beside "Jan" and "Dec") needs the difference too.
int DTPicker::WiderMonthRoom() const
{
    if (!displayFormat().contains(QLatin1String("MMM")))
        return 0;
    const QFontMetrics metrics = fontMetrics();
    const int measured = std::max(metrics.horizontalAdvance(textFromDateTime(minimumDateTime())),
                                  metrics.horizontalAdvance(textFromDateTime(maximumDateTime())));
    int widest = 0;
    for (int month = 1; month <= 12; ++month)
        widest = std::max(widest, metrics.horizontalAdvance(textFromDateTime(
                                      QDateTime(QDate(2000, month, 28), QTime(0, 0)))));
    return std::max(0, widest - measured);
}

QSize DTPicker::sizeHint() const
{
    const QSize hint = QDateTimeEdit::sizeHint() + QSize(WiderMonthRoom(), 0);
    return checkBox_ ? hint + QSize(checkBox_->sizeHint().width() + 2, 0) : hint;
}

QSize DTPicker::minimumSizeHint() const
{
    const QSize hint = QDateTimeEdit::minimumSizeHint() + QSize(WiderMonthRoom(), 0);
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
    if (IsPlainEnter(*event)) {
        EnterPressed(*event);
        return;
    }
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

// An Enter that no handler of the form took (they see it first, and one that takes it keeps it)
// goes on to the next control, as Tab does: a date is left by Enter as any box a user fills is.
// The key's release, which reaches that control, is not seen as a key of its own there. In a
// dialog whose button set as default takes Enter, the dialog keeps it.
void DTPicker::EnterPressed(QKeyEvent& event)
{
    if (Checked()) {
        EndTyping();
        QDateTimeEdit::keyPressEvent(&event); // the date shown is the date kept
    }
    if (InDialogWithDefaultButton(*this)) {
        event.ignore();
        return;
    }
    event.accept();
    if (event.isAutoRepeat() || !hasFocus())
        return; // a held key moves once; a handler that moved the focus itself has done so
    SwallowEnterRelease();
    focusNextPrevChild(true);
}

void DTPicker::TypeDate(QChar c)
{
    if (!typing_.Active() || retype_) {
        typing_.Start(date(), retype_ ? 0 : currentSectionIndex(), minimumDate(), maximumDate());
        retype_ = false;
    }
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
    if (HoldsNoDate())
        GuardUnfinishedDates();
}

bool DTPicker::HoldsNoDate() const
{
    if (!typing_.Active() || !typing_.Begun())
        return false;
    const QDate typed = typing_.Date();
    return !typed.isValid() || typed < minimumDate() || typed > maximumDate();
}

// A key while the picker holds no date: a typed character goes on typing, Esc takes back the date
// shown before, and any other key that would end the date or leave the picker is refused aloud.
bool DTPicker::KeyWhileNoDate(QKeyEvent& key)
{
    if (IsModifierKey(key.key()))
        return false;
    if (key.type() == QEvent::ShortcutOverride) {
        key.accept(); // no shortcut takes the key: it comes here as a key press
        return true;
    }
    if (!TypedCharacter(key).isNull())
        return false;
    if (key.key() == Qt::Key_Escape && !(key.modifiers() & ~Qt::KeypadModifier))
        TakeBackShown();
    else
        RefuseTyped();
    return true;
}

void DTPicker::RefuseTyped()
{
    retype_ = true;
    const QPointer<DTPicker> alive(this);
    MsgBox(QStringLiteral("Not A Valid Date..."), vbCritical, MessageTitle());
    if (!alive || !HoldsNoDate())
        return;
    ShowText(typing_.Text());
    const QSignalBlocker quiet(lineEdit());
    lineEdit()->selectAll();
}

// The caption of the form the picker is on.
QString DTPicker::MessageTitle() const
{
    for (QWidget* parent = parentWidget(); parent; parent = parent->parentWidget())
        if (auto* form = qobject_cast<Form*>(parent))
            return form->Caption();
    return window()->windowTitle();
}

void DTPicker::TakeBackShown()
{
    typing_.Stop();
    retype_ = false;
    setDate(typing_.Before());
    ShowText(textFromDateTime(dateTime()));
    setSelectedSection(sectionAt(0));
}

// The focus went elsewhere by the program's own doing while the picker held no date: the picker
// takes it back and says why. A picker hidden or disabled meanwhile keeps the date it had.
void DTPicker::TakeFocusBack()
{
    if (!HoldsNoDate() || hasFocus())
        return;
    if (!isVisible() || !isEnabled() || !window()->isActiveWindow()) {
        EndTyping();
        return;
    }
    setFocus(Qt::OtherFocusReason);
    RefuseTyped();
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

// Any key but a typed character, and leaving the picker, end the date being typed; the arrows go
// on from the part that was being typed. One that is no date ends here only when no date is kept
// (the tick box cleared, the picker hidden): the picker goes back to the date it showed before.
void DTPicker::EndTyping()
{
    retype_ = false;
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
    if (HoldsNoDate()) {
        // Back from the message, the calendar or another window: what was typed is still there.
        QDateTimeEdit::focusInEvent(event);
        ShowText(typing_.Text());
        const QSignalBlocker quiet(lineEdit());
        if (retype_)
            lineEdit()->selectAll();
        else
            lineEdit()->setSelection(typing_.PartStart(), typing_.PartLength());
        return;
    }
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

// A picker that holds no date keeps what was typed while a message, its calendar or another
// window has the focus; the focus taken elsewhere by the program comes back to it (TakeFocusBack).
void DTPicker::focusOutEvent(QFocusEvent* event)
{
    if (HoldsNoDate()) {
        QDateTimeEdit::focusOutEvent(event); // shows the date held: what was typed is shown again
        ShowText(typing_.Text());
        const Qt::FocusReason reason = event->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QTimer::singleShot(0, this, [this] { TakeFocusBack(); });
        return;
    }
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
