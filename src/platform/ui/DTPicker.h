// The date picker: a date editor in the user's short date format (or the time format), with a
// calendar drop-down. With CheckBox on it carries a tick box; an unticked picker's Value is Null.
// A date is typed as people type dates (DateTyping): "01-04-26", "1/4/26", "01 Apr 2026". A
// separator goes on to the next part of the same date or time and never out of the picker.
//
// What is typed is the date kept, or it is refused aloud: a date that cannot be (the 31st of April,
// the 29th of February of a common year, a 13th month) is shown as typed, and Enter, Tab,
// Shift+Tab, any other key that would end it and a click elsewhere say "Not A Valid Date..." and
// leave the focus in the picker, before any handler of the form sees the key or the click. A date
// typed anew is kept; Esc takes back the date shown before.
//
// Enter that no handler of the form takes moves on to the next control, as Tab does (in a dialog
// with a button set as default, the button takes it).
#pragma once
#include "platform/ui/DateTyping.h"

#include <QDateTimeEdit>
#include <QVariant>

class QCheckBox;
class QKeyEvent;

enum : int
{
    dtpShortDate = 1,
    dtpTime = 2
};

class DTPicker : public QDateTimeEdit
{
    Q_OBJECT
public:
    explicit DTPicker(QWidget* parent = nullptr);

    // dtpShortDate (default) or dtpTime; the display follows the regional formats.
    int Format() const { return format_; }
    void SetFormat(int format);

    bool CheckBox() const { return checkBox_ != nullptr; }
    void SetCheckBox(bool on);

    // The date (QDate), or the time (QTime) of a time picker; Null when unticked.
    QVariant Value() const;
    // A date or time ticks the box; Null unticks it.
    void SetValue(const QVariant& value);
    bool Checked() const;

    int Day() const { return date().day(); }
    int Month() const { return date().month(); }
    int Year() const { return date().year(); }

    // The editor's own size, with room for the tick box before the date and for the widest
    // month's name.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void CheckedChanged(bool checked);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void stepBy(int steps) override;

private:
    class DateGuard;
    friend class DateGuard;
    static void GuardUnfinishedDates();
    // Whether what is being typed is no date the picker can hold; it then keeps the focus.
    bool HoldsNoDate() const;
    bool KeyWhileNoDate(QKeyEvent& key);
    void RefuseTyped();
    void TakeBackShown();
    void TakeFocusBack();
    QString MessageTitle() const;

    void ApplyFormat();
    void ShowChecked(bool checked);
    // What the widest month's name needs beyond the dates the edit's own hint measures.
    int WiderMonthRoom() const;
    void EnterPressed(QKeyEvent& event);
    void TypeDate(QChar c);
    void EndTyping();
    void ShowText(const QString& text);
    bool TypeTimeSeparator(QChar c);

    int format_ = dtpShortDate;
    QCheckBox* checkBox_ = nullptr;
    DateTyping typing_;
    bool showingTyped_ = false;   // the date being set is the one typed
    bool timePartFilled_ = false; // the last key filled a part of the time and moved on
    bool retype_ = false;         // what was typed was refused: the next key begins a new date
};
