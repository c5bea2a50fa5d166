#include "shell/helpers/modBkgClrOfCurrentControl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextEdit>

#include <cmath>

namespace {

enum class Kind
{
    Other,
    TextBox,
    Button,
    Option,
    Check,
    Combo,
    DatePicker
};

Kind KindOf(const QWidget* w)
{
    if (qobject_cast<const QDateTimeEdit*>(w))
        return Kind::DatePicker;
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
        qobject_cast<const QTextEdit*>(w))
        return w->parentWidget() && qobject_cast<const QComboBox*>(w->parentWidget())
                   ? Kind::Other // the edit inside a combo box belongs to the combo
                   : Kind::TextBox;
    if (qobject_cast<const QPushButton*>(w))
        return Kind::Button;
    if (qobject_cast<const QRadioButton*>(w))
        return Kind::Option;
    if (qobject_cast<const QCheckBox*>(w))
        return Kind::Check;
    if (qobject_cast<const QComboBox*>(w))
        return w->inherits("DataCombo") ? Kind::Other : Kind::Combo; // data combos keep theirs
    return Kind::Other;
}

QPalette::ColorRole RoleOf(Kind kind)
{
    switch (kind) {
    case Kind::Button:
        return QPalette::Button;
    case Kind::Option:
    case Kind::Check:
        return QPalette::Window;
    default:
        return QPalette::Base;
    }
}

// "cmd(3)" -> ("cmd", 3); "txtName" -> ("txtName", 0).
std::pair<QString, int> SplitName(const QString& name)
{
    // Most names are no array member's: they are answered without the pattern, as every focus
    // change asks it of every control of the form.
    if (!name.endsWith(u')'))
        return {name, 0};
    static const QRegularExpression arrayName(QStringLiteral(R"(^(.*)\((\d+)\)$)"));
    const auto m = arrayName.match(name);
    if (m.hasMatch())
        return {m.captured(1), m.captured(2).toInt()};
    return {name, 0};
}

// Relative luminance of a colour, as the readability of text on it is judged.
double Luminance(const QColor& c)
{
    const auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

QColor ReadableOn(const QColor& background)
{
    const double l = Luminance(background);
    // Contrast with black is (l + 0.05) / 0.05, with white 1.05 / (l + 0.05).
    return (l + 0.05) * (l + 0.05) >= 0.0525 ? QColor(Qt::black) : QColor(Qt::white);
}

QColor WindowBackground()
{
    return QPalette().color(QPalette::Base);
}

QColor ButtonFace()
{
    return QPalette().color(QPalette::Button);
}

} // namespace

QColor BackColor(const QWidget& control)
{
    // The colour the control shows while it can be worked, whether or not it is enabled now.
    return control.palette().color(QPalette::Active, RoleOf(KindOf(&control)));
}

void SetBackColor(QWidget& control, const QColor& colour)
{
    const Kind kind = KindOf(&control);
    QPalette pal = control.palette();
    const QPalette::ColorRole role = RoleOf(kind);
    if (kind == Kind::Button || kind == Kind::Option || kind == Kind::Check) {
        // A disabled button looks disabled, its caption readable, whatever colour it had while
        // it was the current control.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            pal.setColor(group, role, colour);
    } else {
        pal.setColor(role, colour);
        // A display box the user cannot type into keeps its colour and shows its text in black
        // or white, whichever reads on it (the style's disabled grey does not read on silver).
        pal.setColor(QPalette::Disabled, QPalette::Text, ReadableOn(colour));
    }
    if (kind == Kind::Combo)
        pal.setColor(QPalette::Button, colour);
    control.setPalette(pal);
    if (kind == Kind::Option || kind == Kind::Check)
        control.setAutoFillBackground(true);
}

QColor CalendarBackColor(const QWidget& datePicker)
{
    const QVariant v = datePicker.property("CalendarBackColor");
    return v.isValid() ? v.value<QColor>() : WindowBackground();
}

void SetCalendarBackColor(QWidget& datePicker, const QColor& colour)
{
    datePicker.setProperty("CalendarBackColor", colour);
    if (auto* edit = qobject_cast<QDateTimeEdit*>(&datePicker))
        if (QCalendarWidget* calendar = edit->calendarWidget()) {
            QPalette pal = calendar->palette();
            pal.setColor(QPalette::Base, colour);
            calendar->setPalette(pal);
        }
}

namespace {

// The green of a control that is not the current one goes back to its system colour.
void ClearGreen(QWidget& w, Kind kind)
{
    switch (kind) {
    case Kind::TextBox:
    case Kind::Combo:
        if (BackColor(w) == FocusColour)
            SetBackColor(w, WindowBackground());
        break;
    case Kind::Button:
    case Kind::Option:
    case Kind::Check:
        if (BackColor(w) == FocusColour)
            SetBackColor(w, ButtonFace());
        break;
    case Kind::DatePicker:
        if (CalendarBackColor(w) == FocusColour)
            SetCalendarBackColor(w, WindowBackground());
        break;
    case Kind::Other:
        break;
    }
}

// The focus moved inside the form to `now`: whatever got the focus, only `now` (with the pieces it
// is made of) may stay green. A control without a highlight of its own - a grid, a print button -
// takes the green away from the one left before it, and so does coming back from a preview or a
// message box to another control than the one left. Focus going to another window leaves the
// green where it is.
void KeepGreenOnFocus(QWidget& form, QWidget* now)
{
    if (!now || !form.isAncestorOf(now))
        return;
    // The members of an option array are green together; of the record buttons only one is.
    const QString array = SplitName(now->objectName()).first;
    const bool together = !array.isEmpty() && array != QLatin1String("cmd");
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (w == now || w->isAncestorOf(now) || now->isAncestorOf(w))
            continue;
        if (together && SplitName(w->objectName()).first == array)
            continue;
        ClearGreen(*w, KindOf(w));
    }
}

// Once per form: the green follows every focus change inside it, highlighted control or not.
void WatchFocus(QWidget& form)
{
    static const QString watcherName = QStringLiteral("focusColourWatch");
    if (!qApp || form.findChild<QObject*>(watcherName, Qt::FindDirectChildrenOnly))
        return;
    auto* watcher = new QObject(&form);
    watcher->setObjectName(watcherName);
    QObject::connect(qApp, &QApplication::focusChanged, watcher,
                     [&form](QWidget*, QWidget* now) { KeepGreenOnFocus(form, now); });
}

} // namespace

void HighlightCurrentControl(QWidget& form, const QString& controlName, int index)
{
    WatchFocus(form);
    const bool recordButtons = controlName == QLatin1String("cmd");
    for (QWidget* w : form.findChildren<QWidget*>()) {
        const Kind kind = KindOf(w);
        if (kind == Kind::Other)
            continue;
        const auto [name, member] = SplitName(w->objectName());
        if (name == controlName) {
            if (kind == Kind::DatePicker)
                SetCalendarBackColor(*w, FocusColour);
            else if (kind == Kind::Button && recordButtons && member != index)
                ClearGreen(*w, kind);
            else
                SetBackColor(*w, FocusColour);
            continue;
        }
        if (kind == Kind::DatePicker) // every other calendar goes back to the window colour
            SetCalendarBackColor(*w, WindowBackground());
        else
            ClearGreen(*w, kind);
    }
}
